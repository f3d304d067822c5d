// The themed pause popup of the board: its switches as stored and flipped, and the share button
// that closes it at once.

#include "wordwheel/theme_Pause.hpp"

#include "WordWheelTest.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/WordWheelModule.hpp"

namespace wordwheel::test {
namespace {

using platform::GameObject;
using platform::Prefs;

// Opens the popup under the dim panel in a small world. The constructor registers the types, and
// each test writes its preferences before opening.
class PausePopupTest : public WordWheelTest {
protected:
    PausePopupTest() { registerWordWheelTypes(); }

    // The sprites are listed off first, so stored value 0 or 1 is the index of the one shown;
    // music has no list of its own here. The step lets the popup start and read the stored values.
    theme_Pause* open() {
        panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        GameObject* object = world.makeObject("Theme_Pause", panel);
        auto* popup = object->addComponent<theme_Pause>();
        popup->soundIm = world.makeObject("Sound", object)->addComponent<platform::Image>();
        popup->musicIm = world.makeObject("Music", object)->addComponent<platform::Image>();
        popup->soundspr = {namedSprite("off"), namedSprite("on")};
        world.step();
        return popup;
    }
    GameObject* panel = nullptr;
};

// Sound goes 1, 0, 1 and music 0, 1, with store and picture compared after each tap.
TEST_F(PausePopupTest, TheSwitchesStartAsStoredAndEachTapFlipsAndStores) {
    Prefs::setInt("Sound", 1);
    Prefs::setInt("Music", 0);
    theme_Pause* popup = open();
    EXPECT_EQ(shownSprite(popup->soundIm), "on");
    EXPECT_EQ(shownSprite(popup->musicIm), "off");
    popup->sound();
    EXPECT_EQ(Prefs::getInt("Sound"), 0);
    EXPECT_EQ(shownSprite(popup->soundIm), "off");
    popup->sound();
    EXPECT_EQ(Prefs::getInt("Sound"), 1);
    EXPECT_EQ(shownSprite(popup->soundIm), "on");
    popup->music();
    EXPECT_EQ(Prefs::getInt("Music"), 1);
    EXPECT_EQ(shownSprite(popup->musicIm), "on");
}

// No step follows the call, so panel and popup must be hidden before Share returns.
TEST_F(PausePopupTest, ShareMarksTheButtonUsedAndClosesAtOnce) {
    theme_Pause* popup = open();
    popup->Share();
    EXPECT_EQ(Prefs::getInt(PauseParent::kShareUsedKey), 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

} // namespace
} // namespace wordwheel::test
