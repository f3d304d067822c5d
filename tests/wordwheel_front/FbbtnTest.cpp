// The cloud-save button: it listens to the cloud-save refresh while it exists, and a tap opens the
// cloud-save popup in its sign-in view.

#include "wordwheel_front/Fbbtn.hpp"

#include "FrontTest.hpp"
#include "core/CoreTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "services/FbSavepanl.hpp"
#include "services/ServicesModule.hpp"

#include <gmock/gmock.h>

namespace wordwheel_front::test {
namespace {

using ::testing::ElementsAre;

using FbbtnTest = FrontTest;

TEST_F(FbbtnTest, ListensToTheRefreshFromStartUntilDestroyed) {
    platform::GameObject* object = world.makeObject("fb");
    auto* button = object->addComponent<Fbbtn>();
    button->spe = world.makeObject("spe", object);
    button->spe->transform().setAnchoredPosition({-120, 45});
    EXPECT_TRUE(core::ShareClass::FbbtnEvent.empty()); // not before it starts

    world.step();
    EXPECT_EQ(core::ShareClass::FbbtnEvent.size(), 1u);
    EXPECT_EQ(button->p.x, -120);
    EXPECT_EQ(button->p.y, 45);
    core::ShareClass::fbbtnPosition(); // the handler does nothing, and must survive a raise

    platform::destroyImmediate(object);
    EXPECT_TRUE(core::ShareClass::FbbtnEvent.empty());
}

TEST_F(FbbtnTest, ATapClicksAndOpensTheSignInView) {
    std::vector<int> views;
    seams.FbSavepanl_open = [&views](int type) { views.push_back(type); };
    auto* button = world.makeObject("fb")->addComponent<Fbbtn>();
    button->fbbtn();
    EXPECT_THAT(sounds, ElementsAre(0));
    EXPECT_THAT(views, ElementsAre(0));
}

TEST_F(FbbtnTest, WithTheFrontEndInstalledATapOpensTheCloudSavePromptInItsSignInView) {
    core::registerCoreTypes();
    core::installCoreHooks();
    services::registerServiceTypes();
    installFrontHooks();
    world.makeObject("zhepanl", world.makeObject("Canvas"))->setActive(false);
    services::FbSavepanl::type = 1;
    world.makeObject("fb")->addComponent<Fbbtn>()->fbbtn();
    world.stepSeconds(0.7);
    EXPECT_NE(platform::GameObject::find("Canvas/zhepanl/Theme_FbSavepanl"), nullptr);
    EXPECT_EQ(services::FbSavepanl::type, 0);
}

} // namespace
} // namespace wordwheel_front::test
