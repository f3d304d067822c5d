#pragma once
// The picture game's stored progress of one language: the package to play, the level reached in
// each package, the frontier (the furthest package and the level reached in it, which only move
// forward) and the all-cleared flag. A won level moves them on here, in one place.

#include <optional>
#include <string>

namespace picturegame {

/// What a win changed.
struct WinOutcome {
    int package = 1;        ///< the package to play next
    int level = 1;          ///< the level to play next
    bool hasReward = false; ///< the won level lay in the frontier's ten-level block
    bool reachedNew = false; ///< the frontier moved: the milestone check runs with package and level
};

/// The progress keys of the picture game. Static only.
class PictureProgress {
public:
    PictureProgress() = delete;

    /// Levels of a package.
    static constexpr int kLevels = 50;

    /// The stored package to play (L + "Now Package").
    static int nowPackage(const std::string& lang);
    /// The stored level of a package (L + "Package-" + p).
    static int packageLevel(const std::string& lang, int package);
    /// Stores a win of level l of package p and moves the keys on; packages is the language's count.
    static WinOutcome recordWin(const std::string& lang, int package, int level, int packages);
    /// Whether every package of the language was cleared and Next has nothing to lay out.
    static bool allCleared(const std::string& lang, int packages);
    /// Test mode: the position of global level n (clamped to 1 and the last level) becomes the one to play.
    static void skipTo(const std::string& lang, int global, int packages);
    /// Test mode: level 49 of the last package becomes the one to play, and that package the frontier.
    static void skipToLast(const std::string& lang, int packages);
};

} // namespace picturegame
