/*
 * Animates the frog with two routines that draw on one image: an endless blink while it rests and
 * a timed jump along an arc. init sizes the frog before the first placement, because afterGain
 * rests it at the endPosition that setSize works out. A later move starts a jump, which stops the
 * blink at its first step and starts it again on landing.
 */
#include "wordwheel/Frogjump.hpp"

#include "platform/engine/Time.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

constexpr float kCellArt = 172, kArc = 300, kRest = 17, kScale = 1.2f;
constexpr float kBlinkFrame = 0.02f, kBlinkRest = 2.0f;
constexpr int kLastJumpStep = 8;

} // namespace

void Frogjump::bind(platform::TypeBuilder<Frogjump>& t) {
    t.field("Blink", &Frogjump::Blink).field("Jump", &Frogjump::Jump).field("Frog", &Frogjump::Frog);
}

int Frogjump::jumpFrame(int step) { return step <= 4 ? std::max(step, 0) : std::max(kLastJumpStep - step, 0); }

void Frogjump::init(float size) {
    single = this;
    blinking_ = startRoutine(blink_());
    setSize(size);
    gainreFerP(true);
}

// Sizes scale against a cell of 172 units: size 86 gives f = 0.5, so an arc of 150, a rest height
// of 8.5 and a scale of 0.6.
void Frogjump::setSize(float size) {
    const float f = size / kCellArt;
    hight = kArc * f;
    endPosition.y = kRest * f;
    transform().setLocalScale({kScale * f, kScale * f, 1});
}

void Frogjump::afterGain(bool first) {
    if (first || NotM) {
        transform().setAnchoredPosition(endPosition);
        return;
    }
    // A jump still under way is dropped, so that two routines never move the frog at once; the new
    // one starts from wherever the frog is.
    stopRoutine(jumping_);
    jumping_ = startRoutine(jump_());
}

void Frogjump::show_(const std::vector<platform::SpriteRef>& frames, int index) {
    if (platform::Image* frog = Frog.get(); frog && index >= 0 && std::size_t(index) < frames.size()) frog->setSprite(frames[std::size_t(index)]);
}

platform::Routine Frogjump::blink_() {
    static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 0};
    for (;;) {
        show_(Jump, 0);
        co_await platform::waitSeconds(kBlinkFrame);
        for (const int frame : kOrder) {
            show_(Blink, frame);
            co_await platform::waitSeconds(kBlinkFrame);
        }
        show_(Jump, 0);
        co_await platform::waitSeconds(kBlinkRest);
    }
}

platform::Routine Frogjump::jump_() {
    if (delay > 0) {
        co_await platform::waitSeconds(delay);
        delay = 0;
    }
    const platform::Vec2 from = transform().anchoredPosition();
    // This is the control point of a quadratic curve, not a point on it: between cells of equal
    // height the frog rises by half of hight, at a = 0.5.
    const platform::Vec2 top{(from.x + endPosition.x) / 2, std::max(from.y, endPosition.y) + hight};
    float elapsed = 0;
    int step = 0;
    for (float a = 0; a < 1;) {
        co_await platform::nextFrame();
        elapsed += platform::Time::deltaTime();
        a = std::min(elapsed / kJumpSeconds, 1.0f);
        const float b = 1 - a;
        transform().setAnchoredPosition(from * (b * b) + top * (2 * b * a) + endPosition * (a * a));
        // One update shows at most one jump frame, so after a long frame the steps catch up one by
        // one.
        if (elapsed < float(step) * kJumpFrameSeconds || step > kLastJumpStep) continue;
        if (step == 0) stopRoutine(blinking_);
        show_(Jump, jumpFrame(step));
        if (step == kLastJumpStep) blinking_ = startRoutine(blink_());
        ++step;
    }
    // Long frames may land the frog before its last frame: it rests and blinks all the same.
    if (step <= kLastJumpStep) {
        stopRoutine(blinking_);
        blinking_ = startRoutine(blink_());
    }
}

} // namespace wordwheel
