/*
 * Turns two stored counts, words found and rewards collected, into stages, goals and coin amounts.
 * Both counts are read through storedCount_, so a negative one acts as 0 everywhere. The getters
 * either scale the collected count or work from getRewardStage, which finds the stage from the
 * word count. A reward waits while the collected count is behind that stage, and
 * AddReachedBonusStage closes the gap by one.
 */
#include "wordwheel/BonusRewardManager.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr int kStageStep = 10;

// Takes products worked out in 64 bits, so a count of 300000000 times 10 ends at the int maximum
// instead of wrapping negative.
int clampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

/// 10 per collected reward, 5 before the first.
int stageCoins(int collected) {
    return collected == 0 ? BonusRewardManager::kFirstStageCoins : clampToInt(std::int64_t(kStageStep) * collected);
}

/// Raises a stored count by one; a count at the int maximum stays there.
void raiseStored(const std::string& key, int now) {
    Prefs::setInt(key, now == std::numeric_limits<int>::max() ? now : now + 1);
    Prefs::save();
}

} // namespace

int BonusRewardManager::storedCount_(bool words) {
    const std::string& key = words ? ShareClass::COLLECTEDBONUS() : ShareClass::BONUSREWARDSTAGE();
    const int stored = Prefs::getInt(key);
    if (stored >= 0) return stored;
    platform::Log::warning("BonusRewardManager: stored \"" + key + "\" is " + std::to_string(stored) + "; read as 0");
    return 0;
}

int BonusRewardManager::GetCollectedBonusNum() { return storedCount_(true); }

int BonusRewardManager::GetReachedBonusStage() { return storedCount_(false); }

std::int64_t BonusRewardManager::threshold(int stage) {
    const std::int64_t a = stage;
    return 5 * a * (a - 1) + kFirstStageWords;
}

int BonusRewardManager::getRewardStage() {
    const int n = GetCollectedBonusNum();
    if (n < kFirstStageWords) return 0;
    // Climbs until the next threshold is past n: with 40 words, 15 and 35 fit but 65 does not, so
    // the stage is 3.
    int a = 1;
    while (threshold(a + 1) <= n) ++a;
    return a;
}

int BonusRewardManager::currentGoal() {
    const int a = getRewardStage();
    return a == 0 ? kFirstStageWords : clampToInt(std::int64_t(kStageStep) * a);
}

int BonusRewardManager::currentjindu() {
    const int n = GetCollectedBonusNum();
    const int a = getRewardStage();
    // With 40 words at stage 3 this gives 40 - 35 = 5, out of a currentGoal of 30.
    return a == 0 ? n : clampToInt(n - threshold(a));
}

int BonusRewardManager::currentStageGoal() { return stageCoins(GetReachedBonusStage()); }

int BonusRewardManager::GetCurrentBonusReward() {
    return GetCollectedBonusNum() < kFirstStageWords ? kFirstStageCoins : clampToInt(std::int64_t(kStageStep) * GetReachedBonusStage());
}

int BonusRewardManager::EnableRewordCoinNum() { return stageCoins(GetReachedBonusStage()); }

bool BonusRewardManager::isLastStage() { return GetReachedBonusStage() < getRewardStage(); }

void BonusRewardManager::AddReachedBonusStage() { raiseStored(ShareClass::BONUSREWARDSTAGE(), GetReachedBonusStage()); }

void BonusRewardManager::AddFoundBonus() {
    // The count must be stored first, because the log line and isLastStage both read it back from
    // the store.
    raiseStored(ShareClass::COLLECTEDBONUS(), GetCollectedBonusNum());
    if (auto& testLog = ShareClass::hooks.testLog)
        testLog(ShareClass::Getlanguage() + " Bouns:" + std::to_string(GetCollectedBonusNum()));
    // Fires for each word found while a reward is uncollected, not just for the word that reached
    // the stage.
    if (isLastStage()) ShareClass::BonusCollected();
}

} // namespace wordwheel
