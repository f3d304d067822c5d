/*
 * Moves a panel into the guide and sets a pulsing hand on its button, then undoes the move when
 * the guide is dismissed. init must run first, as button relies on the parent it stored.
 */
#include "rewards/RewardYd.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/tween/Tweens.hpp"

namespace rewards {

namespace {
/// The hand's pulse: from 1.05 down to 0.95 and back, half a second each way.
constexpr float kHandLarge = 1.05f, kHandSmall = 0.95f, kHandHalf = 0.5f;
} // namespace

void RewardYd::bind(platform::TypeBuilder<RewardYd>& t) { t.field("shou", &RewardYd::shou); }

void RewardYd::init(platform::GameObject& panel, platform::GameObject& button, bool daily) {
    p = &panel;
    b = &button;
    // Read before setParent, which would otherwise leave the guide itself as the stored parent.
    parent = panel.parent();
    panel.setParent(&gameObject(), true);
    panel.setAsFirstSibling();
    platform::GameObject* hand = shou.get();
    if (!hand) return;
    hand->transform().setLocalScale({kHandLarge, kHandLarge, 1});
    platform::Tweens::scale(*hand, kHandSmall, kHandHalf)->setLoops(-1, platform::LoopType::Yoyo);
    hand->transform().setPosition(button.transform().position());
    if (daily) {
        // The shift is added after the hand sits on the button: anchored (10, 20) becomes (80,
        // 100).
        const platform::Vec2 at = hand->transform().anchoredPosition();
        hand->transform().setAnchoredPosition({at.x + kDailyShiftX, at.y + kDailyShiftY});
    }
}

void RewardYd::button() {
    // The panel must leave first, or it would be destroyed along with the guide as its child.
    if (platform::GameObject* panel = p.get()) panel->setParent(parent.get(), true);
    platform::destroy(&gameObject());
}

} // namespace rewards
