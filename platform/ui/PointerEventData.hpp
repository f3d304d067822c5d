#pragma once
// What a pointer event tells its handler.

#include "platform/engine/GameObject.hpp"

#include <vector>

namespace platform {

class Component;

/// One hit of a pointer raycast.
struct RaycastResult {
    GameObject* gameObject = nullptr;  ///< the object hit
    Component* source = nullptr;       ///< the graphic or collider that was hit
    Vec2 screenPosition{};             ///< the screen point cast
    Vec2 worldPosition{};              ///< the point in the hit object's world space
    bool collider = false;             ///< a 2D collider rather than a canvas graphic
};

/// The state of one pointer as the event system follows it, handed to every handler.
struct PointerEventData {
    int pointerId = 0;                    ///< the finger id
    Vec2 position{};                      ///< current screen position (pixels, y up)
    Vec2 delta{};                         ///< movement since the previous frame
    Vec2 pressPosition{};                 ///< where the press began
    Ref<GameObject> pointerEnter;         ///< the object the pointer is over (topmost hit)
    std::vector<Ref<GameObject>> hovered; ///< that object and its ancestors that got enter
    Ref<GameObject> pointerPress;         ///< the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;      ///< the topmost hit at the press
    Ref<GameObject> pointerDrag;          ///< the object that takes drags of this press
    bool dragging = false;                ///< whether a drag began
    bool eligibleForClick = false;        ///< whether releasing may still click
    int clickCount = 0;                   ///< consecutive clicks
    double clickTime = 0;                 ///< unscaled time of the last click
    RaycastResult currentRaycast;         ///< the topmost hit now
    RaycastResult pressRaycast;           ///< the topmost hit at the press
    bool used = false;                    ///< a handler marked the event as used
};

} // namespace platform
