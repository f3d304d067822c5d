#pragma once
// The frame loop and the engine-wide services around it.

#include "platform/engine/Event.hpp"

#include <functional>

namespace platform {

class GameObject;
class Object;

/// The steps of one frame, in the order they run.
enum class FramePhase {
    Input,          ///< read input devices
    MainThread,     ///< work posted from other threads, in arrival order
    EventSystem,    ///< pointer events
    Start,          ///< start of new components
    Update,         ///< update
    Routines,       ///< routines resumed after nextFrame and time waits
    DelayedCalls,   ///< invoke and invokeRepeating
    Tweens,         ///< tweens
    LateUpdate,     ///< lateUpdate
    Render,         ///< layout and drawing
    EndOfFrame,     ///< routines waiting for the end of the frame
    Destroy,        ///< destroys that are due
    SceneChange,    ///< a pending scene change
    Flush,          ///< the preference store, when anything changed
};

/// The engine: runs frames, routes application pause and focus, owns the main-thread queue.
class Engine {
public:
    /// Runs one frame that lasted the given unscaled seconds.
    static void runFrame(float unscaledSeconds);
    /// Adds a service's step to a phase (Input, EventSystem, Tweens, Render, Flush); hooks of one
    /// phase run in the order added. Cleared by resetStatics().
    static void addHook(FramePhase phase, std::function<void()> hook);
    /// Queues work for the main thread; safe from any thread.
    static void post(std::function<void()> work);
    /// Makes the calling thread the main thread (Runtime::start does; every frame confirms it).
    static void setMainThread();
    /// Whether the caller is the main thread: the one that started the runtime and runs the frames.
    static bool onMainThread();
    /// Runs the work now when called on the main thread, else queues it for the next frame.
    static void runOnMainThread(std::function<void()> work);
    /// Tells every active component that the application paused or resumed.
    static void setPaused(bool paused);
    /// Tells every active component that the application lost or gained the focus.
    static void setFocused(bool focused);
    /// Whether the application is paused.
    static bool paused();
    /// Raised after the components heard of a pause (true) or resume (false).
    static Event<bool>& applicationPaused();
    /// Asks the main loop to end after this frame.
    static void quit();
    /// Whether quit was asked.
    static bool quitRequested();
    /// Unloads every scene and raises applicationQuitting (at the end of the main loop).
    static void shutdown();
    /// Raised once when the application shuts down, after its scenes are unloaded.
    static Event<>& applicationQuitting();
};

/// Destroys an object or component at the end of the frame, or after a delay in scaled seconds.
void destroy(Object* target, float delay = 0);
/// Destroys an object or component now (engine and tests; game code uses destroy).
void destroyImmediate(Object* target);
/// Moves a root object (or the root of the object's tree) to the scene kept across loads.
void dontDestroyOnLoad(GameObject* object);

} // namespace platform
