// The quit popup from the game's own template: one at a time over the dim panel, "no" and the
// back key close it with the scale-out, "yes" quits.

#include "rewards/quitPanl.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using core::tanchuang;

// Drives the quit popup through its real template and the real popup framework, with the core
// types and hooks installed, and steps the world's clock to get through its animations. Tests open
// it with quitPanl::open(), find its buttons by their path under the dim panel, and read the
// result from the panel's children, tanchuang's current popup, the recorded sounds and the
// engine's quit flag.
class quitPanlTest : public RewardsTest {
protected:
    quitPanlTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        panel_ = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel_->setActive(false);
        ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
    }
    /// The open quit popups under the dim panel.
    int openPopups() const {
        int count = 0;
        // Adds one for each direct child that carries a quitPanl, so other children of the panel
        // do not count.
        for (int i = 0; i < panel_->childCount(); ++i) count += panel_->child(i)->getComponent<quitPanl>() != nullptr;
        return count;
    }
    void press(const std::string& button) const {
        platform::GameObject* object = platform::GameObject::find("Canvas/zhepanl/Theme_quit/" + button);
        // A failed ASSERT here leaves only this helper, not the test that called it, but it does
        // keep the null object from being used below.
        ASSERT_NE(object, nullptr) << button;
        object->getComponent<platform::Button>()->onClick().invoke();
    }

    platform::GameObject* panel_ = nullptr;
    std::vector<int> sounds;
};

TEST_F(quitPanlTest, OpensOnceOverTheDimPanelAndBecomesCurrent) {
    quitPanl::open();
    world.step();
    // The second call comes one step after the first, while the popup is still opening, and must
    // not add another one.
    quitPanl::open();
    world.stepSeconds(0.7);
    EXPECT_EQ(openPopups(), 1);
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_EQ(tanchuang::tcName(), "quit");
    ASSERT_NE(tanchuang::nowPopup(), nullptr);
    EXPECT_EQ(&tanchuang::nowPopup()->gameObject(), quitPanl::tran().get());
    EXPECT_EQ(quitPanl::tran()->transform().localScale().x, 1.0f);
}

TEST_F(quitPanlTest, NoAndTheBackKeyCloseAfterTheScaleOut) {
    // Both ways of closing run in the same world, so the second pass also shows that the popup can
    // be opened again after it was closed.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "no");
        sounds.clear();
        quitPanl::open();
        world.stepSeconds(0.7);
        if (backKey) EXPECT_TRUE(tanchuang::routeBackKey());
        else press("NO");
        // The popup is still there 0.25 s after the press and gone by 0.35 s, so the removal waits
        // for the scale-out.
        world.stepSeconds(0.25);
        EXPECT_EQ(openPopups(), 1) << "still scaling out";
        world.stepSeconds(0.1);
        EXPECT_EQ(openPopups(), 0);
        EXPECT_FALSE(panel_->activeSelf());
        EXPECT_FALSE(tanchuang::ishaveNowPopup());
        EXPECT_EQ(sounds, std::vector<int>{0});
        EXPECT_FALSE(platform::Engine::quitRequested());
    }
}

TEST_F(quitPanlTest, YesQuitsTheApp) {
    quitPanl::open();
    world.stepSeconds(0.7);
    press("Yes");
    EXPECT_TRUE(platform::Engine::quitRequested());
    EXPECT_EQ(sounds, std::vector<int>{0});
}

} // namespace
} // namespace rewards::test
