#pragma once
// How a canvas scales its content to the screen.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

/// Scaling mode of a canvas scaler.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Gives its canvas a scale factor: constant, or matched to a reference resolution by a weight
/// between the screen's width (0) and height (1), interpolated in log space.
class CanvasScaler : public Component {
public:
    /// The scaling mode (ScaleWithScreenSize by default).
    ScaleMode scaleMode() const { return mode_; }
    void setScaleMode(ScaleMode mode) { mode_ = mode; }
    /// The resolution the layout was made for.
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r) { reference_ = r; }
    /// Weight between matching the width (0) and the height (1); values outside act as 0 or 1.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = match; }
    /// The factor used in ConstantPixelSize mode.
    float constantScaleFactor() const { return constant_; }
    void setConstantScaleFactor(float f) { constant_ = f; }
    /// Sprite pixels per layout unit at native size.
    float referencePixelsPerUnit() const { return referencePpu_; }

    /// The scale factor for a screen size.
    float scaleFactorFor(Vec2 screen) const;
    /// The log-space match of a screen to a reference: 2^lerp(log2(w/rw), log2(h/rh), match).
    static float matchScale(Vec2 screen, Vec2 reference, float match);

    /// Declares the fields files set.
    static void bind(TypeBuilder<CanvasScaler>& b);

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{800, 600};
    float match_ = 0;
    float constant_ = 1;
    float referencePpu_ = 100;
};

} // namespace platform
