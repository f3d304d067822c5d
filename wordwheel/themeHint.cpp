/*
 * Sizes, spins and dresses a hint letter as it wakes, from the shared size and Value, which must
 * be set before the letter is created.
 */
#include "wordwheel/themeHint.hpp"

#include "core/MySprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace wordwheel {

void themeHint::bind(platform::TypeBuilder<themeHint>& t) { t.field("im", &themeHint::im); }

void themeHint::awake() {
    if (!im) im = getComponent<platform::Image>();
    // A cell side of 90 gives a scale of 90 / 120 = 0.75.
    platform::Tweens::scale(gameObject(), size / kLetterSide, kFlightSeconds);
    platform::Tweens::rotate(gameObject(), {0, 0, kSpinDegrees}, kFlightSeconds, platform::RotateMode::FastBeyond360);
    if (platform::Image* picture = im.get()) picture->setSprite(core::MySprite::GetScenSprite(Value));
}

} // namespace wordwheel
