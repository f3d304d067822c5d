/*
 * Keeps a toggle's state, its check graphic and its group in step. group_ is the group asked for,
 * while joined_ is the one it is registered with, set only while the toggle is enabled. State
 * changes pass through set(), except when the group switches a toggle off directly.
 */
#include "platform/ui/Toggle.hpp"

namespace platform {

bool Toggle::groupActive() const { return joined_ && joined_->isActiveAndEnabled(); }

void Toggle::join(ToggleGroup* group) {
    if (joined_.get() == group) return;
    if (ToggleGroup* old = joined_.get()) old->unregisterToggle(*this);
    joined_ = group;
    if (group) group->registerToggle(*this);
}

void Toggle::setGroup(ToggleGroup* group) {
    group_ = group;
    if (!isActiveAndEnabled()) return;
    join(group);
    if (isOn_ && groupActive()) joined_->notifyToggleOn(*this);
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    applyGraphic();
}

void Toggle::set(bool on, bool notify) {
    // Stops repeated events when the state is unchanged.
    if (on == isOn_) return;
    // The last toggle on in a group that needs one stays on.
    if (!on && groupActive() && !joined_->allowSwitchOff() && joined_->activeToggles().size() <= 1) return;
    isOn_ = on;
    // The others go off first, so their listeners run before this toggle's own.
    if (on && groupActive()) joined_->notifyToggleOn(*this, notify);
    applyGraphic();
    if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::applyGraphic() {
    // Hides by zero alpha and replaces any other tint.
    if (Graphic* g = graphic_.get()) g->setTint({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    join(group_.get());
    // Silent, unlike in setGroup: enabling raises no change events.
    if (isOn_ && groupActive()) joined_->notifyToggleOn(*this, false);
    applyGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    join(nullptr);
}

// The group holds raw pointers, so the toggle must leave it.
void Toggle::onDestroy() { join(nullptr); }

void Toggle::bind(TypeBuilder<Toggle>& b) {
    b.field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group_)
        .field("graphic", &Toggle::graphic_)
        .field("onValueChanged", &Toggle::onValueChanged_)
        .method("setIsOn", &Toggle::setIsOn);
}

} // namespace platform
