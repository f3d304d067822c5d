#pragma once
// The layout pass: rebuilds layout groups and size fitters that changed.

namespace platform {

class RectTransform;
class GameObject;
class LayoutGroup;

/// Runs layouts. Each frame (FramePhase::LateUpdate) the dirty layout roots rebuild; a layout
/// group also becomes dirty by itself when its set of active children changes.
class LayoutRebuilder {
public:
    /// Rebuilds the layout of a rectangle's subtree now: preferred sizes bottom-up, then
    /// positions and sizes top-down, width then height.
    static void forceRebuild(RectTransform& rect);
    /// Marks the layout that controls an object as needing a rebuild.
    static void markDirty(GameObject& object);
    /// Rebuilds every dirty layout root (the per-frame step).
    static void rebuildDirty();
    /// Number of rebuilds run since the statics were reset (for tests and benchmarks).
    static long rebuildCount();
    /// Starts watching a group's set of active children (enabled groups call this).
    static void watch(LayoutGroup& group);
    /// Stops watching a group.
    static void unwatch(LayoutGroup& group);
};

} // namespace platform
