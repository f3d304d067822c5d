#pragma once
// The pointer events a component can receive: implement an interface to get that event.

#include "platform/ui/PointerEventData.hpp"

namespace platform {

/// Receives a press on the object or a child.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    /// The pointer went down over the object.
    virtual void onPointerDown(PointerEventData& data) = 0;
};

/// Receives the release of a press it took.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// The pointer that pressed the object went up (anywhere).
    virtual void onPointerUp(PointerEventData& data) = 0;
};

/// Receives a click: a press and a release on the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// The object was clicked.
    virtual void onPointerClick(PointerEventData& data) = 0;
};

/// Receives the pointer coming over the object or a child, held or not.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    /// The pointer entered the object.
    virtual void onPointerEnter(PointerEventData& data) = 0;
};

/// Receives the pointer leaving the object and its children.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    /// The pointer left the object.
    virtual void onPointerExit(PointerEventData& data) = 0;
};

/// Hears of a press that may become a drag (before the threshold is passed).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    /// A press landed on the object, which takes its drags.
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};

/// Receives the start of a drag.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    /// The pointer moved past the drag threshold.
    virtual void onBeginDrag(PointerEventData& data) = 0;
};

/// Receives each movement of a drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// The dragging pointer moved.
    virtual void onDrag(PointerEventData& data) = 0;
};

/// Receives the end of a drag.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    /// The dragging pointer went up.
    virtual void onEndDrag(PointerEventData& data) = 0;
};

/// Receives something dragged and released over it.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// A drag ended over the object.
    virtual void onDrop(PointerEventData& data) = 0;
};

} // namespace platform
