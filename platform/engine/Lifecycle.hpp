#pragma once
// The engine's bookkeeping of which components are awake, live, started and updating,
// and the passes that call their hooks in order.

#include "platform/engine/Object.hpp"

namespace platform {

class Component;
class GameObject;
class Scene;

/// Calls component hooks in the engine's order and keeps the per-frame lists.
class Lifecycle {
public:
    /// Brings the object's active-in-hierarchy flag in line with its own flag, its parent and its scene.
    static void refresh(GameObject& object);
    /// Called when a component was just attached to an object.
    static void attached(Component& component);
    /// Enables or disables a component.
    static void setEnabled(Component& component, bool enabled);
    /// Marks a whole scene live (its active objects wake) or not.
    static void setSceneLive(Scene& scene, bool live);

    /// Schedules a destroy after a delay in scaled seconds (0: at the end of this frame).
    static void scheduleDestroy(Object& target, float delay);
    /// Destroys an object or component now: onDisable, onDestroy, then freed.
    static void destroyNow(Object& target);

    /// Runs start of every component that became live since the last pass.
    static void runStarts();
    /// Runs update of every live, started component.
    static void runUpdates();
    /// Runs lateUpdate of every live, started component.
    static void runLateUpdates();
    /// Performs the destroys that are due.
    static void runDestroys();
    /// Calls onApplicationPause or onApplicationFocus of every live component.
    static void broadcastPause(bool paused);
    static void broadcastFocus(bool focused);

private:
    static void activate(GameObject& object);
    static void deactivate(GameObject& object);
    static void goLive(Component& component);
    static void goDead(Component& component);
    static void destroyObject(GameObject& object);
    static void markDestroying(GameObject& object);
    static void callOnDestroy(GameObject& object);
    static void destroyComponent(Component& component);
};

} // namespace platform
