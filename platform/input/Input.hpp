#pragma once
// Touch, mouse and key input with per-frame transitions, fed by injection from the backend,
// the script driver and tests.
//
// Screen coordinates are pixels with the origin at the lower-left corner and y up (the backend
// flips the window's y-down coordinates before injecting).

#include "platform/engine/Math.hpp"
#include "platform/input/KeyCode.hpp"

#include <functional>
#include <vector>

namespace platform {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse acting as a finger) as seen in the current frame.
struct Touch {
    int fingerId = 0;                     ///< the id given at injection
    Vec2 position{};                      ///< screen position in pixels, y up
    Vec2 deltaPosition{};                 ///< movement since the previous frame
    TouchPhase phase = TouchPhase::Began; ///< phase in this frame
};

/// The input state of the current frame. Injected events are queued and applied at the start
/// of the next frame (FramePhase::Input), so a whole frame sees one consistent state; an
/// injected press and release of the same finger or key in one frame are seen in two frames.
class Input {
public:
    /// Adds the per-frame step to FramePhase::Input (call once after resetStatics()).
    static void installHooks();
    /// Applies the queued events and advances the phases (the FramePhase::Input step).
    static void beginFrame();

    /// Number of touches this frame (fingers down, plus those released this frame).
    static int touchCount();
    /// The touch at an index (0 .. touchCount-1), in the order the fingers went down; a
    /// default touch for an index out of range.
    static Touch getTouch(int index);
    /// Every touch of this frame.
    static const std::vector<Touch>& touches();
    /// Whether several fingers count (true by default); when off only the first finger does.
    static bool multiTouchEnabled();
    /// Switches multitouch; turning it off drops every finger but the first.
    static void setMultiTouchEnabled(bool enabled);

    /// The mouse position: the first finger's position, or the last position any pointer had.
    static Vec2 mousePosition();
    /// Whether a mouse button is held (0: the first finger; 1, 2: right and middle buttons).
    static bool getMouseButton(int button);
    /// Whether a mouse button went down this frame.
    static bool getMouseButtonDown(int button);
    /// Whether a mouse button went up this frame.
    static bool getMouseButtonUp(int button);

    /// Whether a key is held.
    static bool getKey(KeyCode key);
    /// Whether a key went down this frame.
    static bool getKeyDown(KeyCode key);
    /// Whether a key went up this frame.
    static bool getKeyUp(KeyCode key);
    /// Whether any key or mouse button is held.
    static bool anyKey();
    /// Whether any key or mouse button went down this frame.
    static bool anyKeyDown();

    /// Queues a finger (or the mouse's left button) going down at a screen position.
    static void injectPointerDown(int id, Vec2 position);
    /// Queues a finger moving; for a finger that is not down it only moves the mouse position.
    static void injectPointerMove(int id, Vec2 position);
    /// Queues a finger going up at a screen position.
    static void injectPointerUp(int id, Vec2 position);
    /// Queues a finger being cancelled by the system (no click follows).
    static void injectPointerCancel(int id);
    /// Queues the right (1) or middle (2) mouse button going down or up.
    static void injectMouseButton(int button, bool down);
    /// Queues a key going down or up.
    static void injectKey(KeyCode key, bool down);

    /// Hears a pointer press (down) or release at a screen position while it holds the input.
    using Grab = std::function<void(Vec2 position, bool down)>;
    /// While a grab is set (a full-screen ad), the presses and releases go to it alone, every other
    /// event is dropped and held fingers are cancelled, so the game sees no input; empty lets go.
    static void setGrab(Grab grab);
};

} // namespace platform
