/*
 * Draws a line from a fixed start point to the finger and keeps a tile pattern scrolling inside
 * it. setPoint places the start and shows the line; from then on update moves the finger anchor to
 * the touch and stretches the line to it. Lifting the finger hides the line and clears havep, so
 * the next setPoint has to start it again.
 */
#include "wordwheel/Xline.hpp"

#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Camera2D.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace wordwheel {

void Xline::bind(platform::TypeBuilder<Xline>& t) {
    t.field("rtran", &Xline::rtran)
        .field("cancao", &Xline::cancao)
        .field("position", &Xline::position)
        .field("havep", &Xline::havep)
        .field("mRec", &Xline::mRec);
}

platform::GameObject& Xline::rect_() {
    // setPoint can come before start has run, so the rectangle is filled in on first use.
    if (!mRec) mRec = &gameObject();
    return *mRec;
}

void Xline::start() {
    mRec = &gameObject();
    startPatternScroll_();
}

void Xline::startPatternScroll_() {
    if (rtran.size() != 4)
        platform::Log::warning("Xline on " + gameObject().name() + ": expected 4 pattern tiles, found " + std::to_string(rtran.size()));
    // Four tiles start at -700, 0, 700 and 1400, and each moves 700 to the right, where the next
    // one began.
    float x = -kPatternRepeat;
    for (const auto& tileRef : rtran) {
        platform::GameObject* tile = tileRef.get();
        if (tile) {
            platform::Tweens::kill(tile);
            tile->transform().setAnchoredPosition({x, 0});
            // Each pass restarts from the laid-out place, so the seam never drifts.
            platform::Tweens::anchorMoveX(*tile, x + kPatternRepeat, kScrollSeconds)
                ->setEase(platform::Ease::Linear)
                .setLoops(-1, platform::LoopType::Restart);
        }
        // The place advances even for an empty entry, so the remaining tiles keep their own
        // positions.
        x += kPatternRepeat;
    }
}

void Xline::setPoint(platform::Vec2 vec) {
    rect_().transform().setAnchoredPosition(vec);
    gameObject().setActive(true);
    havep = true;
}

void Xline::update() {
    // Only a single finger draws; a second one leaves the line as it is.
    if (platform::Input::touchCount() != 1) return;
    const platform::Touch touch = platform::Input::getTouch(0);
    if (touch.phase == platform::TouchPhase::Began || touch.phase == platform::TouchPhase::Moved) followTouch_(touch.position);
    if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
        gameObject().setActive(false);
        havep = false;
        return;
    }
    if (havep) stretchToFinger_();
}

void Xline::followTouch_(platform::Vec2 screen) {
    const platform::Camera2D* camera = platform::Camera2D::main();
    if (camera) {
        position = camera->screenToWorld(screen, kFingerDepth);
    } else {
        // The flag limits this warning to one, as touches arrive frame after frame.
        if (!warnedNoCamera_) platform::Log::warning("Xline on " + gameObject().name() + ": no main camera; the finger point is taken as a world point");
        warnedNoCamera_ = true;
        position = {screen.x, screen.y, kFingerDepth};
    }
    if (platform::GameObject* finger = cancao.get()) finger->transform().setPosition(position);
}

void Xline::stretchToFinger_() {
    const platform::GameObject* finger = cancao.get();
    if (!finger) return;
    platform::RectTransform& rect = rect_().transform();
    // Both anchored positions must be measured in the same parent space for this difference to be
    // meaningful.
    const platform::Vec2 d = finger->transform().anchoredPosition() - rect.anchoredPosition();
    rect.setSize({d.length(), kThickness});
    // For d = (30, 40) the line is 50 long and turned by about 53 degrees; atan2 also handles a
    // finger left of or below the start.
    rect.setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
}

} // namespace wordwheel
