// The bonus-word stages: the stage reached, the stage being filled and the rewards, read from the
// two stored counts of the current language; what a found bonus word and a collected reward store.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/BonusRewardManager.hpp"

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using Stages = BonusRewardManager;

// Writes both counts straight into the preferences, past the manager, so a test can start from any
// pair, negative ones included. The keys are looked up at the call, so the counts belong to the
// language current at that moment.
void store(int found, int collected) {
    Prefs::setInt(ShareClass::COLLECTEDBONUS(), found);
    Prefs::setInt(ShareClass::BONUSREWARDSTAGE(), collected);
}

// One row of the table, filled by position, so the member order must match the rows below. goal
// follows the stage reached, while stageGoal and nextReward follow the collected count: 40 found
// and none collected give stage 3 with a goal of 30, but a stageGoal of 5.
struct StageCase {
    const char* name;
    int found, collected;
    int stage, goal, progress, stageGoal, shownReward, nextReward;
    bool waiting;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StageCase; a failing row is then printed by its name.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class BonusStagesTest : public BoardTest {};

class StageTableTest : public BonusStagesTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageTableTest, TheTwoCountsGiveTheStages) {
    const StageCase& c = GetParam();
    store(c.found, c.collected);
    EXPECT_EQ(Stages::GetCollectedBonusNum(), std::max(c.found, 0));
    EXPECT_EQ(Stages::getRewardStage(), c.stage);
    EXPECT_EQ(Stages::currentGoal(), c.goal);
    EXPECT_EQ(Stages::currentjindu(), c.progress);
    EXPECT_EQ(Stages::currentStageGoal(), c.stageGoal);
    EXPECT_EQ(Stages::GetCurrentBonusReward(), c.shownReward);
    EXPECT_EQ(Stages::EnableRewordCoinNum(), c.nextReward);
    EXPECT_EQ(Stages::isLastStage(), c.waiting);
}

// The goals 5, 10, 20 and 30 add up, so stages 1 to 4 are reached at 5, 15, 35 and 65 words, and
// 104 words are stage 4 with 104 - 65 = 39 found. shownReward is 0 while a reward waits and none
// was collected yet. The row names become test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Counts, StageTableTest,
    ::testing::Values(StageCase{"Nothing", 0, 0, 0, 5, 0, 5, 5, 5, false},
                      StageCase{"FourWords", 4, 0, 0, 5, 4, 5, 5, 5, false},
                      StageCase{"FirstStage", 5, 0, 1, 10, 0, 5, 0, 5, true},
                      StageCase{"FirstCollected", 14, 1, 1, 10, 9, 10, 10, 10, false},
                      StageCase{"SecondStage", 15, 1, 2, 20, 0, 10, 10, 10, true},
                      StageCase{"ThirdStageNeverCollected", 40, 0, 3, 30, 5, 5, 0, 5, true},
                      StageCase{"FourthStage", 65, 3, 4, 40, 0, 30, 30, 30, true},
                      StageCase{"FifthStageLastWordOfTheFourth", 104, 4, 4, 40, 39, 40, 40, 40, false},
                      StageCase{"DamagedNegativeCounts", -7, -2, 0, 5, 0, 5, 5, 5, false}),
    [](const ::testing::TestParamInfo<StageCase>& param) { return std::string(param.param.name); });

TEST_F(BonusStagesTest, APlayerWhoNeverCollectedCollectsEveryReachedStageInTurn) {
    store(40, 0);
    std::vector<int> paid;
    // The loop ends because each collection raises the collected count by one until it meets stage
    // 3; the found count stays 40, which leaves 40 - 35 = 5 words.
    while (Stages::isLastStage()) {
        paid.push_back(Stages::EnableRewordCoinNum());
        Stages::AddReachedBonusStage();
    }
    EXPECT_EQ(paid, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(Stages::GetReachedBonusStage(), 3);
    EXPECT_EQ(Stages::currentjindu(), 5) << "5 of the third stage's 30 words are found";
}

TEST_F(BonusStagesTest, EveryNewBonusWordIsSavedAndTellsTheBoardWhileARewardWaits) {
    std::vector<std::string> lines;
    ShareClass::hooks.testLog = [&](const std::string& line) { lines.push_back(line); };
    int raised = 0;
    // This listener and the log hook capture locals by reference, so both must be removed before
    // the test returns. The checks in between are EXPECTs, which let a failing test run on to the
    // removal.
    ShareClass::bonusCollectEvent.add(this, [&] { ++raised; });
    store(3, 0);
    std::vector<int> raisedAfter;
    for (int word = 0; word < 4; ++word) {
        Stages::AddFoundBonus();
        raisedAfter.push_back(raised);
    }
    EXPECT_EQ(raisedAfter, (std::vector<int>{0, 1, 2, 3})) << "the fifth word and every word after it while the reward waits";
    EXPECT_EQ(lines.back(), "English Bouns:7");
    Stages::AddReachedBonusStage();
    Stages::AddFoundBonus();
    EXPECT_EQ(raised, 3) << "collected: nothing waits at 8 words";
    EXPECT_EQ(Prefs::getInt("BounsCollectedNum"), 8);
    EXPECT_EQ(Prefs::getInt("BounsRewardStage"), 1);
    ShareClass::bonusCollectEvent.remove(this);
    ShareClass::hooks = core::ShareHooks{};
}

TEST_F(BonusStagesTest, EachLanguageKeepsItsOwnCounts) {
    store(15, 1);
    ShareClass::languenow = 1;
    EXPECT_EQ(Stages::getRewardStage(), 0);
    Stages::AddFoundBonus();
    EXPECT_EQ(Prefs::getInt("GermanBounsCollectedNum"), 1);
    ShareClass::languenow = 14;
    Stages::AddReachedBonusStage();
    EXPECT_EQ(Prefs::getInt("JanpaneseBounsRewardStage"), 1);
    ShareClass::languenow = 0;
    EXPECT_EQ(Stages::GetCollectedBonusNum(), 15);
    EXPECT_EQ(Stages::GetReachedBonusStage(), 1);
}

TEST_F(BonusStagesTest, CountsAtTheIntMaximumStayThereAndRewardsDoNotOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    store(kMax, kMax - 1);
    Stages::AddFoundBonus();
    Stages::AddReachedBonusStage();
    Stages::AddReachedBonusStage();
    EXPECT_EQ(Stages::GetCollectedBonusNum(), kMax);
    EXPECT_EQ(Stages::GetReachedBonusStage(), kMax);
    EXPECT_EQ(Stages::EnableRewordCoinNum(), kMax);
    // Stage n starts at 5 + 5 * n * (n - 1) words: stage 20724 at 2,147,317,265, while stage 20725
    // would need 2,147,524,505, above the int maximum.
    EXPECT_EQ(Stages::getRewardStage(), 20724);
    EXPECT_FALSE(Stages::isLastStage());
}

} // namespace
} // namespace wordwheel::test
