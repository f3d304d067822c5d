/*
 * Holds the frame clock in one resettable state struct that the accessors read and beginFrame
 * advances. Each beginFrame derives the scaled step from the unscaled one, adds both to running
 * totals and counts the frame, so deltas and totals hold still until the next call. With the
 * manual clock off, realtimeSinceStartup measures elapsed time itself instead of returning a
 * total.
 */
#include "platform/engine/Time.hpp"

#include "platform/engine/Statics.hpp"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    long frames = 0;
    float scale = 1;
    float maximumDelta = 1.0f / 3.0f;
    bool manual = true;
    int targetFrameRate = kDefaultFrameRate;
    // Taken when the state is first used or reset, so wall-clock real time counts from that
    // moment.
    Clock::time_point start = Clock::now();
};

TimeState& state() { return staticState<TimeState>(); }

} // namespace

float Time::deltaTime() { return state().delta; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
long Time::frameCount() { return state().frames; }
float Time::timeScale() { return state().scale; }
void Time::setTimeScale(float scale) { state().scale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return state().maximumDelta; }
// A maximum of 0 is accepted and stops scaled time, as a scale of 0 does.
void Time::setMaximumDeltaTime(float seconds) { state().maximumDelta = std::max(0.0f, seconds); }
bool Time::manualClock() { return state().manual; }
void Time::setManualClock(bool manual) { state().manual = manual; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

double Time::realtimeSinceStartup() {
    const auto& s = state();
    if (s.manual) return s.unscaledTime;
    return std::chrono::duration<double>(Clock::now() - s.start).count();
}

void Time::beginFrame(float unscaledSeconds) {
    auto& s = state();
    // Like real time, unscaled time is never clamped; a long hitch is clamped only in game time.
    s.unscaledDelta = std::max(0.0f, unscaledSeconds);
    // The cap applies before the scale: a 0.5 s frame at scale 2 with the default cap gives 1/3 *
    // 2, about 0.67 s.
    s.delta = std::min(s.unscaledDelta, s.maximumDelta) * s.scale;
    s.unscaledTime += s.unscaledDelta;
    s.time += s.delta;
    ++s.frames;
}

} // namespace platform
