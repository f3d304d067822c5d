#pragma once
// The bonus-word stages of the current language: how many bonus words the player has found over
// all levels and how many stage rewards they have collected, both stored, and the stages derived
// from the two. The first stage is reached at 5 words and each later one needs 10 more words than
// the one before (5, 15, 35, 65 ...); every stage reached earns one coin reward, collected in the
// bonus-word panel. No state of its own: every answer reads the store.

#include <cstdint>

namespace wordwheel {

/// The bonus-word stages. Static only; main thread.
class BonusRewardManager {
public:
    BonusRewardManager() = delete;

    /// Bonus words that reach the first stage, and the size of the stage being filled before it.
    static constexpr int kFirstStageWords = 5;
    /// Coins of the first stage's reward.
    static constexpr int kFirstStageCoins = 5;

    /// Bonus words found so far in this language (n); a damaged negative count reads 0.
    static int GetCollectedBonusNum();
    /// Stage rewards collected so far (r); a damaged negative count reads 0.
    static int GetReachedBonusStage();
    /// The stage reached (a): 0 below 5 words, else the largest a with `threshold`(a) <= n.
    static int getRewardStage();
    /// Words a stage needs, T(a) = 5 a (a - 1) + 5 for a >= 1.
    static std::int64_t threshold(int stage);
    /// The size of the stage being filled: 5 below 5 words, else 10 a.
    static int currentGoal();
    /// Words found within the stage being filled: n below 5 words, else n - T(a).
    static int currentjindu();
    /// The size of the stage whose reward comes next: 5 when r = 0, else 10 r.
    static int currentStageGoal();
    /// The reward shown while none waits: 5 below 5 words, else 10 r.
    static int GetCurrentBonusReward();
    /// The coins the next waiting reward pays: 5 when r = 0, else 10 r.
    static int EnableRewordCoinNum();
    /// Whether a stage reward waits (r < a).
    static bool isLastStage();
    /// One more reward collected: r + 1, stored and saved.
    static void AddReachedBonusStage();
    /// One more bonus word found: n + 1, stored and saved, a test-log line, and `bonusCollectEvent`
    /// when a reward waits.
    static void AddFoundBonus();

private:
    static int storedCount_(bool words);
};

} // namespace wordwheel
