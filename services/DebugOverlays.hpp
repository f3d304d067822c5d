#pragma once
// The persistent debug object of the first scene: it switches test mode on when the build's
// settings ask for it ("debug.testMode") and shows its overlays, the on-screen log and the
// test-mode event log, only when "debug.overlays" is true. Both settings are off by default, so a
// player's build shows and changes nothing. One per process: a later copy destroys itself.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"

#include <string>

namespace services {

class DebugOverlays;

/// The debug object's statics, in one resettable block: process-start values below.
struct DebugOverlaysStatics {
    platform::Ref<DebugOverlays> instance;
};

/// The carrier of the debug overlays. Main thread only.
class DebugOverlays : public platform::Component {
    static DebugOverlaysStatics& statics() { return platform::staticState<DebugOverlaysStatics>(); }

public:
    /// The setting that shows the overlays.
    static inline const std::string kOverlaysSetting = "debug.overlays";
    /// The setting that switches test mode on at start.
    static inline const std::string kTestModeSetting = "debug.testMode";

    /// The live debug object (null until one wakes).
    static platform::Ref<DebugOverlays>& instance() { return statics().instance; }

protected:
    /// Becomes the instance and persists, sets test mode and activates the overlays by the
    /// settings; a copy destroys its object before its overlays wake.
    void awake() override;
};

} // namespace services
