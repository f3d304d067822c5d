/*
 * Sends pointer clicks and direct calls through one check, so a disabled or non-interactable
 * button runs no click calls.
 */
#include "platform/ui/Button.hpp"

namespace platform {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::bind(TypeBuilder<Button>& b) {
    b.field("onClick", &Button::onClick_).method("press", &Button::press);
}

} // namespace platform
