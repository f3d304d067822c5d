/*
 * Fits an orthographic camera to the screen at wake-up and on each resize, enlarging it only when
 * the design width would be cut off.
 */
#include "core/CameraScript.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Screen.hpp"

namespace core {

void CameraScript::bind(platform::TypeBuilder<CameraScript>& t) {
    t.field("devHeight", &CameraScript::devHeight).field("devWidth", &CameraScript::devWidth);
}

float CameraScript::sizeFor(float size, float aspect, float width) {
    // Size 9.6 at aspect 0.5 shows 9.6 units across; for width 10.8 the result is 10.8 / (2 * 0.5)
    // = 10.8.
    return width > 2 * size * aspect ? width / (2 * aspect) : size;
}

void CameraScript::awake() {
    statics()._instance = this;
    platform::Camera2D* camera = getComponent<platform::Camera2D>();
    if (!camera) {
        platform::Log::warning("CameraScript on " + gameObject().name() + ": no camera to fit");
        return;
    }
    // Must be read before the first fit, which overwrites the camera's size.
    designSize_ = camera->orthographicSize();
    fit_();
    platform::Screen::sizeChanged().add(this, [this] { fit_(); });
}

void CameraScript::onDestroy() { platform::Screen::sizeChanged().remove(this); }

void CameraScript::fit_() {
    // From the scene's size each time: a camera widened for a narrow window narrows again.
    if (platform::Camera2D* camera = getComponent<platform::Camera2D>())
        camera->setOrthographicSize(sizeFor(designSize_, platform::Screen::aspect(), devWidth));
}

} // namespace core
