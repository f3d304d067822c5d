#pragma once
// The tween of one value read and written through a pair of functions.

#include "platform/tween/Tween.hpp"

#include <functional>
#include <utility>

namespace platform::detail {

/// Animates a value of type T (float, Vec2, Vec3, Color) from where it stands when the tween
/// starts to an end value (or by an offset when relative).
template <class T>
class ValueTween : public Tween {
public:
    /// Reads the value.
    using Getter = std::function<T()>;
    /// Writes the value.
    using Setter = std::function<void(T)>;

    /// A tween of the value behind get and set, to end, over one play of duration seconds.
    ValueTween(TweenKey key, const Object* target, Getter get, Setter set, T end, float duration)
        : Tween(key, target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void begin() override {
        start_ = get_();
        change_ = changeFrom(start_);
    }

    void render(const Playhead& head, bool) override { set_(valueAt(head)); }

    /// How far the value travels in one play from a start value.
    virtual T changeFrom(const T& start) const { return relative() ? end_ : end_ - start; }

    /// The value at a point of a play.
    virtual T valueAt(const Playhead& head) const {
        const float laps = loopType() == LoopType::Incremental ? float(head.loop) : 0.0f;
        return start_ + change_ * (laps + eased(head.progress));
    }

    /// The value when the tween started.
    const T& startValue() const { return start_; }
    /// The end value (or the offset, when relative) as given.
    const T& endValue() const { return end_; }

private:
    Getter get_;
    Setter set_;
    T end_;
    T start_{};
    T change_{};
};

} // namespace platform::detail
