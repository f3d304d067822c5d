/*
 * Turns queued SDL events into calls on Input and Engine. pump() drains the queue through
 * handle(), which picks a handler by event type and maps pointer positions with the one
 * PointerSpace its caller measured for that pump. What has to outlast a single event sits in one
 * shared EventState: the ids of fingers that are down, and the flags for a minimised window and a
 * lost picture. The picture flag is only raised here; the frame loop collects it through
 * takePictureLost().
 */
#include "platform/backend/SdlEvents.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/input/Input.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace platform {
namespace {

struct EventState {
    std::map<SDL_FingerID, int> ids; // fingers down, by SDL's id
    // Counts up with each new touch and is not handed back when a finger lifts: a first touch gets
    // 1, and the next gets 2 even if the first has ended.
    int nextId = SdlEvents::kMouseFinger + 1;
    bool minimised = false;
    bool pictureLost = false;
};

EventState& events() { return staticState<EventState>(); }

// Scales window units to output pixels, then flips y. With a 400x800 window on 800x1600 pixels the
// scale is 2, so (100, 50) becomes (200, 1500).
Vec2 mousePoint(int x, int y, const PointerSpace& s) {
    return {float(x) * s.scaleX, float(s.height) - float(y) * s.scaleY};
}

// SDL reports fingers as fractions of the window, so the output size alone maps them: (0.5, 0.25)
// on 800x1600 gives (400, 1200).
Vec2 fingerPoint(float x, float y, const PointerSpace& s) {
    return {x * float(s.width), (1.0f - y) * float(s.height)};
}

// Only a press registers a finger. A move or release of an unknown one gives -1, which
// handleFinger() drops, so Input sees no finger that never went down.
int fingerId(SDL_FingerID finger, bool down) {
    EventState& state = events();
    if (auto it = state.ids.find(finger); it != state.ids.end()) return it->second;
    if (!down) return -1;
    return state.ids[finger] = state.nextId++;
}

void handleMouseButton(const SDL_MouseButtonEvent& e, const PointerSpace& s) {
    if (e.which == SDL_TOUCH_MOUSEID) return; // a copy of a touch, already handled as a finger
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (e.button == SDL_BUTTON_LEFT) {
        const Vec2 p = mousePoint(e.x, e.y, s);
        if (down) Input::injectPointerDown(SdlEvents::kMouseFinger, p);
        else Input::injectPointerUp(SdlEvents::kMouseFinger, p);
    } else if (e.button == SDL_BUTTON_RIGHT) {
        // Right and middle go in as buttons 1 and 2 without a position; the left button takes the
        // same pointer path as a touch.
        Input::injectMouseButton(1, down);
    } else if (e.button == SDL_BUTTON_MIDDLE) {
        Input::injectMouseButton(2, down);
    }
}

void handleFinger(const SDL_TouchFingerEvent& e, const PointerSpace& s) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return; // a copy of a mouse event
    const Vec2 p = fingerPoint(e.x, e.y, s);
    const int id = fingerId(e.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    if (e.type == SDL_FINGERDOWN) Input::injectPointerDown(id, p);
    else if (e.type == SDL_FINGERMOTION) Input::injectPointerMove(id, p);
    else {
        // Only a release gets here, as handle() passes three finger types. Forgetting the finger
        // lets SDL reuse its id for a new touch.
        Input::injectPointerUp(id, p);
        events().ids.erase(e.fingerId);
    }
}

void handleKey(const SDL_KeyboardEvent& e) {
    // A held key repeats its key-down event; dropping the repeats leaves one injected press per
    // real one.
    if (e.repeat) return;
    const KeyCode key = SdlEvents::keyCode(e.keysym.sym);
    if (key != KeyCode::None) Input::injectKey(key, e.type == SDL_KEYDOWN);
}

void setPaused(bool paused) {
    if (Engine::paused() != paused) Engine::setPaused(paused);
}

void handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: Engine::quit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::setFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        events().minimised = true;
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Only a window that was minimised resumes the engine, so maximising a normal window
        // leaves a pause set elsewhere alone.
        if (std::exchange(events().minimised, false)) setPaused(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED: events().pictureLost = true; break;
    default: break;
    }
}

} // namespace

void SdlEvents::configureHints() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

void SdlEvents::pump(const PointerSpace& space) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, space);
}

void SdlEvents::handle(const SDL_Event& event, const PointerSpace& space) {
    switch (event.type) {
    case SDL_QUIT: Engine::quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: events().pictureLost = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button, space); break;
    case SDL_MOUSEMOTION:
        // Motion is passed on whether or not a button is held.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::injectPointerMove(kMouseFinger, mousePoint(event.motion.x, event.motion.y, space));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, space); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    default: break;
    }
}

// Reading clears the flag, so several losses before one frame cost a single full redraw.
bool SdlEvents::takePictureLost() { return std::exchange(events().pictureLost, false); }

KeyCode SdlEvents::keyCode(SDL_Keycode key) {
    // Letters, digits and function keys map by offset (SDLK_d is 3 past SDLK_a, so it gives A +
    // 3). KeyCode must keep each of these three ranges contiguous and in order.
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}

PointerSpace SdlEvents::spaceOf(SDL_Window* window, SDL_Renderer* renderer) {
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    // If the output size can't be read, the window size stands in for it and both scales become 1.
    if (SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH) != 0) {
        pixelW = windowW;
        pixelH = windowH;
    }
    // The lower bound of 1 avoids a division by zero for an empty window.
    return {float(pixelW) / float(std::max(1, windowW)), float(pixelH) / float(std::max(1, windowH)), std::max(1, pixelW),
            std::max(1, pixelH)};
}

} // namespace platform
