#pragma once
// The one place where tweens are made, found, killed and advanced each frame.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/ValueTween.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// The value types a tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

/// An object with a colour (images, texts) whose life bounds its tweens.
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, const T& c, Color v) {
    { c.color() } -> std::convertible_to<Color>;
    t.setColor(v);
};

/// An object with a fill amount (filled images, progress bars).
template <class T>
concept FillTarget = std::derived_from<T, Object> && requires(T& t, const T& c, float v) {
    { c.fillAmount() } -> std::convertible_to<float>;
    t.setFillAmount(v);
};

/// An object with a volume (audio sources).
template <class T>
concept VolumeTarget = std::derived_from<T, Object> && requires(T& t, const T& c, float v) {
    { c.volume() } -> std::convertible_to<float>;
    t.setVolume(v);
};

/// Makes and runs every tween. A tween bound to an object dies silently, without callbacks, when
/// that object is destroyed; a tween reads nothing from its target until it starts playing.
class Tweens {
public:
    /// Tweens a value read by get and written by set to end; target (or null) bounds its life.
    template <TweenValue T>
    static TweenRef to(const Object* target, std::type_identity_t<std::function<T()>> get,
                       std::type_identity_t<std::function<void(T)>> set, T end, float duration);

    /// Moves the object to a world position.
    static TweenRef move(GameObject& object, Vec3 world, float duration);
    /// Moves the object's world x.
    static TweenRef moveX(GameObject& object, float x, float duration);
    /// Moves the object's world y.
    static TweenRef moveY(GameObject& object, float y, float duration);
    /// Moves the object to a position in its parent's space.
    static TweenRef localMove(GameObject& object, Vec3 local, float duration);
    /// Moves the object's local x.
    static TweenRef localMoveX(GameObject& object, float x, float duration);
    /// Moves the object's local y.
    static TweenRef localMoveY(GameObject& object, float y, float duration);
    /// Moves the object's anchored position.
    static TweenRef anchorMove(GameObject& object, Vec2 anchored, float duration);
    /// Moves the object's anchored x.
    static TweenRef anchorMoveX(GameObject& object, float x, float duration);
    /// Moves the object's anchored y.
    static TweenRef anchorMoveY(GameObject& object, float y, float duration);
    /// Scales the object uniformly (x, y and z) to a value.
    static TweenRef scale(GameObject& object, float uniform, float duration);
    /// Scales the object to a local scale.
    static TweenRef scale(GameObject& object, Vec3 scale, float duration);
    /// Scales the object's x.
    static TweenRef scaleX(GameObject& object, float x, float duration);
    /// Scales the object's y.
    static TweenRef scaleY(GameObject& object, float y, float duration);
    /// Turns the object's local euler angles (degrees) to an end.
    static TweenRef rotate(GameObject& object, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    /// Knocks the scale by punch and lets it swing back exactly to where it was.
    static TweenRef punchScale(GameObject& object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Shakes the local rotation at random within strength and ends exactly where it was.
    static TweenRef shakeRotation(GameObject& object, float duration, Vec3 strength, int vibrato = 10,
                                  float randomness = 90);
    /// Shakes the local scale at random within strength and ends exactly where it was.
    static TweenRef shakeScale(GameObject& object, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90);
    /// Shakes the local position at random within strength and ends exactly where it was.
    static TweenRef shakePosition(GameObject& object, float duration, Vec3 strength, int vibrato = 10,
                                  float randomness = 90);

    /// Tweens an object's colour.
    template <ColorTarget T>
    static TweenRef color(T& target, Color end, float duration);
    /// Tweens the alpha of an object's colour, leaving the other channels as they are.
    template <ColorTarget T>
    static TweenRef fade(T& target, float alpha, float duration);
    /// Tweens an object's fill amount.
    template <FillTarget T>
    static TweenRef fillAmount(T& target, float end, float duration);
    /// Tweens an object's volume.
    template <VolumeTarget T>
    static TweenRef volume(T& target, float end, float duration);

    /// A new, empty sequence.
    static SequenceRef sequence();
    /// Calls back once after a delay (scaled seconds unless unscaled).
    static TweenRef delayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    /// Kills every tween bound to the target, inside sequences too; returns how many.
    static int kill(const Object* target, bool complete = false);
    /// Completes every tween bound to the target; returns how many.
    static int complete(const Object* target);
    /// Kills every tween; returns how many were scheduled on their own.
    static int killAll(bool complete = false);
    /// Kills every tween with this id, inside sequences too; returns how many.
    static int killById(std::string_view id);
    /// Whether a live tween is bound to the target.
    static bool isTweening(const Object* target);
    /// Number of live tweens scheduled on their own (a sequence counts once).
    static int activeCount();

    /// Advances every playing tween by the frame's delta and drops the dead (once per frame).
    static void update();
    /// How fast every tween runs, scaled and unscaled alike (1 normal; a guide speeds them up).
    static float timeScale();
    /// Sets how fast every tween runs; negative or non-finite values count as 0.
    static void setTimeScale(float scale);

private:
    static TweenRef schedule(TweenRef tween, bool usable = true);
    static TweenRef shake(GameObject& object, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                          Vec3 strength, int vibrato, float randomness);
    static std::vector<Tween*> live(const std::vector<TweenRef>& keep, bool nestedToo);
    static int killWhere(const std::function<bool(const Tween&)>& match, bool complete, bool nestedToo);
};

template <TweenValue T>
TweenRef Tweens::to(const Object* target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    const bool usable = get && set;
    return schedule(std::make_shared<detail::ValueTween<T>>(TweenKey{}, target, std::move(get), std::move(set), end,
                                                            duration),
                    usable);
}

template <ColorTarget T>
TweenRef Tweens::color(T& target, Color end, float duration) {
    T* t = &target;
    return to<Color>(t, [t] { return Color(t->color()); }, [t](Color c) { t->setColor(c); }, end, duration);
}

template <ColorTarget T>
TweenRef Tweens::fade(T& target, float alpha, float duration) {
    T* t = &target;
    auto setAlpha = [t](float a) {
        Color c = t->color();
        c.a = a;
        t->setColor(c);
    };
    return to<float>(t, [t] { return Color(t->color()).a; }, setAlpha, alpha, duration);
}

template <FillTarget T>
TweenRef Tweens::fillAmount(T& target, float end, float duration) {
    T* t = &target;
    return to<float>(t, [t] { return float(t->fillAmount()); }, [t](float v) { t->setFillAmount(v); }, end, duration);
}

template <VolumeTarget T>
TweenRef Tweens::volume(T& target, float end, float duration) {
    T* t = &target;
    return to<float>(t, [t] { return float(t->volume()); }, [t](float v) { t->setVolume(v); }, end, duration);
}

} // namespace platform
