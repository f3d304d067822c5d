/*
 * Plays the pause panel's entry each time the panel is enabled, by starting independent delayed
 * tweens on its buttons and switches. Nothing waits for them, and missing objects are skipped.
 */
#include "picturegame/PausePanel.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <iterator>

namespace picturegame {
namespace {

constexpr float kPunchSeconds = 0.15f;
constexpr platform::Vec3 kPunch{0.02f, 0.02f, 0.02f};
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.7f;
constexpr float kShakeSeconds = 0.2f;
constexpr platform::Vec3 kShakeStrength{10, 10, 10};
constexpr int kShakeVibrato = 1;
constexpr float kShakeRandomness = 45;

} // namespace

void PausePanel::bind(platform::TypeBuilder<PausePanel>& t) {
    t.field("btns", &PausePanel::btns).field("soundbtn", &PausePanel::soundbtn).field("musicbtn", &PausePanel::musicbtn);
}

void PausePanel::onEnable() {
    // The shorter of the two lists sets the count, so a button beyond the third stays still and a
    // shorter list is not overrun.
    const std::size_t buttons = std::min(btns.size(), std::size(kButtonDelays));
    for (std::size_t i = 0; i < buttons; ++i)
        if (btns[i])
            platform::Tweens::punchScale(*btns[i], kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity)
                ->setDelay(kButtonDelays[i]);
    // Both switches share one delay and finish at 0.17 + 0.2 = 0.37 s, together with the third
    // button at 0.22 + 0.15.
    for (platform::GameObject* toggle : {soundbtn.get(), musicbtn.get()})
        if (toggle)
            platform::Tweens::shakeRotation(*toggle, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness)
                ->setDelay(kSwitchDelay);
}

} // namespace picturegame
