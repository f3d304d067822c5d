// The quest store: creation and clearing on first use, the step rules, the cloud-restore re-base,
// the level-start claim check, the frog count and the weekend target.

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

class QuestStoreTest : public RewardsTest {
protected:
    QuestStoreTest() {
        seams().NewCelue_questActive = [this] { return questsOn; };
        seams().suye_getTreeNum = [this] { return leaves; };
    }

    /// The store, counting the claimable notices it raises into `received`.
    T& store() {
        T& s = T::instance();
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
    finished(c.finished);
    leaves = c.leaves;
    T::instance();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), c.level);
    EXPECT_EQ(Prefs::getInt(T::kCollectTree), c.tree);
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
    EXPECT_EQ(Prefs::getInt(T::kCoinsCostNow), 2000);
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 10);
    EXPECT_EQ(Prefs::getInt(T::kUseLetterFrequency), 20);
    EXPECT_EQ(Prefs::getInt(T::kClearDailyChallenge), 15);
}

TEST_F(QuestStoreTest, QuestsOffClearOnlyTheLevelLeafAndWeekendTargets) {
    questsOn = false;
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
    for (int n = 0; int(out.size()) < steps; n = out.back()) out.push_back(rule(n));
    return out;
}

TEST_F(QuestStoreTest, StepRulesClimbTheirLadders) {
    EXPECT_EQ(ladder(&T::levelTasknum, 13), (std::vector<int>{30, 80, 150, 250, 400, 600, 800, 1000, 1400, 1800, 2000, 2600, -1}));
    EXPECT_EQ(ladder(&T::treeTasknum, 16), (std::vector<int>{150, 350, 650, 1400, 3000, 4000, 6000, 8000, 10000, 12000,
                                                             14000, 16000, 18000, 20000, 22000, -1}));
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
    finished(420); // what the restore wrote
    leaves = 700;
    s.ReFreshForFB();
    EXPECT_EQ(Prefs::getInt(T::kReachlevel), 600);
    EXPECT_EQ(Prefs::getInt(T::kCollectTree), 1400);
    EXPECT_FALSE(Prefs::hasKey(T::kWeekendQuestTotal)) << "no weekend quest runs";
    EXPECT_EQ(Prefs::getInt(T::kCatchFrog), 20) << "only the level, leaf and weekend targets are re-based";
    EXPECT_EQ(s.reportLevel(), 600);
    EXPECT_EQ(s.reportTree(), 1400);
}

TEST_F(QuestStoreTest, ReFreshForFBInAnotherLanguageOnlyDeletesTheTargets) {
    T& s = store();
    Prefs::setInt(T::kReachlevel, 80);
    Prefs::setInt(T::kCollectTree, 350);
    Prefs::setInt(T::kWeekendQuestTotal, 40);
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
    EXPECT_EQ(s.getTaskWeek(), 50);
    finished(130);
    EXPECT_EQ(s.getWeekLevel(), 10);
    finished(300); // the restored count
    s.ReFreshForFB();
    EXPECT_EQ(Prefs::getInt(T::kWeekendQuestTotal), 40) << "the target follows the restored count";
    EXPECT_EQ(Prefs::getInt(T::kWeekendQuestLevel), 290);
    EXPECT_EQ(s.getWeekLevel(), 10);
}

TEST_F(QuestStoreTest, ReceiveForLevelRaisesOnlyForAReachedEnglishLevelOrLeafTarget) {
    struct Case {
        const char* name;
        int language, finished, leaves, levelTarget, treeTarget;
        bool raised;
    };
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
        Prefs::deleteKey(T::kCatchFrogTotal);
        Prefs::setInt(T::kCatchFrog, c.target);
        ShareClass::languenow = c.language;
        questsOn = c.questsOn;
        if (!c.switchKnown) seams().NewCelue_questActive = nullptr;
        s.FrogTotal(c.caught);
        EXPECT_EQ(Prefs::hasKey(T::kCatchFrogTotal), c.stored);
        EXPECT_EQ(s.FrogTotal(), c.stored ? c.caught : 0);
        EXPECT_EQ(received, c.raised ? 1 : 0);
        seams().NewCelue_questActive = [this] { return questsOn; };
    }
}

TEST_F(QuestStoreTest, FrogTotalRaisesItsReportThresholdByTheFrogSteps) {
    T& s = store();
    EXPECT_EQ(s.FrogTotal(), 0);
    EXPECT_EQ(s.reportfrog(), 5);
    const std::vector<std::pair<int, int>> steps{{4, 5}, {7, 10}, {10, 20}, {59, 60}, {60, 100}, {149, 150}, {3, 150}};
    for (auto [caught, threshold] : steps) {
        s.FrogTotal(caught);
        EXPECT_EQ(s.reportfrog(), threshold) << caught << " frogs";
    }
}

TEST_F(QuestStoreTest, TheCoinCreatureCountsOneCatchAtATime) {
    T& s = store();
    for (int i = 0; i < 5; ++i) s.FrogTotal(s.FrogTotal() + 1);
    EXPECT_EQ(s.FrogTotal(), 5);
    EXPECT_EQ(received, 1) << "raised when the fifth frog reaches the first target";
}

TEST_F(QuestStoreTest, WeekendTargetFollowsTheFinishedLevels) {
    struct Case {
        int finished, maxLevels, target;
    };
    const std::vector<Case> cases{{120, 0, 50}, {149, 0, 50}, {150, 0, 40}, {499, 0, 40}, {500, 2000, 30},
                                  {589, 620, 30}, {600, 620, -1}, {500, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        T& s = store();
        Prefs::deleteKey(T::kWeekendQuestTotal);
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, c.maxLevels);
        finished(c.finished);
        s.weekflag(false);
        EXPECT_EQ(s.getTaskWeek(), -1) << "no weekend quest on a weekday";
        s.weekflag(true);
        EXPECT_EQ(s.getTaskWeek(), c.target);
        EXPECT_EQ(Prefs::getInt(T::kWeekendQuestLevel), c.finished) << "the progress base";
        EXPECT_EQ(Prefs::hasKey(T::kWeekendQuestTotal), c.target != -1);
    }
}

TEST_F(QuestStoreTest, WeekendProgressRaisesAtTheTarget) {
    finished(120);
    T& s = store();
    s.weekflag(true);
    s.getTaskWeek();
    finished(169);
    EXPECT_EQ(s.getWeekLevel(), 49);
    EXPECT_EQ(received, 0);
    finished(170);
    EXPECT_EQ(s.getWeekLevel(), 50);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(s.weeklevelforFb(), 50);
}

} // namespace
} // namespace rewards::test
