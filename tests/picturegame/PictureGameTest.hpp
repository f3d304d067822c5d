#pragma once
// The fixture of the picture-service tests: a headless world with the core's, the mini-games' and
// this folder's types registered, a recording purchase service with the completion handler on it,
// a canvas with its (hidden) dim panel, and the shop and reward templates as shipped.

#include "core/CoreTypes.hpp"
#include "core/PictureSeams.hpp"
#include "core/ShareClass.hpp"
#include "minigames/MiniGameTypes.hpp"
#include "picturegame/PictureTypes.hpp"
#include "picturegame/Seams.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakePurchases.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace picturegame::test {

class PictureGameTest : public platform::test::WorldTest {
protected:
    PictureGameTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        minigames::registerMiniGameTypes();
        registerPictureTypes();
        platform::Device::installPurchases(purchases);
        installPictureHooks();
        canvas = world.makeObject("Canvas");
        dimPanel = world.makeObject("zhepanl", canvas);
        dimPanel->setActive(false);
    }
    /// The fakes capture the test; the world's shutdown must not reach them once it is gone.
    ~PictureGameTest() override {
        PictureGameSeams::get() = PictureGameSeams{};
        core::pictureSeams() = core::PictureSeams{};
    }

    /// A shipped template; fails the test when it does not load.
    static platform::TemplateRef shipped(const std::string& path) {
        platform::TemplateRef loaded = platform::Resources::loadTemplate(path);
        EXPECT_NE(loaded, nullptr) << path;
        return loaded;
    }
    static int coins() { return platform::Prefs::getInt("Total Coin"); }
    static void setCoins(int value) { platform::Prefs::setInt("Total Coin", value); }
    /// The button on an object, for pressing as the player does.
    static platform::Button& buttonOf(platform::GameObject* object) {
        EXPECT_NE(object, nullptr);
        platform::Button* button = object ? object->getComponent<platform::Button>() : nullptr;
        EXPECT_NE(button, nullptr);
        return *button;
    }
    static std::string textOf(platform::GameObject* object) {
        platform::Text* label = object ? object->getComponent<platform::Text>() : nullptr;
        return label ? label->text() : "<no label>";
    }

    std::shared_ptr<platform::FakePurchases> purchases = std::make_shared<platform::FakePurchases>();
    platform::GameObject* canvas = nullptr;
    platform::GameObject* dimPanel = nullptr;
};

} // namespace picturegame::test
