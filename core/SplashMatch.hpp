#pragma once
// Fits the splash canvas: phones narrower than 9:16 match the height, the others the width.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// Sets the canvas scaler's match when it starts and after each later screen resize.
class SplashMatch : public platform::Component {
public:
    /// The 9:16 aspect (width / height).
    static constexpr float kReferenceAspect = 0.5625f;

    /// The match for a screen aspect.
    static float matchFor(float aspect) { return aspect < kReferenceAspect ? 1.0f : 0.0f; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void fit_();
};

} // namespace core
