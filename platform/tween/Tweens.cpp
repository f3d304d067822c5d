/*
 * Makes tweens, keeps them in one shared registry and drives them frame by frame. The factories
 * wrap accessors in closures, build the fitting tween and pass it to schedule(), which lists it.
 * update() advances the listed tweens in order, then removes those that are done or have moved
 * into a sequence. The kill and query functions search the same list and can look inside sequences
 * as well. Callbacks may call back into this code while tweens are being advanced or killed, so
 * neither loop removes entries as it goes.
 */
#include "platform/tween/Tweens.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/PunchTween.hpp"
#include "platform/tween/RotateTween.hpp"
#include "platform/tween/ShakeTween.hpp"

#include <cmath>
#include <vector>

namespace platform {
namespace {

struct TweenRegistry {
    std::vector<TweenRef> tweens; // in the order made, which is the order they advance in
    float timeScale = 1;          // of every tween, apart from the game's own time scale
};

std::vector<TweenRef>& scheduled() { return staticState<TweenRegistry>().tweens; }

// Transform properties are reached through the transform's own accessors, read afresh each time,
// so that nothing is captured from the transform before a tween starts.
template <class V>
using Read = V (RectTransform::*)() const;
template <class V>
using Write = void (RectTransform::*)(V);

template <class V>
std::function<V()> reader(GameObject& object, Read<V> read) {
    // The pointer owns nothing. The object is also made the tween's target, so that seekTo() drops
    // the tween once the object is gone, before render() could call the closure.
    const RectTransform* t = &object.transform();
    return [t, read] { return (t->*read)(); };
}

template <class V>
std::function<void(V)> writer(GameObject& object, Write<V> write) {
    RectTransform* t = &object.transform();
    return [t, write](V value) { (t->*write)(value); };
}

template <class V>
TweenRef propertyTo(GameObject& object, Read<V> read, Write<V> write, V end, float duration) {
    return Tweens::to<V>(&object, reader(object, read), writer(object, write), end, duration);
}

// One axis of a vector property; the other axes are read back at every write, so that two
// tweens on different axes of one property do not fight.
template <class V>
TweenRef axisTo(GameObject& object, Read<V> read, Write<V> write, float V::*axis, float end, float duration) {
    RectTransform* t = &object.transform();
    auto get = [t, read, axis] { return (t->*read)().*axis; };
    auto set = [t, read, write, axis](float value) {
        // With moveX and moveY running together, the x tween writes back the y that the other one
        // has just set.
        V v = (t->*read)();
        v.*axis = value;
        (t->*write)(v);
    };
    return Tweens::to<float>(&object, get, set, end, duration);
}

} // namespace

// An unusable tween is dropped and left unlisted but still returned, so that the caller can go on
// chaining setters without a null check.
TweenRef Tweens::schedule(TweenRef tween, bool usable) {
    if (!usable) {
        Log::warning("Tweens: a tween needs both a getter and a setter; this one will not run");
        tween->drop();
        return tween;
    }
    // update() skips a tween in the frame it was made: one made in frame 10 first moves in frame
    // 11, which leaves the rest of frame 10 to set it up.
    tween->createdFrame_ = Time::frameCount();
    scheduled().push_back(tween);
    return tween;
}

TweenRef Tweens::move(GameObject& object, Vec3 world, float seconds) {
    return propertyTo(object, &RectTransform::position, &RectTransform::setPosition, world, seconds);
}
TweenRef Tweens::moveX(GameObject& object, float x, float seconds) {
    return axisTo(object, &RectTransform::position, &RectTransform::setPosition, &Vec3::x, x, seconds);
}
TweenRef Tweens::moveY(GameObject& object, float y, float seconds) {
    return axisTo(object, &RectTransform::position, &RectTransform::setPosition, &Vec3::y, y, seconds);
}
TweenRef Tweens::localMove(GameObject& object, Vec3 local, float seconds) {
    return propertyTo(object, &RectTransform::localPosition, &RectTransform::setLocalPosition, local, seconds);
}
TweenRef Tweens::localMoveX(GameObject& object, float x, float seconds) {
    return axisTo(object, &RectTransform::localPosition, &RectTransform::setLocalPosition, &Vec3::x, x, seconds);
}
TweenRef Tweens::localMoveY(GameObject& object, float y, float seconds) {
    return axisTo(object, &RectTransform::localPosition, &RectTransform::setLocalPosition, &Vec3::y, y, seconds);
}
TweenRef Tweens::anchorMove(GameObject& object, Vec2 anchored, float seconds) {
    return propertyTo(object, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, anchored, seconds);
}
TweenRef Tweens::anchorMoveX(GameObject& object, float x, float seconds) {
    return axisTo(object, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, &Vec2::x, x, seconds);
}
TweenRef Tweens::anchorMoveY(GameObject& object, float y, float seconds) {
    return axisTo(object, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, &Vec2::y, y, seconds);
}
TweenRef Tweens::scale(GameObject& object, float uniform, float seconds) {
    return scale(object, Vec3{uniform, uniform, uniform}, seconds);
}
TweenRef Tweens::scale(GameObject& object, Vec3 scale, float seconds) {
    return propertyTo(object, &RectTransform::localScale, &RectTransform::setLocalScale, scale, seconds);
}
TweenRef Tweens::scaleX(GameObject& object, float x, float seconds) {
    return axisTo(object, &RectTransform::localScale, &RectTransform::setLocalScale, &Vec3::x, x, seconds);
}
TweenRef Tweens::scaleY(GameObject& object, float y, float seconds) {
    return axisTo(object, &RectTransform::localScale, &RectTransform::setLocalScale, &Vec3::y, y, seconds);
}

// The angles are local ones. In Fast mode a turn from 350 to 10 goes 20 degrees forwards; in
// FastBeyond360 it goes 340 degrees back.
TweenRef Tweens::rotate(GameObject& object, Vec3 euler, float seconds, RotateMode mode) {
    auto get = reader(object, &RectTransform::localEulerAngles);
    auto set = writer(object, &RectTransform::setLocalEulerAngles);
    return schedule(std::make_shared<detail::RotateTween>(TweenKey{}, &object, get, set, euler, seconds, mode));
}

TweenRef Tweens::punchScale(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    auto get = reader(object, &RectTransform::localScale);
    auto set = writer(object, &RectTransform::setLocalScale);
    return schedule(
        std::make_shared<detail::PunchTween>(TweenKey{}, &object, get, set, punch, seconds, vibrato, elasticity));
}

TweenRef Tweens::shake(GameObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
                       Vec3 strength, int vibrato, float randomness) {
    return schedule(std::make_shared<detail::ShakeTween>(TweenKey{}, &object, std::move(get), std::move(set), strength,
                                                         seconds, vibrato, randomness));
}

TweenRef Tweens::shakeRotation(GameObject& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    return shake(object, reader(object, &RectTransform::localEulerAngles),
                 writer(object, &RectTransform::setLocalEulerAngles), seconds, strength, vibrato, randomness);
}

TweenRef Tweens::shakeScale(GameObject& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    return shake(object, reader(object, &RectTransform::localScale), writer(object, &RectTransform::setLocalScale),
                 seconds, strength, vibrato, randomness);
}

TweenRef Tweens::shakePosition(GameObject& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    return shake(object, reader(object, &RectTransform::localPosition),
                 writer(object, &RectTransform::setLocalPosition), seconds, strength, vibrato, randomness);
}

// The sequence is listed while still empty. Fill it in the frame that makes it, or pause it: an
// empty one has no length and completes on its first advance, after which nothing can be placed in
// it.
SequenceRef Tweens::sequence() {
    auto sequence = std::make_shared<Sequence>(TweenKey{});
    schedule(sequence);
    return sequence;
}

// A tween of zero length spans just its delay, so onComplete fires when the delay has passed; with
// a delay of 0 that is in a later frame's update, not at once. Having no target, the call does not
// end with any object, so whatever the callback refers to must live until then.
TweenRef Tweens::delayedCall(float delay, std::function<void()> callback, bool unscaled) {
    auto call = std::make_shared<Tween>(TweenKey{}, nullptr, 0.0f);
    call->setDelay(delay).setUnscaled(unscaled).onComplete(std::move(callback));
    return schedule(call);
}

// The raw pointers hold only as long as keep owns the tweens. A running sequence of two active
// tweens gives three entries with nestedToo and one without. Paused tweens are included.
std::vector<Tween*> Tweens::live(const std::vector<TweenRef>& keep, bool nestedToo) {
    std::vector<Tween*> found;
    for (const TweenRef& t : keep) {
        // A placed tween may still be listed until the next update; its sequence reports it.
        if (t->nested_ || !t->isActive()) continue;
        found.push_back(t.get());
        const auto* sequence = nestedToo ? dynamic_cast<const Sequence*>(t.get()) : nullptr;
        if (!sequence) continue;
        sequence->forEachChild([&found](Tween& child) {
            if (child.isActive()) found.push_back(&child);
        });
    }
    return found;
}

int Tweens::killWhere(const std::function<bool(const Tween&)>& match, bool complete, bool nestedToo) {
    // A copy keeps every tween alive while kill callbacks schedule or kill others.
    const std::vector<TweenRef> keep = scheduled();
    int count = 0;
    for (Tween* t : live(keep, nestedToo)) {
        // The callback of an earlier kill may have ended this tween since the list was taken.
        if (!t->isActive() || !match(*t)) continue;
        t->kill(complete);
        ++count;
    }
    return count;
}

int Tweens::kill(const Object* target, bool complete) {
    // Sequences and delayed calls have a null target, so a null here would match them all.
    if (!target) return 0;
    return killWhere([target](const Tween& t) { return t.target() == target; }, complete, true);
}

int Tweens::complete(const Object* target) { return kill(target, true); }

int Tweens::killAll(bool complete) {
    // Sequences are ended as a whole: with complete, a sequence moves its placed tweens to their
    // ends itself, so they are not completed one by one as well.
    return killWhere([](const Tween&) { return true; }, complete, false);
}

int Tweens::killById(std::string_view id) {
    // Tweens never given a name have an empty id and would all match.
    if (id.empty()) return 0;
    return killWhere([id](const Tween& t) { return t.id() == id; }, false, true);
}

bool Tweens::isTweening(const Object* target) {
    if (!target) return false;
    // A placed tween that has reached its end still counts while its sequence runs, because
    // finish() leaves it alive for another play.
    for (const Tween* t : live(scheduled(), true))
        if (t->target() == target) return true;
    return false;
}

int Tweens::activeCount() {
    int count = 0;
    for (const TweenRef& t : scheduled()) count += !t->nested_ && t->isActive();
    return count;
}

void Tweens::update() {
    std::vector<TweenRef>& tweens = scheduled();
    const long frame = Time::frameCount();
    const float scale = timeScale();
    const float delta = Time::deltaTime() * scale;
    // Unscaled tweens ignore the game's time scale but not the registry's own: at 0.5, an unscaled
    // frame of 0.02 s moves them 0.01 s.
    const float unscaledDelta = Time::unscaledDeltaTime() * scale;
    // By index: callbacks may schedule tweens, which land at the end and wait for the next
    // frame. Nothing is removed before the loop ends, so each tween outlives its advance.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        Tween& t = *tweens[i];
        if (t.nested_ || t.killed_ || !t.playing_ || t.createdFrame_ == frame) continue;
        t.advance(delta, unscaledDelta);
    }
    // A placed tween lives on through the handle its sequence holds. A paused one stays listed
    // unless it is killed or its target goes.
    std::erase_if(tweens, [](const TweenRef& t) { return t->nested_ || !t->isActive(); });
}

float Tweens::timeScale() { return staticState<TweenRegistry>().timeScale; }

// Negative, infinite and NaN scales become 0, which stops the clock of every scheduled tween.
void Tweens::setTimeScale(float scale) { staticState<TweenRegistry>().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0; }

} // namespace platform
