#pragma once
// One flying coin: follows a flattened curve from where the coins were won to the counter,
// plays the coin sound while moving, leaves a burst where it lands and then destroys itself.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// The flight of one coin. Main thread only.
class CoinAnim : public platform::Component {
public:
    /// Progress gained per second (a flight lasts about 0.67 s).
    static constexpr float kSpeed = 1.5f;
    /// Weight of the control point (below 2, so the path bends less toward it).
    static constexpr float kBend = 1.8f;
    /// Progress at which the landing burst appears.
    static constexpr float kBurstAt = 0.95f;
    /// Depth offset of the burst in front of the landing point.
    static constexpr float kBurstDepth = 15;
    /// Seconds the burst lives.
    static constexpr float kBurstLife = 0.3f;
    /// The sound clip played while moving.
    static inline const char* const kCoinClip = "getcoin";

    /// Start point.
    platform::Vec3 p0;
    /// Control point.
    platform::Vec3 p1;
    /// End point.
    platform::Vec3 p2;
    /// The landing burst.
    platform::TemplateRef efx;
    /// Progress 0..1.
    float t = 0;
    /// The coin is flying.
    bool canMove = false;

    /// Registers the fields and methods files and delayed calls reach.
    static void bind(platform::TypeBuilder<CoinAnim>& b);
    /// p0 = start, p2 = end, p1 = (start x, end y, end z).
    void SetPath(platform::Vec3 start, platform::Vec3 end);
    /// Starts the flight.
    void SetCanMove();
    /// Starts the flight.
    void MoveNow();
    /// The point of the flight at progress u.
    platform::Vec3 pointAt(float u) const;

protected:
    void update() override;

private:
    void spawnBurst();
    bool burstDone_ = false;
};

} // namespace core
