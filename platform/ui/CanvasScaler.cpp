/*
 * Computes a canvas's scale factor from the screen size, either as a fixed number or by blending
 * the width and height ratios to a reference resolution.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <cmath>

namespace platform {

float CanvasScaler::matchScale(Vec2 screen, Vec2 reference, float match) {
    // Ratios need positive sizes for the logarithm, so anything else yields a neutral 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float m = clamp01(match);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With screen 1600x600, reference 800x600 and match 0.5, the logs are 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(lerp(logWidth, logHeight, m));
}

float CanvasScaler::scaleFactorFor(Vec2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_ > 0 ? constant_ : 1;
    return matchScale(screen, reference_, match_);
}

void CanvasScaler::bind(TypeBuilder<CanvasScaler>& b) {
    b.field("scaleMode", &CanvasScaler::mode_)
        .field("referenceResolution", &CanvasScaler::reference_)
        .field("matchWidthOrHeight", &CanvasScaler::match_)
        .field("scaleFactor", &CanvasScaler::constant_)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePpu_);
}

} // namespace platform
