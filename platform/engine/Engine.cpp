/*
 * Drives a frame by walking a fixed table of phases, running the engine's own step and then the
 * added hooks for each. Other threads hand work in through a queue guarded by a mutex, which the
 * MainThread phase empties. Pause, quit and hook state sits in one resettable EngineState, while
 * the mutex and the main thread's id live outside it. Destroying objects and moving them between
 * scenes is passed on to Lifecycle and Scene.
 */
#include "platform/engine/Engine.hpp"

#include "platform/engine/DelayedCalls.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// Counts the phases from the last enumerator, so Flush has to stay last or the hooks array becomes
// too short.
constexpr std::size_t kPhaseCount = std::size_t(FramePhase::Flush) + 1;

struct EngineState {
    std::array<std::vector<std::function<void()>>, kPhaseCount> hooks;
    std::vector<std::function<void()>> queue;
    bool paused = false;
    bool quit = false;
    Event<bool> pausedEvent;
    Event<> quittingEvent;
};

EngineState& state() { return staticState<EngineState>(); }

// Guards the main-thread queue; outside EngineState because a mutex cannot be reset by assignment.
std::mutex& queueMutex() {
    static std::mutex m;
    return m;
}

// The main thread; outside EngineState because it belongs to the process, not to a test.
std::atomic<std::thread::id>& frameThread() {
    static std::atomic<std::thread::id> id;
    return id;
}

void runHooks(FramePhase phase) {
    // By index: a hook may add hooks.
    auto& hooks = state().hooks[std::size_t(phase)];
    for (std::size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

// Takes the whole queue under the lock and runs it after unlocking, so work may itself call post
// without deadlock. Whatever it posts lands in the emptied queue and waits for the next frame.
void drainQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex());
        work.swap(state().queue);
    }
    for (auto& w : work) w();
}

} // namespace

namespace {

// The frame: each phase runs the engine's own step (if any), then the hooks services added to it.
struct PhaseStep {
    FramePhase phase;
    void (*step)();
};

// The order of these rows is the order of execution; the enum values only index the hook lists. A
// null step leaves the phase to hooks alone.
constexpr PhaseStep kFrame[] = {
    {FramePhase::Input, nullptr},
    {FramePhase::MainThread, drainQueue},
    {FramePhase::EventSystem, nullptr},
    {FramePhase::Start, Lifecycle::runStarts},
    {FramePhase::Update, Lifecycle::runUpdates},
    {FramePhase::Routines, RoutineScheduler::resumeDue},
    {FramePhase::DelayedCalls, DelayedCalls::run},
    {FramePhase::Tweens, nullptr},
    {FramePhase::LateUpdate, Lifecycle::runLateUpdates},
    {FramePhase::Render, nullptr},
    {FramePhase::EndOfFrame, RoutineScheduler::resumeEndOfFrame},
    {FramePhase::Destroy, Lifecycle::runDestroys},
    {FramePhase::SceneChange, SceneManager::endOfFrame},
    {FramePhase::Flush, nullptr},
};

} // namespace

void Engine::runFrame(float unscaledSeconds) {
    setMainThread();
    // Time moves on before any phase, so due times are compared with this frame's clock.
    Time::beginFrame(unscaledSeconds);
    for (const PhaseStep& s : kFrame) {
        if (s.step) s.step();
        runHooks(s.phase);
    }
}

void Engine::addHook(FramePhase phase, std::function<void()> hook) {
    state().hooks[std::size_t(phase)].push_back(std::move(hook));
}

void Engine::post(std::function<void()> work) {
    std::lock_guard lock(queueMutex());
    state().queue.push_back(std::move(work));
}

// Relaxed order is enough because only the id itself is compared and no other data is published
// through it.
void Engine::setMainThread() { frameThread().store(std::this_thread::get_id(), std::memory_order_relaxed); }

bool Engine::onMainThread() { return frameThread().load(std::memory_order_relaxed) == std::this_thread::get_id(); }

// Work given from the main thread finishes before this returns; from another thread it is only
// queued. Until a main thread is set, the stored id matches no running thread, so everything is
// queued.
void Engine::runOnMainThread(std::function<void()> work) {
    if (onMainThread()) work();
    else post(std::move(work));
}

void Engine::setPaused(bool paused) {
    // Stored before the broadcast, so a component that asks paused() from its hook gets the new
    // value.
    state().paused = paused;
    Lifecycle::broadcastPause(paused);
    state().pausedEvent.raise(paused);
}

void Engine::setFocused(bool focused) { Lifecycle::broadcastFocus(focused); }
bool Engine::paused() { return state().paused; }
Event<bool>& Engine::applicationPaused() { return state().pausedEvent; }
void Engine::quit() { state().quit = true; }
bool Engine::quitRequested() { return state().quit; }
Event<>& Engine::applicationQuitting() { return state().quittingEvent; }

void Engine::shutdown() {
    SceneManager::unloadAll();
    state().quittingEvent.raise();
}

void destroy(Object* target, float delay) {
    if (target) Lifecycle::scheduleDestroy(*target, delay);
}

void destroyImmediate(Object* target) {
    if (target) Lifecycle::destroyNow(*target);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Climbs to the top because whole trees are moved: passing a child of "Canvas" moves "Canvas"
    // and everything under it.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene& persistent = SceneManager::persistentScene();
    if (root->scene() == &persistent) return;
    // Ownership leaves the old scene here and passes to the persistent one below, where the null
    // parent makes the object a root.
    std::unique_ptr<GameObject> owned = Scene::detach(*root);
    if (owned) Scene::attach(std::move(owned), nullptr, persistent);
}

} // namespace platform
