#pragma once
// Routines: frame-stepped sequences written as C++20 coroutines and owned by a component.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Component;

namespace detail {
struct RoutineState;
} // namespace detail

/// A handle to a started routine; co_await it to wait until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    /// Whether the routine has ended (finished or stopped), or the handle is empty.
    bool done() const;
    /// Whether the handle refers to a routine at all.
    explicit operator bool() const { return state_ != nullptr; }
    /// The routine's record (for the scheduler).
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

    bool await_ready() const { return done(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) { return suspend(awaiting.promise().state); }
    void await_resume() const {}

private:
    bool suspend(detail::RoutineState* awaiting);
    std::shared_ptr<detail::RoutineState> state_;
};

/// The return type of a routine: `Routine fade() { co_await waitSeconds(1); }`.
/// Nothing runs until the routine is given to Component::startRoutine (or awaited by another).
/// When awaiting a routine call, pass only named values as its arguments (`co_await child(name)`,
/// not `co_await child("x" + name)`): g++ 12 destroys such temporaries twice.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    /// Inside another routine: starts this one under the same owner and waits for its end.
    struct Awaiter {
        Handle child;
        RoutineHandle started;
        bool await_ready() const { return false; }
        bool await_suspend(Handle awaiting);
        void await_resume() const {}
    };
    Awaiter operator co_await() && { return Awaiter{release(), {}}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// What a routine can wait for.
enum class WaitKind { Ready, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, OtherRoutine };

/// A wait of a routine, awaited with co_await.
struct Wait {
    explicit Wait(WaitKind k, double s = 0, std::function<bool()> p = {}) : kind(k), seconds(s), predicate(std::move(p)) {}

    WaitKind kind;
    double seconds;
    std::function<bool()> predicate;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const {}
};

/// Resumes in the next frame, after update.
inline Wait nextFrame() { return Wait(WaitKind::NextFrame); }
/// Resumes once this many scaled seconds have passed.
inline Wait waitSeconds(double seconds) { return Wait(WaitKind::ScaledSeconds, seconds); }
/// Resumes once this many real seconds have passed.
inline Wait waitRealtime(double seconds) { return Wait(WaitKind::RealSeconds, seconds); }
/// Resumes at the end of this frame, after drawing.
inline Wait endOfFrame() { return Wait(WaitKind::EndOfFrame); }
/// Resumes in the first later frame in which the predicate holds.
inline Wait waitUntil(std::function<bool()> predicate) { return Wait(WaitKind::Until, 0, std::move(predicate)); }
/// Resumes in the first later frame in which the predicate no longer holds.
inline Wait waitWhile(std::function<bool()> predicate) {
    return Wait(WaitKind::Until, 0, [p = std::move(predicate)] { return !p(); });
}

} // namespace platform
