/*
 * Queues objects whose layout changed and, once per pass, turns them into the topmost groups or
 * fitters that control them, so that each such root rebuilds once however many of its descendants
 * were marked. Changes in the active children of watched groups feed the same queue. A rebuild
 * walks the subtree twice per axis, first to gather sizes, then to hand them out.
 */
#include "platform/ui/LayoutRebuilder.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/UiTypeInfos.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

struct RebuilderState {
    std::vector<Ref<GameObject>> dirty;
    // The keys are plain pointers that detectChangedChildren follows, so a group must be unwatched
    // before it is destroyed.
    std::unordered_map<LayoutGroup*, std::uint64_t> watched; // group -> signature of its active children
    long rebuilds = 0;
};

RebuilderState& state() { return staticState<RebuilderState>(); }

// Identifies the ordered set of a group's active children.
std::uint64_t childSignature(const GameObject& object) {
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject* c = object.child(i);
        if (!c->activeInHierarchy()) continue;
        // Multiplying after each child makes the order count, so swapping two siblings changes the
        // value just as adding or hiding one does.
        h = (h ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(c))) * 1099511628211ull;
    }
    return h;
}

LayoutGroup* groupOf(const GameObject& object) {
    return detail::enabledComponentOfType<LayoutGroup>(object, detail::uiTypes().layoutGroup);
}

ContentSizeFitter* fitterOf(const GameObject& object) {
    return detail::enabledComponentOfType<ContentSizeFitter>(object, detail::uiTypes().sizeFitter);
}

bool hasGroup(const GameObject& object) { return groupOf(object) != nullptr; }

bool hasController(const GameObject& object) { return hasGroup(object) || fitterOf(object); }

// The highest object of the unbroken chain of layout groups above (or at) an object, or null
// when no layout controls it.
GameObject* layoutRoot(GameObject& object) {
    // For a label in a row inside a column, both with groups, the climb ends at the column. A
    // parent without an enabled group ends it, even if a group sits higher up or the parent has a
    // size fitter.
    GameObject* root = &object;
    while (root->parent() && hasGroup(*root->parent())) root = root->parent();
    return hasController(*root) ? root : nullptr;
}

template <class Visit>
void preOrder(GameObject& object, Visit&& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) preOrder(*object.child(i), visit);
}

template <class Visit>
void postOrder(GameObject& object, Visit&& visit) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0; i < object.childCount(); ++i) postOrder(*object.child(i), visit);
    visit(object);
}

void calculate(GameObject& object, int axis) {
    if (LayoutGroup* g = groupOf(object)) g->calculateLayout(axis);
}

void apply(GameObject& object, int axis) {
    // A size fitter sets the object's own size before its group places the children in it.
    if (ContentSizeFitter* f = fitterOf(object)) f->fitAxis(axis);
    if (LayoutGroup* g = groupOf(object)) g->setLayout(axis);
}

void detectChangedChildren() {
    for (auto& [group, signature] : state().watched) {
        const std::uint64_t now = childSignature(group->gameObject());
        if (now == signature) continue;
        // Storing the new value first means one change marks the group once. markDirty touches the
        // dirty list and not this map, so the loop stays valid.
        signature = now;
        LayoutRebuilder::markDirty(group->gameObject());
    }
}

} // namespace

void LayoutRebuilder::forceRebuild(RectTransform& rect) {
    GameObject& root = rect.gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        // Children go first because a group's totals are built from the totals of the groups below
        // it.
        postOrder(root, [axis](GameObject& o) { calculate(o, axis); });
        // Parents go first because a group shares out its own size, which its parent or fitter
        // must have set by then.
        preOrder(root, [axis](GameObject& o) { apply(o, axis); });
    }
    ++state().rebuilds;
}

void LayoutRebuilder::markDirty(GameObject& object) {
    auto& dirty = state().dirty;
    if (std::find(dirty.begin(), dirty.end(), &object) == dirty.end()) dirty.emplace_back(&object);
}

void LayoutRebuilder::rebuildDirty() {
    // Must run before the swap, or changed children would wait for the next pass.
    detectChangedChildren();
    std::vector<Ref<GameObject>> dirty;
    // Taking the list out leaves an empty queue, so marks made while layouts run are kept for the
    // next pass.
    dirty.swap(state().dirty);
    std::vector<GameObject*> roots;
    for (const Ref<GameObject>& ref : dirty) {
        GameObject* object = ref.get();
        // Objects destroyed or hidden since they were marked are dropped.
        if (!object || !object->activeInHierarchy()) continue;
        GameObject* root = layoutRoot(*object);
        // Covers an object with no controller whose parent has no group but has a size fitter, or
        // is itself placed by a group higher up.
        if (!root && object->parent()) root = layoutRoot(*object->parent());
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (GameObject* root : roots) forceRebuild(root->transform());
}

long LayoutRebuilder::rebuildCount() { return state().rebuilds; }

// Recording the present children here means that just later changes count as changes.
void LayoutRebuilder::watch(LayoutGroup& group) { state().watched[&group] = childSignature(group.gameObject()); }

void LayoutRebuilder::unwatch(LayoutGroup& group) { state().watched.erase(&group); }

} // namespace platform
