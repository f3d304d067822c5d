/*
 * Lets one debug object live on and applies its two settings as it wakes.
 */
#include "services/DebugOverlays.hpp"

#include "services/FirstCopy.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace services {

void DebugOverlays::awake() {
    if (!FirstCopy::keep(*this, instance())) return;
    // Set before the overlays are activated, so they wake with the mode already decided, and set
    // even when the overlays stay off.
    core::ShareClass::TestMode = platform::Settings::getBool(kTestModeSetting, false);
    if (!platform::Settings::getBool(kOverlaysSetting, false)) return;
    // The overlays are stored inactive, so they wake only here.
    for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(true);
    platform::Log::info("debug overlays on" + std::string(core::ShareClass::TestMode ? " (test mode)" : ""));
}

} // namespace services
