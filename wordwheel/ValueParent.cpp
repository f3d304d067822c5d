/*
 * Lays out and animates one letter cell: its size and position, its star marker, a pop with a
 * particle burst, and a glow that pulses while the cell has no value. Enabling the cell finds the
 * letter image by child order and starts the glow, so ZoomPlay has nothing to scale before that.
 * Layout goes through rectObject_, which picks the object that is sized and moved.
 */
#include "wordwheel/ValueParent.hpp"

#include "platform/engine/Log.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"

namespace wordwheel {

using platform::Tweens;

void ValueParent::bind(platform::TypeBuilder<ValueParent>& t) {
    t.field("rect", &ValueParent::rect)
        .field("xingpanl", &ValueParent::xingpanl)
        .field("xingying", &ValueParent::xingying)
        .field("Vtype", &ValueParent::Vtype)
        .field("value", &ValueParent::value)
        .field("liziobj", &ValueParent::liziobj)
        .field("fade", &ValueParent::fade)
        .field("vsize", &ValueParent::vsize)
        .field("istheme", &ValueParent::istheme)
        .field("cang", &ValueParent::cang)
        .field("kuang", &ValueParent::kuang)
        .field("PosX", &ValueParent::PosX)
        .field("PosY", &ValueParent::PosY)
        .field("hasStar", &ValueParent::hasStar)
        .method("kuanforyd", &ValueParent::kuanforyd)
        .method("setSize", &ValueParent::setSize)
        .method("resetPosition", &ValueParent::resetPosition)
        .method("setxing", &ValueParent::setxing)
        .method("lizi", &ValueParent::lizi)
        .method("ZoomPlay", &ValueParent::ZoomPlay);
}

void ValueParent::kuanforyd(int) {}

void ValueParent::setValue(const std::string&, int) {}

// Falls back to the cell's own object when no separate rect is assigned, so sizing and positioning
// work either way.
platform::GameObject& ValueParent::rectObject_() {
    platform::GameObject* own = rect.get();
    return own ? *own : gameObject();
}

void ValueParent::setSize(float size) {
    // A template with no art size would divide by zero; keep the markers at their own scale.
    const float v = vsize > 0 ? size / vsize : 1.0f;
    // The star and the burst scale by the ratio to the art size: a size of 120 over a vsize of 100
    // gives 1.2.
    if (platform::GameObject* star = xingpanl.get()) star->transform().setLocalScale({v, v, 1});
    float side = size;
    // A theme cell changes its side length and leaves the frame's scale alone; otherwise the side
    // equals size and the frame is scaled to match.
    if (istheme) {
        side = size * kThemeSide;
    } else if (platform::Image* frame = kuang.get()) {
        const float f = size / kFrameSide;
        frame->gameObject().transform().setLocalScale({f, f, 1});
    }
    if (platform::ParticleEffect* burst = liziobj.get()) burst->gameObject().transform().setLocalScale({v, v, v});
    rectObject_().transform().setSize({side, side});
    // Called last, once the new size has been applied.
    kuanforyd(0);
}

void ValueParent::setPosition(platform::Vec2 vec) {
    rectObject_().transform().setAnchoredPosition(vec);
    // Remembered so that resetPosition can bring the cell back after something else has moved it.
    PosX = vec.x;
    PosY = vec.y;
}

void ValueParent::resetPosition() { rectObject_().transform().setAnchoredPosition({PosX, PosY}); }

void ValueParent::setxing() {
    if (platform::GameObject* star = xingpanl.get()) star->setActive(true);
    else platform::Log::warning("ValueParent on " + gameObject().name() + ": no star marker to show");
}

void ValueParent::lizi() {
    if (platform::ParticleEffect* burst = liziobj.get()) burst->play();
}

void ValueParent::ZoomPlay() {
    platform::GameObject* letter = imgTrans.get();
    if (!letter) {
        platform::Log::warning("ValueParent on " + gameObject().name() + ": no letter image to pop");
        return;
    }
    // The letter swells to 1.1, dips to 0.74 and settles at 0.92, taking 0.3, 0.15 and 0.15
    // seconds. The burst fires at the peak, between the first two steps.
    platform::SequenceRef pop = Tweens::sequence();
    pop->append(Tweens::scale(*letter, 1.1f, 0.3f));
    // The cell may be gone when the callback runs, so it holds a Ref and checks it instead of
    // capturing a bare pointer.
    pop->appendCallback([self = platform::Ref<ValueParent>(this)] {
        if (ValueParent* cell = self.get()) cell->lizi();
    });
    pop->append(Tweens::scale(*letter, 0.74f, 0.15f));
    pop->append(Tweens::scale(*letter, 0.92f, 0.15f));
}

void ValueParent::onEnable() {
    // The letter image is the second child, so reordering the template's children changes what
    // pops. With fewer than two children it stays null and ZoomPlay only logs a warning.
    imgTrans = gameObject().childCount() > 1 ? gameObject().child(1) : nullptr;
    glowRoutine_ = startRoutine(glow_());
}

void ValueParent::onDisable() {
    // One glow per enabling: the next enabling starts a fresh one.
    stopRoutine(glowRoutine_);
}

platform::Routine ValueParent::glow_() {
    // The value is checked once per two-second cycle, so a cell filled midway still finishes its
    // current fade out and back to the fade level.
    while (value.empty()) {
        platform::Image* glow = xingying.get();
        if (!glow) co_return;
        Tweens::fade(*glow, 0.0f, 1.0f);
        co_await platform::waitSeconds(1);
        // Fetched again because the image may have been destroyed during the wait.
        glow = xingying.get();
        if (!glow) co_return;
        Tweens::fade(*glow, fade, 1.0f);
        co_await platform::waitSeconds(1);
    }
}

} // namespace wordwheel
