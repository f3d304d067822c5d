#pragma once
// A pressable button with click bindings.

#include "platform/ui/BoundEvent.hpp"
#include "platform/ui/Selectable.hpp"

namespace platform {

/// A selectable that runs its onClick calls and listeners when clicked while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    /// The click event: calls bound in files ("onClick": [...]) and code listeners.
    BoundEvent<>& onClick() { return onClick_; }
    /// Clicks the button as the player would (nothing when not interactable).
    void press();

    /// Runs the click event.
    void onPointerClick(PointerEventData& data) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<Button>& b);

private:
    BoundEvent<> onClick_;
};

} // namespace platform
