#pragma once
// The size of the screen (or window) in pixels, set by the backend and by tests.

#include "platform/engine/Event.hpp"
#include "platform/engine/Math.hpp"

namespace platform {

/// The screen the game draws to. Pixels, origin at the lower-left corner, y up.
class Screen {
public:
    /// Width in pixels (1080 until the backend or a test sets it).
    static int width();
    /// Height in pixels (1920 until the backend or a test sets it).
    static int height();
    /// Both sides in pixels.
    static Vec2 size() { return {float(width()), float(height())}; }
    /// Sets the size; sides below 1 are raised to 1. Canvases follow in the next layout pass.
    static void setSize(int width, int height);
    /// Raised once, early in the first frame after setSize changed the size (fitters re-fit).
    static Event<>& sizeChanged();
    /// Raises sizeChanged when the size changed since the last call (the UI kit's frame hook).
    static void announceSizeChange();
    /// Width divided by height.
    static float aspect() { return float(width()) / float(height()); }
    /// Dots per inch (160 until set).
    static float dpi();
    /// Sets the dots per inch.
    static void setDpi(float dpi);
};

} // namespace platform
