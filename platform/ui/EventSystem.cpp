/*
 * Turns touches into pointer events on scene objects. For each touch, process raycasts canvases
 * and colliders, stores the front hit in that finger's PointerEventData, and then runs the hover,
 * press, drag or release step that the phase calls for. Those steps find handlers by searching
 * upwards from the hit object and share the finger's data, so what a press records decides who
 * later receives drag, up and click. The first enabled event system is the one that processCurrent
 * runs.
 */
#include "platform/ui/EventSystem.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/BoxCollider2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/LocalPoint.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/UiTypeInfos.hpp"

#include <algorithm>

namespace platform {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

struct EventSystemState {
    std::vector<EventSystem*> enabled;
};
EventSystemState& state() { return staticState<EventSystemState>(); }

// ---- raycasts ----

// Whether canvas groups on this object switch raycasts off below it, given the state above.
bool blockedBelow(const GameObject& object, bool blockedAbove) {
    const auto* g = detail::enabledComponentOfType<const CanvasGroup>(object, detail::uiTypes().canvasGroup);
    if (!g) return blockedAbove;
    // A group that ignores its parents starts afresh, so it can reopen raycasts inside a blocked
    // subtree.
    return g->ignoreParentGroups() ? !g->blocksRaycasts() : blockedAbove || !g->blocksRaycasts();
}

// Appends the graphics hit under a canvas object in draw order (parents before children).
void collectGraphicHits(GameObject& object, Vec2 world, Vec2 screen, bool blockedAbove, std::vector<RaycastResult>& out) {
    if (!object.activeInHierarchy()) return;
    const bool blocked = blockedBelow(object, blockedAbove);
    // Blocking skips this object's graphics but not its children, since a group further down may
    // ignore its parents.
    if (!blocked) {
        for (int i = 0; i < object.componentCount(); ++i) {
            Component* c = object.component(i);
            if (!c->enabled() || !c->type().isA(*detail::uiTypes().graphic)) continue;
            auto* g = static_cast<Graphic*>(c);
            Vec2 local;
            if (!g->raycastTarget()) continue;
            if (detail::toLocalPoint(object.transform(), world, local) && g->hitsLocalPoint(local)) {
                out.push_back({&object, g, screen, world, false});
                // One hit per object is enough, even when several of its graphics lie under the
                // point.
                break;
            }
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        // A canvas that overrides sorting takes its taps at its own order.
        GameObject& child = *object.child(i);
        if (!Canvas::startsOwnOrder(child)) collectGraphicHits(child, world, screen, blocked, out);
    }
}

std::vector<RaycastResult> canvasHits(Vec2 screen) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::rootCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        const Vec2 world = canvas->screenToWorld(screen);
        // The canvas's own group is applied by collectGraphicHits, so this looks only at what lies
        // above it.
        const bool blocked = canvas->gameObject().parent() && !CanvasGroup::raycastsAllowedAt(*canvas->gameObject().parent());
        collectGraphicHits(canvas->gameObject(), world, screen, blocked, hits);
    }
    // Hits were gathered in draw order, so reversing puts the topmost graphic at the front, where
    // process looks for it.
    std::reverse(hits.begin(), hits.end()); // last drawn first
    return hits;
}

// Sibling indices from the root down: later in the hierarchy compares greater.
std::vector<int> hierarchyKey(const GameObject& object) {
    // The path is gathered from the object upwards and then reversed. An object at index 3 under
    // index 0 under root 2 gets {2, 0, 3}, which compares greater than its parent's {2, 0}.
    std::vector<int> key;
    for (const GameObject* o = &object; o; o = o->parent()) key.push_back(o->siblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

int colliderSortingOrder(const GameObject& object) {
    // A sprite on the same object decides first, so that taps follow what is seen; then the root
    // canvas's order, then 0.
    if (const auto* r = object.getComponent<SpriteRenderer>()) return r->sortingOrder();
    if (const Canvas* c = Canvas::of(object)) return c->sortingOrder();
    return 0;
}

std::vector<RaycastResult> colliderHits(Vec2 screen) {
    struct Hit {
        RaycastResult result;
        int order;
        float z;
        std::vector<int> key;
    };
    std::vector<Hit> hits;
    for (BoxCollider2D* c : BoxCollider2D::all()) {
        GameObject& object = c->gameObject();
        // The point is converted for each collider, because objects under different canvases or
        // outside them can have different world spaces.
        const Vec2 world = Canvas::screenToWorldFor(object, screen);
        if (!c->overlapPoint(world) || !CanvasGroup::raycastsAllowedAt(object)) continue;
        hits.push_back({{&object, c, screen, world, true}, colliderSortingOrder(object), object.transform().position().z, hierarchyKey(object)});
    }
    // Front to back: higher sorting order, then smaller z, then later in the hierarchy, so a child
    // wins over its parent.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.z != b.z) return a.z < b.z; // nearer the camera, which looks towards +z
        return a.key > b.key;
    });
    std::vector<RaycastResult> results;
    for (Hit& h : hits) results.push_back(h.result);
    return results;
}

// ---- handlers ----

template <class H>
bool hasHandler(const GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        // Handler types are looked up by a cross-cast from the component, and a disabled handler
        // does not count, which lets the search in findHandler carry on to an ancestor.
        if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest ancestor that handles H.
template <class H>
GameObject* findHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (hasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled handler of H on the object; false when it has none.
template <class H, class Call>
bool execute(GameObject* object, PointerEventData& data, Call call) {
    if (!object) return false;
    // A handler may destroy the object, so the loop checks this reference before touching the
    // object again.
    const Ref<GameObject> alive(object);
    bool handled = false;
    for (int i = 0; alive && i < object->componentCount(); ++i) {
        Component* c = object->component(i);
        auto* h = dynamic_cast<H*>(c);
        // Checked just before each call, because an earlier handler may have disabled this
        // component.
        if (!h || !c->isActiveAndEnabled()) continue;
        (h->*call)(data);
        handled = true;
    }
    return handled;
}

// Sends H to the nearest object at or above start that handles it; returns that object.
template <class H, class Call>
GameObject* executeHierarchy(GameObject* start, PointerEventData& data, Call call) {
    GameObject* target = findHandler<H>(start);
    // A null target is accepted: execute does nothing and the caller gets null back.
    execute<H>(target, data, call);
    return target;
}

std::vector<GameObject*> chainFrom(GameObject* object) {
    std::vector<GameObject*> chain;
    // Deepest object first; processMove depends on this order for its enter and exit calls.
    for (GameObject* o = object; o; o = o->parent()) chain.push_back(o);
    return chain;
}

bool contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

EventSystem* EventSystem::current() {
    const auto& systems = state().enabled;
    // The system enabled earliest wins; when it is disabled, the next in the list takes over.
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::processCurrent() {
    if (EventSystem* system = current()) system->process();
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen) {
    std::vector<RaycastResult> canvases = canvasHits(screen);
    std::vector<RaycastResult> colliders = colliderHits(screen);
    const Camera2D* camera = Camera2D::main();
    // The two lists are joined whole, so the camera's flag outranks sorting order: every hit of
    // the first kind precedes every hit of the second.
    std::vector<RaycastResult>& first = camera && camera->collidersOverCanvases() ? colliders : canvases;
    std::vector<RaycastResult>& second = &first == &canvases ? colliders : canvases;
    first.insert(first.end(), second.begin(), second.end());
    // first is a reference, so without the move the vector would be copied.
    return std::move(first);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data.pointerEnter) return true;
    // For a specific finger the tracked state is the full answer; the fresh raycast at the mouse
    // position serves negative ids, for when no tracked pointer is over anything.
    if (pointerId >= 0) return false;
    return !raycastAll(Input::mousePosition()).empty();
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::process() {
    if (!isActiveAndEnabled()) return;
    const std::vector<Touch> touches = Input::touches(); // a handler may inject input
    for (const Touch& touch : touches) {
        // Creates the entry on the finger's first touch; later phases find the same data again.
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        data.used = false;
        const std::vector<RaycastResult> hits = raycastAll(touch.position);
        // A miss still records the screen position, with a null object that the later steps treat
        // as nothing under the pointer.
        data.currentRaycast = hits.empty() ? RaycastResult{nullptr, nullptr, touch.position, {}, false} : hits.front();
        GameObject* over = data.currentRaycast.gameObject;
        if (touch.phase == TouchPhase::Began) {
            // Hover is updated before the press, so an object gets its enter event before its down
            // event.
            processMove(data, over);
            processPress(data);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            processRelease(data, touch.phase == TouchPhase::Canceled);
            // A lifted finger hovers over nothing, so everything it had entered gets an exit
            // event, after the up and click events.
            processMove(data, nullptr);
            pointers_.erase(touch.fingerId);
        } else {
            processMove(data, over);
            processDrag(data);
        }
        if (!isActiveAndEnabled()) return; // a handler switched the event system off
    }
    // Pointers whose fingers vanished without a release (input reset) are forgotten.
    std::erase_if(pointers_, [&touches](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(), [&entry](const Touch& t) { return t.fingerId == entry.first; });
    });
}

void EventSystem::processPress(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    // Cleared so that handlers of the press do not see movement from the touch's first frame.
    data.delta = {};
    data.pressPosition = data.position;
    data.pressRaycast = data.currentRaycast;
    GameObject* over = data.currentRaycast.gameObject;
    GameObject* pressed = executeHierarchy<PointerDownHandler>(over, data, &PointerDownHandler::onPointerDown);
    // With no down handler, the nearest click handler becomes the pressed object, so that
    // processRelease can match it for a click.
    if (!pressed) pressed = findHandler<PointerClickHandler>(over);
    const double now = Time::unscaledTime();
    const bool again = pressed && data.pointerPress.get() == pressed && now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Chosen at press time and kept, so the drag stays with this object even when the pointer
    // leaves it.
    data.pointerDrag = findHandler<DragHandler>(over);
    // Sent on press, before any movement, and only to the object that would receive the drag.
    execute<InitializePotentialDragHandler>(data.pointerDrag.get(), data, &InitializePotentialDragHandler::onInitializePotentialDrag);
}

void EventSystem::processRelease(PointerEventData& data, bool canceled) {
    GameObject* over = data.currentRaycast.gameObject;
    GameObject* pressed = data.pointerPress.get();
    execute<PointerUpHandler>(pressed, data, &PointerUpHandler::onPointerUp);
    // Looked up again at the release point: pressing one button and letting go over another gives
    // no click.
    const GameObject* clickTarget = findHandler<PointerClickHandler>(over);
    // Click and drop exclude each other. A release that clicks the pressed object sends no drop,
    // and a cancelled touch sends neither.
    if (!canceled && pressed && pressed == clickTarget && data.eligibleForClick)
        execute<PointerClickHandler>(pressed, data, &PointerClickHandler::onPointerClick);
    else if (!canceled && data.dragging && data.pointerDrag)
        executeHierarchy<DropHandler>(over, data, &DropHandler::onDrop);
    // Comes after the drop and is also sent for a cancelled touch, so a drag that began gets its
    // end event.
    if (data.dragging) execute<EndDragHandler>(data.pointerDrag.get(), data, &EndDragHandler::onEndDrag);
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    data.pointerDrag.reset();
}

void EventSystem::processMove(PointerEventData& data, GameObject* over) {
    const std::vector<GameObject*> chain = chainFrom(over);
    std::vector<GameObject*> old;
    // Objects destroyed since the last update have empty references and are dropped without an
    // exit event.
    for (const Ref<GameObject>& h : data.hovered)
        if (h) old.push_back(h.get());
    // The chain is compared as well as the object, so reparenting under a still pointer updates
    // the hover state.
    if (data.pointerEnter.get() == over && old == chain) return;
    // Leave what is no longer under the pointer, deepest first; then enter, deepest first.
    for (GameObject* o : old)
        if (!contains(chain, o)) execute<PointerExitHandler>(o, data, &PointerExitHandler::onPointerExit);
    data.pointerEnter = over;
    // Shared ancestors get neither event: moving from child B to child C of the same parent exits
    // B and enters C.
    for (GameObject* o : chain)
        if (!contains(old, o)) execute<PointerEnterHandler>(o, data, &PointerEnterHandler::onPointerEnter);
    data.hovered.assign(chain.begin(), chain.end());
}

void EventSystem::processDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    // Measured from the press position rather than from the last frame, so slow movement adds up
    // to a drag.
    if (!data.dragging && (data.position - data.pressPosition).length() >= dragThreshold_) {
        execute<BeginDragHandler>(drag, data, &BeginDragHandler::onBeginDrag);
        // The code continues below, so the first onDrag can follow onBeginDrag in the same frame.
        data.dragging = true;
    }
    if (!data.dragging) return;
    // Once dragging, the press is over for whatever took it.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        execute<PointerUpHandler>(pressed, data, &PointerUpHandler::onPointerUp);
        data.eligibleForClick = false;
        // Cleared so that processRelease does not send a second up event. When the dragged object
        // is itself the pressed one, it stays pressed and may still be clicked.
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // A finger held still sends no drag events, though the drag stays open.
    if (data.delta != Vec2{}) execute<DragHandler>(drag, data, &DragHandler::onDrag);
}

// Forgets the pointers without sending up, exit or end-drag events.
void EventSystem::releaseAll() { pointers_.clear(); }

void EventSystem::onEnable() { state().enabled.push_back(this); }

void EventSystem::onDisable() {
    std::erase(state().enabled, this);
    // Keeps presses and drags begun before the switch-off from resuming when the system is enabled
    // again.
    releaseAll();
}

// The threshold is in the units of touch positions, the same that processDrag measures.
void EventSystem::bind(TypeBuilder<EventSystem>& b) { b.field("dragThreshold", &EventSystem::dragThreshold_); }

} // namespace platform
