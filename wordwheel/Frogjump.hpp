#pragma once
// The frog skin of the coin creature: it blinks while it waits and jumps along an arc to its
// cell, showing its jump frames 0 to 4 and back, one every 0.1 s.

#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "wordwheel/FrogAndUFO.hpp"

#include <vector>

namespace wordwheel {

/// The jumping frog. Main thread only.
class Frogjump : public FrogAndUFO {
public:
    /// Seconds of a jump.
    static constexpr float kJumpSeconds = 0.8f;
    /// Seconds between two jump frames.
    static constexpr float kJumpFrameSeconds = 0.1f;

    /// Eyes closing and opening.
    std::vector<platform::SpriteRef> Blink;
    /// Jump frames 0 to 4; frame 0 is the resting frog.
    std::vector<platform::SpriteRef> Jump;
    /// The frog's image.
    platform::Ref<platform::Image> Frog;

    /// Sizes the frog for the cell, starts the blink and takes its first cell.
    void init(float size) override;
    /// Arc height, rest point and scale for a cell size.
    void setSize(float size) override;
    /// Rests at once after the first placement or without a move, else jumps.
    void afterGain(bool first) override;
    /// The jump frame shown at step s of a jump (0 to 8: frames 0 to 4 and back).
    static int jumpFrame(int step);

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<Frogjump>& t);

private:
    platform::Routine blink_();
    platform::Routine jump_();
    void show_(const std::vector<platform::SpriteRef>& frames, int index);
    platform::RoutineHandle blinking_;
    platform::RoutineHandle jumping_;
};

} // namespace wordwheel
