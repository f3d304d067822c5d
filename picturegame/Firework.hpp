#pragma once
// One firework rocket: it leaves its launcher tilted a little, climbs while the air and gravity
// slow it for 0.7 s, and is gone half a second later.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

/// A rocket's flight. Main thread only.
class Firework : public platform::Component {
public:
    /// Seconds of flight.
    static constexpr float kFlight = 0.7f;
    /// Seconds the spent rocket stays before it is destroyed.
    static constexpr float kAfterglow = 0.5f;
    /// Scale of a rocket on each axis.
    static constexpr float kScale = 2;

    /// The velocity, in the launcher's units per second.
    platform::Vec3 speed{};
    /// The launch speed.
    float v = 30;
    /// The tilt in degrees in the drawing plane.
    float rz = 0;
    /// Seconds flown.
    float time = 0;
    /// The last speed's magnitude.
    float a = 10.8f;

    /// One frame of flight: the speed slows by its own size upward, then the rocket moves.
    void fly(float seconds);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Firework>& t);

protected:
    /// Sets the rocket off.
    void start() override;
    /// Flies until the flight is over.
    void update() override;
};

} // namespace picturegame
