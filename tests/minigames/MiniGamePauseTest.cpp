// The mini-game pause popup: the stored switches it shows and flips, the way back to the game and
// the way home, which stores nothing.

#include "minigames/MiniGamePause.hpp"

#include "MiniGamesTest.hpp"
#include "core/tanchuang.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;
using platform::Prefs;

// Opens the real pause component over the dim panel, with only the two switch images and their
// sprites attached.
class MiniGamePauseTest : public MiniGamesTest {
protected:
    /// The pause popup, open over the dim panel and started.
    MiniGamePause* openPause() {
        platform::GameObject* object = popupObject("MiniGamePause");
        auto* popup = object->addComponent<MiniGamePause>();
        popup->soundIm = world.makeObject("Sound", object)->addComponent<platform::Image>();
        popup->musicIm = world.makeObject("Music", object)->addComponent<platform::Image>();
        // The order is off, then on, so the index of a sprite equals the stored value it stands
        // for.
        popup->soundspr = {off, on};
        openPopup(object);
        world.step();
        return popup;
    }

    // Two separate sprites, told apart by which object they are and not by what they contain.
    platform::SpriteRef off = std::make_shared<platform::Sprite>();
    platform::SpriteRef on = std::make_shared<platform::Sprite>();
};

TEST_F(MiniGamePauseTest, TheSwitchesShowWhatIsStoredAndFlipWhatIsStored) {
    struct Case {
        bool stored;
        int sound, music;
    };
    // The first row stores nothing and expects the same picture as two stored zeros, so a missing
    // key counts as off.
    const Case cases[] = {{false, 0, 0}, {true, 1, 0}, {true, 0, 1}, {true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sound " + std::to_string(c.sound) + ", music " + std::to_string(c.music));
        // Removes what the row before has flipped; without it the first kind of row could never be
        // told from stored values.
        Prefs::deleteAll();
        if (c.stored) {
            Prefs::setInt("Sound", c.sound);
            Prefs::setInt("Music", c.music);
        }
        MiniGamePause* popup = openPause();
        EXPECT_EQ(popup->type, c.sound);
        EXPECT_EQ(popup->soundIm->sprite(), c.sound == 1 ? on : off);
        EXPECT_EQ(popup->musicIm->sprite(), c.music == 1 ? on : off);

        popup->OnSoundBtnClick();
        popup->OnMusicBtnClick();
        // The fallback of -1 keeps a key that was never written apart from a stored 0. The flip is
        // 1 minus the old value, so 1 becomes 0 and 0 becomes 1.
        EXPECT_EQ(Prefs::getInt("Sound", -1), 1 - c.sound);
        EXPECT_EQ(Prefs::getInt("Music", -1), 1 - c.music);
        EXPECT_EQ(popup->soundIm->sprite(), c.sound == 1 ? off : on);
        EXPECT_EQ(popup->musicIm->sprite(), c.music == 1 ? off : on);
        core::ShareClass::zhepanlset(false);
        world.step();
    }
}

TEST_F(MiniGamePauseTest, HomeLeavesForTheLaunchHomeAndStoresNothing) {
    openPause();
    // Saving clears the dirty mark, so any write made by the way home would set it again and be
    // noticed.
    Prefs::save();
    ASSERT_FALSE(Prefs::dirty());
    platform::Component* pause = core::tanchuang::nowPopup();
    ASSERT_NE(pause, nullptr);
    static_cast<MiniGamePause*>(pause)->OnHomeBtnClick();
    EXPECT_THAT(scenes, ElementsAre("Start"));
    EXPECT_FALSE(Prefs::dirty()) << "no best score, no guide flag";
    EXPECT_TRUE(reports.empty()) << "no finish report";
}

TEST_F(MiniGamePauseTest, TheBackKeyAndContactCloseBackToTheGame) {
    auto phone = std::make_shared<platform::FakeAndroidServices>();
    platform::Device::installAndroid(phone);
    // Both ways of closing share one phone. Only the contact round may open an address, which is
    // why exactly one call is expected after the loop.
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "contact" : "back key");
        sounds.clear();
        MiniGamePause* popup = openPause();
        if (contact) popup->OnConnectBtnClick();
        else ASSERT_TRUE(core::tanchuang::routeBackKey());
        EXPECT_THAT(sounds, ElementsAre(0));
        // The game has to stay paused until the popup has finished closing.
        EXPECT_TRUE(core::ShareClass::zhepanlShown()) << "still scaling out";
        endTheClose();
        EXPECT_FALSE(core::ShareClass::zhepanlShown()) << "the dim panel hides, which resumes the game";
        EXPECT_TRUE(scenes.empty());
    }
    ASSERT_EQ(phone->calls("openUrl").size(), 1u) << "contact opened the support mail";
    // A result of 0 from rfind with start position 0 means that the text begins with mailto:.
    EXPECT_EQ(phone->calls("openUrl")[0].args.at(0).rfind("mailto:", 0), 0u);
}

} // namespace
} // namespace minigames::test
