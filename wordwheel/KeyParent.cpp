/*
 * Turns touches on wheel keys into one shared, ordered selection and animates the keys between
 * slots. A press or slide passes the ad and finger checks, then panduan extends the chain,
 * backtracks or clears it, and the virtual look methods react. New positions come through
 * rectposition or DoinitActor, which can start a coroutine flight; shuffleflag bars the key from
 * selection until landAt_ clears it. The chain, press flag, swipe finger and buykey are shared by
 * all keys, while flights and their tweens belong to one key.
 */
#include "wordwheel/KeyParent.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/tishi.hpp"
#include "wordwheel/xsTextP.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using platform::Tweens;
using platform::Vec2;
using platform::Vec3;

constexpr float kFlightSeconds = 0.3f;

Vec2 quadraticBezier(Vec2 p0, Vec2 c, Vec2 p1, float u) {
    const float v = 1 - u;
    return p0 * (v * v) + c * (2 * v * u) + p1 * (u * u);
}

} // namespace

void KeyParent::bind(platform::TypeBuilder<KeyParent>& t) {
    t.field("tz", &KeyParent::tz)
        .field("hasvalue", &KeyParent::hasvalue)
        .field("Rect", &KeyParent::Rect)
        .field("lastV", &KeyParent::lastV)
        .field("NumInGameT", &KeyParent::NumInGameT)
        .field("yinimage", &KeyParent::yinimage)
        .field("shuffleflag", &KeyParent::shuffleflag)
        .field("huacflag", &KeyParent::huacflag)
        .method("panduan", &KeyParent::panduan)
        .method("tiaoz", &KeyParent::tiaoz)
        .method("yingactive", &KeyParent::yingactive)
        .method("keySetForbuy", &KeyParent::keySetForbuy)
        .method("gaibianzt", &KeyParent::gaibianzt)
        .method("clear", &KeyParent::clear);
}

void KeyParent::tvalue(const std::string& letter) { tvalue_ = letter; }

std::string KeyParent::tvalue() const { return tvalue_; }

void KeyParent::keySetForbuy(bool) {}

void KeyParent::gaibianzt(int) {}

void KeyParent::clear() {}

// The chain is shared, so any key that starts empties it for the whole board.
void KeyParent::start() { keys.clear(); }

void KeyParent::dropSelection() {
    // Each key's normal look may consult the chain, so walk a copy and empty the chain after.
    const std::vector<platform::Ref<KeyParent>> chain = keys;
    for (const platform::Ref<KeyParent>& key : chain)
        if (KeyParent* k = key.get()) k->gaibianzt(0);
    keys.clear();
}

void KeyParent::rebuildPreview() {
    if (xsTextP* preview = seam::GameScene_xText()) preview->gengxingtext();
}

bool KeyParent::otherFinger_(const platform::PointerEventData& data) {
    // One hand swipes: while a selection is under way, a second finger's touches are not part of it.
    return !keys.empty() && state().swipeFinger >= 0 && data.pointerId != state().swipeFinger;
}

void KeyParent::onPointerDown(platform::PointerEventData& data) {
    if (seam::AD_isADcovering() || otherFinger_(data)) return;
    press = true;
    if (keys.empty()) state().swipeFinger = data.pointerId;
    panduan();
}

void KeyParent::onPointerEnter(platform::PointerEventData& data) {
    if (seam::AD_isADcovering() || !press || otherFinger_(data)) return;
    // If the chain was emptied while the press flag is still set, the next finger to slide onto a
    // key takes over the swipe.
    if (keys.empty()) state().swipeFinger = data.pointerId;
    panduan();
}

void KeyParent::panduan() {
    // A flying key clears the whole selection, tutorial key or not; huacflag lifts only the two
    // panel checks.
    if (shuffleflag || (!huacflag && (core::ShareClass::zhepanlShown() || core::ShareClass::Epanlf))) {
        clear();
        return;
    }
    if (GUIBezierPath* trail = GUIBezierPath::single.get()) trail->SetParticleSystem(true);
    if (buykey && NuminG() == 0) return;
    seam::playsound(1);
    // Dead references go first, so the second-to-last test and the raw pointer to the last key
    // below deal with live keys.
    std::erase_if(keys, [](const platform::Ref<KeyParent>& key) { return !key; });
    // With A, B, C selected, sliding back onto B finds it at index 1 of 3, so C is dropped and A,
    // B remain. C leaves the chain before its look changes, because a themed look may rebuild the
    // preview from the chain.
    if (keys.size() >= 2 && keys[keys.size() - 2].get() == this) {
        KeyParent* last = keys.back().get();
        keys.pop_back();
        last->transform().setLocalScale({1, 1, 1});
        last->gaibianzt(0);
        return;
    }
    // A key selected earlier than the previous one changes nothing: from C back onto A, the chain
    // stays A, B, C.
    if (std::any_of(keys.begin(), keys.end(), [this](const platform::Ref<KeyParent>& key) { return key.get() == this; }))
        return;
    if (keys.empty())
        if (tishi* toast = tishi::single.get()) toast->oncomplete();
    keys.emplace_back(this);
    gaibianzt(1);
}

platform::GameObject* KeyParent::badge_() const {
    const platform::Text* count = NumInGameT.get();
    return count ? count->gameObject().parent() : nullptr;
}

void KeyParent::NuminG(int v) {
    _numinG = v;
    if (!buykey) return;
    if (v != 0) {
        if (platform::Text* count = NumInGameT.get()) count->setText(std::to_string(v));
        return;
    }
    if (platform::GameObject* badge = badge_()) badge->transform().setLocalScale({0, 0, 0});
    keySetForbuy(true);
}

void KeyParent::keyNumSet(bool flag, bool btnf) {
    platform::GameObject* badge = badge_();
    if (!btnf) {
        const float s = flag ? 1.0f : 0.0f;
        if (badge) badge->transform().setLocalScale({s, s, s});
    } else if (NuminG() != 0 && badge) {
        platform::SequenceRef pop = Tweens::sequence();
        pop->append(Tweens::scale(*badge, 1.3f, 0.3f));
        pop->append(Tweens::scale(*badge, 1.0f, 0.1f));
    }
    // Setting the same count again refreshes the badge when buykey is set. A count of 0 then
    // shrinks the badge just scaled to 1 and applies the used-up look.
    if (flag) NuminG(NuminG());
}

platform::GameObject& KeyParent::rectObject_() {
    platform::GameObject* own = Rect.get();
    return own ? *own : gameObject();
}

void KeyParent::rectposition(Vec2 T) {
    platform::RectTransform& place = rectObject_().transform();
    if (!hasvalue) {
        hasvalue = true;
        place.setAnchoredPosition(T);
        lastV = T;
        gameObject().setActive(true);
        return;
    }
    // An interrupted shuffle is finished at once: the key jumps to its last target, so the new
    // curve starts from a slot and not from mid-air.
    stopFlight_(shuffle_);
    place.setAnchoredPosition(lastV);
    shuffle_ = startRoutine(shuffleFlight_(T));
    lastV = T;
}

void KeyParent::DoinitActor(Vec2 value) {
    stopFlight_(intro_);
    rectObject_().transform().setAnchoredPosition(lastV);
    lastV = value;
    intro_ = startRoutine(introFlight_(value));
}

void KeyParent::landAt_(Vec2 target) {
    // The final leg writes the local position, so the slot is set once more as an anchored
    // position, the form lastV keeps.
    rectObject_().transform().setAnchoredPosition(target);
    tiaoz();
    shuffleflag = false;
}

void KeyParent::stopFlight_(platform::RoutineHandle& flight) {
    // A replaced flight leaves no spin or scale behind to fight the new one.
    stopRoutine(flight);
    for (const platform::TweenRef& tween : flightTweens_)
        if (tween) tween->kill();
    flightTweens_.clear();
}

void KeyParent::spin_(float degrees, Vec3 scale, float scaleSeconds) {
    platform::GameObject& key = gameObject();
    flightTweens_.push_back(Tweens::rotate(key, {0, 0, degrees}, kFlightSeconds, platform::RotateMode::FastBeyond360));
    flightTweens_.push_back(Tweens::scale(key, scale, scaleSeconds));
}

bool KeyParent::legStep_(float& t, Vec2 from, Vec2 control, Vec2 to, bool anchored) {
    platform::RectTransform& place = rectObject_().transform();
    // Capping the time makes the last step hit the end point exactly: 0.29 plus a 0.02 frame gives
    // 0.3, so u is 1.
    t = std::min(t + platform::Time::deltaTime(), kFlightSeconds);
    const Vec2 p = quadraticBezier(from, control, to, std::clamp(t / kFlightSeconds, 0.0f, 1.0f));
    if (anchored) place.setAnchoredPosition(p);
    else place.setLocalPosition({p.x, p.y, place.localPosition().z});
    return t >= kFlightSeconds;
}

platform::Routine KeyParent::introFlight_(Vec2 target) {
    co_await platform::waitSeconds(0.65);
    shuffleflag = true;
    flightTweens_.clear();
    // Four tweens at once, as the wheel's intro always had them: the later spin and scale win.
    spin_(360, {0.6f, 0.6f, 1}, 0.05f);
    spin_(-360, {1, 1, 1}, kFlightSeconds);
    // The control point lies halfway to the slot, pushed sideways by the full distance. For target
    // (100, 0) it is (50, 100), and the key passes (50, 50) at half time.
    const Vec2 control{target.x * 0.5f - target.y, target.y * 0.5f + target.x};
    float t = 0;
    while (!legStep_(t, {0, 0}, control, target, false)) co_await platform::nextFrame();
    // The landing comes on the frame after the last step of the curve.
    co_await platform::nextFrame();
    landAt_(target);
}

platform::Routine KeyParent::shuffleFlight_(Vec2 target) {
    shuffleflag = true;
    flightTweens_.clear();
    spin_(-360, {0.75f, 0.75f, 1}, kFlightSeconds);
    const Vec2 from = rectObject_().transform().anchoredPosition();
    // This bends to the opposite side from the intro's formula: (100, 0) gives (50, -100). The
    // outward leg uses the same formula on the target.
    const Vec2 inward{from.y + from.x * 0.5f, from.y * 0.5f - from.x};
    float t = 0;
    while (!legStep_(t, from, inward, {0, 0}, true)) co_await platform::nextFrame();
    rectObject_().transform().setAnchoredPosition({0, 0});
    co_await platform::waitSeconds(0.1);
    // The list is not cleared between legs, so stopping the flight kills the tweens of both.
    spin_(360, {1, 1, 1}, kFlightSeconds);
    const Vec2 outward{target.y + target.x * 0.5f, target.y * 0.5f - target.x};
    t = 0;
    while (!legStep_(t, {0, 0}, outward, target, false)) co_await platform::nextFrame();
    landAt_(target);
}

void KeyParent::tiaoz() {
    if (!tz) return;
    const float r = float(platform::Random::range(-10, 10));
    Tweens::rotate(gameObject(), {0, 0, r}, 0.2f)->setEase(platform::Ease::Linear);
    if (platform::GameObject* badge = badge_()) Tweens::rotate(*badge, {0, 0, -r}, 0.2f)->setEase(platform::Ease::Linear);
}

void KeyParent::yingactive(bool flag) {
    platform::Image* ring = yinimage.get();
    if (!ring) return;
    // The blink loops without end, so the old one is killed before another could fade the same
    // ring.
    if (ringBlink_) ringBlink_->kill();
    ringBlink_.reset();
    ring->gameObject().setActive(flag);
    if (!flag) return;
    ring->setColor({1, 1, 1, 0.5f});
    ringBlink_ = Tweens::fade(*ring, 1.0f, 1.0f);
    ringBlink_->setLoops(-1, platform::LoopType::Yoyo);
}

} // namespace wordwheel
