#pragma once
// A small image that flies along a quarter arc to a target point and is removed on arrival: a
// coin into the coin bar, a leaf into the tree, a hinted letter into its cell, a letter count
// onto its key. Rising, the curve leaves vertically and arrives horizontally; falling, the reverse.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// The arc flight of one image. Main thread only.
class ArcMove : public platform::Component {
public:
    /// Progress gained per second at speed 1 (a move then lasts 0.5 s).
    static constexpr float kRate = 2;
    /// Seconds of the pop to `scal`, and of the way back.
    static constexpr float kPopSeconds = 0.5f;

    /// World position when the move starts.
    platform::Vec2 start{};
    /// Target world position, set by the creator before the first frame.
    platform::Vec2 end{};
    /// Wanted height at the big moment.
    float size = 0;
    /// `size` over the own layout height, computed at start.
    float scal = 1;
    /// Whether the image pops up to `scal` at the start.
    bool isbig = false;
    /// Progress 0 to 1.
    float time = 0;
    /// Control point of the curve (z always 0).
    platform::Vec3 p{};
    /// Progress rate, 1 by default.
    float speed = 1;

    /// The quadratic curve's control point from a start to an end.
    static platform::Vec2 controlPoint(platform::Vec2 from, platform::Vec2 to);
    /// The point of the curve through `p` at progress t (0..1).
    platform::Vec2 pointAt(float t) const;

    /// Declares the fields templates set.
    static void bind(platform::TypeBuilder<ArcMove>& t);

protected:
    /// The first frame takes the start, the scale and the control point; every frame moves on.
    void update() override;
    /// Switching the image off removes it.
    void onDisable() override;

private:
    void begin_();
    bool begun_ = false;
};

} // namespace core
