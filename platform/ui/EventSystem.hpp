#pragma once
// Turns input into pointer events on the objects under the pointers.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/PointerEventData.hpp"

#include <map>
#include <vector>

namespace platform {

/// The event system: while its object (by convention named "EventSystem") is active and the
/// component enabled, each frame (FramePhase::EventSystem) it raycasts every touch and sends
/// pointer events. The topmost hit gets an event, which bubbles up to the nearest ancestor with a
/// handler of that kind; enter and exit go to every object of the hovered chain. Deactivating the
/// object stops every pointer event (presses in flight are dropped without up or click).
class EventSystem : public Component {
public:
    /// The event system in use: the first enabled one in an active object, or null.
    static EventSystem* current();
    /// Runs the current event system's frame (the FramePhase::EventSystem step).
    static void processCurrent();

    /// Every hit under a screen point, topmost first: canvas graphics with raycast target
    /// (canvas sorting order, then hierarchy order, last drawn first), then 2D colliders (higher
    /// sorting order first, then nearer z, then later in the hierarchy); colliders come first
    /// when the main camera asks for it. Subtrees under a canvas group that does not block
    /// raycasts are skipped.
    static std::vector<RaycastResult> raycastAll(Vec2 screen);
    /// Whether a pointer (any when id is -1) is over an object that a raycast hits.
    bool isPointerOverGameObject(int pointerId = -1) const;
    /// The state of a pointer being followed, or null.
    const PointerEventData* pointerData(int pointerId) const;
    /// Pixels a pointer must move before a press becomes a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
    /// Turns this frame's input into events.
    void process();

    /// Declares the fields files set.
    static void bind(TypeBuilder<EventSystem>& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void processPress(PointerEventData& data);
    void processRelease(PointerEventData& data, bool canceled);
    void processMove(PointerEventData& data, GameObject* over);
    void processDrag(PointerEventData& data);
    void releaseAll();

    std::map<int, PointerEventData> pointers_;
    float dragThreshold_ = 10;
};

} // namespace platform
