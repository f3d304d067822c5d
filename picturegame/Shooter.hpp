#pragma once
// The firework launcher of the level end: while it is shown it sends rockets up in bursts of
// three, without end.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

class Shooter;

/// The launcher's statics, in one resettable block.
struct ShooterStatics {
    /// Behind `Shooter::_instance`.
    platform::Ref<Shooter> instance;
};

/// A firework launcher. Main thread only.
class Shooter : public platform::Component {
    static ShooterStatics& statics() { return platform::staticState<ShooterStatics>(); }

public:
    /// Rockets in one burst.
    static constexpr int kBurst = 3;
    /// Seconds between two rockets of a burst.
    static constexpr float kRocketGap = 0.15f;
    /// Seconds of rest after a burst's last gap.
    static constexpr float kBurstRest = 0.5f;
    /// Seconds from the launcher's showing to its first rocket.
    static constexpr float kFirstAfter = 0.3f;

    /// The launcher that woke last, or null.
    static Shooter* _instance() { return statics().instance.get(); }

    /// Template of one rocket (a Firework with a particle effect, maybe a sound).
    platform::TemplateRef firework;
    /// The launch speed's range.
    float v1 = 25, v2 = 35;
    /// The tilt's range in degrees.
    float r1 = -8, r2 = 8;

    /// Starts one more endless launch routine.
    void Shoot();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Shooter>& t);

protected:
    /// Becomes the launcher of the scene.
    void awake() override;
    /// Every showing starts the bursts again (hiding stops them with the routine).
    void onEnable() override;

private:
    platform::Routine launch();
    void launchRocket();
};

} // namespace picturegame
