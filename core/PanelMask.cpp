/*
 * Keeps one panel at a time as the mask's target and closes it in two stages: ClosePanel checks
 * canClose and starts the scale tween, and finishClose runs when that tween completes. Static
 * callers reach the live mask through the registered instance. The interact flag gates closing:
 * enabling the mask and starting a close both clear it, so a further close needs it set again, by
 * closeThrough or from outside the class.
 */
#include "core/PanelMask.hpp"

#include "core/GameCommon.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace core {

void PanelMask::bind(platform::TypeBuilder<PanelMask>& t) {
    t.field("targetPanel", &PanelMask::targetPanel)
        .field("isopening", &PanelMask::isopening)
        .field("interact", &PanelMask::interact)
        .method("ClosePanel", &PanelMask::ClosePanel);
}

void PanelMask::awake() {
    if (!instance()) statics()._instance = this;
}

void PanelMask::onDestroy() {
    // Only the registered mask clears the slot, so a second mask going away leaves the first one
    // registered.
    if (instance() == this) statics()._instance = nullptr;
}

void PanelMask::onEnable() {
    interact = false;
    if (platform::Image* image = getComponent<platform::Image>()) {
        image->setColor({0, 0, 0, 0});
        platform::Tweens::color(*image, kShownColor, kFadeSeconds);
    }
}

void PanelMask::SetTarget(platform::GameObject* panel) {
    targetPanel = panel;
    if (panel) panel->setAsLastSibling();
}

bool PanelMask::canClose() const {
    const platform::GameObject* target = targetPanel.get();
    return interact && target && !isopening && !target->getComponent(kCalendarType);
}

void PanelMask::ClosePanel(bool isdestroy) {
    if (!canClose()) return;
    // The close keeps its own reference because SetTarget can change targetPanel before the shrink
    // ends.
    platform::Ref<platform::GameObject> closing = targetPanel;
    // A second close during the shrink would run the end twice; the next pop-in allows closes again.
    interact = false;
    // The shrink lives as long as the mask, so the end runs even when the panel goes first.
    auto scaleOf = [closing] { return closing ? closing->transform().localScale() : platform::Vec3{}; };
    auto setScale = [closing](platform::Vec3 s) {
        if (closing) closing->transform().setLocalScale(s);
    };
    platform::Tweens::to<platform::Vec3>(this, scaleOf, setScale, platform::Vec3{0, 0, 0}, kCloseSeconds)
        ->onComplete([this, closing, isdestroy] { finishClose(closing, isdestroy); });
}

void PanelMask::closeCurrent() {
    if (PanelMask* mask = instance()) mask->ClosePanel(false);
}

void PanelMask::closeThrough(platform::GameObject& panel, bool isdestroy, bool allowNow) {
    PanelMask* mask = instance();
    if (!mask) {
        platform::Log::warning("PanelMask: no popup mask in this scene; \"" + panel.name() + "\" goes without its shrink");
        if (isdestroy) platform::destroy(&panel);
        else panel.setActive(false);
        return;
    }
    mask->SetTarget(&panel);
    // This lifts only the interact hold; canClose still refuses while isopening is set or for the
    // calendar panel.
    if (allowNow) mask->interact = true;
    mask->ClosePanel(isdestroy);
}

// Also runs with closed empty, when the panel was destroyed during the shrink: pause is still
// cleared, and the mask still hides unless a new target took over.
void PanelMask::finishClose(platform::Ref<platform::GameObject> closed, bool isdestroy) {
    if (GameCommon* common = GameCommon::single().get()) common->pause = false;
    if (platform::GameObject* panel = closed.get()) {
        if (isdestroy) platform::destroy(panel);
        else panel->setActive(false);
    }
    // A panel popped in during the shrink keeps the mask and its place as the target.
    if (targetPanel.get() != closed.get() && targetPanel) return;
    targetPanel = nullptr;
    gameObject().setActive(false);
}

} // namespace core
