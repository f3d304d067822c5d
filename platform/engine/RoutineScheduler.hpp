#pragma once
// The engine's side of routines: starting, resuming each frame and stopping them.

#include "platform/engine/Routine.hpp"

namespace platform {

class Component;

/// Runs the routines of every component.
class RoutineScheduler {
public:
    /// Starts a coroutine for an owner and runs it up to its first wait.
    static RoutineHandle start(Component& owner, Routine::Handle coroutine);
    /// Stops a routine; its locals are destroyed (at once, or when it next suspends if it is running).
    static void stop(const RoutineHandle& routine);
    /// Stops every routine of an owner.
    static void stopAll(const Component& owner);
    /// Resumes the routines whose wait ended (after update).
    static void resumeDue();
    /// Resumes the routines waiting for the end of the frame.
    static void resumeEndOfFrame();
    /// Number of routines that have not ended.
    static int count();
};

} // namespace platform
