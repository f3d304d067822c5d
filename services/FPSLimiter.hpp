#pragma once
// The frame rate the game runs at, set once by the first scene.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace services {

class FPSLimiter;

/// The frame-rate setter's statics, in one resettable block.
struct FPSLimiterStatics {
    platform::Ref<FPSLimiter> single;
};

/// Sets the main loop's target frame rate when it starts. The renderer never waits for the
/// vertical sync, so the target alone paces the frames. One per process: the first copy
/// persists, a later one destroys itself and leaves the target alone. Main thread only.
class FPSLimiter : public platform::Component {
    static FPSLimiterStatics& state() { return platform::staticState<FPSLimiterStatics>(); }

public:
    /// Frames a second; the scene may set another.
    int targetFPS = 60;

    /// Registers the field.
    static void bind(platform::TypeBuilder<FPSLimiter>& t);

protected:
    /// Becomes the kept copy, or has its duplicate object destroyed.
    void awake() override;
    /// Sets the target frame rate to `targetFPS`.
    void start() override;
};

} // namespace services
