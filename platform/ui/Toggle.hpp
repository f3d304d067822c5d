#pragma once
// An on/off switch, alone or in a group.

#include "platform/ui/BoundEvent.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace platform {

/// A selectable that flips its isOn state when clicked; its check graphic shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Whether it is on.
    bool isOn() const { return isOn_; }
    /// Sets the state; the group turns the others off; listeners hear of a change.
    void setIsOn(bool on) { set(on, true); }
    /// Sets the state without telling listeners.
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    /// The group, or null.
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    /// The graphic shown while on (the check mark), or null.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    /// Raised with the new state when it changes.
    BoundEvent<bool>& onValueChanged() { return onValueChanged_; }

    /// Flips the state.
    void onPointerClick(PointerEventData& data) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<Toggle>& b);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void applyGraphic();
    void join(ToggleGroup* group);
    bool groupActive() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> joined_; // the group it is registered with
    Ref<Graphic> graphic_;
    BoundEvent<bool> onValueChanged_;
};

} // namespace platform
