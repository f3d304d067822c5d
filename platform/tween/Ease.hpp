#pragma once
// Easing curves: how a tween's progress through time maps onto progress through its values.

namespace platform {

/// The easing curves a tween can follow.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InQuart,
};

/// The eased progress for t in 0..1 (clamped); 0 and 1 map exactly onto themselves. Back eases
/// overshoot by `overshoot`; every other curve stays in 0..1.
float evaluateEase(Ease ease, float t, float overshoot = 1.70158f);

} // namespace platform
