// The bonus-word panel: this level's bonus words and the found ones kept for a resumed level, the
// rows, opening and closing (a tap outside closes it, a drag off it does not), and what it offers
// when it opens: a reward to collect, the collect-or-double pair, or the progress of the stage.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/tanchuang.hpp"
#include "picturegame/Seams.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Screen.hpp"
#include "wordwheel/BonusRewardManager.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/Etextps.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/ReadPuzzle.hpp"

#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Input;
using platform::Prefs;
using platform::Vec2;

/// One row: its word and a second label.
constexpr const char* kRow = R"({"name": "Row", "components": [{"type": "Etextps", "text": "Row/Word", "jibText": "Row/Extra"}],
    "children": [{"name": "Word", "components": [{"type": "Text"}]}, {"name": "Extra", "components": [{"type": "Text"}]}]})";

/// The panel as the board scene holds it, without its pictures: a full-screen dim, the body
/// above the middle holding the backdrop with the word grid, the progress and the buttons.
constexpr const char* kPanel = R"({"name": "Epanl", "active": false,
  "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Image"}, {"type": "Epanl", "valuePanl": "Epanl/Body", "Gridtran": "Epanl/Body/Back/Words/Grid",
    "Etextp": "Tests/Row", "Ewordnum": "Epanl/Body/Back/Count", "rect": "Epanl/Body/Back/Words", "title": "Epanl/Body/Back/Title",
    "title1": "Epanl/Body/Back/Words/Line", "jinDuObj": "Epanl/Body/Back/Progress", "coinPos": "Epanl/Body/Back/Collect",
    "collectBounsBtn": "Epanl/Body/Back/Collect", "cointextJindu": "Epanl/Body/Back/Progress/Reward",
    "cointextButton": "Epanl/Body/Back/Collect/Amount", "jinduBar": "Epanl/Body/Back/Progress/Bar",
    "BounsjinduText": "Epanl/Body/Back/Progress/Count", "rewardcoinPos": "Epanl/Body/Back/Pair/Collect",
    "VideocoinPos": "Epanl/Body/Back/Pair/Video", "rewardAndVideoGroup": "Epanl/Body/Back/Pair",
    "VideocollectBounsBtn": "Epanl/Body/Back/Pair/Collect", "VideoRewardcointext": "Epanl/Body/Back/Pair/Collect/Amount",
    "VideoBtn": "Epanl/Body/Back/Pair/Video", "Videocointext": "Epanl/Body/Back/Pair/Video/Amount"}],
  "children": [{"name": "Body", "transform": {"anchors": [0.5, 0.5], "sizeDelta": [0, 0], "scale": [0, 0, 1]}, "children": [
    {"name": "Back", "transform": {"anchors": [0.5, 0.5], "anchoredPosition": [-90, 0], "sizeDelta": [1080, 820]},
     "components": [{"type": "Image"}, {"type": "Evaluepanl", "bgImage": "Epanl/Body/Back", "e": "Epanl"}], "children": [
      {"name": "Title", "transform": {"anchors": [0.5, 1]}},
      {"name": "Count", "components": [{"type": "Text"}]},
      {"name": "Words", "transform": {"anchors": [0.5, 1], "pivot": [0.5, 1]}, "children": [
        {"name": "Grid", "components": [{"type": "GridLayoutGroup", "constraint": 1, "constraintCount": 3}]},
        {"name": "Line", "transform": {"anchors": [0.5, 1]}}]},
      {"name": "Progress", "children": [{"name": "Bar", "components": [{"type": "Image", "imageType": 2}]},
        {"name": "Count", "components": [{"type": "Text"}]}, {"name": "Reward", "components": [{"type": "Text"}]}]},
      {"name": "Collect", "transform": {"anchors": [0.5, 1], "anchoredPosition": [0, -730], "sizeDelta": [360, 110]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Epanl", "method": "CollectBounsReward"}]}],
       "children": [{"name": "Amount", "components": [{"type": "Text"}]}]},
      {"name": "Pair", "transform": {"anchors": [0.5, 1], "anchoredPosition": [0, -730], "sizeDelta": [800, 110]}, "children": [
        {"name": "Collect", "transform": {"anchoredPosition": [-200, 0], "sizeDelta": [360, 110]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Epanl", "method": "RewardCollectBounsReward"}]}],
         "children": [{"name": "Amount", "components": [{"type": "Text"}]}]},
        {"name": "Video", "transform": {"anchoredPosition": [200, 0], "sizeDelta": [360, 110]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Epanl", "method": "RewardVideoCollect"}]}],
         "children": [{"name": "Amount", "components": [{"type": "Text"}]}]}]}
    ]}]}]})";

/// The screen point of a canvas point (the canvas is the 1080 x 1920 screen, centred).
Vec2 screenAt(Vec2 canvas) { return canvas + Vec2{540, 960}; }

/// Inside the panel's backdrop, and well below it over the board.
const Vec2 kInside = screenAt({0, 300}), kOutside = screenAt({0, -600});

// The fixture hangs one real panel, built from the template, under a canvas with an event system,
// so injected pointers travel the normal input path. Current level and finish number are both 4,
// which makes the level the newest one, and the list holds three bonus words. The panel starts
// inactive and no test body can assume init() has run: tests that need the word lists call it
// themselves.
class BonusPanelTest : public BoardTest {
protected:
    BonusPanelTest() {
        // The size has to agree with screenAt(), which adds half of 1080 x 1920 to a canvas point;
        // with another size the inside and outside taps would land elsewhere.
        platform::Screen::setSize(1080, 1920);
        world.makeObject("EventSystem")->addComponent<platform::EventSystem>();
        canvas = world.makeObject("Canvas");
        canvas->addComponent<platform::Canvas>();
        bonusButton = world.makeObject("Bonus", canvas);
        star = world.makeObject("Star", bonusButton);
        // The panel template names "Tests/Row" as its row template, so the row file is written
        // before the panel is instantiated.
        resources.write("Tests/Row.json", kRow);
        GameObject* made = platform::instantiate(*platform::Template::parse(kPanel, "Tests/Panel"), canvas);
        panel = made->getComponent<Epanl>();
        // The bonus button and its star lie outside the panel's own tree, where the template's
        // paths do not reach, so they are handed over in code.
        panel->ebtn = bonusButton;
        panel->dijbtn = star;
        // A level counts as the newest when its number equals the stored finish number. A test
        // that changes one of the two must change the other or it plays a replayed level.
        ShareClass::guan = 4;
        Prefs::setInt(ShareClass::FINISHNUM(), 4);
        // The level's list is separated by semicolons, while the found words are stored separated
        // by commas.
        ReadPuzzle::moreW = "SAT;TAS;AST";
    }

    /// The words of the rows on show, in order.
    std::vector<std::string> rows() const {
        std::vector<std::string> words;
        // Rows that are empty references or inactive are skipped, because clearing a level hides
        // pooled rows rather than destroying them.
        for (const platform::Ref<Etextps>& row : panel->dangq)
            if (row && row->gameObject().activeSelf()) words.push_back(row->text->text());
        return words;
    }
    /// Opens the panel and lets its body grow in.
    void open() {
        // The argument picks the direction: 1 opens and 0 closes. The body starts at scale 0, and
        // 0.4 seconds is enough for it to reach full size, or to shrink and hide the panel on
        // closing.
        panel->dianji(1);
        world.stepSeconds(0.4);
    }
    /// A finger pressing at one point and lifting at another.
    void press(Vec2 down, Vec2 up) {
        // Down, move and up are each followed by a step, so they arrive in separate frames. The
        // move carries the finger to its new point before the lift, as a real drag does.
        Input::injectPointerDown(0, down);
        world.step();
        Input::injectPointerMove(0, up);
        world.step();
        Input::injectPointerUp(0, up);
        world.step();
    }
    // A missing label reads "(none)" and not "", so a lost reference cannot pass for a label that
    // is meant to be empty.
    static std::string text(const platform::Ref<platform::Text>& label) { return label ? label->text() : "(none)"; }
    // This looks at the object's own flag, not at its parents, and a missing reference counts as
    // hidden.
    static bool shown(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }
    static bool shown(const platform::Ref<platform::Button>& button) { return button && button->gameObject().activeSelf(); }

    // Built before the constructor body runs, which is why that body can already write the row
    // file. The world belongs to a base class, so it exists before this member and outlives it.
    platform::test::TempResources resources{world.dataDir()};
    GameObject* canvas = nullptr;
    GameObject* bonusButton = nullptr;
    GameObject* star = nullptr;
    Epanl* panel = nullptr;
};

// ---- the level's words ----

TEST_F(BonusPanelTest, OnlyTheNewestLevelHasBonusWordsAndALevelWithoutAListKeepsNoneFromTheOneBefore) {
    // An absent list and an empty string are separate inputs, hence the optional; both must leave
    // the level without words but with its bonus button.
    struct Case {
        const char* what;
        int finished;
        std::optional<std::string> list;
        bool button;
        std::vector<std::string> words;
        bool keyKept; // the stored "OLD" of another level
    };
    // The level is 4 throughout. A finish number of 4 makes it the newest, so the button shows and
    // the list is split into words; 9 makes it a replay, so the button hides and the same list is
    // ignored.
    for (const Case& c : {Case{"newest level", 4, "SAT;TAS;AST", true, {"SAT", "TAS", "AST"}, false},
                          Case{"a level replayed", 9, "SAT;TAS;AST", false, {}, true},
                          Case{"newest level without a list", 4, std::nullopt, true, {}, false},
                          Case{"newest level with an empty list", 4, "", true, {}, false}}) {
        SCOPED_TRACE(c.what);
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        ReadPuzzle::moreW = c.list;
        // Leftovers of another level are planted in both word lists and in the store, so the
        // checks fail if init() merely adds to what it finds.
        panel->Ew = {"OLD"};
        panel->EwF = {"OLD"};
        Prefs::setString(ShareClass::EWKEY(), "OLD");
        panel->init();
        EXPECT_EQ(bonusButton->activeSelf(), c.button);
        EXPECT_EQ(panel->Ew, c.words);
        EXPECT_TRUE(panel->EwF.empty());
        // On the newest level the stored "OLD" is dropped because it is not in the list. A replay
        // leaves the store alone, so the words found on the newest level survive a visit to an
        // older one.
        EXPECT_EQ(Prefs::hasKey(ShareClass::EWKEY()), c.keyKept);
        EXPECT_EQ(panel->containtype("OLD"), Epanl::kNotBonus) << "the level before's word counts for nothing";
    }
}

TEST_F(BonusPanelTest, AResumedLevelListsItsStoredWordsOnceEachAndOnlyThoseOfItsList) {
    struct Case {
        const char* stored;
        std::vector<std::string> restored;
        const char* storedAfter; // nullptr: deleted
    };
    // In "TAS,CAT,TAS,AST" the CAT is not in the list and the second TAS is a repeat, which leaves
    // TAS and AST. The cleaned words are written back, and when none remain the key is deleted
    // instead of stored empty.
    for (const Case& c : {Case{"TAS,SAT", {"TAS", "SAT"}, "TAS,SAT"}, Case{"TAS,CAT,TAS,AST", {"TAS", "AST"}, "TAS,AST"},
                          Case{"CAT,DOG", {}, nullptr}, Case{"", {}, nullptr}}) {
        SCOPED_TRACE(c.stored);
        Prefs::setString(ShareClass::EWKEY(), c.stored);
        // The same panel is initialised again for every case, so the rows must replace those of
        // the case before and not join them.
        panel->init();
        EXPECT_EQ(panel->EwF, c.restored);
        EXPECT_EQ(rows(), c.restored) << "in the order found";
        EXPECT_EQ(Epanl::Ewnum, int(c.restored.size()));
        // With nothing found the count label is blank, not "0".
        EXPECT_EQ(text(panel->Ewordnum), c.restored.empty() ? "" : std::to_string(c.restored.size()));
        if (c.storedAfter) EXPECT_EQ(Prefs::getString(ShareClass::EWKEY()), c.storedAfter);
        else EXPECT_FALSE(Prefs::hasKey(ShareClass::EWKEY()));
    }
}

TEST_F(BonusPanelTest, ANewBonusWordIsListedAndStoredAndASecondFindIsKnown) {
    panel->init();
    // containtype() both answers and records: a first find adds the row, the stored word and the
    // count, so the order of these calls decides the expected lists.
    EXPECT_EQ(panel->containtype("CAT"), Epanl::kNotBonus);
    EXPECT_EQ(panel->containtype("TAS"), Epanl::kNewBonus);
    EXPECT_EQ(panel->containtype("SAT"), Epanl::kNewBonus);
    EXPECT_EQ(panel->containtype("TAS"), Epanl::kFoundBefore);
    EXPECT_EQ(rows(), (std::vector<std::string>{"TAS", "SAT"})) << "no second row";
    EXPECT_EQ(Prefs::getString(ShareClass::EWKEY()), "TAS,SAT");
    EXPECT_EQ(Epanl::Ewnum, 2);
    // The last call was the repeated TAS, yet the value is still SAT: a word found before does not
    // replace the latest new one.
    EXPECT_EQ(panel->ystr, "SAT");
    // BounsTest() gives a word of the list that is not found yet. With TAS and SAT found that
    // leaves AST, and once AST is found too it gives an empty string.
    EXPECT_EQ(panel->BounsTest(), "AST");
    panel->containtype("AST");
    EXPECT_EQ(panel->BounsTest(), "");
}

TEST_F(BonusPanelTest, TheLevelEndClearsTheRowsAndTheStoredWordsAndTheNextLevelReusesTheRows) {
    panel->init();
    panel->containtype("TAS");
    panel->containtype("SAT");
    // The number of row objects is taken before clearing, to show later that the next level adds
    // none.
    const int made = panel->Gridtran->childCount();
    panel->clear();
    EXPECT_TRUE(rows().empty());
    // The next level of this test uses the same word list, so words left in the store would be
    // restored by its init() and appear as found.
    EXPECT_FALSE(Prefs::hasKey(ShareClass::EWKEY()));
    EXPECT_EQ(text(panel->Ewordnum), "");
    ShareClass::guan = 5;
    Prefs::setInt(ShareClass::FINISHNUM(), 5);
    panel->init();
    panel->containtype("AST");
    EXPECT_EQ(rows(), std::vector<std::string>{"AST"});
    EXPECT_EQ(panel->Gridtran->childCount(), made) << "a pooled row comes back";
    // Two rows were filled before the clear and one after it, so a total of 1 shows that the count
    // starts over.
    EXPECT_EQ(Etextps::total, 1) << "rows filled on this level";
}

TEST_F(BonusPanelTest, ALanguageChangeReadsTheOtherLanguagesFoundWordsAfresh) {
    world.makeObject("Board")->addComponent<GameScene>()->ep = panel;
    // The key names are spelled out on purpose: the first language has no prefix and language 1
    // uses "German". The German finish number is also 4, or the level would count as a replay
    // after the switch and list nothing.
    Prefs::setString("Ewkey", "TAS");
    Prefs::setString("GermanEwkey", "AST,SAT");
    Prefs::setInt("Germanfinishnum", 4);
    panel->init();
    EXPECT_EQ(rows(), std::vector<std::string>{"TAS"});
    // The language is set before the event is raised, because the handlers read the new language's
    // keys. The test does not call init() again, so the new rows come from the event alone.
    ShareClass::languenow = 1;
    ShareClass::changeEvent.raise();
    EXPECT_EQ(rows(), (std::vector<std::string>{"AST", "SAT"}));
    // The words restored for the new language also count as found, not just as rows to show.
    EXPECT_EQ(panel->containtype("SAT"), Epanl::kFoundBefore);
}

// ---- opening and closing ----

TEST_F(BonusPanelTest, OpeningGrowsTheBodyMovesTheButtonsPictureOnTopAndStopsTheWheel) {
    panel->init();
    open();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->valuePanl->transform().localScale().x, 1);
    EXPECT_TRUE(ShareClass::Epanlf);
    EXPECT_EQ(star->parent(), &panel->gameObject()) << "the picture stays above the dim";
    EXPECT_EQ(core::tanchuang::nowPopup(), panel);
    // Closing has two parts. The star returns to its button and the wheel's flag clears at once,
    // while the panel object stays active until the body has shrunk, so that is checked only after
    // 0.4 seconds.
    panel->dianji(0);
    EXPECT_EQ(star->parent(), bonusButton);
    EXPECT_FALSE(ShareClass::Epanlf);
    world.stepSeconds(0.4);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
    ASSERT_TRUE(panel) << "closing only hides it";
}

TEST_F(BonusPanelTest, TheBackKeyClosesThePanel) {
    open();
    // The call names no panel, so the closing shows that the open panel is the popup which
    // receives the back key.
    core::tanchuang::routeBackKey();
    world.stepSeconds(0.4);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(BonusPanelTest, TwoFingersOnTheScreenOpenNothing) {
    Input::injectPointerDown(0, kOutside);
    Input::injectPointerDown(1, kInside);
    // The step lets the input register both fingers before the panel is asked to open.
    world.step();
    panel->dianji(1);
    world.stepSeconds(0.4);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(BonusPanelTest, ATapOutsideClosesThePanelAndADragOffItDoesNot) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool closes;
    };
    // Both ends of the touch must lie outside to close. The two mixed cases tell this rule apart
    // from one that looks at the press alone or at the release alone.
    for (const Case& c : {Case{"tap outside", kOutside, kOutside, true}, Case{"tap inside", kInside, kInside, false},
                          Case{"press inside, release outside", kInside, kOutside, false},
                          Case{"press outside, release inside", kOutside, kInside, false}}) {
        SCOPED_TRACE(c.what);
        open();
        press(c.down, c.up);
        world.stepSeconds(0.4);
        EXPECT_EQ(!panel->gameObject().activeSelf(), c.closes);
        // This leaves a closed panel for the next case. After the first case it is closed already,
        // and the extra call must not upset the following open().
        panel->dianji(0);
        world.stepSeconds(0.4);
    }
}

TEST_F(BonusPanelTest, TheTapThatOpensThePanelDoesNotCloseIt) {
    Input::injectPointerDown(0, kOutside);
    world.step();
    // The release is injected but not yet processed when the panel opens, so the open panel sees a
    // finger lift outside it. It must not take that for a tap, because the press came before it
    // opened.
    Input::injectPointerUp(0, kOutside);
    panel->dianji(1); // the bonus button's click comes with the release
    world.step(2);
    world.stepSeconds(0.4);
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

// ---- what the panel offers ----

TEST_F(BonusPanelTest, OpeningShowsTheWaitingRewardOrTheStagesProgress) {
    // The facade flag decides whether the ad query is set at all; without one the panel behaves as
    // on the development host, and the video flag then plays no part.
    struct Case {
        const char* what;
        int found, collected;
        bool facade, videoLoaded, videoEntryOff;
        bool plain, pair, progress;
        std::string buttonText, videoText, progressText, reward;
        float bar;
    };
    // The first goal is 5 words and the second 10, and collected stages use up their words. With
    // 15 found and one stage collected, 15 - 5 = 10 meets the second goal, so 10 coins wait, or 20
    // doubled. With 12 found, 12 - 5 = 7 gives "7 / 10" and a bar of 0.7.
    for (const Case& c :
         {Case{"reward waits on the development host", 7, 0, false, false, false, false, true, false, "+ 5", "+ 10", "", "5", 0},
          Case{"reward waits, a video is loaded", 15, 1, true, true, false, false, true, false, "+ 10", "+ 20", "", "10", 0},
          Case{"reward waits, no video", 15, 1, true, false, false, true, false, false, "+ 10", "", "", "10", 0},
          Case{"reward waits, no doubling for this player", 7, 0, false, false, true, true, false, false, "+ 5", "", "", "5", 0},
          Case{"no reward waits", 3, 0, false, false, false, false, false, true, "", "", "3 / 5", "5", 0.6f},
          Case{"no reward waits after a collect", 12, 1, false, false, false, false, false, true, "", "", "7 / 10", "10", 0.7f}}) {
        SCOPED_TRACE(c.what);
        Prefs::setInt(ShareClass::COLLECTEDBONUS(), c.found);
        Prefs::setInt(ShareClass::BONUSREWARDSTAGE(), c.collected);
        auto& seams = picturegame::PictureGameSeams::get();
        // The lambda refers to the case itself, which lives as long as the loop's list. The last
        // case has no facade and so sets the query back to empty, leaving no reference behind.
        seams.AdManager_rewardedAdIsLoaded = c.facade ? std::function<bool()>([&c] { return c.videoLoaded; }) : nullptr;
        if (c.videoEntryOff) Prefs::setInt(Epanl::kVideoEntryTestKey, 0);
        else Prefs::deleteKey(Epanl::kVideoEntryTestKey);
        // The counts, the ad query and the switch are set before opening, because the choice
        // between button, pair and progress is made as the panel opens.
        open();
        EXPECT_EQ(panel->isCollectCoins, c.plain || c.pair);
        EXPECT_EQ(shown(panel->collectBounsBtn), c.plain);
        EXPECT_EQ(shown(panel->rewardAndVideoGroup), c.pair);
        EXPECT_EQ(shown(panel->jinDuObj), c.progress);
        if (c.plain) {
            EXPECT_EQ(text(panel->cointextButton), c.buttonText);
        }
        if (c.pair) {
            EXPECT_EQ(text(panel->VideoRewardcointext), c.buttonText);
            EXPECT_EQ(text(panel->Videocointext), c.videoText);
            EXPECT_TRUE(panel->VideoBtn->interactable());
        }
        if (c.progress) {
            EXPECT_EQ(text(panel->BounsjinduText), c.progressText);
            EXPECT_NEAR(panel->jinduBar->fillAmount(), c.bar, 0.001f);
        }
        // The reward beside the bar is filled in whichever part is on show, even while the
        // progress is hidden.
        EXPECT_EQ(text(panel->cointextJindu), c.reward);
        panel->dianji(0);
        world.stepSeconds(0.4);
    }
}

// ---- collecting ----

/// The stored counts of the stages.
void store(int found, int collected) {
    Prefs::setInt(ShareClass::COLLECTEDBONUS(), found);
    Prefs::setInt(ShareClass::BONUSREWARDSTAGE(), collected);
}

/// The stored counts for a collect, with a facade that has no video (the plain button) or the
/// development host (the pair).
void prepare(int found, int collected, bool videos) {
    store(found, collected);
    // A true flag leaves the query empty, which is the development host and brings up the pair;
    // false installs a query that answers no, which brings up the plain button.
    picturegame::PictureGameSeams::get().AdManager_rewardedAdIsLoaded = videos ? nullptr : std::function<bool()>([] { return false; });
}

TEST_F(BonusPanelTest, APlainCollectPaysTheRewardThenCountsTheNextStageUp) {
    // Seven words with no stage collected pay 5 coins, taking 100 to 105, and leave 7 - 5 = 2
    // words towards the next goal of 10.
    prepare(7, 0, false);
    core::Wallet::gain(100);
    open();
    ASSERT_TRUE(shown(panel->collectBounsBtn));
    panel->collectBounsBtn->press();
    // Coins and stage are checked with no step in between: they are settled in the tap itself, and
    // the fades and the counting that follow are only display.
    EXPECT_EQ(core::Wallet::balance(), 105) << "stored at the tap";
    EXPECT_EQ(BonusRewardManager::GetReachedBonusStage(), 1);
    EXPECT_FALSE(panel->collectBounsBtn->interactable());
    world.stepSeconds(1.9);
    EXPECT_TRUE(shown(panel->jinDuObj)) << "the progress fades in once the button faded out";
    EXPECT_EQ(text(panel->cointextJindu), "10") << "the next reward";
    // About 3.1 seconds after the tap the bar has finished counting to 2 of 10.
    world.stepSeconds(1.2);
    EXPECT_EQ(text(panel->BounsjinduText), "2 / 10");
    EXPECT_NEAR(panel->jinduBar->fillAmount(), 0.2f, 0.001f);
    // The further wait shows that the sequence ends here: 2 words do not meet the goal, so no
    // button comes back.
    world.stepSeconds(3);
    EXPECT_TRUE(shown(panel->jinDuObj)) << "the progress stays while no reward waits";
    EXPECT_FALSE(panel->collectBounsBtn->interactable());
    EXPECT_EQ(core::Wallet::balance(), 105);
}

TEST_F(BonusPanelTest, WithAnotherRewardWaitingTheFullBarMakesWayForTheNextCollect) {
    for (bool videos : {false, true}) {
        // Fifteen words with no stage collected hold two rewards: the first takes 5 words, and the
        // remaining 10 exactly meet the second goal. The bar therefore fills completely and must
        // then give way to a button offering 10.
        SCOPED_TRACE(videos ? "development host: the pair" : "no video: the plain button");
        prepare(15, 0, videos);
        open();
        (videos ? panel->VideocollectBounsBtn : panel->collectBounsBtn)->press();
        world.stepSeconds(3.0);
        EXPECT_EQ(text(panel->BounsjinduText), "10 / 10") << "a full bar reads the goal over the goal";
        EXPECT_FLOAT_EQ(panel->jinduBar->fillAmount(), 1);
        world.stepSeconds(2.6);
        // Either a hidden object or one faded to nearly zero is accepted, since both leave the
        // progress invisible.
        EXPECT_FALSE(shown(panel->jinDuObj) && platform::CanvasGroup::alphaAt(*panel->jinDuObj) > 0.01f);
        const platform::Ref<platform::Button>& next = videos ? panel->VideocollectBounsBtn : panel->collectBounsBtn;
        ASSERT_TRUE(shown(next));
        // The button was locked by the first collect and has to be unlocked for the second reward.
        EXPECT_TRUE(next->interactable());
        EXPECT_EQ(text(videos ? panel->VideoRewardcointext : panel->cointextButton), "+ 10");
        if (videos) {
            EXPECT_EQ(text(panel->Videocointext), "+ 20");
        }
        panel->dianji(0);
        world.stepSeconds(0.4);
    }
}

TEST_F(BonusPanelTest, ASecondTapPaysNothingMoreThanTheRewardsThatWait) {
    prepare(5, 0, false);
    open();
    panel->collectBounsBtn->press();
    panel->collectBounsBtn->press();
    // The handler is called directly, without the button, so the refusal has to come from the
    // method as well and not just from a locked button. Five words cover exactly one reward, so
    // the wallet stays at 5.
    panel->CollectBounsReward();
    EXPECT_EQ(core::Wallet::balance(), 5);
    EXPECT_EQ(BonusRewardManager::GetReachedBonusStage(), 1);
}

TEST_F(BonusPanelTest, ClosingMidCollectOpensAgainAsTheCollectLeftIt) {
    prepare(15, 0, false);
    open();
    panel->collectBounsBtn->press();
    // Half a second is in the middle of the sequence, with the button fading and locked. Opening
    // again must restore its opacity and its lock and offer the second reward, which the 10
    // remaining words have earned.
    world.stepSeconds(0.5);
    panel->dianji(0);
    world.stepSeconds(0.4);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    open();
    EXPECT_TRUE(shown(panel->collectBounsBtn));
    EXPECT_TRUE(panel->collectBounsBtn->interactable());
    EXPECT_EQ(text(panel->cointextButton), "+ 10");
    EXPECT_NEAR(platform::CanvasGroup::alphaAt(panel->collectBounsBtn->gameObject()), 1, 0.01f);
}

TEST_F(BonusPanelTest, QuittingHalfASecondAfterACollectKeepsTheCoins) {
    prepare(5, 0, false);
    open();
    panel->collectBounsBtn->press();
    // The restart comes well before the sequence ends, so coins paid only at its end would be
    // missing here.
    world.stepSeconds(0.5);
    world.restartStore();
    EXPECT_EQ(core::Wallet::balance(), 5);
    EXPECT_EQ(BonusRewardManager::GetReachedBonusStage(), 1);
}

// ---- the doubled collect ----

/// The ad services as the panel sees them: a facade with a video, and the rewarded listener whose
/// events the test raises on whichever thread it likes.
class DoubledCollectTest : public BonusPanelTest {
protected:
    DoubledCollectTest() {
        auto& ads = picturegame::PictureGameSeams::get();
        // The flag is read at every query, so a test can take the video away after the panel has
        // opened.
        ads.AdManager_rewardedAdIsLoaded = [this] { return loaded; };
        WordWheelSeams& s = seams();
        // Asking for a video only counts it; nothing finishes by itself, and the test raises the
        // outcome when it wants.
        s.AdManager_UserChoseToWatchAd = [this](const void*) { ++videosShown; };
        // Handlers are kept by owner, so adding twice for one owner replaces the first, and
        // removal needs the same owner pointer.
        s.rewardListener_addOnFinishWithReward = [this](const void* owner, std::function<void()> handler) { rewards[owner] = std::move(handler); };
        s.rewardListener_removeOnFinishWithReward = [this](const void* owner) { rewards.erase(owner); };
        s.rewardListener_addOnDismiss = [this](const void* owner, std::function<void()> handler) { dismisses[owner] = std::move(handler); };
        s.rewardListener_removeOnDismiss = [this](const void* owner) { dismisses.erase(owner); };
        s.StasticsReporter_reportVideo = [this](int action) { reports.push_back(action); };
        // Opening comes last because the panel registers its listeners as it opens. The counts
        // make 10 coins wait, 20 when doubled.
        store(15, 1);
        open();
    }
    // The seams hold lambdas that point into this fixture. They are emptied before its members and
    // the world are torn down, so a panel that unregisters late does not reach destroyed maps.
    ~DoubledCollectTest() override { seams() = WordWheelSeams{}; }

    /// The ad service reports a watched video, or a closed one, to every listener.
    void raise(std::map<const void*, std::function<void()>>& event) {
        // The loop runs over a copy, because a handler may unregister its owner and erasing from
        // the map being walked would invalidate the loop.
        for (auto& [owner, handler] : std::map<const void*, std::function<void()>>(event)) handler();
    }
    void reward() { raise(rewards); }
    void dismiss() { raise(dismisses); }

    std::map<const void*, std::function<void()>> rewards, dismisses;
    std::vector<int> reports;
    bool loaded = true;
    int videosShown = 0;
};

TEST_F(DoubledCollectTest, EachVideoThePanelAskedForPaysDoubleOnce) {
    struct Case {
        const char* what;
        const char* events; // v video tapped, r reward, d close, x panel closed, t reward from another thread
        int paid;
        bool collectAgain; // the pair's collect button takes taps afterwards
    };
    // A payment needs a video this panel asked for and still waits for. In "vrrd" the first reward
    // uses up the request, so 20 is paid and not 40; in "vdr" the close ends it before the reward
    // comes; "rd" never asked. In "vxr" closing the panel drops the request, and the pair stays
    // locked until the next opening.
    for (const Case& c : {Case{"watched", "vrd", 20, false}, Case{"the reward reported twice", "vrrd", 20, false},
                          Case{"closed early", "vd", 0, true}, Case{"another screen's video", "rd", 0, true},
                          Case{"a reward after the close", "vdr", 0, true}, Case{"the panel closed meanwhile", "vxr", 0, false},
                          Case{"reported on the ad service's thread", "vtd", 20, false}}) {
        SCOPED_TRACE(c.what);
        store(15, 1);
        // The wallet carries over from case to case, so the payment is measured as a difference,
        // while the stage counts are stored afresh above.
        const int before = core::Wallet::balance();
        if (!panel->gameObject().activeSelf()) open();
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'v') panel->VideoBtn->press();
            if (*e == 'r') reward();
            if (*e == 'd') dismiss();
            if (*e == 'x') {
                panel->dianji(0);
                world.stepSeconds(0.4);
            }
            if (*e == 't') {
                // Joining the thread first makes the check exact: the reward has been reported by
                // then, yet the balance may not move until the main thread steps.
                std::thread service([this] { reward(); });
                service.join();
                EXPECT_EQ(core::Wallet::balance(), before) << "the work waits for the main thread";
            }
            // A step after each event lets work handed over from another thread run before the
            // next event arrives.
            world.step();
        }
        EXPECT_EQ(core::Wallet::balance() - before, c.paid);
        EXPECT_EQ(BonusRewardManager::GetReachedBonusStage(), c.paid > 0 ? 2 : 1);
        EXPECT_EQ(panel->VideocollectBounsBtn->interactable(), c.collectAgain);
        // However the video ended, no request may be left over, or a later reward meant for
        // another screen would be paid here.
        EXPECT_FALSE(panel->videoPending());
        world.stepSeconds(0.4);
        if (panel->gameObject().activeSelf()) panel->dianji(0);
        world.stepSeconds(0.4);
    }
}

TEST_F(DoubledCollectTest, TheVideoIsAskedForAsABonusVideo) {
    panel->VideoBtn->press();
    EXPECT_EQ(videosShown, 1);
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::Bonus);
    EXPECT_EQ(ShareClass::jiliADStartType, Epanl::kVideoStartType);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(panel->VideocollectBounsBtn->interactable()) << "both buttons wait for the video";
    EXPECT_FALSE(panel->VideoBtn->interactable());
}

TEST_F(DoubledCollectTest, WithoutALoadedVideoThePlainCollectStaysOpen) {
    // The pair was offered while a video was loaded, and the video is gone by the tap. The panel
    // has to ask again at that moment and must not lock the collect button for a video that will
    // not come.
    loaded = false;
    panel->VideoBtn->press();
    EXPECT_EQ(videosShown, 0);
    EXPECT_TRUE(panel->VideocollectBounsBtn->interactable());
    EXPECT_FALSE(panel->videoPending());
}

TEST_F(DoubledCollectTest, TheListenerIsHeardOnlyWhileThePanelIsOpen) {
    // There is one registration for rewards and one for dismissals. Both must go on closing, so
    // that a video started elsewhere does not call into a hidden panel.
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(dismisses.size(), 1u);
    panel->dianji(0);
    world.stepSeconds(0.4);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(dismisses.empty());
}

TEST_F(BonusPanelTest, TheDevelopmentHostPaysTheDoubleAtOnce) {
    // This uses the plain fixture with no ad query set, so no listener reports anything. The 20
    // coins, twice the waiting 10, must be there straight after the tap, without a step.
    prepare(15, 1, true);
    open();
    panel->VideoBtn->press();
    EXPECT_EQ(core::Wallet::balance(), 20);
    EXPECT_EQ(BonusRewardManager::GetReachedBonusStage(), 2);
    EXPECT_TRUE(world.logged("the development host pays the doubled bonus reward at once"));
}

} // namespace
} // namespace wordwheel::test
