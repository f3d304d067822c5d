/*
 * Keeps the word-to-emoji progress in preferences under keys that begin with the language name,
 * and names save files by the same language. The getters and savePath resolve the language through
 * lang() on each call, while the setters take it from their caller. InitData fills in level 1
 * where no level is stored; until then level() gives 0.
 */
#include "minigames/EmojigameData.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>

namespace minigames {
namespace {

using platform::Prefs;

std::string levelKey(const std::string& lang) { return lang + "Emojigame_level"; }
std::string bonusKey(const std::string& lang) { return lang + "Emojigame_Bonus"; }

} // namespace

std::string EmojigameData::lang() {
    const std::string stored = Prefs::getString("Language");
    if (std::find(languages.begin(), languages.end(), stored) != languages.end()) return stored;
    // A reference into the static block, so setting it below lasts across calls; lang() runs on
    // every read and would otherwise log each time.
    bool& warned = platform::staticState<EmojigameDataState>().warned;
    if (!warned) {
        platform::Log::warning("EmojigameData: the language \"" + stored + "\" has no word-to-emoji progress; " + languages[0] +
                               " is played");
        warned = true;
    }
    return languages[0];
}

int EmojigameData::level() { return Prefs::getInt(levelKey(lang())); }

int EmojigameData::bonus() { return Prefs::getInt(bonusKey(lang())); }

void EmojigameData::SetLevel(int level, const std::string& lang) { Prefs::setInt(levelKey(lang), level); }

void EmojigameData::SetBonus(int bonus, const std::string& lang) { Prefs::setInt(bonusKey(lang), bonus); }

void EmojigameData::InitData() {
    for (const std::string& name : languages) {
        // The level key alone decides: a bonus stored without a level goes back to 0.
        if (Prefs::hasKey(levelKey(name))) continue;
        SetLevel(1, name);
        SetBonus(0, name);
    }
}

std::filesystem::path EmojigameData::savePath(const std::filesystem::path& folder, int level) {
    return folder.string() + "/Emojigame_save_" + lang() + "_" + std::to_string(level) + ".json";
}

std::filesystem::path EmojigameData::savePath(int level) { return savePath(platform::Device::app().dataFolder(), level); }

} // namespace minigames
