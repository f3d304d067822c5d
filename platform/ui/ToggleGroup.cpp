/*
 * Enforces the rule of one active toggle over the toggles registered here, which add and remove
 * themselves as they are enabled and disabled. A toggle that turns on calls notifyToggleOn to
 * switch off the rest, and start() repairs the initial state.
 */
#include "platform/ui/ToggleGroup.hpp"

#include "platform/ui/Toggle.hpp"

#include <algorithm>

namespace platform {

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Toggle::set refuses to turn off the last active toggle, so the rule is lifted during the
    // loop and then restored.
    allowSwitchOff_ = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: a listener may move toggles between groups.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == &toggle || !t->isOn()) continue;
        // Written directly, since going through set() would apply the group's refusal rule.
        t->isOn_ = false;
        t->applyGraphic();
        if (notify) t->onValueChanged().invoke(false);
    }
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::ensureValidState() {
    if (!allowSwitchOff_ && !anyTogglesOn() && !toggles_.empty()) toggles_.front()->setIsOn(true);
    const std::vector<Toggle*> on = activeToggles();
    // With several on, the one registered first stays on.
    if (on.size() > 1) notifyToggleOn(*on.front());
}

void ToggleGroup::start() { ensureValidState(); }

void ToggleGroup::onDestroy() {
    // Cuts the link back, so the toggles no longer call this group.
    for (Toggle* t : toggles_) t->joined_.reset();
    toggles_.clear();
}

void ToggleGroup::bind(TypeBuilder<ToggleGroup>& b) {
    b.field("allowSwitchOff", &ToggleGroup::allowSwitchOff_).method("setAllTogglesOff", &ToggleGroup::setAllTogglesOff);
}

} // namespace platform
