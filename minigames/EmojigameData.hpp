#pragma once
// The word-to-emoji mode's progress, one pair of stored keys per picture-family language: the
// level to play next, which the launch home compares with the level count before it opens the
// mode, and the bonus count that the level-complete panel's bar counts. A stored "Language" that
// is neither English nor Spanish plays the English progress and saves (logged once), as the
// picture game does.

#include <array>
#include <filesystem>
#include <string>

namespace minigames {

/// The language warning given, in one resettable block.
struct EmojigameDataState {
    /// A language without progress was read as English.
    bool warned = false;
};

/// The word-to-emoji progress store; the only writer of its keys. Main thread only.
class EmojigameData {
public:
    /// The number of word-to-emoji levels (the highest level).
    static constexpr int levelCount = 1400;
    /// The languages that have their own progress, the first one also for any other name.
    static inline const std::array<std::string, 2> languages{"English", "Spanish"};

    /// The picture-family language: the stored "Language" when it has progress, else English.
    static std::string lang();
    /// The level to play next: the stored int under `lang` + "Emojigame_level" (0 when missing).
    static int level();
    /// Levels won without the pass-level booster: the stored int under `lang` + "Emojigame_Bonus".
    static int bonus();
    /// Stores the level to play next of a language.
    static void SetLevel(int level, const std::string& lang);
    /// Stores the bonus count of a language.
    static void SetBonus(int bonus, const std::string& lang);
    /// Gives every language without a level key level 1 and bonus 0; others keep theirs.
    static void InitData();
    /// The save file of a level of the current language in a data folder.
    static std::filesystem::path savePath(const std::filesystem::path& folder, int level);
    /// The save file of a level of the current language in the app's data folder.
    static std::filesystem::path savePath(int level);
};

} // namespace minigames
