/*
 * Lays a rectangle from one point towards another by position, length and angle, then starts the
 * glow's one-time flash, which selected keys use too.
 */
#include "wordwheel/sline.hpp"

#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"

#include <cmath>
#include <numbers>

namespace wordwheel {

void sline::bind(platform::TypeBuilder<sline>& t) {
    t.field("yin", &sline::yin).field("mRec", &sline::mRec);
}

platform::GameObject& sline::rect_() {
    // The fallback is stored, so later calls reuse it.
    if (!mRec) mRec = &gameObject();
    return *mRec;
}

void sline::setPosition(platform::Vec2 s, platform::Vec2 f) {
    platform::RectTransform& rect = rect_().transform();
    const platform::Vec2 d = f - s;
    rect.setAnchoredPosition(s);
    rect.setSize({d.length(), kThickness});
    // atan2 keeps the direction in all quadrants: from (0, 0) to (0, 300) the length is 300 and
    // the angle 90 degrees.
    rect.setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
    gameObject().setActive(true);
    if (platform::Image* glow = yin.get()) flash(*glow);
}

void sline::flash(platform::Image& glow) {
    // A reused segment or key may still be mid-flash from its last placement.
    platform::Tweens::kill(&glow);
    // A killed flash can stop at any alpha, so each one restarts from clear.
    glow.setColor({1, 1, 1, 0});
    platform::SequenceRef flash = platform::Tweens::sequence();
    flash->append(platform::Tweens::fade(glow, 1.0f, 0.4f));
    flash->appendInterval(0.4f);
    flash->append(platform::Tweens::fade(glow, 0.0f, 0.4f));
}

} // namespace wordwheel
