#pragma once
// Fits a canvas gradually: width matching at 9:16, sliding to height matching on wider screens.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasScaler.hpp"

namespace core {

/// Sets its canvas scaler's match at wake-up and after each screen resize.
class CanvasScale : public platform::Component {
public:
    /// The 9:16 aspect (width / height), below which the width is matched.
    static constexpr float kReferenceAspect = 0.5625f;
    /// Match gained per unit of aspect above 9:16 (full height matching at 0.625).
    static constexpr float kSlope = 16;

    /// The canvas scaler.
    platform::Ref<platform::CanvasScaler> canvasScaler;

    /// The match for a screen aspect (above 1 acts as 1).
    static float matchFor(float aspect) { return aspect > kReferenceAspect ? (aspect - kReferenceAspect) * kSlope : 0.0f; }

    /// Lists the fields.
    static void bind(platform::TypeBuilder<CanvasScale>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fit_();
};

} // namespace core
