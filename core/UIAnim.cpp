/*
 * Pops panels in from scale zero with an overshoot while the popup mask refuses to close them. The
 * mask variants raise the mask, block closing, make the panel the mask's target and then grow it;
 * the end of the growth tween lifts the block. The variant with a scale blocks and grows only.
 * GetHint and Punch animate buttons and leave the mask alone.
 */
#include "core/UIAnim.hpp"

#include "core/PanelMask.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"

namespace core {
namespace {

using platform::GameObject;

/// The scene's mask refuses to close anything while a panel grows.
void holdCloses() {
    if (PanelMask* mask = PanelMask::instance()) {
        mask->isopening = true;
        mask->interact = false;
    }
}

void releaseCloses() {
    if (PanelMask* mask = PanelMask::instance()) {
        mask->isopening = false;
        mask->interact = true;
    }
}

/// Shows the panel on top at scale 0 and grows it to the scale; closes are allowed again at the end.
void grow(GameObject& panel, float scale, float seconds) {
    panel.setSiblingIndex(UIAnim::kPanelIndex);
    panel.setActive(true);
    panel.transform().setLocalScale({0, 0, 0});
    platform::Tweens::scale(panel, scale, seconds)
        ->setEase(platform::Ease::OutBack, UIAnim::kOvershoot)
        .onComplete(releaseCloses);
}

void overMask(GameObject& panel, GameObject& mask, float seconds) {
    // The mask is activated before PanelMask is looked up, so one that registers itself on waking
    // is found by both the hold and SetTarget.
    mask.setSiblingIndex(UIAnim::kMaskIndex);
    mask.setActive(true);
    holdCloses();
    if (PanelMask* scenesMask = PanelMask::instance()) scenesMask->SetTarget(&panel);
    else platform::Log::warning("UIAnim: \"" + mask.name() + "\" carries no PanelMask; \"" + panel.name() + "\" cannot be closed through it");
    grow(panel, 1, seconds);
}

} // namespace

void UIAnim::bind(platform::TypeBuilder<UIAnim>&) {}

void UIAnim::awake() { statics()._instance = this; }

void UIAnim::onDestroy() {
    // A component that woke later may already have taken the slot; only the current holder clears
    // it.
    if (instance() == this) statics()._instance = nullptr;
}

platform::Routine UIAnim::PanelIn(platform::Ref<GameObject> panel, platform::Ref<GameObject> mask,
                                  platform::Ref<GameObject>) {
    // The routine outlives the call, so it owns its references and tests them again after the
    // wait.
    co_await platform::endOfFrame();
    if (!panel || !mask) co_return; // the scene went while waiting
    overMask(*panel, *mask, kFrameEndSeconds);
}

void UIAnim::PanelIn(GameObject& panel, GameObject& mask) { overMask(panel, mask, kPopSeconds); }

void UIAnim::PanelIn(GameObject& panel, float scale) {
    holdCloses();
    grow(panel, scale, kPopSeconds);
}

void UIAnim::GetHint(GameObject*, GameObject& button, GameObject*, bool active) {
    if (active) return;
    // The button can be destroyed during the shrink, so the callback tests a reference before
    // hiding it.
    platform::Ref<GameObject> held(&button);
    platform::Tweens::scale(button, 0, kHintSeconds)->setEase(platform::Ease::InBack).onComplete([held] {
        if (held) held->setActive(false);
    });
}

void UIAnim::Punch(const platform::Ref<GameObject>& button, float share, float seconds, float elasticity, float delay) {
    GameObject* target = button.get();
    if (!target) return;
    // The punch is relative to the scale at call time, not after the delay: scale 2 with a share
    // of 0.1 punches by 0.2.
    const platform::Vec3 punchBy = target->transform().localScale() * share;
    platform::Tweens::punchScale(*target, punchBy, seconds, 1, elasticity)->setDelay(delay);
}

} // namespace core
