/*
 * Turns each pointer call that PointerRelay forwards into the matching bindable event, so an
 * override that leaves out the base handler also silences that event.
 */
#include "core/buttonevent.hpp"

namespace core {

// Pure in the class, yet it needs this body because the destructor of a derived class calls it.
buttonevent::~buttonevent() = default;

void buttonevent::bind(platform::TypeBuilder<buttonevent>& t) {
    t.field("onPointerDown", &buttonevent::onPointerDown)
        .field("onPointerUp", &buttonevent::onPointerUp)
        .field("onPointerEnter", &buttonevent::onPointerEnter)
        .field("onPointerClick", &buttonevent::onPointerClick)
        .field("onPointerExit", &buttonevent::onPointerExit)
        .method("ClearEvent", &buttonevent::ClearEvent);
}

void buttonevent::ClearEvent() {
    onPointerDown.removeAllListeners();
    onPointerUp.removeAllListeners();
    onPointerEnter.removeAllListeners();
    onPointerClick.removeAllListeners();
    onPointerExit.removeAllListeners();
}

// These handlers drop the pointer data, so listeners learn that something happened but not where.
void buttonevent::OnPointerClick(platform::PointerEventData&) { onPointerClick.invoke(); }
void buttonevent::OnPointerExit(platform::PointerEventData&) { onPointerExit.invoke(); }
void buttonevent::OnPointerEnter(platform::PointerEventData&) { onPointerEnter.invoke(); }
void buttonevent::OnPointerUp(platform::PointerEventData&) { onPointerUp.invoke(); }
void buttonevent::OnPointerDown(platform::PointerEventData&) { onPointerDown.invoke(); }

} // namespace core
