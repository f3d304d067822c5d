#pragma once
// Widens the main camera on narrow screens so that the board's full design width stays visible.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

class CameraScript;

/// The camera fitter's statics, reset between runs.
struct CameraScriptStatics {
    platform::Ref<CameraScript> _instance;
};

/// Grows its camera's orthographic size at wake-up when the screen is narrower than the design;
/// after each screen resize it fits again from the size the camera woke with.
class CameraScript : public platform::Component {
    static CameraScriptStatics& statics() { return platform::staticState<CameraScriptStatics>(); }

public:
    /// Design height in world units.
    float devHeight = 19.2f;
    /// Design width in world units that must stay visible across.
    float devWidth = 10.8f;

    /// The fitter of the scene, set at wake-up (null when none).
    static CameraScript* instance() { return statics()._instance.get(); }
    /// The orthographic size that shows at least width world units across at an aspect.
    static float sizeFor(float size, float aspect, float width);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<CameraScript>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fit_();

    float designSize_ = 0; // the camera's size as the scene gave it, before any fit
};

} // namespace core
