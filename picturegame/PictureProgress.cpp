/*
 * Keeps progress as integers in Prefs under keys that begin with the language, so each language
 * advances on its own. A win is turned into the next position, running over from the last level
 * into the next package, and the frontier follows only when that position lies beyond it. The test
 * skips write positions directly.
 */
#include "picturegame/PictureProgress.hpp"

#include "core/PlayerKeyManager.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>

namespace picturegame {
namespace {

using Keys = core::PlayerKeyManager;
using platform::Prefs;

int stored(const std::string& key) { return Prefs::getInt(key); }

/// The level test mode skips to in the last package: Next then lays out its level 50.
constexpr int kLastSkipLevel = 49;

} // namespace

int PictureProgress::nowPackage(const std::string& lang) { return stored(lang + Keys::nowPackage); }

int PictureProgress::packageLevel(const std::string& lang, int package) {
    return stored(lang + Keys::package + std::to_string(package));
}

WinOutcome PictureProgress::recordWin(const std::string& lang, int package, int level, int packages) {
    const std::string reachedPackageKey = lang + Keys::reachedPackage;
    const std::string reachedLevelKey = lang + Keys::reachedLevel;
    WinOutcome out;
    // Must be read before the writes below move the frontier. Blocks come from integer division:
    // winning level 19 with 19 reached compares 1 with 1 and pays, but after the move to 20 it
    // would compare 1 with 2.
    out.hasReward = package == stored(reachedPackageKey) && level / 10 == stored(reachedLevelKey) / 10;
    int p = package;
    int l = level + 1;
    if (l <= kLevels) {
        Prefs::setInt(lang + Keys::package + std::to_string(p), l);
        if (p == stored(reachedPackageKey) && stored(reachedLevelKey) < l) {
            Prefs::setInt(reachedLevelKey, l);
            out.reachedNew = true;
        }
    } else {
        l = 1;
        Prefs::setInt(lang + Keys::package + std::to_string(p), 1);
        ++p;
        // After the last package p is packages + 1, and that number is stored below as the package
        // to play; allCleared relies on it.
        if (packages < p) Prefs::setInt(lang + Keys::hasAllLevelCleared, 1);
        if (stored(reachedPackageKey) < p) {
            Prefs::setInt(reachedPackageKey, p);
            Prefs::setInt(reachedLevelKey, 1);
            out.reachedNew = true;
        }
    }
    Prefs::setInt(lang + Keys::nowLevel, l);
    Prefs::setInt(lang + Keys::nowPackage, p);
    out.package = p;
    out.level = l;
    return out;
}

bool PictureProgress::allCleared(const std::string& lang, int packages) {
    // The flag is not cleared here, so the package test tells a finished player from one who went
    // back to replay.
    return stored(lang + Keys::hasAllLevelCleared) == 1 && nowPackage(lang) > packages;
}

void PictureProgress::skipTo(const std::string& lang, int global, int packages) {
    const int last = kLevels * packages;
    const int a = global < last ? std::max(global, 1) : last;
    // Counting from zero keeps package ends in place: 50 gives package 1 level 50, 51 gives
    // package 2 level 1.
    const int p = (a - 1) / kLevels + 1;
    const int l = (a - 1) % kLevels + 1;
    Prefs::setInt(lang + Keys::nowPackage, p);
    Prefs::setInt(lang + Keys::nowLevel, l);
    Prefs::setInt(lang + Keys::package + std::to_string(p), l);
}

void PictureProgress::skipToLast(const std::string& lang, int packages) {
    Prefs::setInt(lang + Keys::nowPackage, packages);
    Prefs::setInt(lang + Keys::reachedPackage, packages);
    Prefs::setInt(lang + Keys::package + std::to_string(packages), kLastSkipLevel);
}

} // namespace picturegame
