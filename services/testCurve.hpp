#pragma once
// A small demo of a curved move: the object glides from where it starts to its parent's origin
// along a quadratic curve, once per start, writing each position to the log. Scene files name it
// "test"; the C++ name differs only because the tests' namespace services::test takes that one.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
class LineRenderer;
} // namespace platform

namespace services {

/// The curved-move demo. Main thread only.
class testCurve : public platform::Component {
public:
    /// Where the move starts: the local position when the component starts (`start` is the start hook's name).
    platform::Vec2 startPoint{};
    /// Progress along the curve, 0 to 1.
    float time = 0;
    /// The curve's control point.
    platform::Vec3 p{};
    /// Progress per second (scene setting).
    float num = 1;
    /// The trail drawn behind the object.
    platform::Ref<platform::LineRenderer> rend;

    /// Registers the settings and the restart method.
    static void bind(platform::TypeBuilder<testCurve>& t);
    /// Starts the move again from the beginning.
    void stmove();
    /// The point of the curve from `from` through `control` to the origin at parameter t.
    static platform::Vec3 curvePoint(platform::Vec3 from, platform::Vec3 control, float t);

protected:
    /// Takes the start, puts the control point under it, switches the trail on and starts moving.
    void start() override;
    /// Moves one frame along the curve; the move ends when the progress reaches 1.
    void update() override;

private:
    bool moving_ = false;
};

} // namespace services
