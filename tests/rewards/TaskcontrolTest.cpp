// The quest panel from the game's own templates: which rows it shows and in what order, a claim
// that pays once whatever is tapped meanwhile, a panel removed mid-claim, and the reward guide.

#include "rewards/Taskcontrol.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "rewards/RewardYd.hpp"
#include "rewards/questitem.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;
using T = taskInformation;

// Opens the real quest panel, finds its rows by object name, taps them through their buttons and
// checks wallet, stored targets and texts. taskInformation makes the quests from the level count
// and date it finds, and progress is raised afterwards in the prefs; that order is what makes a
// row claimable. Building rows, paying a claim, showing the guide and closing are spread over
// time, so the tests step the world between actions and look at the states in between.
class TaskcontrolTest : public RewardsTest {
protected:
    TaskcontrolTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        canvas_ = world.makeObject("Canvas");
        world.makeObject("Button", canvas_);
        dim_ = world.makeObject("zhepanl", canvas_);
        dim_->setActive(false);
        seams().NewCelue_questActive = [] { return true; };
        // Reads the member when asked, so a table row can switch the frog quest before its panel
        // opens.
        seams().NewCelue_frogQuest = [this] { return frogQuest; };
        seams().suye_getTreeNum = [this] { return leaves; };
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 1915);
        Prefs::setInt("buykeyyd4_6", 0);
    }

    /// Opens the panel and lets it build its rows.
    Taskcontrol& open() {
        Taskcontrol::Open();
        world.step(2);
        // nowPopup gives whichever popup is up; the cast makes sure that it is the quest panel.
        auto* panel = dynamic_cast<Taskcontrol*>(core::tanchuang::nowPopup());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    /// The row names, top to bottom.
    static std::vector<std::string> rows(const Taskcontrol& panel) {
        std::vector<std::string> names;
        for (int i = 0; i < panel.Grid->childCount(); ++i) names.push_back(panel.Grid->child(i)->name());
        return names;
    }
    static questitem& row(const Taskcontrol& panel, const std::string& name) {
        return *panel.Grid->findChild(name)->getComponent<questitem>();
    }
    /// A weekday's quests made with no level finished; `finished` levels done since.
    static void weekdayQuests(int finished) {
        // A Wednesday, so initWeek adds no weekend quest.
        setNow(2026, 12, 23);
        T& store = T::instance();
        store.init();
        store.initWeek();
        // Set after the quests are made, so their targets still start from the earlier count. With
        // 35 the first target of 30 is passed and the level row can be claimed.
        Prefs::setInt("finishnum", finished);
    }
    // Calls the button's handler directly, without a pointer event. A second tap must therefore be
    // turned away by the row's or panel's own state.
    static void tap(questitem& item) { item.getComponent<platform::Button>()->onClick().invoke(); }
    static std::string text(const questitem& item, const char* child) {
        return item.gameObject().findChild(child)->getComponent<platform::Text>()->text();
    }
    GameObject* canvas_ = nullptr;
    GameObject* dim_ = nullptr;
    bool frogQuest = false;
    int leaves = 0;
};

struct RowsCase {
    const char* name;
    bool frogs;            ///< the strategy's frog quest switch
    bool letterGuideDone;  ///< the letter-count guide is done
    bool saturday;         ///< a weekend quest runs
    int createdAt;         ///< levels finished when the quests were made
    int finished;          ///< levels finished now
    // Stored as the caught-frog total; in these cases 5 makes "qustitem4" claimable.
    int frogsCaught;
    std::vector<std::string> rows;
};

TEST_F(TaskcontrolTest, RowsFollowTheirSwitchesAndClaimableOnesStandFirst) {
    // In the fourth case 35 levels complete "qustitem1" and 5 frogs complete "qustitem4". Both
    // move up, the later kind on top, but stay below the weekend row, and the unfinished 2 and 3
    // follow. In the last case the quests are made at 2600 levels, beyond the 1915 stored as the
    // maximum, so no level row appears.
    const std::vector<RowsCase> cases = {
        {"a weekday's fresh quests", false, false, false, 0, 0, 0, {"qustitem1", "qustitem2", "qustitem3"}},
        {"frog and letter-count quests switched on", true, true, false, 0, 0, 0,
         {"qustitem1", "qustitem2", "qustitem3", "qustitem4", "qustitem5"}},
        {"the weekend row first", false, false, true, 0, 0, 0, {"Weekqustitem0", "qustitem1", "qustitem2", "qustitem3"}},
        {"claimable rows below the weekend row, the later kind above", true, false, true, 0, 35, 5,
         {"Weekqustitem0", "qustitem4", "qustitem1", "qustitem2", "qustitem3"}},
        {"claimable rows first on a weekday", true, false, false, 0, 35, 5, {"qustitem4", "qustitem1", "qustitem2", "qustitem3"}},
        {"a finished level quest shows no row", false, false, false, 2600, 2600, 0, {"qustitem2", "qustitem3"}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This also wipes what the fixture stored, which is why the level maximum is written
        // again.
        Prefs::deleteAll();
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 1915);
        frogQuest = c.frogs;
        // -1 stands for a finished letter-count guide and brings in "qustitem5"; 0 keeps that row
        // out.
        Prefs::setInt("buykeyyd4_6", c.letterGuideDone ? -1 : 0);
        // The count at creation has to be in place before init, and the clock before initWeek; the
        // present count follows after both.
        Prefs::setInt("finishnum", c.createdAt);
        if (c.saturday) setNow(2026, 12, 26);
        else setNow(2026, 12, 23);
        T& store = T::instance();
        store.init();
        store.initWeek();
        Prefs::setInt("finishnum", c.finished);
        Prefs::setInt(T::kCatchFrogTotal, c.frogsCaught);
        Taskcontrol& panel = open();
        EXPECT_EQ(rows(panel), c.rows);
        // Opening the panel clears the new-quest mark and sets the shown mark. The weekend's own
        // mark is set just when a weekend row is there.
        EXPECT_EQ(Prefs::getInt(T::kNewQuest), 0);
        EXPECT_EQ(Prefs::getInt(Taskcontrol::kShownKey), 1);
        EXPECT_EQ(Prefs::hasKey(Taskcontrol::kWeekShownKey), c.saturday);
        // Gives the rows time to reach their places before each position is compared with the one
        // ComuteY gives for its index.
        world.stepSeconds(1);
        for (int p = 0; p < panel.Grid->childCount(); ++p)
            EXPECT_FLOAT_EQ(panel.Grid->child(p)->transform().anchoredPosition().y, panel.ComuteY(p)) << p;
        // The guide would hold the panel open over a claimable row, so it is marked as used before
        // closing.
        Prefs::setInt(questitem::kGuideKey, 1);
        panel.back();
        world.step(2);
    }
}

TEST_F(TaskcontrolTest, AClaimPaysOnceWhateverIsTappedMeanwhile) {
    Prefs::setInt(questitem::kGuideKey, 1);
    weekdayQuests(35);
    Taskcontrol& panel = open();
    questitem& level = row(panel, "qustitem1");
    EXPECT_EQ(text(level, "Progress"), "30 / 30");
    tap(level);
    tap(level); // the same frame
    // Coins and the next target, 80 after 30, are stored at the tap itself and not at the end of
    // the animation. The second tap must add nothing.
    EXPECT_EQ(core::Wallet::balance(), 10);
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 80);
    panel.tyback(); // the back key mid-claim
    world.stepSeconds(1.8);
    tap(level); // during the fade
    world.step();
    // The popup is still up, so the back key during the claim did not close it.
    ASSERT_NE(core::tanchuang::nowPopup(), nullptr);
    // 2.7 s after the tap the claim is over and the row shows the next quest: 35 levels of 80,
    // which cannot be claimed yet.
    world.stepSeconds(0.9);
    EXPECT_EQ(text(level, "Progress"), "35 / 80");
    EXPECT_EQ(text(level, "GridText"), "LV.1");
    EXPECT_EQ(text(level, "Coin"), "20");
    EXPECT_EQ(text(level, "content"), "Reach Level 80");
    EXPECT_EQ(core::Wallet::balance(), 10);
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 80);
    // getCoin stays above 0 while a claim is under way. Back at 0, it lets the close below go
    // through.
    EXPECT_EQ(Taskcontrol::getCoin(), 0);
    panel.back();
    world.step(2);
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
    EXPECT_FALSE(dim_->activeSelf());
}

TEST_F(TaskcontrolTest, APanelRemovedMidClaimKeepsThePaymentAndTheNextPanelCloses) {
    Prefs::setInt(questitem::kGuideKey, 1);
    weekdayQuests(35);
    tap(row(open(), "qustitem1"));
    // The scene changes mid-flight: the dim panel goes, and the panel with it.
    ShareClass::zhepanlset(false);
    // Longer than the 2.7 s that a whole claim takes in the test above, so the 1 that remains does
    // not come from a claim still running.
    world.stepSeconds(3);
    EXPECT_EQ(Taskcontrol::getCoin(), 1) << "the claim never ended";
    EXPECT_EQ(core::Wallet::balance(), 10);
    // Opening has to reset the count left by the removed panel, or the new one would refuse to
    // close as if a claim were running.
    Taskcontrol& next = open();
    EXPECT_EQ(Taskcontrol::getCoin(), 0);
    // The new panel builds its row from the stored target, so the paid quest is not offered a
    // second time.
    EXPECT_EQ(text(row(next, "qustitem1"), "Progress"), "35 / 80");
    next.back();
    world.step(2);
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
    EXPECT_EQ(core::Wallet::balance(), 10);
}

TEST_F(TaskcontrolTest, TheRewardGuideShowsOnceTwoSecondsAfterAClaimableRow) {
    weekdayQuests(35);
    Taskcontrol& panel = open();
    questitem& level = row(panel, "qustitem1");
    // The two steps, to 1.9 s and then 2.1 s, bracket the two-second delay.
    world.stepSeconds(1.9);
    EXPECT_EQ(canvas_->getComponentInChildren<RewardYd>(), nullptr);
    world.stepSeconds(0.2);
    RewardYd* guide = canvas_->getComponentInChildren<RewardYd>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(level.gameObject().parent(), &guide->gameObject()) << "the row is lifted above the backdrop";
    // Marked as used when it appears, not when the player follows it.
    EXPECT_EQ(Prefs::getInt(questitem::kGuideKey), 1);
    panel.back();
    world.step();
    EXPECT_NE(core::tanchuang::nowPopup(), nullptr) << "the guide keeps the panel open";
    // One tap does two things: it ends the guide, which puts the row back at the top of the grid,
    // and it claims the quest for 10 coins.
    tap(level);
    world.step();
    EXPECT_EQ(canvas_->getComponentInChildren<RewardYd>(), nullptr);
    EXPECT_EQ(level.gameObject().parent(), panel.Grid.get());
    EXPECT_EQ(level.gameObject().siblingIndex(), 0);
    EXPECT_EQ(core::Wallet::balance(), 10);
    // The claim must finish first, since the panel does not close during one.
    world.stepSeconds(3);
    panel.back();
    world.step(2);
    // The next claimable row finds the guide used up.
    Prefs::setInt("finishnum", 90);
    open();
    world.stepSeconds(2.5);
    EXPECT_EQ(canvas_->getComponentInChildren<RewardYd>(), nullptr);
}

TEST_F(TaskcontrolTest, ATouchBeforeTheGuideIsDueUsesItUp) {
    weekdayQuests(35);
    open();
    world.stepSeconds(1);
    // Press and release get a step each, so the panel can see them in separate frames.
    platform::Input::injectPointerDown(0, {10, 10});
    world.step();
    platform::Input::injectPointerUp(0, {10, 10});
    world.step();
    EXPECT_EQ(Prefs::getInt(questitem::kGuideKey), 1);
    // Brings the time since opening past 2.5 s, well after the guide would have been due.
    world.stepSeconds(1.5);
    EXPECT_EQ(canvas_->getComponentInChildren<RewardYd>(), nullptr);
}

} // namespace
} // namespace rewards::test
