#include "minigames/EmojigameData.hpp"

#include "platform/store/Prefs.hpp"

namespace minigames {

std::string EmojigameData::lang() { return platform::Prefs::getString("Language"); }

int EmojigameData::level() { return platform::Prefs::getInt(lang() + "Emojigame_level"); }

int EmojigameData::bonus() { return platform::Prefs::getInt(lang() + "Emojigame_Bonus"); }

} // namespace minigames
