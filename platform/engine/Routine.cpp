/*
 * Runs coroutines step by step, with one shared state record per started routine in a common list.
 * Starting a routine runs it to its first co_await, whose await_suspend notes in the record what
 * it waits for; a later pass over the list resumes it when that is due. Ending goes through
 * finish, which destroys the coroutine frame and resumes the routines that awaited it. Records
 * that have ended stay in the list until the close of a pass.
 */
#include "platform/engine/Routine.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <vector>

namespace platform {

namespace detail {

/// One started routine and what it waits for.
struct RoutineState {
    Routine::Handle coroutine;
    const Component* owner = nullptr;
    WaitKind wait = WaitKind::Ready;
    long frame = 0;    // the frame in which the wait began
    double until = 0;  // for the timed waits
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;
    // Weak, because a waiter already holds its awaited routine strongly through awaited; two
    // strong links would keep both alive for good.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool ended = false;
    // Set when a routine is stopped while it runs; resume acts on it at the next suspension.
    bool stopRequested = false;
};

} // namespace detail

namespace {

using detail::RoutineState;

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> routines;
};

SchedulerState& scheduler() { return staticState<SchedulerState>(); }

void finish(RoutineState& state);

void resume(RoutineState& state) {
    if (state.ended) return;
    // Cleared before resuming, because the next co_await writes the new wait during the call
    // below.
    state.wait = WaitKind::Ready;
    state.running = true;
    state.coroutine.resume();
    state.running = false;
    // The final suspend keeps a completed frame alive, so done() may be asked here and finish can
    // destroy it.
    if (state.coroutine.done() || state.stopRequested) finish(state);
}

void finish(RoutineState& state) {
    if (state.ended) return;
    // Set before the frame is destroyed, so a destructor in it that stops this same routine
    // returns at once instead of destroying the frame twice.
    state.ended = true;
    // Destroying the frame runs the destructors of the routine's locals: its clean-up.
    auto coroutine = std::exchange(state.coroutine, {});
    if (coroutine) coroutine.destroy();
    state.awaited.reset();
    auto waiters = std::move(state.waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        // Waiters continue inside this call, not in the next frame. One that was stopped meanwhile
        // is passed over.
        if (waiter && !waiter->ended && waiter->wait == WaitKind::OtherRoutine) resume(*waiter);
    }
}

bool waitOver(const RoutineState& s, long frame) {
    // A wait never ends in the frame in which it began: waitSeconds(0) awaited in frame 7 resumes
    // in frame 8 at the earliest.
    if (s.ended || s.running || s.frame >= frame) return false;
    switch (s.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return Time::time() >= s.until;
    case WaitKind::RealSeconds: return Time::realtimeSinceStartup() >= s.until;
    case WaitKind::Until: return !s.predicate || s.predicate();
    // The end of the frame and other routines are handled elsewhere, by resumeEndOfFrame and
    // finish.
    default: return false;
    }
}

template <class Due>
void resumeWhere(Due&& due) {
    auto& routines = scheduler().routines;
    // Routines started during the pass have just run; their waits began this frame.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count && i < routines.size(); ++i) {
        // A copy of the pointer, since the resumed routine may start others and make the vector
        // reallocate.
        std::shared_ptr<RoutineState> state = routines[i];
        if (due(*state)) resume(*state);
    }
    std::erase_if(routines, [](const auto& s) { return s->ended; });
}

bool waitOn(RoutineState* waiter, const std::shared_ptr<RoutineState>& awaited) {
    if (!waiter || !awaited || awaited->ended) return false;
    waiter->wait = WaitKind::OtherRoutine;
    waiter->frame = Time::frameCount();
    waiter->awaited = awaited;
    // Only a raw pointer to the waiter is at hand, so its shared owner is looked up in the list.
    for (const auto& s : scheduler().routines) {
        if (s.get() == waiter) awaited->waiters.push_back(s);
    }
    return true;
}

} // namespace

// Logs and swallows the exception. The coroutine then reaches its final suspend and ends as usual,
// so its waiters are resumed too.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // The handle is empty once release has handed the coroutine over, so this frees only routines
    // that were never started.
    if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle awaiting) {
    RoutineState* parent = awaiting.promise().state;
    // The awaiter owns the released child and must destroy it if it cannot be started; returning
    // false lets the awaiting coroutine go on at once.
    if (!parent || !parent->owner) {
        if (child) child.destroy();
        return false;
    }
    started = RoutineScheduler::start(const_cast<Component&>(*parent->owner), child);
    // If the child ended during its first run, waitOn returns false and the parent continues
    // without suspending.
    return waitOn(parent, started.state());
}

bool RoutineHandle::done() const { return !state_ || state_->ended; }

bool RoutineHandle::suspend(RoutineState* awaiting) { return waitOn(awaiting, state_); }

bool Wait::await_suspend(Routine::Handle awaiting) {
    RoutineState* state = awaiting.promise().state;
    if (!state) return false;
    state->wait = kind;
    state->frame = Time::frameCount();
    if (kind == WaitKind::ScaledSeconds) state->until = Time::time() + seconds;
    if (kind == WaitKind::RealSeconds) state->until = Time::realtimeSinceStartup() + seconds;
    state->predicate = predicate;
    return true;
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine::Handle coroutine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = coroutine;
    state->owner = &owner;
    coroutine.promise().state = state.get();
    // Listed before its first run, because waitOn must find it there if it awaits another routine
    // straight away.
    scheduler().routines.push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::stop(const RoutineHandle& routine) {
    const auto& state = routine.state();
    if (!state || state->ended) return;
    // A coroutine that is not suspended must not be destroyed, so the stop is put off until it
    // suspends.
    if (state->running) state->stopRequested = true;
    else finish(*state);
}

void RoutineScheduler::stopAll(const Component& owner) {
    // Copy: finishing one routine may resume or stop others.
    const auto routines = scheduler().routines;
    for (const auto& state : routines)
        if (state->owner == &owner) stop(RoutineHandle(state));
}

void RoutineScheduler::resumeDue() {
    const long frame = Time::frameCount();
    resumeWhere([frame](const RoutineState& s) { return waitOver(s, frame); });
}

void RoutineScheduler::resumeEndOfFrame() {
    // No frame check here: a wait begun earlier in this frame is meant to end in it.
    resumeWhere([](const RoutineState& s) { return !s.ended && !s.running && s.wait == WaitKind::EndOfFrame; });
}

int RoutineScheduler::count() {
    // Ended records may still be listed until the next pass, so the list's size would be too high.
    return int(std::count_if(scheduler().routines.begin(), scheduler().routines.end(), [](const auto& s) { return !s->ended; }));
}

} // namespace platform
