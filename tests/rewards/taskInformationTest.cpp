// The quest store: creation and clearing on first use, the step rules, the ladders of targets,
// rewards and grades that claims climb, the cloud-restore re-base, the claim checks, the feeds of
// the progress totals, the weekend target and the weekend calendar.

#include "rewards/taskInformation.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using T = taskInformation;

// Checks the quest store, which keeps its targets and totals in Prefs and raises ReceiveEvent when
// a reward can be claimed. Tests write the finished levels to Prefs and the leaves and quest
// switch to fixture fields that the seams read live, then call the store and compare the stored
// keys, the returned values and the number of notices. Order matters throughout: the first use of
// the store creates missing targets from the counts it finds, so counts meant for creation go in
// before it, and hand-set targets go in after it when they must replace the created ones.
class QuestStoreTest : public RewardsTest {
protected:
    QuestStoreTest() {
        seams().NewCelue_questActive = [this] { return questsOn; };
        seams().suye_getTreeNum = [this] { return leaves; };
    }

    /// The store, counting the claimable notices it raises into `received`.
    T& store() {
        T& s = T::instance();
        // Loops call store() once per row, so the listener is added only the first time. A second
        // one would count each notice twice.
        if (!listening_) s.ReceiveEvent.add(this, [this] { ++received; });
        listening_ = true;
        return s;
    }

    static void finished(int levels) { Prefs::setInt("finishnum", levels); }

    bool questsOn = true;
    int leaves = 0;
    int received = 0;

private:
    bool listening_ = false;
};

/// Counts at the first use of the store and the level and leaf targets it creates.
struct FirstUse {
    int finished, leaves, level, tree;
};

class QuestStoreFirstUseTest : public QuestStoreTest, public ::testing::WithParamInterface<FirstUse> {};

TEST_P(QuestStoreFirstUseTest, CreatesTheLaddersAboveTheCurrentCounts) {
    const FirstUse& c = GetParam();
    // Both counts must be in place before instance(), since creation picks the first rung above
    // them: 100 levels give 150, and 400 leaves give 650.
    finished(c.finished);
    leaves = c.leaves;
    T::instance();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), c.level);
    EXPECT_EQ(Prefs::getInt(T::kCollectTree), c.tree);
    // These four kinds start on their lowest rung whatever the level and leaf counts are.
    EXPECT_EQ(Prefs::getInt(T::kCoinsCostNow), 1000);
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 5);
    EXPECT_EQ(Prefs::getInt(T::kUseLetterFrequency), 5);
    EXPECT_EQ(Prefs::getInt(T::kClearDailyChallenge), 5);
    EXPECT_EQ(Prefs::getInt(T::kNewQuest), 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, QuestStoreFirstUseTest,
                         ::testing::Values(FirstUse{0, 0, 30, 150},       // a new player: the bottom of both tables
                                           FirstUse{100, 400, 150, 650},  // grade 2 of both for a player with progress
                                           FirstUse{30, 150, 80, 350},    // a count equal to an entry: the next one
                                           FirstUse{2599, 21999, 2600, 22000},
                                           FirstUse{2600, 22000, -1, -1})); // nothing left to reach

TEST_F(QuestStoreTest, FirstUseKeepsExistingQuestsAndIsTheSameStoreAfterwards) {
    // With 10 levels finished a new target would be 30, so the 250 that remains shows that an
    // existing target is not recalculated.
    Prefs::setInt(T::kReachlevel, 250);
    Prefs::setInt(T::kCatchFrog, 40);
    finished(10);
    T& first = T::instance();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 250);
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 40);
    EXPECT_FALSE(Prefs::hasKey(T::kNewQuest));
    Prefs::deleteKey(T::kReachlevel);
    EXPECT_EQ(&T::instance(), &first);
    EXPECT_FALSE(Prefs::hasKey(T::kReachlevel)) << "only the first use creates the quests";
}

TEST_F(QuestStoreTest, ReCreationDoesNotSkipAnUnclaimedTarget) {
    // A re-base in another language or a quest switch off and on leaves the level target absent.
    Prefs::setInt(T::kCoinsCostNow, 2000);
    Prefs::setInt(T::kCatchFrog, 10);
    Prefs::setInt(T::kUseLetterFrequency, 20);
    Prefs::setInt(T::kClearDailyChallenge, 15);
    T::instance();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 30);
    // Each stored value is itself a rung, so running the step rule on it again would move it up
    // and skip a reward: coins from 2000 to 5000, frogs from 10 to 20, letters from 20 to 50,
    // dailies from 15 to 20.
    EXPECT_EQ(Prefs::getInt(T::kCoinsCostNow), 2000);
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 10);
    EXPECT_EQ(Prefs::getInt(T::kUseLetterFrequency), 20);
    EXPECT_EQ(Prefs::getInt(T::kClearDailyChallenge), 15);
}

TEST_F(QuestStoreTest, QuestsOffClearOnlyTheLevelLeafAndWeekendTargets) {
    questsOn = false;
    // The same value goes into five keys, so what is left afterwards shows which ones the clearing
    // touches: the frog target and the frog total survive.
    for (const std::string* key : {&T::kReachlevel, &T::kCollectTree, &T::kWeekendQuestTotal, &T::kCatchFrog, &T::kCatchFrogTotal})
        Prefs::setInt(*key, 7);
    T::instance();
    EXPECT_FALSE(Prefs::hasKey(T::kReachlevel));
    EXPECT_FALSE(Prefs::hasKey(T::kCollectTree));
    EXPECT_FALSE(Prefs::hasKey(T::kWeekendQuestTotal));
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 7);
    EXPECT_EQ(Prefs::getInt(T::kCatchFrogTotal), 7);
}

TEST_F(QuestStoreTest, WithoutTheQuestSwitchTheStoredQuestsAreLeftAlone) {
    // An unset seam means the switch is unknown, which is different from off: nothing is deleted
    // and the store logs a message instead.
    seams().NewCelue_questActive = nullptr;
    Prefs::setInt(T::kReachlevel, 80);
    Prefs::setInt(T::kCollectTree, 350);
    T::instance();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 80);
    EXPECT_EQ(Prefs::getInt(T::kCollectTree), 350);
    EXPECT_TRUE(world.logged("quest switch is not known"));
}

/// Follows a step rule from 0 for a number of steps.
std::vector<int> ladder(int (*rule)(int), int steps) {
    std::vector<int> out;
    // Feeds each result back in as the next count, as a row of claims would: levels go 0 to 30, 30
    // to 80, and so on. The loop ends on the number of steps and not on -1, so the caller picks a
    // length that stops at the end of a finite ladder.
    for (int n = 0; int(out.size()) < steps; n = out.back()) out.push_back(rule(n));
    return out;
}

TEST_F(QuestStoreTest, StepRulesClimbTheirLadders) {
    EXPECT_EQ(ladder(&T::levelTasknum, 13), (std::vector<int>{30, 80, 150, 250, 400, 600, 800, 1000, 1400, 1800, 2000, 2600, -1}));
    EXPECT_EQ(ladder(&T::treeTasknum, 16), (std::vector<int>{150, 350, 650, 1400, 3000, 4000, 6000, 8000, 10000, 12000,
                                                             14000, 16000, 18000, 20000, 22000, -1}));
    // The last four ladders have no end in the tested range: coins go on in steps of 10000, frogs
    // and letters in steps of 50, dailies in steps of 5.
    EXPECT_EQ(ladder(&T::coinTasknum, 7), (std::vector<int>{1000, 2000, 5000, 10000, 20000, 30000, 40000}));
    EXPECT_EQ(ladder(&T::Frogtasknum, 10), (std::vector<int>{5, 10, 20, 40, 60, 100, 150, 200, 250, 300}));
    EXPECT_EQ(ladder(&T::letterTasknum, 10), (std::vector<int>{5, 10, 20, 50, 80, 120, 160, 200, 250, 300}));
    EXPECT_EQ(ladder(&T::dailyTasknum, 4), (std::vector<int>{5, 10, 15, 20}));
}

TEST_F(QuestStoreTest, StepRulesFromCountsBetweenTheRungs) {
    struct Case {
        int (*rule)(int);
        int n, next;
    };
    // A rule gives the first rung strictly above the count, so 29 levels lead to 30 and 25000
    // coins to 30000. For levels and leaves -1 means finished and maps to itself.
    const std::vector<Case> cases{
        {&T::levelTasknum, -1, -1}, {&T::levelTasknum, 29, 30},     {&T::levelTasknum, 2599, 2600},
        {&T::treeTasknum, -1, -1},  {&T::treeTasknum, 21999, 22000}, {&T::coinTasknum, 999, 1000},
        {&T::coinTasknum, 4999, 5000}, {&T::coinTasknum, 25000, 30000}, {&T::Frogtasknum, 7, 10},
        {&T::Frogtasknum, 59, 60},  {&T::Frogtasknum, 149, 150},     {&T::letterTasknum, 15, 20},
        {&T::letterTasknum, 49, 50}, {&T::letterTasknum, 199, 200},  {&T::dailyTasknum, 34, 35},
        // A damaged negative count counts from 0 instead of giving a target of 0.
        {&T::Frogtasknum, -7, 5},   {&T::dailyTasknum, -6, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.n), c.next) << "from " << c.n;
}

TEST_F(QuestStoreTest, ReFreshForFBRebuildsEnglishTargetsFromTheRestoredProgress) {
    finished(20);
    T& s = store();
    Prefs::setInt(T::kReachlevel, 80);
    Prefs::setInt(T::kCollectTree, 350);
    Prefs::setInt(T::kWeekendQuestTotal, 40);
    Prefs::setInt(T::kCatchFrog, 20);
    // Written after the store was created for 20 levels, so the new targets can only come from the
    // re-base. It discards the stored 80 and 350 and takes the rungs above the restored counts:
    // 420 levels give 600, and 700 leaves give 1400.
    finished(420); // what the restore wrote
    leaves = 700;
    s.ReFreshForFB();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 600);
    EXPECT_EQ(Prefs::getInt(T::kCollectTree), 1400);
    EXPECT_FALSE(Prefs::hasKey(T::kWeekendQuestTotal)) << "no weekend quest runs";
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 20) << "only the level, leaf and weekend targets are re-based";
    // The report thresholds follow the re-based targets.
    EXPECT_EQ(s.reportLevel(), 600);
    EXPECT_EQ(s.reportTree(), 1400);
}

TEST_F(QuestStoreTest, ReFreshForFBInAnotherLanguageOnlyDeletesTheTargets) {
    T& s = store();
    Prefs::setInt(T::kReachlevel, 80);
    Prefs::setInt(T::kCollectTree, 350);
    Prefs::setInt(T::kWeekendQuestTotal, 40);
    // Set after the store has been created in English, so the missing targets below are the work
    // of the re-base, which deletes them here without building new ones.
    ShareClass::languenow = 4;
    finished(420);
    s.ReFreshForFB();
    EXPECT_FALSE(Prefs::hasKey(T::kReachlevel));
    EXPECT_FALSE(Prefs::hasKey(T::kCollectTree));
    EXPECT_FALSE(Prefs::hasKey(T::kWeekendQuestTotal));
}

TEST_F(QuestStoreTest, ReFreshForFBDuringAWeekendKeepsTheWeekendProgress) {
    finished(120);
    T& s = store();
    s.weekflag(true);
    // This call creates the weekend target and stores the 120 finished levels as the base that
    // progress is measured from.
    EXPECT_EQ(s.getTaskWeek(), 50);
    finished(130);
    // Has to run before the restored count is written: the re-base carries on from this progress
    // of 10. Measured afterwards from the old base it would be 300 - 120 = 180.
    EXPECT_EQ(s.getWeekLevel(), 10);
    finished(300); // the restored count
    s.ReFreshForFB();
    EXPECT_EQ(Prefs::getInt(T::kWeekendQuestTotal), 40) << "the target follows the restored count";
    // The base moves to 300 - 10 = 290, so the 10 levels already earned this weekend still count,
    // now towards the target of 40 that belongs to 300 finished levels.
    EXPECT_EQ(Prefs::getInt(T::kWeekendQuestLevel), 290);
    EXPECT_EQ(s.getWeekLevel(), 10);
}

TEST_F(QuestStoreTest, ReceiveForLevelRaisesOnlyForAReachedEnglishLevelOrLeafTarget) {
    struct Case {
        const char* name;
        int language, finished, leaves, levelTarget, treeTarget;
        bool raised;
    };
    // Targets of -1 (finished) and 0 (not created) lie below every count, so a bare comparison
    // would take them as reached. The rows with 5000 levels make sure that they raise nothing.
    const std::vector<Case> cases{
        {"level reached", 0, 30, 0, 30, 150, true},
        {"level passed", 0, 45, 0, 30, 150, true},
        {"leaf reached", 0, 10, 150, 30, 150, true},
        {"both reached raise once", 0, 30, 150, 30, 150, true},
        {"neither reached", 0, 29, 149, 30, 150, false},
        {"finished kinds", 0, 5000, 50000, -1, -1, false},
        {"level finished, leaf reached", 0, 5000, 200, -1, 150, true},
        {"no quests created", 0, 5000, 50000, 0, 0, false},
        {"German", 1, 30, 150, 30, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T& s = store();
        received = 0;
        ShareClass::languenow = c.language;
        finished(c.finished);
        leaves = c.leaves;
        // The targets are written after store(), so they replace whatever the first use created
        // for this row.
        Prefs::setInt(T::kReachlevel, c.levelTarget);
        Prefs::setInt(T::kCollectTree, c.treeTarget);
        EXPECT_EQ(s.ReceiveForLevel(), 0);
        EXPECT_EQ(received, c.raised ? 1 : 0);
    }
}

TEST_F(QuestStoreTest, ReceiveForLevelOnlyRaisesTheReportThresholds) {
    finished(100);
    leaves = 400;
    T& s = store();
    EXPECT_EQ(s.reportLevel(), 150);
    // The thresholds move to the rung above the new counts, 160 levels to 250 and 700 leaves to
    // 1400, although the stored targets are not claimed.
    finished(160);
    leaves = 700;
    s.ReceiveForLevel();
    EXPECT_EQ(s.reportLevel(), 250);
    EXPECT_EQ(s.reportTree(), 1400);
    finished(20); // a lower count never lowers them
    leaves = 0;
    s.ReceiveForLevel();
    EXPECT_EQ(s.reportLevel(), 250);
    EXPECT_EQ(s.reportTree(), 1400);
}

TEST_F(QuestStoreTest, FrogTotalIsRecordedOnlyInEnglishWithQuestsOn) {
    struct Case {
        const char* name;
        int language;
        bool questsOn, switchKnown;
        int target, caught;
        bool stored, raised;
    };
    // Recording and raising are separate: with a target of 0 the total is still stored but no
    // notice goes out, while the wrong language or a switch that is off or unknown stops both.
    const std::vector<Case> cases{
        {"below the target", 0, true, true, 5, 4, true, false},
        {"at the target", 0, true, true, 5, 5, true, true},
        {"past the target", 0, true, true, 5, 9, true, true},
        {"no target", 0, true, true, 0, 9, true, false},
        {"Spanish", 4, true, true, 5, 5, false, false},
        {"quests off", 0, false, true, 5, 5, false, false},
        {"switch unknown", 0, true, false, 5, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T& s = store();
        received = 0;
        // Removes the total of the previous row, so that hasKey below speaks for this row alone.
        Prefs::deleteKey(T::kCatchFrogTotal);
        Prefs::setInt(T::kCatchFrog, c.target);
        ShareClass::languenow = c.language;
        questsOn = c.questsOn;
        if (!c.switchKnown) seams().NewCelue_questActive = nullptr;
        s.FrogTotal(c.caught);
        EXPECT_EQ(Prefs::hasKey(T::kCatchFrogTotal), c.stored);
        EXPECT_EQ(s.FrogTotal(), c.stored ? c.caught : 0);
        EXPECT_EQ(received, c.raised ? 1 : 0);
        // Puts the switch back for the next row, since one row takes it away.
        seams().NewCelue_questActive = [this] { return questsOn; };
    }
}

TEST_F(QuestStoreTest, FrogTotalRaisesItsReportThresholdByTheFrogSteps) {
    T& s = store();
    EXPECT_EQ(s.FrogTotal(), 0);
    EXPECT_EQ(s.reportfrog(), 5);
    // The threshold is the rung strictly above the total, so 10 frogs already give 20. The last
    // pair feeds a lower total, 3, and the threshold stays at 150.
    const std::vector<std::pair<int, int>> steps{{4, 5}, {7, 10}, {10, 20}, {59, 60}, {60, 100}, {149, 150}, {3, 150}};
    for (auto [caught, threshold] : steps) {
        s.FrogTotal(caught);
        EXPECT_EQ(s.reportfrog(), threshold) << caught << " frogs";
    }
}

TEST_F(QuestStoreTest, TheCoinCreatureCountsOneCatchAtATime) {
    T& s = store();
    // Reads the stored total and writes it back one higher, the way a single catch is added.
    // Totals 1 to 4 stay under the target of 5 and raise nothing.
    for (int i = 0; i < 5; ++i) s.FrogTotal(s.FrogTotal() + 1);
    EXPECT_EQ(s.FrogTotal(), 5);
    EXPECT_EQ(received, 1) << "raised when the fifth frog reaches the first target";
}

TEST_F(QuestStoreTest, WeekendTargetFollowsTheFinishedLevels) {
    struct Case {
        int finished, maxLevels, target;
    };
    // Below 150 finished levels the target is 50, from 150 it is 40, and from 500 it is 30 if
    // enough enabled levels are left: 620 - 589 = 31 is enough, 620 - 600 = 20 is not and gives
    // -1.
    const std::vector<Case> cases{{120, 0, 50}, {149, 0, 50}, {150, 0, 40}, {499, 0, 40}, {500, 2000, 30},
                                  {589, 620, 30}, {600, 620, -1}, {500, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        T& s = store();
        // getTaskWeek() keeps a stored target, so the one from the previous row has to go before a
        // new one can be chosen.
        Prefs::deleteKey(T::kWeekendQuestTotal);
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, c.maxLevels);
        finished(c.finished);
        s.weekflag(false);
        EXPECT_EQ(s.getTaskWeek(), -1) << "no weekend quest on a weekday";
        s.weekflag(true);
        EXPECT_EQ(s.getTaskWeek(), c.target);
        // The base is stored even when there is no target to give.
        EXPECT_EQ(Prefs::getInt(T::kWeekendQuestLevel), c.finished) << "the progress base";
        EXPECT_EQ(Prefs::hasKey(T::kWeekendQuestTotal), c.target != -1);
    }
}

TEST_F(QuestStoreTest, WeekendProgressRaisesAtTheTarget) {
    finished(120);
    T& s = store();
    s.weekflag(true);
    // Called for its side effect: it fixes the base at 120 before more levels are finished.
    s.getTaskWeek();
    finished(169);
    EXPECT_EQ(s.getWeekLevel(), 49);
    EXPECT_EQ(received, 0);
    finished(170);
    // Reading the progress is what raises the notice: 170 - 120 = 50 meets the target, while 49
    // one level earlier did not.
    EXPECT_EQ(s.getWeekLevel(), 50);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(s.weeklevelforFb(), 50);
}

/// One rung of a quest ladder: the target and what the display reads for it.
struct Rung {
    int target, reward, grade;
    friend bool operator==(const Rung&, const Rung&) = default;
};

// GoogleTest finds this function through the argument's type and uses it to print a rung when the
// ladders differ.
void PrintTo(const Rung& r, std::ostream* os) { *os << r.target << ": " << r.reward << " coins, grade " << r.grade; }

TEST_F(QuestStoreTest, ClaimsClimbEachLadderFromANewStore) {
    struct Ladder {
        Quest kind;
        std::vector<Rung> rungs;
    };
    // Each row lists the target, the coins paid for it and its grade, which is the position of the
    // target on its ladder counted from 0. The level and tree lists run to their last rung, the
    // others stop after eleven.
    const std::vector<Ladder> ladders{
        {Quest::Level, {{30, 10, 0}, {80, 20, 1}, {150, 30, 2}, {250, 50, 3}, {400, 80, 4}, {600, 100, 5}, {800, 100, 6},
                        {1000, 100, 7}, {1400, 200, 8}, {1800, 200, 9}, {2000, 200, 10}, {2600, 200, 11}}},
        {Quest::Tree, {{150, 10, 0}, {350, 20, 1}, {650, 30, 2}, {1400, 40, 3}, {3000, 50, 4}, {4000, 60, 5},
                       {6000, 70, 6}, {8000, 80, 7}, {10000, 90, 8}, {12000, 100, 9}, {14000, 100, 10},
                       {16000, 100, 11}, {18000, 100, 12}, {20000, 100, 13}, {22000, 100, 14}}},
        {Quest::Coin, {{1000, 10, 0}, {2000, 20, 1}, {5000, 20, 2}, {10000, 50, 3}, {20000, 100, 4}, {30000, 100, 5},
                       {40000, 100, 6}, {50000, 100, 7}, {60000, 100, 8}, {70000, 100, 9}, {80000, 100, 10}}},
        {Quest::Frog, {{5, 10, 0}, {10, 10, 1}, {20, 20, 2}, {40, 25, 3}, {60, 30, 4}, {100, 35, 5}, {150, 40, 6},
                       {200, 45, 7}, {250, 50, 8}, {300, 50, 9}, {350, 50, 10}}},
        {Quest::Letter_Frequency, {{5, 20, 0}, {10, 25, 1}, {20, 30, 2}, {50, 50, 3}, {80, 50, 4}, {120, 50, 5},
                                   {160, 50, 6}, {200, 50, 7}, {250, 100, 8}, {300, 100, 9}, {350, 100, 10}}},
        {Quest::Daily_Challenge, {{5, 20, 0}, {10, 25, 1}, {15, 30, 2}, {20, 35, 3}, {25, 40, 4}, {30, 45, 5},
                                  {35, 50, 6}, {40, 50, 7}, {45, 50, 8}, {50, 50, 9}, {55, 50, 10}}},
    };
    T& s = store();
    for (const Ladder& ladder : ladders) {
        const int q = int(ladder.kind);
        SCOPED_TRACE(q);
        std::vector<Rung> climbed;
        for (std::size_t i = 0; i < ladder.rungs.size(); ++i) {
            // The display's order: target, progress, reward, then the grade the reward set.
            const int target = s.GetTaskNum(q);
            s.getTotal(q);
            const int reward = s.Getcoin(q);
            // Gride() returns the grade that the Getcoin() call above has just set, so reading it
            // earlier would give the grade of the rung before.
            climbed.push_back({target, reward, s.Gride(q)});
            // The next target comes from the claimed one and not from the progress. No progress is
            // made in this test, and a level count of 0 would lead back to 30 each time.
            const int next = s.ReFresh(q);
            EXPECT_EQ(next, s.GetTaskNum(q)) << "the claim returns the stored next target";
        }
        EXPECT_EQ(climbed, ladder.rungs);
    }
    EXPECT_EQ(s.GetTaskNum(int(Quest::Level)), -1) << "claimed at 2600: finished";
    EXPECT_EQ(s.GetTaskNum(int(Quest::Tree)), -1) << "claimed at 22000: finished";
    EXPECT_EQ(s.ReFresh(int(Quest::Level)), -1) << "a finished kind stays finished";
}

TEST_F(QuestStoreTest, ClaimsStartFromTheProgressOfAPlayerWhoHasSome) {
    finished(100);
    T& s = store();
    // 100 finished levels start the player at target 150, the third rung, which pays 30 coins at
    // grade 2. The claim then moves on to 250.
    EXPECT_EQ(s.Getcoin(int(Quest::Level)), 30);
    EXPECT_EQ(s.Gride(int(Quest::Level)), 2);
    EXPECT_EQ(s.ReFresh(int(Quest::Level)), 250);
    EXPECT_EQ(s.getTotal(int(Quest::Level)), 100) << "a claim never resets the progress";
}

TEST_F(QuestStoreTest, TargetsOutsideTheTablesPayMinusOneAndKeepTheGrade) {
    T& s = store();
    Prefs::setInt(T::kReachlevel, 250);
    Prefs::setInt(T::kCollectTree, 1400);
    // Called to set the grades: 250 levels and 1400 leaves are both the fourth rung of their
    // ladder, so both grades become 3.
    s.Getcoin(int(Quest::Level));
    s.Getcoin(int(Quest::Tree));
    Prefs::setInt(T::kReachlevel, 251);
    Prefs::setInt(T::kCollectTree, -1);
    // 251 is not a rung and -1 is the finished mark. Neither has a row in the tables, so the
    // reward is -1 and the grades of the last valid rungs remain.
    EXPECT_EQ(s.Getcoin(int(Quest::Level)), -1);
    EXPECT_EQ(s.Getcoin(int(Quest::Tree)), -1);
    EXPECT_EQ(s.GradeLevel(), 3);
    EXPECT_EQ(s.GradeTree(), 3);
}

TEST_F(QuestStoreTest, KindsOutsideTheSevenGiveZero) {
    T& s = store();
    // Values just below and just above the valid range of 0 to 6, and one far outside it. Even the
    // claim only returns 0 for them.
    for (int q : {-1, 7, 1000}) {
        SCOPED_TRACE(q);
        EXPECT_EQ(s.GetTaskNum(q), 0);
        EXPECT_EQ(s.getTotal(q), 0);
        EXPECT_EQ(s.Getcoin(q), 0);
        EXPECT_EQ(s.Gride(q), 0);
        EXPECT_EQ(s.ReFresh(q), 0);
    }
}

TEST_F(QuestStoreTest, TheOtherFeedsRecordTheirTotalsOnlyWhereTheyCount) {
    struct Case {
        const char* name;
        // Each feed and its reader share one name, and the types of these two members pick the
        // right overload: the one taking an int records, the const one reads.
        void (T::*feed)(int);
        int (T::*total)() const;
        const std::string* targetKey;
        int language;
        bool questsOn;
        int value;
        bool stored, raised;
    };
    // All three feeds need the quest switch to be on. Coins and letters also need English, while
    // the daily total is recorded and raises its notice in Spanish too.
    const std::vector<Case> cases{
        {"daily below", &T::TotalDaily, &T::TotalDaily, &T::kClearDailyChallenge, 0, true, 4, true, false},
        {"daily at", &T::TotalDaily, &T::TotalDaily, &T::kClearDailyChallenge, 0, true, 5, true, true},
        {"daily in Spanish", &T::TotalDaily, &T::TotalDaily, &T::kClearDailyChallenge, 4, true, 5, true, true},
        {"daily quests off", &T::TotalDaily, &T::TotalDaily, &T::kClearDailyChallenge, 0, false, 5, false, false},
        {"coins below", &T::TotalCoinsCost, &T::TotalCoinsCost, &T::kCoinsCostNow, 0, true, 999, true, false},
        {"coins at", &T::TotalCoinsCost, &T::TotalCoinsCost, &T::kCoinsCostNow, 0, true, 1000, true, true},
        {"coins in Spanish", &T::TotalCoinsCost, &T::TotalCoinsCost, &T::kCoinsCostNow, 4, true, 1000, false, false},
        {"coins quests off", &T::TotalCoinsCost, &T::TotalCoinsCost, &T::kCoinsCostNow, 0, false, 1000, false, false},
        {"letters at", &T::TotalLetter, &T::TotalLetter, &T::kUseLetterFrequency, 0, true, 5, true, true},
        {"letters in Spanish", &T::TotalLetter, &T::TotalLetter, &T::kUseLetterFrequency, 4, true, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T& s = store();
        received = 0;
        for (const std::string* key : {&T::kClearDailyChallengeTotal, &T::kCoinsCostTotal, &T::kUseLetterFrequencyTotal})
            Prefs::deleteKey(*key);
        ShareClass::languenow = c.language;
        questsOn = c.questsOn;
        // Read before the feed runs, to show afterwards that reaching a target leaves it in place
        // until it is claimed.
        const int target = Prefs::getInt(*c.targetKey);
        (s.*c.feed)(c.value);
        EXPECT_EQ((s.*c.total)(), c.stored ? c.value : 0);
        EXPECT_EQ(received, c.raised ? 1 : 0);
        EXPECT_EQ(Prefs::getInt(*c.targetKey), target) << "a feed never moves the target";
    }
}

TEST_F(QuestStoreTest, TheDailyFeedRaisesItsReportThreshold) {
    T& s = store();
    EXPECT_EQ(s.reportdaily(), 5);
    s.TotalDaily(12);
    // 12 lies between the rungs 10 and 15, so the threshold becomes 15. The lower total that
    // follows does not bring it back down.
    EXPECT_EQ(s.reportdaily(), 15);
    s.TotalDaily(3);
    EXPECT_EQ(s.reportdaily(), 15);
}

TEST_F(QuestStoreTest, InspectReceiveRaisesOncePerClaimableGroup) {
    struct Case {
        const char* name;
        bool weekendReached, levelReached;
        int coins, frogs, letters, dailies, raised;
    };
    // Coins and letters share one notice, so both being claimable raises 1, while weekend, level
    // and daily raise one each, 3 together.
    const std::vector<Case> cases{
        {"nothing claimable", false, false, 999, 4, 4, 4, 0},
        {"the frog quest", false, false, 0, 5, 0, 0, 1},
        {"the coin and letter quests together", false, false, 1000, 0, 5, 0, 1},
        {"the daily quest", false, false, 0, 0, 0, 5, 1},
        {"the level quest", false, true, 0, 0, 0, 0, 1},
        {"weekend, level and daily", true, true, 0, 0, 0, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        finished(120);
        T& s = store();
        // The store may already be in use from an earlier row, and instance() creates quests only
        // once, so init() builds the targets again after everything was deleted.
        s.init();
        s.weekflag(true);
        // Removing the target makes the next call choose it afresh with 120 as its base. Then 170
        // levels reach the 50, and 121 make a progress of just 1.
        Prefs::deleteKey(T::kWeekendQuestTotal);
        s.getTaskWeek(); // 50 from 120
        // 1000 is out of reach for at most 170 finished levels, so the level quest stays quiet
        // unless the row asks for it.
        Prefs::setInt(T::kReachlevel, c.levelReached ? 30 : 1000);
        finished(c.weekendReached ? 170 : 121);
        Prefs::setInt(T::kCoinsCostTotal, c.coins);
        Prefs::setInt(T::kCatchFrogTotal, c.frogs);
        Prefs::setInt(T::kUseLetterFrequencyTotal, c.letters);
        Prefs::setInt(T::kClearDailyChallengeTotal, c.dailies);
        // Reset last, so that notices raised while the row was being set up do not count.
        received = 0;
        s.InspectReceive();
        EXPECT_EQ(received, c.raised);
    }
}

/// A day of December 2026: the 19th, 26th and 2nd of January are Saturdays.
struct Day {
    int month, day;
};

TEST_F(QuestStoreTest, TheWeekendCalendarOverDates) {
    // A marker that the calendar does not write itself: it stores 1 for a new weekend and 0 when
    // none runs, so 7 afterwards means the flag was left alone.
    constexpr int kUntouched = 7;
    struct Case {
        const char* name;
        Day today;
        const char* stored; // "weekendquestdaily_4_9" before, null when absent
        int finishedLevels, maxLevels;
        bool running;
        int newQuest;           // kUntouched when left as it was
        const char* storedAfter; // null when absent
        int target;             // the stored weekend target, -1 when absent
    };
    // The stored date is the day the quest started. One day later, on Sunday, it goes on with its
    // old target of 40, but on a weekend day six or seven days later a new quest starts, and 120
    // levels give 50. A stored date after today, as a claim leaves it, keeps the quest off.
    // "12/26/2026" can only be read month first, as there is no month 26.
    const std::vector<Case> cases{
        {"first Saturday", {12, 26}, nullptr, 120, 0, true, 1, "2026/12/26", 50},
        {"first Sunday", {12, 27}, nullptr, 200, 0, true, 1, "2026/12/27", 40},
        {"Sunday after the Saturday start", {12, 27}, "2026/12/26", 120, 0, true, kUntouched, "2026/12/26", 40},
        {"a week after a Saturday start", {12, 26}, "2026/12/19", 120, 0, true, 1, "2026/12/26", 50},
        {"six days after a Sunday start", {12, 26}, "2026/12/20", 120, 0, true, 1, "2026/12/26", 50},
        {"claimed, on its Sunday", {12, 27}, "2026/12/28", 120, 0, false, 0, "2026/12/28", 40},
        {"Monday after", {12, 28}, "2026/12/26", 120, 0, false, 0, "2026/12/26", 40},
        {"a weekday, never started", {12, 23}, nullptr, 120, 0, false, kUntouched, nullptr, 40},
        {"600 levels with 620 enabled", {12, 26}, nullptr, 600, 620, true, 1, "2026/12/26", -1},
        {"unreadable on a Saturday", {12, 26}, "26.12.2026", 120, 0, true, 1, "2026/12/26", 50},
        {"unreadable on a weekday", {12, 23}, "not a date", 120, 0, false, 0, "not a date", 40},
        {"a month-first culture's date reads back", {12, 27}, "12/26/2026", 120, 0, true, kUntouched, "12/26/2026", 40},
        // An old day-first read of a month-first text: 12 May, so the Sunday starts anew.
        {"a culture's date the day-first form misreads", {12, 6}, "12/05/2026", 120, 0, true, 1, "2026/12/06", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        T& s = store();
        setNow(2026, c.today.month, c.today.day, 18);
        finished(c.finishedLevels);
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, c.maxLevels);
        // These keys are written after store(), because creating the quests sets the new-quest
        // flag and would overwrite the marker.
        Prefs::setInt(T::kNewQuest, kUntouched);
        Prefs::setInt(T::kWeekendQuestTotal, 40); // a target left from before
        if (c.stored) Prefs::setString(T::kWeekendQuestDaily, c.stored);
        s.initWeek();
        EXPECT_EQ(s.weekflag(), c.running);
        EXPECT_EQ(Prefs::getInt(T::kNewQuest), c.newQuest);
        EXPECT_EQ(Prefs::hasKey(T::kWeekendQuestDaily), c.storedAfter != nullptr);
        EXPECT_EQ(Prefs::getString(T::kWeekendQuestDaily), c.storedAfter ? c.storedAfter : "");
        // An absent target is read as -1, so that the row with 600 of 620 levels, whose old target
        // is deleted, fits the same column.
        EXPECT_EQ(Prefs::hasKey(T::kWeekendQuestTotal) ? Prefs::getInt(T::kWeekendQuestTotal) : -1, c.target);
    }
}

TEST_F(QuestStoreTest, AWeekendQuestRunsFromSaturdayToItsClaim) {
    finished(120);
    T& s = store();
    setNow(2026, 12, 26, 9);
    s.initWeek();
    EXPECT_EQ(s.GetTaskNum(int(Quest::Weeklevel)), 50);
    EXPECT_EQ(Prefs::getInt(T::kWeekendQuestLevel), 120);
    finished(170);
    EXPECT_EQ(s.getTotal(int(Quest::Weeklevel)), 50);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(s.Getcoin(int(Quest::Weeklevel)), 100);
    EXPECT_EQ(s.Gride(int(Quest::Weeklevel)), 0);
    // The claim ends the quest at once: it returns -1, clears the running flag and moves the
    // stored date from the 26th to the 28th. That date is still ahead on Sunday the 27th, which
    // keeps initWeek() from starting the quest again.
    EXPECT_EQ(s.ReFresh(int(Quest::Weeklevel)), -1);
    EXPECT_FALSE(s.weekflag());
    EXPECT_EQ(Prefs::getString(T::kWeekendQuestDaily), "2026/12/28") << "moved two days on, in the fixed form";
    EXPECT_EQ(s.Gride(int(Quest::Weeklevel)), 1);
    setNow(2026, 12, 27, 9);
    s.initWeek();
    EXPECT_FALSE(s.weekflag()) << "the rest of the weekend shows no weekend quest";
    EXPECT_EQ(s.GetTaskNum(int(Quest::Weeklevel)), -1);
    // The next Saturday is five days after the moved date, so a new weekend begins. Its target is
    // 40 because 170 finished levels are past the 150 mark.
    setNow(2027, 1, 2, 9);
    s.initWeek();
    EXPECT_TRUE(s.weekflag());
    EXPECT_EQ(s.GetTaskNum(int(Quest::Weeklevel)), 40) << "a new weekend from the 170 levels finished";
    EXPECT_EQ(Prefs::getInt(T::kNewQuest), 1);
}

TEST_F(QuestStoreTest, TheWeekendClaimRewritesACultureDateInTheFixedForm) {
    T& s = store();
    Prefs::setString(T::kWeekendQuestDaily, "12/26/2026");
    // The claim reads the stored date in either form, adds two days and writes it back with the
    // year first, so the text no longer depends on a culture.
    s.ReFresh(int(Quest::Weeklevel));
    EXPECT_EQ(Prefs::getString(T::kWeekendQuestDaily), "2026/12/28");
}

} // namespace
} // namespace rewards::test
