#pragma once
// Fits the board's canvas to the screen: tall phones match mostly the width, others the height.
// It also tells the board how large its dim panel came out. A resize fits it again.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// Sets the canvas scaler's match at wake-up and after each screen resize, and reports the dim
/// panel's size at the end of that frame.
class CanvasMatch : public platform::Component {
public:
    /// Widest aspect (width / height) that still counts as a tall phone.
    static constexpr float kTallAspect = 0.5f;
    /// Match on a tall phone.
    static constexpr float kTallMatch = 0.25f;

    /// The dim panel's rectangle.
    platform::Ref<platform::GameObject> zhepanl;

    /// The match for a screen aspect.
    static float matchFor(float aspect) { return aspect <= kTallAspect ? kTallMatch : 1.0f; }

    /// Lists the fields.
    static void bind(platform::TypeBuilder<CanvasMatch>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fit_();
    platform::Routine reportPanel_();
};

} // namespace core
