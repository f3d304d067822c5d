// The home's settings popup: the stored switches when it starts, and the flag that follows every
// language change until the popup is gone.

#include "wordwheel_front/theme_Setting.hpp"

#include "FrontTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

namespace wordwheel_front::test {
namespace {

using platform::Image;
using platform::SpriteRef;

// A sprite with a name and no picture, since the tests compare names alone.
SpriteRef sprite(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}

class theme_SettingTest : public FrontTest {
protected:
    /// A settings popup with its three images and flags for languages 0 to 3.
    theme_Setting* makePopup() {
        // The object is active from the start; the popup reads its settings in the first
        // world.step(), so the stored values must be set before that.
        platform::GameObject* object = world.makeObject("Setting");
        auto* popup = object->addComponent<theme_Setting>();
        popup->soundIm = world.makeObject("sound", object)->addComponent<Image>();
        popup->MusicIm = world.makeObject("music", object)->addComponent<Image>();
        popup->langueIm = world.makeObject("flag", object)->addComponent<Image>();
        // The stored value is the index: 0 picks "off", 1 picks "on". The music image draws from
        // this same pair.
        popup->soundspr = {sprite("off"), sprite("on")};
        for (int i = 0; i < 4; ++i) popup->Contryspr.push_back(sprite("flag" + std::to_string(i)));
        return popup;
    }
    // An image without a sprite gives "none", which lets a test tell an untouched image from a
    // changed one.
    static std::string shown(const platform::Ref<Image>& image) {
        return image->sprite() ? image->sprite()->name : std::string("none");
    }
};

TEST_F(theme_SettingTest, StartShowsTheStoredSwitchesAndTheCurrentFlag) {
    platform::Prefs::setInt("Sound", 0);
    platform::Prefs::setInt("Music", 1);
    // Set directly rather than through languageNow(), so the flag comes from the popup's start and
    // not from a change event.
    core::ShareClass::languenow = 2;
    theme_Setting* popup = makePopup();
    world.step();

    EXPECT_EQ(popup->type, 0);
    EXPECT_EQ(popup->musicType, 1);
    EXPECT_EQ(shown(popup->soundIm), "off");
    EXPECT_EQ(shown(popup->MusicIm), "on");
    EXPECT_EQ(shown(popup->langueIm), "flag2");
}

TEST_F(theme_SettingTest, TheFlagFollowsEveryLanguageChangeUntilThePopupIsDestroyed) {
    theme_Setting* popup = makePopup();
    world.step();
    EXPECT_EQ(shown(popup->langueIm), "flag0");

    core::ShareClass::languageNow(3);
    EXPECT_EQ(shown(popup->langueIm), "flag3");

    platform::destroyImmediate(&popup->gameObject());
    // The popup has to take its handler off the static event when destroyed, or the event would
    // keep calling into a dead object.
    EXPECT_TRUE(core::ShareClass::changeEvent.empty());
    core::ShareClass::languageNow(1); // must not reach the destroyed popup
}

TEST_F(theme_SettingTest, AStoredSwitchOrLanguageWithoutASpriteLeavesTheImageAsItIs) {
    // Only indexes 0 and 1 have a switch sprite. A value out of range is logged and the image is
    // skipped, so it still has no sprite.
    platform::Prefs::setInt("Sound", 7);
    core::ShareClass::languenow = 9; // only four flags
    theme_Setting* popup = makePopup();
    world.step();
    EXPECT_EQ(shown(popup->soundIm), "none");
    EXPECT_EQ(shown(popup->langueIm), "none");
    EXPECT_TRUE(world.logged("no sound switch sprite 7"));
    EXPECT_TRUE(world.logged("no flag sprite 9"));
}

} // namespace
} // namespace wordwheel_front::test
