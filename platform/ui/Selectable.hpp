#pragma once
// The base of widgets the player presses: interactable flag and colour tint transition.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Sprite.hpp"

namespace platform {

/// How a selectable shows its state: by tinting its target graphic, or by showing another sprite
/// on its target image.
enum class Transition { None, ColorTint, SpriteSwap };

/// The sprites a sprite-swapping selectable shows outside its normal state; a null one leaves the
/// image's own sprite.
struct SpriteState {
    SpriteRef highlightedSprite; ///< while the pointer is over it
    SpriteRef pressedSprite;     ///< while pressed
    SpriteRef disabledSprite;    ///< while not interactable
};
/// The state a selectable shows.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// A widget with an interactable flag that tints its target graphic by state: normal,
/// highlighted (pointer over it), pressed (pointer down on it), disabled.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    /// The own interactable flag.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// The own flag, and no canvas group above turning interaction off.
    bool isInteractable() const;
    /// The transition used.
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    /// The graphic that is tinted (defaults to a graphic on the same object).
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    /// The sprites of the sprite swap.
    const SpriteState& spriteState() const { return sprites_; }
    void setSpriteState(SpriteState sprites);
    /// Tint colours per state.
    Color normalColor() const { return normal_; }
    /// Tint while the pointer is over it.
    Color highlightedColor() const { return highlighted_; }
    /// Tint while pressed.
    Color pressedColor() const { return pressed_; }
    /// Tint while not interactable.
    Color disabledColor() const { return disabled_; }
    /// Sets the four state tints.
    void setColors(Color normal, Color highlighted, Color pressed, Color disabled);
    /// Multiplier applied to the state colour.
    float colorMultiplier() const { return multiplier_; }
    /// Seconds a tint change takes (unscaled).
    float fadeDuration() const { return fadeDuration_; }
    void setFadeDuration(float seconds) { fadeDuration_ = seconds; }
    /// The state shown now.
    SelectionState currentState() const;
    /// Whether a pointer is down on it.
    bool isPressed() const { return pointerDown_ && isInteractable(); }

    /// Shows the pressed state.
    void onPointerDown(PointerEventData& data) override;
    /// Leaves the pressed state.
    void onPointerUp(PointerEventData& data) override;
    /// Shows the highlighted state.
    void onPointerEnter(PointerEventData& data) override;
    /// Leaves the highlighted state.
    void onPointerExit(PointerEventData& data) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<Selectable>& b);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    /// Applies the current state's tint (at once, or starting a fade).
    void refreshState(bool instant);

private:
    Color stateColor(SelectionState state) const;
    const SpriteRef& stateSprite(SelectionState state) const;
    void swapSprite();
    void restoreSprite();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    Color normal_{1, 1, 1, 1};
    Color highlighted_{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressed_{0.7843f, 0.7843f, 0.7843f, 1};
    Color disabled_{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float multiplier_ = 1;
    float fadeDuration_ = 0.1f;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Color fadeFrom_{};
    Color fadeTo_{};
    float fadeElapsed_ = 0;
    float fadeLength_ = 0;
    bool lastInteractable_ = true;
    SpriteState sprites_;
    SpriteRef ownSprite_; // the image's own sprite while a state sprite stands in for it
    bool swapped_ = false;
};

} // namespace platform
