// The word list: words collected level by level into the process-wide cache (each word once, a
// level's last word marked), the grid it lays out to its end, the pool that scrolling moves from
// one end to the other, and the ways out.

#include "wordwheel_front/VocabularyCtrl.hpp"

#include "FrontTest.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/WordBtn.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace wordwheel_front::test {
namespace {

using ::testing::ElementsAre;
using core::ShareClass;

/// A word button: its picture and its word.
constexpr const char* kButton = R"({"name": "Word", "components": [{"type": "Image"},
    {"type": "WordBtn", "text": "Word/Text", "image": "Word"}],
  "children": [{"name": "Text", "components": [{"type": "Text"}]}]})";

/// Grid measures of the layout: 20 padding, cells of 300 x 110, 20 apart.
constexpr float kPad = 20, kCellY = 110 + 20;

// Tests pick the words by changing `levels` and the progress by the stored count. The cache is
// static and outlives a canvas, so a test that builds a second list also sees what the first one
// collected.
class VocabularyCtrlTest : public FrontTest {
protected:
    VocabularyCtrlTest() {
        // The explicit reference return type matters: without it the lambda would return a copy,
        // and later changes to `levels` would not be what the seam hands out.
        seams.ReadPuzzle_levelword = [this]() -> const std::vector<std::string>& { return levels; };
        // Shorter words come first, equal lengths go alphabetically, so "TEN;NET" becomes NET,
        // TEN. The expected word orders below depend on this.
        seams.Generalfunction_cipaixu = [](std::vector<std::string>& words) {
            std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
                return a.size() != b.size() ? a.size() < b.size() : a < b;
            });
        };
        const auto root = world.dataDir() / "resources";
        std::filesystem::create_directories(root / "Scenes");
        // One-object scenes, enough for a scene change to end in an active scene whose name the
        // test can read.
        for (const char* scene : {"Start2", "Page2", "Game2"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": [{"name": "Screen"}]})";
        platform::Resources::setRoot(root);
    }

    /// The word list as the scene lays it out, with `finished` levels stored (none: no key).
    VocabularyCtrl* makeList(std::optional<int> finished, float visible = 1080) {
        // Without a value the key is left as it is, not deleted, so a count stored earlier in the
        // same test would still hold.
        if (finished) platform::Prefs::setInt(ShareClass::FINISHNUM(), *finished);
        platform::GameObject* canvas = world.makeObject("Canvas");
        // Inactive until the fields below are set, so the component does not wake with an empty
        // viewport, content or template.
        canvas->setActive(false);
        auto* list = canvas->addComponent<VocabularyCtrl>();
        list->viewport = world.makeObject("List", canvas);
        list->viewport->transform().setSize({1000, visible});
        list->content = world.makeObject("Content", list->viewport.get());
        auto* grid = list->content->addComponent<platform::GridLayoutGroup>();
        grid->setPadding({kPad, kPad, kPad, kPad});
        grid->setCellSize({300, 110});
        grid->setSpacing({20, 20});
        list->wordBtnTemplate = platform::Template::parse(kButton, "Prefabs/Word");
        list->Title = world.makeObject("Title", canvas)->addComponent<platform::Text>();
        list->Title->setText("Vocabulary");
        canvas->setActive(true);
        world.step();
        return list;
    }
    /// The words the pool shows, in pool order, red ones in brackets.
    static std::vector<std::string> shown(const VocabularyCtrl& list) {
        std::vector<std::string> words;
        // The order is that of btnList, not of the word list: the first button holds the word
        // nearest the end.
        for (const auto& button : list.btnList) {
            const std::string word = button->text->text();
            words.push_back(button->isRed ? "[" + word + "]" : word);
        }
        return words;
    }
    /// Moves the content to y and lets the list hear it.
    static void scrollTo(VocabularyCtrl& list, float y) {
        list.content->transform().setAnchoredPosition({0, y});
        // The fixture builds no scroll view that could raise the event, so the handler is called
        // directly.
        list.OnValueChanged();
    }

    // TEN stands in levels 0 and 1 to exercise the duplicate rule, and BRIM is a level of one
    // word. Level numbers count from 0, so a stored count of 3 collects levels 0 to 2.
    std::vector<std::string> levels{"TEN;NET", "TEA;EAT;ATE;TEN", "BRIM", "ONE;EON"};
};

TEST_F(VocabularyCtrlTest, EachWordIsCollectedOnceAndALevelsLastWordIsMarkedAtTheNextWordAdded) {
    const VocabularyCtrl* list = makeList(3);
    // Level 1 sorts to ATE EAT TEA TEN; its last word TEN is already there, so the mark is the
    // place of the next word added, BRIM of level 2.
    EXPECT_THAT(VocabularyCtrl::wordList, ElementsAre("NET", "TEN", "ATE", "EAT", "TEA", "BRIM"));
    // Level 0 ends with TEN at place 1. Level 1 adds ATE, EAT and TEA at 2 to 4 and marks 5, the
    // next free place. BRIM then lands on 5 and is marked by its own level, hence the 5 twice.
    EXPECT_THAT(VocabularyCtrl::lastWordIndexList, ElementsAre(1, 5, 5));
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 3);
    EXPECT_EQ(list->wordCount, 6);
    EXPECT_EQ(list->Title->text(), "You have collected 6 / 10000 words");
    // Places 5 and 1 are the marked ones. TEA stays plain although it is the last word level 1
    // added.
    EXPECT_THAT(shown(*list), ElementsAre("[BRIM]", "TEA", "EAT", "ATE", "[TEN]", "NET"));
}

TEST_F(VocabularyCtrlTest, ALaterVisitAddsOnlyNewLevelsAndAFinishedCountThatWentBackCollectsAnew) {
    makeList(2);
    VocabularyCtrl::wordList.push_back("KEPT"); // proof that the earlier levels are not read again
    // Destroyed at once, so that the next list is the one "Canvas" in the scene; the static cache
    // stays.
    platform::destroyImmediate(platform::GameObject::find("Canvas"));
    makeList(4);
    // Two levels were loaded, so this visit reads levels 2 and 3 alone and appends BRIM, EON and
    // ONE behind the planted word.
    EXPECT_THAT(VocabularyCtrl::wordList, ElementsAre("NET", "TEN", "ATE", "EAT", "TEA", "KEPT", "BRIM", "EON", "ONE"));
    platform::destroyImmediate(platform::GameObject::find("Canvas"));
    // The stored 1 is below the 4 levels loaded, so the cache is rebuilt from level 0, which also
    // removes KEPT.
    makeList(1); // a cloud restore took the progress back
    EXPECT_THAT(VocabularyCtrl::wordList, ElementsAre("NET", "TEN"));
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 1);
}

TEST_F(VocabularyCtrlTest, AFinishedCountPastTheTableCollectsWhatTheTableHolds) {
    levels.push_back(""); // a level the tables refused keeps its place without words
    const VocabularyCtrl* list = makeList(12000);
    // The levels add 2, 3, 1, 2 and 0 new words.
    EXPECT_EQ(list->wordCount, 8);
    // The empty level adds no mark, yet it counts as loaded: four marks against five levels. The
    // two numbers therefore cannot stand in for each other.
    EXPECT_EQ(VocabularyCtrl::lastWordIndexList.size(), 4u);
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 5);
}

TEST_F(VocabularyCtrlTest, NothingFinishedOrNoWordsARowLeaveTheListEmpty) {
    const VocabularyCtrl* none = makeList(std::nullopt);
    EXPECT_EQ(none->Title->text(), "Vocabulary") << "the layout's text stays";
    EXPECT_TRUE(none->btnList.empty());
    platform::destroyImmediate(platform::GameObject::find("Canvas"));

    // Levels are finished this time, so the empty list comes from the row width and not from
    // missing progress.
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 3);
    platform::GameObject* canvas = world.makeObject("Canvas");
    canvas->setActive(false);
    auto* list = canvas->addComponent<VocabularyCtrl>();
    // FixedCount has to be 0 before the canvas wakes, which is why this list is not built by
    // makeList.
    list->FixedCount = 0;
    canvas->setActive(true);
    world.step();
    EXPECT_TRUE(list->btnList.empty());
    EXPECT_TRUE(world.logged("0 words a row cannot be laid out"));
}

TEST_F(VocabularyCtrlTest, TheTitleCountsAtMostTheGoal) {
    levels.clear();
    // One distinct word a level, so none is dropped as a duplicate and the count reaches 12000.
    for (int level = 0; level < 12000; ++level) levels.push_back("W" + std::to_string(level));
    const VocabularyCtrl* list = makeList(12000, 300);
    // The cap belongs to the title text; wordCount keeps the real number.
    EXPECT_EQ(list->wordCount, 12000);
    EXPECT_EQ(list->Title->text(), "You have collected 10000 / 10000 words");
}

TEST_F(VocabularyCtrlTest, SevenWordsFillTheirCellsFromTheEndWithTheContentSizedToThreeRows) {
    levels = {"A1;A2;A3;A4;A5;A6;A7"};
    const VocabularyCtrl* list = makeList(1);
    // Seven words at three a row make three rows: 40 + 390 - 20 = 410. The last 20 goes because
    // spacing lies between rows, not after the final one.
    EXPECT_FLOAT_EQ(list->content->transform().size().y, 2 * kPad + 3 * kCellY - 20);
    // The last word is in row 2, so the content starts at 2 * 130 - 1080 = -820; it is negative
    // because 410 is less than the visible height.
    EXPECT_FLOAT_EQ(list->content->transform().anchoredPosition().y, 2 * kCellY - 1080);
    EXPECT_FALSE(list->content->getComponent<platform::GridLayoutGroup>()->enabled()) << "placed by hand";
    ASSERT_EQ(list->btnList.size(), 7u);
    // Button 0 sits in cell 6 and button 6 in cell 0.
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(list->btnList[std::size_t(b)]->transform().anchoredPosition(), list->cellPosition(6 - b)) << b;
    // Cell 4 is row 1, column 1. Positions are cell centres with y growing downward as negative: x
    // = 20 + 150 + 320 = 490, y = -(20 + 55 + 130) = -205.
    EXPECT_EQ(list->cellPosition(4), (platform::Vec2{kPad + 150 + 320, -(kPad + 55 + kCellY)}));
}

TEST_F(VocabularyCtrlTest, ScrollingMovesThePoolRowByRowAndStopsAtBothEnds) {
    levels.clear();
    for (int level = 0; level < 100; ++level) levels.push_back("W" + std::to_string(level));
    VocabularyCtrl* list = makeList(100, 300); // a pool of (ceil(260 / 130 + 5) = 7) rows, 21 buttons
    ASSERT_EQ(list->btnList.size(), 21u);
    const float end = list->content->transform().anchoredPosition().y;
    scrollTo(*list, end); // the first event only takes its bearings
    // Head and tail both lie just outside the pool: 78 and 100 enclose the words 79 to 99, which
    // are the 21 buttons.
    EXPECT_EQ(list->wordIndex_head, 78);

    scrollTo(*list, end - 3 * kCellY); // three rows toward the start, two of them inside the lead
    EXPECT_EQ(list->wordIndex_head, 78 - 3);
    EXPECT_EQ(list->wordIndex_tail, 100 - 3) << "the pool's bottom row moved to its top";

    scrollTo(*list, -1000 * kCellY); // far past the start
    // -1 is the place before word 0. From 78 that is 79 words, not a multiple of three, so full
    // rows alone cannot get there.
    EXPECT_EQ(list->wordIndex_head, -1);
    std::vector<std::string> words = shown(*list);
    EXPECT_NE(std::find(words.begin(), words.end(), "[W0]"), words.end());
    const int headBefore = list->wordIndex_head;
    scrollTo(*list, -1001 * kCellY);
    EXPECT_EQ(list->wordIndex_head, headBefore) << "nothing above the first word";

    scrollTo(*list, 1000 * kCellY); // far past the end
    // The tail stops at the word count, one past the last place.
    EXPECT_EQ(list->wordIndex_tail, 100);
    words = shown(*list);
    EXPECT_NE(std::find(words.begin(), words.end(), "[W99]"), words.end());
    // Buttons are reused for other words, so the colour has to be right again after each move.
    for (const auto& button : list->btnList)
        EXPECT_EQ(button->isRed, true) << "every one-word level's word is its last";
}

TEST_F(VocabularyCtrlTest, PlayEntersTheBoardOrThePackListOnceEverythingIsFinished) {
    int reads = 0;
    seams.ReadChapter_read = [&reads] { ++reads; };
    VocabularyCtrl* list = makeList(2);
    list->OnPlayBtnClick();
    list->OnPlayBtnClick();
    list->OnBackBtnClick();
    // The first tap shuts out the second tap and the back button too: three calls, one sound, one
    // read.
    EXPECT_EQ(sounds, std::vector<int>{0});
    EXPECT_EQ(reads, 1);
    // The scene change is delayed, so time must pass before the frames that load it.
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Game2");

    // The same tap now leads to the pack list, because the seam reports that everything is
    // finished.
    seams.Generalfunction_isfinishPlay = [] { return true; };
    list = makeList(2);
    list->OnPlayBtnClick();
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Page2");
}

TEST_F(VocabularyCtrlTest, ListClearEmptiesTheCacheAndALanguageChangeDropsIt) {
    makeList(2);
    VocabularyCtrl::ListClear();
    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_TRUE(VocabularyCtrl::lastWordIndexList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
    // Collecting needs no list object: it reads the stored count, still 2. Words left in the
    // look-up would be skipped as duplicates and the list would stay empty.
    VocabularyCtrl::collectWords();
    EXPECT_THAT(VocabularyCtrl::wordList, ElementsAre("NET", "TEN", "ATE", "EAT", "TEA")) << "the look-up was emptied too";

    // The hooks go in before the event is raised, so that the cache is already tied to language
    // changes.
    installFrontHooks();
    ShareClass::changeEvent.raise();
    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
}

TEST_F(VocabularyCtrlTest, TheCacheIsResetWithTheStatics) {
    makeList(2);
    platform::resetStatics();
    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_TRUE(VocabularyCtrl::lastWordIndexList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
}

TEST_F(VocabularyCtrlTest, GetLevelWordCountCountsTheWordsOfALine) {
    // The argument is the level's place from 0. TEN counts here although level 0 has it too, and a
    // place past the table gives 0.
    EXPECT_EQ(VocabularyCtrl::GetLevelWordCount(1), 4);
    EXPECT_EQ(VocabularyCtrl::GetLevelWordCount(2), 1);
    EXPECT_EQ(VocabularyCtrl::GetLevelWordCount(9), 0);
}

} // namespace
} // namespace wordwheel_front::test
