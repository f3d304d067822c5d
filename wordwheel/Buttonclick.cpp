/*
 * Swaps two objects on pointer down and up, so that one of them is active at a time. A press is
 * checked against the board's panels and the button's state, while a release is not.
 */
#include "wordwheel/Buttonclick.hpp"

#include "core/ShareClass.hpp"

namespace wordwheel {

void Buttonclick::bind(platform::TypeBuilder<Buttonclick>& t) {
    t.field("ying", &Buttonclick::ying)
        .field("normal", &Buttonclick::normal)
        .field("z", &Buttonclick::z)
        .field("e", &Buttonclick::e)
        .field("btn", &Buttonclick::btn);
}

void Buttonclick::awake() {
    if (!btn) btn = getComponent<platform::Button>();
}

void Buttonclick::show_(bool pressed) {
    if (platform::GameObject* held = ying.get()) held->setActive(pressed);
    if (platform::GameObject* rest = normal.get()) rest->setActive(!pressed);
}

void Buttonclick::onPointerDown(platform::PointerEventData&) {
    const platform::Button* button = btn.get();
    // Without a button, only the two panel checks can block the press.
    if ((z && core::ShareClass::zhepanlShown()) || (core::ShareClass::Epanlf && !e) || (button && !button->interactable()))
        return;
    show_(true);
}

// Unconditional, so a panel opening mid-press cannot leave the pressed look behind.
void Buttonclick::onPointerUp(platform::PointerEventData&) { show_(false); }

} // namespace wordwheel
