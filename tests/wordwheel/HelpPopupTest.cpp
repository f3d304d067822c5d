// The help popup: its page turns by button and by swipe, the ends it stays at, the time the strip
// takes to a page, and the demonstration that draws the localised word, however short it is.

#include "wordwheel/theme_help.hpp"

#include "WordWheelTest.hpp"
#include "core/LanguageService.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/RectTransform.hpp"
#include "wordwheel/WordWheelModule.hpp"

namespace wordwheel::test {
namespace {

using platform::GameObject;

// Tests the help popup from its arithmetic up to its running animation. The strip's timing and the
// choice of demonstration letters are checked as static functions without a scene. The fixture
// then builds a whole popup for a given word, and its tests step the world through page turns and
// the looping demonstration. Page n rests at x = -800 * n, and the button states and dots must
// follow the page number.
TEST(HelpPopupPaging, TheStripTakesItsTimeFromTheDistanceToThePage) {
    // Page 1 rests at -800, so the strip is 100 away. At 0.6 seconds for 1600 units that takes
    // 0.0375 seconds, and a strip already in place takes none.
    EXPECT_FLOAT_EQ(helpParent::moveSeconds(-700, 1), 0.0375f);
    EXPECT_FLOAT_EQ(helpParent::moveSeconds(0, 2), 0.6f);
    EXPECT_FLOAT_EQ(helpParent::moveSeconds(-1600, 2), 0);
}

// Letters are counted as characters, not bytes, so the Japanese and Thai words split into four
// whole signs although each takes three bytes in UTF-8. A longer word is cut after four, and a
// shorter or empty one gives what it has without padding.
TEST(HelpPopupDemo, TheDemonstratedLettersAreTheWordsFirstFour) {
    struct Case {
        const char* word;
        std::vector<std::string> letters;
    };
    const Case cases[] = {{"WORD", {"W", "O", "R", "D"}},
                          {"SOLEIL", {"S", "O", "L", "E"}},
                          {"ひまわり", {"ひ", "ま", "わ", "り"}},
                          {"ทะเล", {"ท", "ะ", "เ", "ล"}},
                          {"AB", {"A", "B"}},
                          {"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(theme_help::demoLetters(c.word), c.letters);
    }
}

/// A help popup with its strip of three pages, dots, buttons, and the demonstration's hand, box,
/// letters and keys.
class HelpPopupTest : public WordWheelTest {
protected:
    HelpPopupTest() { registerWordWheelTypes(); }

    theme_help* open(const std::string& word) {
        // The word is stored before the popup is made, so it is there when the popup starts and
        // picks its letters.
        core::LanguageService::Instance().Strings[theme_help::kWordKey] = word;
        GameObject* object = world.makeObject("Theme_Help", world.makeObject("zhepanl", world.makeObject("Canvas")));
        auto* popup = object->addComponent<theme_help>();
        popup->rect = world.makeObject("Strip", object);
        // Index 0 is the forward button and index 1 the back button. Back starts hidden because
        // the popup opens on its first page.
        popup->btn = {world.makeObject("Forward", object), world.makeObject("Back", object)};
        popup->btn[1]->setActive(false);
        for (int i = 0; i < 3; ++i) popup->dian.push_back(world.makeObject("Dot", object)->addComponent<platform::Image>());
        // Sprite 0 marks the other pages and sprite 1 the current one; dots() tells them apart by
        // the name "on".
        popup->im = {namedSprite("off"), namedSprite("on")};
        GameObject* demo = world.makeObject("Demo", popup->rect.get());
        popup->shou = world.makeObject("Hand", demo);
        popup->shou->setActive(false);
        popup->vp = world.makeObject("Preview", demo);
        // Four of each part match the most letters a demonstration can have. The popup hides those
        // the word does not fill.
        for (int i = 0; i < 4; ++i) {
            popup->value.push_back(world.makeObject("Letter", popup->vp.get()));
            popup->value.back()->addComponent<platform::Image>();
            popup->key.push_back(world.makeObject("Key", demo));
            popup->key.back()->addComponent<platform::Image>();
            popup->value2.push_back(world.makeObject("Copy", demo)->addComponent<platform::Image>());
        }
        world.step();
        return popup;
    }
    static float stripX(const helpParent& popup) { return popup.rect->transform().localPosition().x; }
    // Draws the dots as text, with a star for the current page, so page 1 of three reads ".*.". A
    // dot without a sprite counts as off.
    static std::string dots(const helpParent& popup) {
        std::string shown;
        for (const auto& dot : popup.dian) shown += dot->sprite() && dot->sprite()->name == "on" ? "*" : ".";
        return shown;
    }
};

TEST_F(HelpPopupTest, PagesTurnOneAtATimeAndStayAtTheEnds) {
    theme_help* popup = open("WORD");
    struct Turn {
        int n;
        int page;
        float x;
        bool forward, back;
        const char* dots;
    };
    // The turns run in order, each starting from the page the one before left. A step past either
    // end keeps the page, and a step of 0 leaves everything as it is.
    const Turn turns[] = {
        {+1, 1, -800, true, true, ".*."},  {+1, 2, -1600, false, true, "..*"}, {+1, 2, -1600, false, true, "..*"},
        {-1, 1, -800, true, true, ".*."},  {-1, 0, 0, true, false, "*.."},     {-1, 0, 0, true, false, "*.."},
        {0, 0, 0, true, false, "*.."},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::to_string(t.n) + " to page " + std::to_string(t.page));
        popup->Buttonadd(t.n);
        // One page is 800 units and takes 0.3 seconds, so 0.7 is enough for the strip to come to
        // rest before its position is read.
        world.stepSeconds(0.7);
        EXPECT_EQ(popup->type, t.page);
        EXPECT_FLOAT_EQ(stripX(*popup), t.x);
        EXPECT_EQ(popup->btn[0]->activeSelf(), t.forward);
        EXPECT_EQ(popup->btn[1]->activeSelf(), t.back);
        EXPECT_EQ(dots(*popup), t.dots);
    }
}

TEST_F(HelpPopupTest, TheDemonstrationShowsTheLettersTheWordHasAndStartsAgain) {
    struct Case {
        const char* word;
        int letters;
    };
    for (const Case& c : {Case{"WORD", 4}, Case{"AB", 2}, Case{"", 0}}) {
        SCOPED_TRACE(c.word);
        theme_help* popup = open(c.word);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->key[std::size_t(i)]->activeSelf(), i < c.letters) << i;
        // Just before the cycle ends: the box at its widest, the word's letters shown.
        world.stepSeconds(5.2);
        EXPECT_TRUE(popup->vp->activeSelf());
        // The box opens to its full width even for the empty word; only the letters inside depend
        // on the word.
        EXPECT_FLOAT_EQ(popup->vp->transform().sizeDelta().x, 290);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->value[std::size_t(i)]->activeSelf(), i < c.letters) << i;
        // The cycle starts again from the hand's resting place.
        world.stepSeconds(0.3);
        EXPECT_FALSE(popup->vp->activeSelf());
        EXPECT_FLOAT_EQ(popup->shou->transform().anchoredPosition().x, -350);
        // The popup is removed at once so that the next word's popup runs alone.
        platform::destroyImmediate(&popup->gameObject());
    }
}

} // namespace
} // namespace wordwheel::test
