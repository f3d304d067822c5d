#pragma once
// The word-to-emoji mode's progress, one pair of stored keys per picture-family language: what
// exists so far is the level to play next, which the launch home compares with the level count
// before it opens the mode, and the bonus count that the level-complete panel's bar counts.

#include <string>

namespace minigames {

/// The word-to-emoji progress store.
class EmojigameData {
public:
    /// The number of word-to-emoji levels (the highest level).
    static constexpr int levelCount = 1400;

    /// The picture-family language name, the stored "Language" (empty when missing).
    static std::string lang();
    /// The level to play next: the stored int under `lang` + "Emojigame_level" (0 when missing).
    static int level();
    /// Levels won without the pass-level booster: the stored int under `lang` + "Emojigame_Bonus".
    static int bonus();
};

} // namespace minigames
