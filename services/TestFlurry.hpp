#pragma once
// The reporter of the game-mode A/B test: which game modes an English player of a stored group
// plays, where the ads come from, and how the mini-games go.

#include <string>

namespace services {

/// The game-mode test reporter. Static only; main thread. Every report but Report and
/// Report_GameModeID needs the picture family's language "English" and a stored "GameModeID".
class TestFlurry {
public:
    TestFlurry() = delete;

    /// The player's game-mode test group (no part of the game stores it yet).
    static inline const std::string kGameModeIdKey = "GameModeID";

    /// Sends {key: value}; then, in test mode only, its report line.
    static void Report(const std::string& event, const std::string& key, const std::string& value);
    /// A picture-game level solved, by global level.
    static void Report_Duoglyph_LevelPass(int level);
    /// A letter-wheel level finished, by level index.
    static void Report_WordFind_LevelPass(int level);
    /// A word-to-emoji level solved.
    static void Report_WordDuoglyph_LevelPass(int level);
    /// An ad's source ("inter", "shop", "icon", "levelpass"), routed by the scene's game mode.
    static void Report_AD(const std::string& source);
    /// An ad's source in the picture game.
    static void Report_Duoglyph_AD(const std::string& source);
    /// An ad's source on the letter-wheel board.
    static void Report_WordFind_AD(const std::string& source);
    /// An ad's source in the word-to-emoji mode.
    static void Report_WordDuoglyph_AD(const std::string& source);
    /// A mini-game button ("swipe mode", "picture mode", "mole mode", "Entrance").
    static void Report_MiniGame_Click(const std::string& button);
    /// A mini-game's final score.
    static void Report_MiniGame_Point(int score);
    /// A mini-game's continues used.
    static void Report_MiniGame_Continue(int count);
    /// The sign-in days.
    static void ReportDaily(int days);
    /// The group count, with no gate.
    static void Report_GameModeID(int id);
};

} // namespace services
