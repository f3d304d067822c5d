#pragma once
// Tween actions shared by several screens.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/tween/Sequence.hpp"

#include <vector>

namespace core {

/// One shake in progress: whom it moves and where that object rests.
struct ShakeEntry {
    platform::Ref<platform::GameObject> target;  ///< the shaken object
    platform::SequenceRef sequence;              ///< its running shake
    platform::Vec3 rest{};                       ///< the local position it returns to
};

/// The shakes in progress, reset with the statics.
struct DotweenActionState {
    std::vector<ShakeEntry> shakes;
};

/// Static tween actions.
class DotweenAction {
public:
    DotweenAction() = delete;

    /// Pixels a shake moves each way.
    static constexpr float kShakeDistance = 10;
    /// Seconds of each move of a shake.
    static constexpr float kShakeStepSeconds = 0.1f;

    /// Shakes the target left and right (0.4 s) and puts it back exactly where it rested.
    static void shake(platform::GameObject* target);
};

} // namespace core
