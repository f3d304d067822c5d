#pragma once
// Template members of GameObject (included at the end of GameObject.hpp).

namespace platform {

/// The registered record of T (defined in TypeRegistry.hpp, included below).
template <class T>
const TypeInfo& typeOf();

template <class T>
T* GameObject::addComponent() {
    return static_cast<T*>(addComponent(typeOf<T>()));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <class F>
void GameObject::forEachInSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!visit(*this)) return;
    for (const auto& child : children_) child->forEachInSubtree(includeInactive, visit);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // Depth first; returning false from the visitor stops at the first hit.
    forEachInSubtree(includeInactive, [&](const GameObject& o) {
        if (!found) found = o.getComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    forEachInSubtree(includeInactive, [&](const GameObject& o) {
        for (T* c : o.getComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* componentOf(GameObject* object) {
    return object ? object->getComponent<T>() : nullptr;
}

} // namespace platform

// Whoever uses the templates above needs both classes complete.
#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
