/*
 * Turns injected pointer, button and key events into one steady picture per frame: touches with
 * phases, held flags and one-frame down and up flags. The inject functions only append to a locked
 * queue; beginFrame() then retires last frame's changes, applies the queue and works out movement,
 * in that order, and the getters read the result. An event that would change the same finger, key
 * or button a second time in one frame goes back to the front of the queue. Mouse button 0 is not
 * stored but derived from the first touch.
 */
#include "platform/input/Input.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

namespace platform {

namespace {

enum class EventKind { Down, Move, Up, Cancel, Button, Key };

struct Injected {
    EventKind kind;
    int id = 0;  // finger id, mouse button or key code
    Vec2 position{};
    bool down = false;
};

// The key arrays are indexed by the key code itself, so slot 0 (None) exists but stays false,
// because injectKey() refuses that code.
constexpr std::size_t kKeys = std::size_t(KeyCode::Count);
constexpr int kButtons = 3;

struct InputState {
    std::mutex queueMutex; // injection may come from another thread
    std::deque<Injected> queue;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool hooked = false;
    Vec2 mouse{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    // Runs parallel to touches: entry i belongs to touches[i]. Code that adds or removes a touch
    // must do the same here, or finishFrame() subtracts another finger's position.
    std::vector<Vec2> framePositions; // touch positions at the start of the frame
    Input::Grab grab;

    InputState() = default;
    // Ignores its argument: any assignment resets. It is written by hand because a std::mutex
    // cannot be assigned, so a new field must be added to this list or it keeps its old value
    // across a reset.
    InputState& operator=(const InputState&) {
        // Reset: a fresh state (the mutex stays).
        std::lock_guard lock(queueMutex);
        queue.clear();
        touches.clear();
        multiTouch = true;
        hooked = false;
        mouse = {};
        keyHeld = keyDown = keyUp = {};
        buttonHeld = buttonDown = buttonUp = {};
        framePositions.clear();
        grab = nullptr;
        return *this;
    }
};

InputState& state() { return staticState<InputState>(); }

// The pointer leads into the vector, so it must not be kept across adding or erasing a touch.
Touch* findTouch(int id) {
    auto& touches = state().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    return it == touches.end() ? nullptr : &*it;
}

// Moved is left out on purpose: a finger may move and then lift within one frame, while a press
// followed by a lift needs two.
bool changedThisFrame(const Touch& t) {
    return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

void queue(Injected event) {
    std::lock_guard lock(state().queueMutex);
    state().queue.push_back(event);
}

// Fingers and keys that already changed state this frame; their later events wait a frame.
struct Deferred {
    std::vector<int> fingers;
    std::vector<int> keys;
    std::vector<int> buttons;
    static bool has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
};

// Applies one event; false when it must wait for the next frame.
bool applyPointer(const Injected& e) {
    InputState& s = state();
    Touch* touch = findTouch(e.id);
    switch (e.kind) {
    case EventKind::Down:
        // A finger that ended this frame still occupies its entry, so a new press with the same id
        // waits until advancePhases() has erased it.
        if (touch) return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled; // repeats are ignored
        if (!s.multiTouch && !s.touches.empty()) return true; // only the first finger counts
        s.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
        s.framePositions.push_back(e.position);
        break;
    case EventKind::Move:
        // With no finger down this is a hovering mouse. While another finger is down the move is
        // used up without effect, since finishFrame() takes the mouse position from the first
        // touch.
        if (!touch) {
            if (s.touches.empty()) s.mouse = e.position;
            return true;
        }
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return false;
        touch->position = e.position;
        // A finger that lands and moves in one frame stays Began; otherwise getMouseButtonDown(0)
        // would miss the press.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        break;
    case EventKind::Up:
    case EventKind::Cancel:
        if (!touch) return true;
        if (changedThisFrame(*touch)) return false;
        // A cancel is queued with a zero position, so the touch keeps its last real one.
        if (e.kind == EventKind::Up) touch->position = e.position;
        touch->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    default:
        break;
    }
    return true;
}

// Allows one transition per frame. If a key goes down and up in one frame, the first event sets
// heldOut and downOut; the second finds downOut set and returns false. Next frame the flags are
// cleared, so the release applies and sets upOut.
bool applyFlag(bool held, bool down, bool& heldOut, bool& downOut, bool& upOut) {
    if (down == held) return true;  // no change (a repeat, or an up without a down)
    if (downOut || upOut) return false;
    heldOut = down;
    (down ? downOut : upOut) = true;
    return true;
}

// The id indexes the arrays unchecked here; injectKey() and injectMouseButton() have already
// refused values out of range.
bool apply(const Injected& e) {
    InputState& s = state();
    if (e.kind == EventKind::Key) {
        const auto k = std::size_t(e.id);
        return applyFlag(s.keyHeld[k], e.down, s.keyHeld[k], s.keyDown[k], s.keyUp[k]);
    }
    if (e.kind == EventKind::Button) {
        const auto b = std::size_t(e.id);
        return applyFlag(s.buttonHeld[b], e.down, s.buttonHeld[b], s.buttonDown[b], s.buttonUp[b]);
    }
    return applyPointer(e);
}

// Drops released fingers and makes the others stationary.
void advancePhases() {
    InputState& s = state();
    // Ended and cancelled touches stay listed for the rest of their frame so that readers see the
    // phase; they go only now, before new events are applied.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    s.framePositions.clear();
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        s.framePositions.push_back(t.position);
    }
    s.keyDown = s.keyUp = {};
    s.buttonDown = s.buttonUp = {};
}

// Hands the presses and releases to the grab and drops the rest; the game's fingers are cancelled.
void applyGrabbed(std::deque<Injected>& pending) {
    InputState& s = state();
    // The cancelled touches are visible for this frame, and the next advancePhases() erases them.
    for (Touch& t : s.touches)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    // The copy keeps the function alive if it calls setGrab() on itself; the remaining events of
    // this batch still go to it.
    const Input::Grab grab = s.grab; // the grab may let go while it hears an event
    for (const Injected& e : pending)
        if (e.kind == EventKind::Down || e.kind == EventKind::Up) grab(e.position, e.kind == EventKind::Down);
}

void applyQueue() {
    InputState& s = state();
    std::deque<Injected> pending;
    {
        // The lock covers only the swap. Events are applied without it, so a grab that injects an
        // event does not deadlock on the mutex.
        std::lock_guard lock(s.queueMutex);
        pending.swap(s.queue);
    }
    if (s.grab) {
        applyGrabbed(pending);
        return;
    }
    Deferred deferred;
    std::deque<Injected> later;
    for (const Injected& e : pending) {
        // Finger ids, key codes and button numbers can be equal, so each kind has its own list.
        auto& list = e.kind == EventKind::Key ? deferred.keys : e.kind == EventKind::Button ? deferred.buttons : deferred.fingers;
        // Once one event of an id waits, its later ones wait too, untried, which keeps their
        // order. Down, Up, Down of finger 1 in one batch gives Began in this frame, Ended in the
        // next and Began again in the third.
        if (Deferred::has(list, e.id) || !apply(e)) {
            if (!Deferred::has(list, e.id)) list.push_back(e.id);
            later.push_back(e);
        }
    }
    if (later.empty()) return;
    std::lock_guard lock(s.queueMutex);
    // They go to the front because anything queued since the swap happened after them.
    s.queue.insert(s.queue.begin(), later.begin(), later.end());
}

void finishFrame() {
    InputState& s = state();
    // Several moves in one frame add up: a finger held at (100, 50) that moves to (110, 50) and
    // then (130, 60) gets a delta of (30, 10). A new finger counts from where it was pressed.
    for (std::size_t i = 0; i < s.touches.size(); ++i) s.touches[i].deltaPosition = s.touches[i].position - s.framePositions[i];
    if (!s.touches.empty()) s.mouse = s.touches.front().position;
}

} // namespace

void Input::installHooks() {
    // A second hook would run beginFrame() twice per frame, and the second run would wipe the
    // Began phases and down flags before the game reads them.
    if (state().hooked) return;
    state().hooked = true;
    Engine::addHook(FramePhase::Input, [] { beginFrame(); });
}

void Input::beginFrame() {
    advancePhases();
    applyQueue();
    finishFrame();
}

void Input::setGrab(Grab grab) { state().grab = std::move(grab); }

int Input::touchCount() { return int(state().touches.size()); }

Touch Input::getTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= int(touches.size())) return {};
    return touches[std::size_t(index)];
}

const std::vector<Touch>& Input::touches() { return state().touches; }

bool Input::multiTouchEnabled() { return state().multiTouch; }

void Input::setMultiTouchEnabled(bool enabled) {
    InputState& s = state();
    s.multiTouch = enabled;
    if (enabled || s.touches.size() < 2) return;
    // Both lists are cut together to stay parallel. Later moves and releases of the dropped
    // fingers find no touch and have no effect on the touch list.
    s.touches.resize(1);
    s.framePositions.resize(1);
}

Vec2 Input::mousePosition() { return state().mouse; }

namespace {
const Touch* primary() { return state().touches.empty() ? nullptr : &state().touches.front(); }
bool validButton(int button) { return button >= 0 && button < kButtons; }
} // namespace

bool Input::getMouseButton(int button) {
    // A finger lifted this frame is still in the list, so its phase has to be checked as well as
    // its presence.
    if (button == 0) return primary() && primary()->phase != TouchPhase::Ended && primary()->phase != TouchPhase::Canceled;
    return validButton(button) && state().buttonHeld[std::size_t(button)];
}

bool Input::getMouseButtonDown(int button) {
    if (button == 0) return primary() && primary()->phase == TouchPhase::Began;
    return validButton(button) && state().buttonDown[std::size_t(button)];
}

bool Input::getMouseButtonUp(int button) {
    if (button == 0) return primary() && (primary()->phase == TouchPhase::Ended || primary()->phase == TouchPhase::Canceled);
    return validButton(button) && state().buttonUp[std::size_t(button)];
}

namespace {
bool validKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool anySet(const auto& flags) { return std::find(flags.begin(), flags.end(), true) != flags.end(); }
} // namespace

bool Input::getKey(KeyCode key) { return validKey(key) && state().keyHeld[std::size_t(key)]; }
bool Input::getKeyDown(KeyCode key) { return validKey(key) && state().keyDown[std::size_t(key)]; }
bool Input::getKeyUp(KeyCode key) { return validKey(key) && state().keyUp[std::size_t(key)]; }

bool Input::anyKey() {
    const InputState& s = state();
    // Slot 0 of buttonHeld is never set, as injectMouseButton() refuses button 0, so the first
    // finger is asked for separately.
    return anySet(s.keyHeld) || anySet(s.buttonHeld) || getMouseButton(0);
}

bool Input::anyKeyDown() {
    const InputState& s = state();
    return anySet(s.keyDown) || anySet(s.buttonDown) || getMouseButtonDown(0);
}

void Input::injectPointerDown(int id, Vec2 position) { queue({EventKind::Down, id, position}); }
void Input::injectPointerMove(int id, Vec2 position) { queue({EventKind::Move, id, position}); }
void Input::injectPointerUp(int id, Vec2 position) { queue({EventKind::Up, id, position}); }
void Input::injectPointerCancel(int id) { queue({EventKind::Cancel, id, {}}); }

void Input::injectMouseButton(int button, bool down) {
    if (button < 1 || button >= kButtons) return; // button 0 is the pointer path
    queue({EventKind::Button, button, {}, down});
}

void Input::injectKey(KeyCode key, bool down) {
    if (!validKey(key)) return;
    queue({EventKind::Key, int(key), {}, down});
}

} // namespace platform
