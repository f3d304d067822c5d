/*
 * Runs the clock shared by tweens and sequences. Time moves through seekTo() or kill(), which take
 * the start values on first entry, map played time to a play and a Playhead, and hand that to the
 * virtual render(). A forward move with events also stops at the ends of plays and fires
 * callbacks; a jump only shows the state. Since a callback may kill the tween, killed_ is checked
 * again before any further work.
 */
#include "platform/tween/Tween.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// A play so short that one frame spans thousands of them only shows the last few, so a stray
// tiny duration cannot freeze the frame; the skipped plays fire no onStepComplete.
constexpr int kMaxLoopsPerAdvance = 1000;

double secondsOrZero(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::warning(std::string("Tween: invalid ") + what + " " + std::to_string(seconds) + ", using 0");
    return 0;
}

} // namespace

Tween::Tween(TweenKey, const Object* target, float duration)
    : life_(target ? target->liveness() : nullptr), duration_(secondsOrZero(duration, "duration")) {}

Tween& Tween::setDelay(float seconds) {
    delay_ = secondsOrZero(seconds, "delay");
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (count == 0) Log::warning("Tween: a loop count of 0 plays once");
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

bool Tween::isActive() const { return !killed_ && targetAlive(); }

float Tween::duration(bool includeLoops) const { return float(includeLoops ? totalLength() : duration_); }

float Tween::elapsed() const { return float(std::max(0.0, time_ - delay_)); }

const Object* Tween::target() const { return life_ ? life_->target : nullptr; }

double Tween::totalLength() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

double Tween::span() const { return delay_ + totalLength(); }

int Tween::loopAt(double played) const {
    if (duration_ <= 0) return loops_ < 0 ? 0 : loops_ - 1;
    // Most advances stay inside the play under way; that needs no division.
    const double playStart = loop_ * duration_;
    if (played >= playStart && played < playStart + duration_) return loop_;
    const double loop = std::min(std::floor(played / duration_), double(INT_MAX - 1));
    // The exact end belongs to the last play: 6 s of three 2 s plays floors to 3 and is held at 2.
    return loops_ < 0 ? int(loop) : std::min(int(loop), loops_ - 1);
}

// The play is passed in because one instant can end a play or start the next: with 2 s plays, 2 s
// is progress 1 of play 0 but 0 of play 1. On a yoyo, 3.5 s falls 1.5 s into play 1, which gives
// position 0.5 and progress 0.25.
Playhead Tween::headAt(int loop, double played) const {
    const double local = std::clamp(played - loop * duration_, 0.0, duration_);
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const double position = backwards ? duration_ - local : local;
    const float progress = duration_ > 0 ? float(position / duration_) : (backwards ? 0.0f : 1.0f);
    return {loop, position, progress};
}

void Tween::start() {
    if (loops_ < 0 && duration_ <= 0) {
        Log::warning("Tween: an endless tween of zero length plays once");
        loops_ = 1;
    }
    begun_ = true;
    loop_ = 0;
    begin();
}

// Shows each play at its exact end before firing, so that the callback sees the value it ended on.
// Going from play 0 to 3 fires for 0, 1 and 2; the last play of all is left to finish(). time_
// already holds the new time meanwhile.
bool Tween::crossLoops(int loop) {
    loop_ = std::max(loop_, loop - kMaxLoopsPerAdvance);
    while (loop_ < loop) {
        render(headAt(loop_, (loop_ + 1) * duration_), false);
        if (killed_) return false;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return false;
        ++loop_;
    }
    return true;
}

void Tween::seekTo(double time, bool events) {
    if (killed_) return;
    if (!targetAlive()) {
        drop();
        return;
    }
    const double end = span();
    time = std::clamp(time, 0.0, end);
    // A tween not yet begun gets through even when time has not moved, so that one of zero length
    // can still start and finish.
    if (begun_ && time == time_) return;
    const bool forward = time >= time_;
    time_ = time;
    // Moving back before the end lets a placed tween finish again on the sequence's next play.
    if (time < end) finished_ = false;
    if (time < delay_) {
        // Only a sequence moves a tween back into its delay: show the start again.
        loop_ = 0;
        if (begun_) render(headAt(0, 0), true);
        return;
    }
    if (!begun_) start();
    const double played = time - delay_;
    const int loop = loopAt(played);
    const bool sweep = forward && events;
    if (sweep && !crossLoops(loop)) return;
    loop_ = loop;
    render(headAt(loop, played), !sweep);
    if (!sweep || killed_) return;
    if (onUpdate_) onUpdate_();
    if (time >= end && !finished_ && !killed_) finish();
}

void Tween::advance(float scaledDelta, float unscaledDelta) {
    seekTo(time_ + double(unscaled_ ? unscaledDelta : scaledDelta), true);
}

void Tween::finish() {
    finished_ = true;
    if (onStepComplete_) onStepComplete_();
    if (killed_) return;
    if (onComplete_) onComplete_();
    // A tween inside a sequence plays again when the sequence loops; one of its own is done.
    if (nested_ || killed_) return;
    // Set before the callback, so that onKill finds the tween inactive and a kill() inside it does
    // nothing.
    killed_ = true;
    if (onKill_) onKill_();
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (!targetAlive()) {
        drop();
        return;
    }
    // Nothing in between is replayed: onStepComplete and onUpdate stay silent. A tween still
    // waiting takes its start values first, then shows its end.
    if (complete) {
        if (!begun_) {
            time_ = delay_;
            start();
        }
        // Without end, the end is that of the play under way.
        const int last = loops_ < 0 ? loop_ : loops_ - 1;
        const double played = (last + 1) * duration_;
        time_ = delay_ + played;
        loop_ = last;
        render(headAt(last, played), true);
        if (killed_) return;
        finished_ = true;
        if (onComplete_) onComplete_();
        if (killed_) return;
    }
    killed_ = true;
    if (onKill_) onKill_();
}

void Tween::goTo(float seconds) {
    if (killed_) return;
    const double time = delay_ + std::max(0.0, double(seconds));
    // An endless tween has an infinite span, so any finite time seeks instead of completing it.
    if (time >= span()) kill(true);
    else seekTo(time, false);
}

} // namespace platform
