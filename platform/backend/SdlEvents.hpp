#pragma once
// SDL's events turned into the engine's input injection and application state.

#include "platform/input/KeyCode.hpp"

#include <SDL.h>

namespace platform {

/// How window coordinates map to screen pixels.
struct PointerSpace {
    float scaleX = 1;  ///< output pixels per window unit across
    float scaleY = 1;  ///< output pixels per window unit down
    int width = 1;     ///< output width in pixels
    int height = 1;    ///< output height in pixels
};

/// Routes SDL events: the mouse acts as finger 0 (right and middle buttons as mouse buttons),
/// touch fingers get ids from 1, Escape and the Android back key are the back key (Escape),
/// closing the window quits, focus changes reach Engine::setFocused, minimising and the
/// background pause the engine, an exposed window or a renderer reset asks for the picture again.
/// Positions are flipped to y up. Main thread only.
class SdlEvents {
public:
    /// The mouse's finger id.
    static constexpr int kMouseFinger = 0;

    /// Tells SDL not to copy mouse events into touch events or back, so each press arrives once.
    static void configureHints();
    /// Handles every pending SDL event.
    static void pump(const PointerSpace& space);
    /// Handles one event.
    static void handle(const SDL_Event& event, const PointerSpace& space);
    /// Whether the window's picture was lost (exposed, or the renderer's textures reset) since the
    /// last call: the frame is then drawn and shown again, changed or not.
    static bool takePictureLost();
    /// The key an SDL key code stands for, or KeyCode::None.
    static KeyCode keyCode(SDL_Keycode key);
    /// The mapping of a window with a renderer (window units can differ from pixels on high-DPI screens).
    static PointerSpace spaceOf(SDL_Window* window, SDL_Renderer* renderer);
};

} // namespace platform
