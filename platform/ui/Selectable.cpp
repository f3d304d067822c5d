/*
 * Derives one of four states from pointer events and the interactable flag and shows it on a
 * target graphic, by a tint that may fade or by a swapped sprite. The pointer handlers record a
 * flag and call refreshState, which works the state out afresh and swaps the sprite, sets the tint
 * or starts a fade. update then advances that fade frame by frame. onEnable shows the state at
 * once, while onDisable drops the pointer flags and puts the normal look back.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/engine/Time.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"

#include <utility>

namespace platform {

void Selectable::setInteractable(bool on) {
    // Setting the same value again returns here, so it does not restart a running fade.
    if (on == interactable_) return;
    interactable_ = on;
    refreshState(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableAt(gameObject()); }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = targetGraphic_.get()) return set;
    return getComponent<Graphic>();
}

void Selectable::setColors(Color normal, Color highlighted, Color pressed, Color disabled) {
    normal_ = normal;
    highlighted_ = highlighted;
    pressed_ = pressed;
    disabled_ = disabled;
    refreshState(true);
}

SelectionState Selectable::currentState() const {
    // The order ranks the states: disabled hides any pointer state, and pressed comes before
    // highlighted. Pressed needs both flags, so a pointer that goes down and then slides off shows
    // Normal, and sliding back on shows Pressed again.
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::stateColor(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return highlighted_;
    case SelectionState::Pressed: return pressed_;
    case SelectionState::Disabled: return disabled_;
    case SelectionState::Normal: break;
    }
    return normal_;
}

void Selectable::setSpriteState(SpriteState sprites) {
    sprites_ = std::move(sprites);
    refreshState(true);
}

const SpriteRef& Selectable::stateSprite(SelectionState state) const {
    // Static because the function returns a reference, which must outlive the call.
    static const SpriteRef kNone;
    switch (state) {
    case SelectionState::Highlighted: return sprites_.highlightedSprite;
    case SelectionState::Pressed: return sprites_.pressedSprite;
    case SelectionState::Disabled: return sprites_.disabledSprite;
    case SelectionState::Normal: break;
    }
    return kNone;
}

void Selectable::swapSprite() {
    auto* image = dynamic_cast<Image*>(targetGraphic());
    if (!image) return;
    const SpriteRef& shown = stateSprite(currentState());
    if (!shown) {
        restoreSprite();
        return;
    }
    // The image's sprite is saved only on the first swap. Going from highlighted to pressed must
    // not save the highlighted sprite as the image's own.
    if (!std::exchange(swapped_, true)) ownSprite_ = image->sprite();
    image->setSprite(shown);
}

void Selectable::restoreSprite() {
    // A separate flag tells whether a swap is active, since the saved sprite may itself be null
    // and must still be put back.
    if (!std::exchange(swapped_, false)) return;
    if (auto* image = dynamic_cast<Image*>(targetGraphic())) image->setSprite(ownSprite_);
    ownSprite_.reset();
}

void Selectable::refreshState(bool instant) {
    // Recorded on each refresh so that update reacts only to a change made since then.
    lastInteractable_ = isInteractable();
    if (transition_ == Transition::SpriteSwap) swapSprite();
    Graphic* target = targetGraphic();
    if (transition_ != Transition::ColorTint || !target) return;
    const Color to = stateColor(currentState()) * multiplier_;
    if (instant || fadeDuration_ <= 0) {
        target->setTint(to);
        // Stops a running fade, which update would otherwise carry on over the tint just set.
        fadeLength_ = 0;
        return;
    }
    // Starts from the tint now on the graphic, so a fade interrupted halfway continues from there
    // without a jump.
    fadeFrom_ = target->tint();
    fadeTo_ = to;
    fadeElapsed_ = 0;
    fadeLength_ = fadeDuration_;
}

void Selectable::onPointerDown(PointerEventData&) {
    pointerDown_ = true;
    refreshState(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    refreshState(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    refreshState(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refreshState(false);
}

void Selectable::onEnable() { refreshState(true); }

void Selectable::onDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    // Uses the normal colour directly, because currentState would still give Disabled for a widget
    // whose own flag is off.
    if (Graphic* target = targetGraphic(); target && transition_ == Transition::ColorTint) target->setTint(normal_ * multiplier_);
    restoreSprite();
    fadeLength_ = 0;
}

void Selectable::update() {
    // A canvas group above may change interaction without telling us.
    if (isInteractable() != lastInteractable_) refreshState(false);
    if (fadeLength_ <= 0) return;
    Graphic* target = targetGraphic();
    if (!target) return;
    fadeElapsed_ += Time::unscaledDeltaTime();
    // With a fade of 0.1 seconds, 0.05 elapsed gives t = 0.5. A long frame is clamped to 1, so the
    // last step lands on the target colour and ends the fade.
    const float t = clamp01(fadeElapsed_ / fadeLength_);
    target->setTint(lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1) fadeLength_ = 0;
}

void Selectable::bind(TypeBuilder<Selectable>& b) {
    b.field("interactable", &Selectable::interactable_)
        .field("transition", &Selectable::transition_)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .field("normalColor", &Selectable::normal_)
        .field("highlightedColor", &Selectable::highlighted_)
        .field("pressedColor", &Selectable::pressed_)
        .field("disabledColor", &Selectable::disabled_)
        .field("colorMultiplier", &Selectable::multiplier_)
        .field("fadeDuration", &Selectable::fadeDuration_)
        .method("setInteractable", &Selectable::setInteractable);
}

} // namespace platform
