#include "core/ButtonAnim.hpp"

#include "platform/tween/Tweens.hpp"

namespace core {

void ButtonAnim::bind(platform::TypeBuilder<ButtonAnim>& t) {
    t.field("target", &ButtonAnim::target).field("s", &ButtonAnim::s).field("s0", &ButtonAnim::s0);
}

void ButtonAnim::start() {
    if (!target) target = &gameObject();
    s0 = target->transform().localScale().x;
}

void ButtonAnim::OnPointerDown(platform::PointerEventData&) { scaleTo_(s); }

void ButtonAnim::OnPointerUp(platform::PointerEventData&) { scaleTo_(1); }

void ButtonAnim::OnPointerExit(platform::PointerEventData&) { scaleTo_(1); }

void ButtonAnim::scaleTo_(float factor) {
    platform::GameObject* object = target.get();
    if (!object) return; // the target was destroyed with its screen
    // A target that was hidden at scale 0 when the button started has its rest scale now.
    if (s0 <= 0) s0 = object->transform().localScale().x;
    platform::Tweens::scale(*object, factor * s0, kSeconds);
}

} // namespace core
