/*
 * Runs one named state at a time against a clock and reports its end. play copies the state's
 * duration and resets the clock, update feeds each frame's delta to advance, and advance hands
 * over to finish once a state that does not loop has run its length. stop only clears the playing
 * flag, so the elapsed time stays readable.
 */
#include "platform/ui/AnimationPlayer.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>

namespace platform {

bool FieldCodec<AnimationState>::read(const Json& j, AnimationState& out, LoadContext&) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    out.name = j["name"].get<std::string>();
    const Json& duration = j.value("duration", Json(1.0));
    const Json& loop = j.value("loop", Json(false));
    if (!duration.is_number() || !loop.is_boolean()) return false;
    out.duration = std::max(duration.get<float>(), 0.0f);
    out.loop = loop.get<bool>();
    return true;
}

const AnimationState* AnimationPlayer::find(const std::string& name) const {
    const auto it = std::find_if(states_.begin(), states_.end(), [&name](const AnimationState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

void AnimationPlayer::addState(AnimationState state) {
    if (AnimationState* existing = const_cast<AnimationState*>(find(state.name))) *existing = std::move(state);
    else states_.push_back(std::move(state));
}

void AnimationPlayer::play(const std::string& name) {
    const AnimationState* state = find(name);
    if (!state) {
        Log::warning("animation on \"" + gameObject().path() + "\" has no state \"" + name + "\"");
        return;
    }
    current_ = name;
    duration_ = state->duration;
    elapsed_ = 0;
    playing_ = true;
    // A zero-length state that does not loop ends right here, so its listeners run before play
    // returns.
    if (duration_ <= 0 && !state->loop) finish();
}

void AnimationPlayer::stop() { playing_ = false; }

// Loops never wrap the clock: an elapsed 1.25 in a 0.5 second loop gives 2.5. A zero duration
// skips the division and gives 1 once a state has been played.
float AnimationPlayer::normalizedTime() const { return duration_ > 0 ? elapsed_ / duration_ : (current_.empty() ? 0.0f : 1.0f); }

void AnimationPlayer::advance(float dt) {
    if (!playing_) return;
    elapsed_ += dt * speed_;
    // Looked up by name on each call, because addState may replace the state or move the vector's
    // storage.
    const AnimationState* state = find(current_);
    if (state && !state->loop && elapsed_ >= duration_) finish();
}

void AnimationPlayer::finish() {
    playing_ = false;
    // Set before the event is raised: a listener may call play, and a later write here would
    // overwrite the new state's clock.
    elapsed_ = duration_;
    const std::string name = current_; // a listener may start another state
    ended_.raise(name);
    if (endMethod_.empty()) return;
    bool called = false;
    for (int i = 0; i < gameObject().componentCount(); ++i) {
        Component* c = gameObject().component(i);
        if (!c->type().findMethod(endMethod_)) continue;
        c->callMethod(endMethod_, Value(name));
        called = true;
    }
    if (!called) Log::warning("animation end on \"" + gameObject().path() + "\": no component has \"" + endMethod_ + "\"");
}

void AnimationPlayer::onEnable() {
    if (!playOnEnable_) return;
    if (!defaultState_.empty()) play(defaultState_);
    else if (!states_.empty()) play(states_.front().name);
}

void AnimationPlayer::update() { advance(Time::deltaTime()); }

void AnimationPlayer::bind(TypeBuilder<AnimationPlayer>& b) {
    b.field("states", &AnimationPlayer::states_)
        .field("defaultState", &AnimationPlayer::defaultState_)
        .field("playOnEnable", &AnimationPlayer::playOnEnable_)
        .field("endMethod", &AnimationPlayer::endMethod_)
        .field("speed", &AnimationPlayer::speed_)
        .method("play", &AnimationPlayer::play)
        .method("stop", &AnimationPlayer::stop);
}

} // namespace platform
