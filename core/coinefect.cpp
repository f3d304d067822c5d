/*
 * Starts a grow tween and a colour tween side by side at each enabling, or just logs a warning
 * when no image is found.
 */
#include "core/coinefect.hpp"

#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"

namespace core {

void coinefect::bind(platform::TypeBuilder<coinefect>& b) { b.field("image", &coinefect::image); }

void coinefect::onEnable() {
    if (!image) image = getComponent<platform::Image>();
    platform::Image* img = image.get();
    if (!img) {
        platform::Log::warning("coinefect: '" + gameObject().name() + "' has no image; no burst is shown");
        return;
    }
    platform::GameObject& target = img->gameObject();
    const float z = target.transform().localScale().z;
    // An earlier burst leaves x and y at 1.7, so they go back to 1 first; z is carried through
    // unchanged.
    target.transform().setLocalScale({1, 1, z});
    platform::Tweens::scale(target, platform::Vec3{kEndScale, kEndScale, z}, kSeconds)->setEase(platform::Ease::OutSine);
    platform::Tweens::color(*img, platform::Color{1, 1, 1, kEndAlpha}, kSeconds);
}

} // namespace core
