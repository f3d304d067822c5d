#pragma once
// Keeps at most one toggle of a group on.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {

class Toggle;

/// A group of toggles of which at most one is on; unless switching off is allowed, turning
/// the one that is on off again is refused.
class ToggleGroup : public Component {
public:
    /// Whether every toggle of the group may be off.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    /// The toggles that joined the group.
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    /// The enabled toggles of the group that are on.
    std::vector<Toggle*> activeToggles() const;
    /// Whether any toggle of the group is on.
    bool anyTogglesOn() const;
    /// Turns every toggle off, when switching off is allowed.
    void setAllTogglesOff(bool notify = true);
    /// Turns the others off because this one turned on.
    void notifyToggleOn(Toggle& toggle, bool notify = true);
    /// Adds a toggle (toggles do this themselves).
    void registerToggle(Toggle& toggle);
    /// Removes a toggle.
    void unregisterToggle(Toggle& toggle);
    /// Turns on the first toggle when none is on and switching off is not allowed.
    void ensureValidState();

    /// Declares the fields files set.
    static void bind(TypeBuilder<ToggleGroup>& b);

protected:
    void start() override;
    void onDestroy() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

} // namespace platform
