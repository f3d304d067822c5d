/*
 * Passes dropped calls to the core's log and wraps two common outside calls, the named popup and
 * the sound effect, so that each tolerates a service not installed.
 */
#include "rewards/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"

namespace rewards {

void logDroppedOnce(std::string_view seam, std::string_view dropped) { core::reportMissingService(seam, dropped); }

bool openPopupByName(const std::string& name) {
    return callSeam(seams().tanchuang_CreatPopupForName, "tanchuang_CreatPopupForName",
                    "popup \"" + name + "\" not shown", name, 0.0f, true);
}

void playsound(int index) {
    if (core::ShareClass::hooks.playSound) core::ShareClass::hooks.playSound(index);
}

} // namespace rewards
