// The letter-wheel language popup: the order of its rows, the rows that pop in and the scroll for
// each place of the current language, the selection and its clamp, and what confirming, the back
// key and the close button do to the stored language and the per-language state.

#include "wordwheel/Changelange.hpp"

#include "WordWheelTest.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/CrossGame.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/WordWheelModule.hpp"
#include "wordwheel_front/VocabularyCtrl.hpp"

#include <map>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

// Runs the popup's own sort without building a popup. Rows go in by language index, a language
// missing from the map counts as 0 finished, and the result lists the language indices from top to
// bottom.
std::vector<int> sortedLanguages(const std::map<int, int>& finished) {
    std::vector<Changelange::TransIndex> rows;
    for (int i = 0; i < Changelange::kLanguages; ++i) {
        const auto count = finished.find(i);
        // The third field stays null, so the order may depend only on the index and the finished
        // count.
        rows.push_back({i, count == finished.end() ? 0 : count->second, nullptr});
    }
    Changelange::sortRows(rows);
    std::vector<int> order;
    for (const auto& row : rows) order.push_back(row.languageIndex);
    return order;
}

TEST(LanguagePopupOrder, MostFinishedFirstAndTiesInLanguageOrder) {
    struct Case {
        const char* name;
        std::map<int, int> finished;
        std::vector<int> first;
    };
    // In the tie case languages 2 and 9 both have 4 finished, so the lower index leads; then comes
    // 0 with 1, and the languages with none follow as 1, 3 and so on.
    const Case cases[] = {
        {"nothing finished", {}, {0, 1, 2, 3, 4}},
        {"English only", {{0, 12}}, {0, 1, 2, 3, 4}},
        {"German only", {{1, 3}}, {1, 0, 2, 3, 4}},
        {"a tie keeps index order", {{9, 4}, {2, 4}, {0, 1}}, {2, 9, 0, 1, 3}},
        {"the last language leads", {{16, 40}, {5, 7}}, {16, 5, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> order = sortedLanguages(c.finished);
        // Must stop the case on a wrong size, because the next line reads five elements past
        // begin().
        ASSERT_EQ(order.size(), 17u);
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), c.first);
    }
}

TEST(LanguagePopupOrder, PopWindowAndScrollForEachPlaceOfTheCurrentLanguage) {
    struct Case {
        int p, start, count;
        float scroll;
    };
    // The window starts two rows above place p, held between 0 and 12 so that five rows fit into
    // 17. The scroll is 180 for each row beyond the second, at most 2200: place 3 gives 180, place
    // 14 gives 2160, and place 15 would give 2340 but is capped.
    const Case cases[] = {{0, 0, 5, 0},    {1, 0, 5, 0},     {2, 0, 5, 0},     {3, 1, 5, 180},
                          {13, 11, 5, 1980}, {14, 12, 5, 2160}, {15, 12, 5, 2200}, {16, 12, 5, 2200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const Changelange::PopWindow window = Changelange::popWindow(c.p, Changelange::kLanguages);
        EXPECT_EQ(window.start, c.start);
        EXPECT_EQ(window.count, c.count);
        EXPECT_FLOAT_EQ(Changelange::scrollFor(c.p), c.scroll);
    }
    // A list shorter than the window pops in what it holds.
    EXPECT_EQ(Changelange::popWindow(1, 3).count, 3);
}

/// A language popup under the scene's dim panel with 17 rows named by language, each with its
/// frame and button image, and the travelling frame with its check mark.
class LanguagePopupTest : public WordWheelTest {
protected:
    LanguagePopupTest() {
        registerWordWheelTypes();
        GameObject* canvas = world.makeObject("Canvas");
        // Every popup is created under this panel, and closing a popup hides it, so a test that
        // opens another one has to show the panel again first.
        panel = world.makeObject("zhepanl", canvas);
    }

    // Fills in by hand the objects the popup works on. The rows are created in language order and
    // the popup sorts them, so afterwards a row's position in the grid no longer tells its
    // language, but its name still does.
    Changelange* open() {
        GameObject* object = world.makeObject("Theme_changelangue", panel);
        auto* popup = object->addComponent<Changelange>();
        // The order matters: the first sprite is for a row that is not selected, the second for
        // the selected one.
        popup->btnspr = {namedSprite("off"), namedSprite("on")};
        GameObject* grid = world.makeObject("Grid", object);
        popup->Grid = grid;
        for (int i = 0; i < Changelange::kLanguages; ++i) {
            GameObject* row = world.makeObject(ShareClass::languestr[std::size_t(i)], grid);
            row->transform().setAnchoredPosition({0, -180.0f * float(i)});
            GameObject* frame = world.makeObject("Kuang", row);
            frame->setActive(false);
            // kuang and langIm are filled in language order and indexed by language, not by the
            // sorted place in the grid.
            popup->kuang.push_back(frame);
            popup->langIm.push_back(row->addComponent<platform::Image>());
        }
        popup->MoveKuang = world.makeObject("MoveKuang", object);
        popup->MoveKuang->setActive(false);
        popup->newGou = world.makeObject("Gou", popup->MoveKuang.get())->addComponent<platform::Image>();
        popup->yinying = world.makeObject("Shadow", object);
        popup->yinyingTop = world.makeObject("TopShadow", object);
        // Comes last because the popup needs all the fields above when it sets itself up; tests
        // read the sorted grid straight after open().
        world.step();
        return popup;
    }
    /// Seeds the per-language state that a language change must drop.
    static void seedLanguageState() {
        // The level times are seeded both in the store and in memory, since a language change has
        // to clear both copies.
        Prefs::setInt(Game2Control::kLevelTimeKey, 40);
        Prefs::setInt(CrossGame::kSkipTimeKey, 50);
        Game2Control::LevelTime = 40;
        CrossGame::LevelTime = 50;
        wordwheel_front::VocabularyCtrl::loadedLevelIndex = 7;
    }
    // True only if all five seeded values are untouched, so it is meaningful only after
    // seedLanguageState(). A false result does not tell which value went; the confirm test checks
    // them one by one for that reason.
    static bool languageStateKept() {
        return Prefs::hasKey(Game2Control::kLevelTimeKey) && Prefs::hasKey(CrossGame::kSkipTimeKey) &&
               Game2Control::LevelTime == 40 && CrossGame::LevelTime == 50 &&
               wordwheel_front::VocabularyCtrl::loadedLevelIndex == 7;
    }

    GameObject* panel = nullptr;
};

TEST_F(LanguagePopupTest, OpensWithTheRowsInPlayOrderAroundTheCurrentLanguage) {
    Prefs::setInt(ShareClass::FinishnumArr[3], 9); // Italian most
    Prefs::setInt(ShareClass::FinishnumArr[1], 2); // then German
    // The current language is read when the popup opens, so it has to be set before open(). With
    // counts only for languages 3 and 1 the order is 3, 1, 0, 2, 4 and so on, which leaves 16 in
    // last place.
    ShareClass::languenow = 16;                     // Thai, at sorted place 16
    Changelange* popup = open();
    GameObject* grid = popup->Grid.get();
    EXPECT_EQ(grid->child(0)->name(), "Italy");
    EXPECT_EQ(grid->child(1)->name(), "German");
    EXPECT_EQ(grid->child(2)->name(), "English");
    EXPECT_EQ(grid->child(16)->name(), "Thailand");
    EXPECT_FLOAT_EQ(grid->transform().anchoredPosition().y, 2200);
    // type holds a language index. It equals the sorted place here only because language 16 is
    // also last in the list.
    EXPECT_EQ(popup->type, 16);
    EXPECT_TRUE(popup->kuang[16]->activeSelf());
    EXPECT_EQ(shownSprite(popup->langIm[16]), "on");
    // Sorted places 12 to 16 pop in from nothing; the others stand.
    EXPECT_FLOAT_EQ(grid->child(12)->transform().localScale().x, 0);
    // Place 11 is the row just above the window, so it shows where the pop-in begins.
    EXPECT_FLOAT_EQ(grid->child(11)->transform().localScale().x, 1);
    world.stepSeconds(0.8);
    for (int k = 12; k < 17; ++k) EXPECT_NEAR(grid->child(k)->transform().localScale().x, 1, 1e-4) << k;
    // Scrolled down, both shadows show.
    EXPECT_TRUE(popup->yinying->activeSelf());
    EXPECT_TRUE(popup->yinyingTop->activeSelf());
}

TEST_F(LanguagePopupTest, SelectingMovesTheFrameAndClampsToTheList) {
    Changelange* popup = open();
    popup->slect(2);
    EXPECT_EQ(popup->type, 2);
    EXPECT_FALSE(popup->kuang[0]->activeSelf());
    EXPECT_TRUE(popup->MoveKuang->activeSelf());
    EXPECT_EQ(shownSprite(popup->langIm[0]), "off");
    EXPECT_EQ(shownSprite(popup->langIm[2]), "on");
    // The frame travels to its new row, so its parent and the filled check mark are read only
    // after the movement has ended.
    world.stepSeconds(1.1);
    EXPECT_EQ(popup->MoveKuang->parent(), popup->Grid->findChild("French"));
    EXPECT_FLOAT_EQ(popup->newGou->fillAmount(), 1);

    // Out-of-range choices land on the nearest end of the list, 40 on 16 and -3 on 0, and the bad
    // index is logged.
    popup->slect(40);
    EXPECT_EQ(popup->type, 16);
    popup->slect(-3);
    EXPECT_EQ(popup->type, 0);
    EXPECT_TRUE(world.logged("no language 40"));
    // The selected row again: only the click.
    popup->slect(0);
    EXPECT_EQ(popup->type, 0);
}

TEST_F(LanguagePopupTest, ConfirmAndTheBackKeyApplyAChangeWithEveryReset) {
    // Both ways out must have the same effect. The language and the seeded state are set again in
    // each pass, because the first pass changes the one and drops the other.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "confirm");
        ShareClass::languenow = 0;
        Prefs::setInt(Changelange::kLanguageKey, 0);
        seedLanguageState();
        Changelange* popup = open();
        // Selecting only marks the row; the language is stored and the state dropped when the
        // popup is confirmed or the back key is pressed.
        popup->slect(1);
        if (backKey) ASSERT_TRUE(core::tanchuang::routeBackKey());
        else popup->guan();
        EXPECT_EQ(Prefs::getInt(Changelange::kLanguageKey), 1);
        EXPECT_EQ(ShareClass::languenow, 1);
        EXPECT_FALSE(Prefs::hasKey(Game2Control::kLevelTimeKey));
        EXPECT_FALSE(Prefs::hasKey(CrossGame::kSkipTimeKey));
        EXPECT_EQ(Game2Control::LevelTime, 0);
        EXPECT_EQ(CrossGame::LevelTime, 0);
        EXPECT_EQ(wordwheel_front::VocabularyCtrl::loadedLevelIndex, 0);
        world.stepSeconds(0.5);
        EXPECT_FALSE(panel->activeSelf()) << "the close hides the dim panel";
        // The next pass opens its popup under the same panel, which the close has just hidden.
        panel->setActive(true);
    }
}

TEST_F(LanguagePopupTest, CloseOrAConfirmWithoutAChangeTouchesNothing) {
    // The language is set only in memory and the stored key is left absent, so if the key exists
    // later, the popup must have written it.
    ShareClass::languenow = 4;
    seedLanguageState();
    Changelange* popup = open();
    popup->slect(1);
    // Language 1 is selected at this point, so this shows that the close button discards a pending
    // choice.
    popup->guanDirectly();
    world.stepSeconds(0.5);
    EXPECT_EQ(ShareClass::languenow, 4);
    EXPECT_FALSE(Prefs::hasKey(Changelange::kLanguageKey));
    EXPECT_TRUE(languageStateKept());

    panel->setActive(true);
    popup = open();
    popup->slect(2);
    // Going back to the current language before confirming counts as no change, even though
    // another row was selected in between. The state is not seeded again, so the last check covers
    // both halves of the test.
    popup->slect(4);
    popup->guan();
    EXPECT_FALSE(Prefs::hasKey(Changelange::kLanguageKey));
    EXPECT_TRUE(languageStateKept());
}

} // namespace
} // namespace wordwheel::test
