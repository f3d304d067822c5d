#include "platform/tween/Ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Computed in double so that the curves meet their end points without float drift.
constexpr double kPi = std::numbers::pi;

double inBack(double t, double s) { return t * t * ((s + 1) * t - s); }

double outBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The in-out form of a curve: the in half on the first half of time, the mirrored out half after.
template <class In>
double inOut(double t, In in) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double evaluate(Ease ease, double t, double s) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return inOut(t, [](double u) { return u * u; });
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return inOut(t, [](double u) { return u * u * u; });
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return inBack(t, s);
    case Ease::OutBack: return 1 - inBack(1 - t, s);
    // The in-out back curve overshoots by a wider factor on each half, so both halves feel as strong.
    case Ease::InOutBack: return inOut(t, [s](double u) { return inBack(u, s * 1.525); });
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, [](double u) { return 1 - outBounce(1 - u); });
    case Ease::InQuart: return t * t * t * t;
    }
    return t;
}

bool isBounce(Ease ease) { return ease == Ease::InBounce || ease == Ease::OutBounce || ease == Ease::InOutBounce; }

} // namespace

float evaluateEase(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0; // also catches NaN
    if (t >= 1) return 1;
    const double value = evaluate(ease, t, overshoot);
    // Bounce touches 1 between its hops; rounding must not lift it above.
    return float(isBounce(ease) ? std::clamp(value, 0.0, 1.0) : value);
}

} // namespace platform
