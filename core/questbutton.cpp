/*
 * Gives a button its press feedback: a press clicks and holds a larger scale, a release returns to
 * scale 1 and starts an endless pulse if the button can be used.
 */
#include "core/questbutton.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "platform/tween/Tweens.hpp"

namespace core {

using platform::Tweens;

void questbutton::bind(platform::TypeBuilder<questbutton>& t) {
    t.method("down", &questbutton::down).method("up", &questbutton::up);
}

void questbutton::start() { btn = getComponent<platform::Button>(); }

void questbutton::down() {
    if (ShareClass::hooks.playSound) ShareClass::hooks.playSound(0);
    else reportMissingService("letter-wheel sound player", "button click sound");
    // Killed before the scale is set, because the pulse's kill handler writes scale 1 and would
    // undo the pressed scale.
    Tweens::kill(&gameObject());
    transform().setLocalScale({kPressedScale, kPressedScale, 1});
}

void questbutton::up() {
    // A second release without a press would stack a second pulse on the first.
    Tweens::kill(&gameObject());
    transform().setLocalScale({1, 1, 1});
    const platform::Button* button = btn.get();
    // Without a Button on the object there is no pulse either.
    if (!button || !button->isInteractable()) return;
    platform::RectTransform* rect = &transform();
    Tweens::scale(gameObject(), kPulseScale, kPulseSeconds)
        ->setLoops(-1, platform::LoopType::Yoyo)
        .onKill([rect] { rect->setLocalScale({1, 1, 1}); });
}

} // namespace core
