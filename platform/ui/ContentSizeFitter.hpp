#pragma once
// Sizes its own rectangle to what its content asks for.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

/// What a fitter sizes an axis to.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sets its object's width and height to the min or preferred size of the layout elements on the
/// same object (a text, an image, a layout group), in the layout pass.
class ContentSizeFitter : public Component {
public:
    /// Fit of the width.
    FitMode horizontalFit() const { return horizontal_; }
    void setHorizontalFit(FitMode mode);
    /// Fit of the height.
    FitMode verticalFit() const { return vertical_; }
    void setVerticalFit(FitMode mode);
    /// Sets the size along an axis from the object's layout elements (the layout pass calls this).
    void fitAxis(int axis);

    /// Declares the fields files set.
    static void bind(TypeBuilder<ContentSizeFitter>& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

} // namespace platform
