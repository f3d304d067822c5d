/*
 * Drives component hooks from active flags, enabled flags and scheduled destroys. refresh compares
 * the state an object should have with the one it has and passes a whole subtree to activate or
 * deactivate; for each component, goLive fills the per-frame lists and goDead empties them. The
 * run passes walk those lists, and update hooks wait until runStarts has set started_. Hooks may
 * re-enter this code, so awoken_, live_ and started_ change before the matching hook is called,
 * and the lists tolerate additions and removals during a walk.
 */
#include "platform/engine/Lifecycle.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/DelayedCalls.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <algorithm>

namespace platform {
namespace {

/// A list of components that a pass walks while hooks may add and remove entries:
/// removal leaves a hole that the next compaction closes.
class ComponentList {
public:
    explicit ComponentList(int Component::*slot) : slot_(slot) {}

    void add(Component& c) {
        // The component stores its own position, so a second add does nothing and remove needs no
        // search.
        if (c.*slot_ >= 0) return;
        c.*slot_ = int(items_.size());
        items_.push_back(&c);
    }
    void remove(Component& c) {
        if (c.*slot_ < 0) return;
        // Nulled rather than erased, so a running forEach keeps its indexes: removing B from A, B,
        // C leaves A, null, C, and compact later moves C to slot 1.
        items_[std::size_t(c.*slot_)] = nullptr;
        c.*slot_ = -1;
        holes_ = true;
    }
    /// Calls visit for every entry present when the pass began or added during it.
    template <class F>
    void forEach(F&& visit) {
        // Indexing with size() read again each round survives a reallocation when visit adds
        // entries; iterators would not.
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Component* c = items_[i]) visit(*c);
        compact();
    }

private:
    void compact() {
        if (!holes_) return;
        std::size_t kept = 0;
        for (Component* c : items_) {
            if (!c) continue;
            c->*slot_ = int(kept);
            items_[kept++] = c;
        }
        items_.resize(kept);
        holes_ = false;
    }

    int Component::*slot_;
    std::vector<Component*> items_;
    bool holes_ = false;
};

struct PendingDestroy {
    std::shared_ptr<detail::Liveness> target;
    double due;
};

} // namespace

// The per-frame lists need the slot members of Component, which only Lifecycle may name.
struct LifecycleLists {
    ComponentList starts{&Component::startSlot_};
    ComponentList updates{&Component::updateSlot_};
    ComponentList lateUpdates{&Component::lateUpdateSlot_};
    std::vector<PendingDestroy> destroys;
};

namespace {
LifecycleLists& lists() { return staticState<LifecycleLists>(); }

bool shouldBeActive(const GameObject& o) {
    if (!o.activeSelf() || !o.scene()) return false;
    // One level is enough because the parent's flag already sums up its ancestors, so that flag
    // must be settled before a child is judged.
    if (o.parent()) return o.parent()->activeInHierarchy();
    return o.scene()->isLive();
}

/// Collects the subtree whose active-in-hierarchy flag would flip, in pre-order.
void collectFlipping(GameObject& o, bool toActive, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&o);
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject* child = o.child(i);
        // A child that is switched off itself is skipped with everything below it, since its
        // subtree stays inactive whatever the parent does.
        if (child->activeSelf() && child->activeInHierarchy() != toActive) collectFlipping(*child, toActive, out);
    }
}

} // namespace

// Reached when a type does not override update. It clears the type's flag, and runUpdates, which
// tests the flag after the call, then drops the component.
void Component::update() { type_->clearUpdates(); }
void Component::lateUpdate() { type_->clearLateUpdates(); }

void Lifecycle::refresh(GameObject& object) {
    if (object.destroying_) return;
    const bool want = shouldBeActive(object);
    if (want == object.activeInHierarchy_) return;
    if (want) activate(object);
    else deactivate(object);
}

void Lifecycle::activate(GameObject& object) {
    std::vector<Ref<GameObject>> order;
    collectFlipping(object, true, order);
    // All flags flip before the first hook, so an awake that inspects its children sees their
    // final state, and a component it adds is woken at once by attached.
    for (auto& ref : order) ref->activeInHierarchy_ = true;
    for (auto& ref : order) {
        // A hook earlier in the pass may have deactivated or destroyed what follows.
        for (std::size_t i = 0; ref && ref->activeInHierarchy_ && i < ref->components_.size(); ++i) {
            Component& c = *ref->components_[i];
            if (c.destroying_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            // awake may have disabled the component, made it live already through setEnabled, or
            // switched the object off, so these conditions are tested after it.
            if (c.enabled_ && !c.live_ && ref && ref->activeInHierarchy_) goLive(c);
        }
    }
}

void Lifecycle::deactivate(GameObject& object) {
    std::vector<Ref<GameObject>> order;
    collectFlipping(object, false, order);
    for (auto& ref : order) ref->activeInHierarchy_ = false;
    // Children before their parent, the last child first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (std::size_t i = 0; *it && i < (*it)->components_.size(); ++i) {
            Component& c = *(*it)->components_[i];
            // Runs for disabled components too: setEnabled does not stop routines, so a component
            // that is not live may still have some.
            RoutineScheduler::stopAll(c);
            if (c.live_) goDead(c);
        }
    }
}

void Lifecycle::goLive(Component& c) {
    // The flag and the lists are settled before onEnable, so a hook that disables its own
    // component reaches goDead and is taken off the lists again.
    c.live_ = true;
    if (!c.started_) lists().starts.add(c);
    if (c.type_->updates()) lists().updates.add(c);
    if (c.type_->lateUpdates()) lists().lateUpdates.add(c);
    c.onEnable();
}

void Lifecycle::goDead(Component& c) {
    c.live_ = false;
    // A component switched off before its first start leaves the queue unstarted; goLive queues it
    // again because started_ is still false.
    lists().starts.remove(c);
    lists().updates.remove(c);
    lists().lateUpdates.remove(c);
    c.onDisable();
}

void Lifecycle::attached(Component& c) {
    GameObject& o = *c.owner_;
    // On an inactive object awake is left to activate, which finds awoken_ still false.
    if (!o.activeInHierarchy_) return;
    c.awoken_ = true;
    c.awake();
    if (c.enabled_ && !c.live_ && o.activeInHierarchy_ && !c.destroying_) goLive(c);
}

void Lifecycle::setEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // While the object is inactive only the flag is kept; activate reads it when the object wakes.
    if (c.destroying_ || !c.owner_->activeInHierarchy_) return;
    if (enabled && !c.live_) goLive(c);
    else if (!enabled && c.live_) goDead(c);
}

void Lifecycle::setSceneLive(Scene& scene, bool live) {
    // Set before the refreshes, since shouldBeActive asks the scene when it judges a root.
    scene.live_ = live;
    // The roots as they were: a root that moves itself to the persistent scene as it wakes would
    // otherwise shift the next one into its place and leave it asleep.
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene.roots_) roots.emplace_back(root.get());
    for (const Ref<GameObject>& root : roots)
        if (root) refresh(*root);
}

void Lifecycle::runStarts() {
    lists().starts.forEach([](Component& c) {
        // Each entry leaves the queue as it is visited. A component that goes live during a start
        // is appended and still started in this same pass.
        lists().starts.remove(c);
        if (c.started_ || !c.live_) return;
        // Set before the hook, so that disabling and enabling the component inside start does not
        // queue it a second time.
        c.started_ = true;
        c.start();
    });
}

void Lifecycle::runUpdates() {
    lists().updates.forEach([](Component& c) {
        // A component that went live after this frame's runStarts is already listed but has to
        // wait for the next one.
        if (!c.started_) return;
        c.update();
        if (!c.type_->updates()) lists().updates.remove(c);
    });
}

void Lifecycle::runLateUpdates() {
    lists().lateUpdates.forEach([](Component& c) {
        if (!c.started_) return;
        c.lateUpdate();
        if (!c.type_->lateUpdates()) lists().lateUpdates.remove(c);
    });
}

template <class F>
static void forEachLive(F&& visit) {
    // The targets are gathered before the first hook runs, because hooks may change the tree; the
    // Refs let those destroyed meanwhile be skipped.
    std::vector<Ref<Component>> targets;
    auto collect = [&](Scene& scene) {
        for (int r = 0; r < scene.rootCount(); ++r) {
            for (Component* c : scene.root(r)->getComponentsInChildren<Component>()) {
                if (c->isActiveAndEnabled()) targets.emplace_back(c);
            }
        }
    };
    collect(SceneManager::persistentScene());
    collect(SceneManager::activeScene());
    for (auto& c : targets)
        if (c) visit(*c);
}

void Lifecycle::broadcastPause(bool paused) {
    forEachLive([paused](Component& c) { c.onApplicationPause(paused); });
}

void Lifecycle::broadcastFocus(bool focused) {
    forEachLive([focused](Component& c) { c.onApplicationFocus(focused); });
}

void Lifecycle::scheduleDestroy(Object& target, float delay) {
    // Holding the liveness record instead of a pointer lets the target die earlier by another
    // route. A negative delay counts as 0.
    lists().destroys.push_back({target.liveness(), Time::time() + std::max(0.0f, delay)});
}

void Lifecycle::runDestroys() {
    auto& pending = lists().destroys;
    if (pending.empty()) return;
    const double now = Time::time();
    std::vector<std::shared_ptr<detail::Liveness>> due;
    // Due entries leave the list before anything is destroyed, because hooks may schedule more
    // destroys into it; those wait for the next pass. With a delay of 0.5 at time 10, the entry
    // stays at 10.4 and is taken at 10.5. Entries whose target is already gone are dropped early.
    std::erase_if(pending, [&](const PendingDestroy& p) {
        if (p.target->target && p.due > now) return false;
        if (p.target->target) due.push_back(p.target);
        return true;
    });
    // Destroying one target may destroy another of the list (a parent takes its children).
    for (auto& target : due)
        if (target->target) destroyNow(*target->target);
}

void Lifecycle::destroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) destroyObject(*object);
    else if (auto* component = dynamic_cast<Component*>(&target)) destroyComponent(*component);
}

void Lifecycle::markDestroying(GameObject& o) {
    // The whole subtree is marked before the first onDestroy, so a hook that destroys or refreshes
    // an object in it returns early.
    o.destroying_ = true;
    for (int i = 0; i < o.childCount(); ++i) markDestroying(*o.child(i));
}

void Lifecycle::callOnDestroy(GameObject& o) {
    // Descendants go before their ancestors and the last child first, the same order as in
    // deactivate.
    for (int i = o.childCount() - 1; i >= 0; --i) callOnDestroy(*o.child(i));
    for (int i = 0; i < o.componentCount(); ++i) {
        Component& c = *o.component(i);
        c.destroying_ = true;
        RoutineScheduler::stopAll(c);
        DelayedCalls::cancel(c);
        // A component whose object was never active has had no awake, so it gets no onDestroy
        // either.
        if (c.awoken_) c.onDestroy();
    }
}

void Lifecycle::destroyObject(GameObject& object) {
    if (object.destroying_) return;
    if (object.activeInHierarchy_) deactivate(object);
    markDestroying(object);
    callOnDestroy(object);
    // Free it: its owner is the parent or, at the root, its scene.
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) {
        Log::error("destroy: object \"" + object.name_ + "\" is not in the tree");
        return;
    }
    // Taken out of the vector first, so the destructors run at the end of the scope, when the
    // sibling list is already consistent.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
}

// The owner stays alive here, so the component is taken off the lists and its routines and delayed
// calls are ended one by one before it is freed.
void Lifecycle::destroyComponent(Component& c) {
    if (c.destroying_) return;
    RoutineScheduler::stopAll(c);
    if (c.live_) goDead(c);
    c.destroying_ = true;
    DelayedCalls::cancel(c);
    if (c.awoken_) c.onDestroy();
    auto& components = c.owner_->components_;
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != components.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
    }
}

} // namespace platform
