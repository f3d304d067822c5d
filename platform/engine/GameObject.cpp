/*
 * Builds and edits the tree of game objects, in which a parent or a scene's root list owns each
 * object through a unique_ptr. Creating and reparenting go through Scene::attach and
 * Scene::detach, which carry that ownership, while activation changes and new components are
 * reported to Lifecycle. Lookups return plain pointers that own nothing, and null when there is no
 * match.
 */
#include "platform/engine/GameObject.hpp"

#include "platform/engine/Lifecycle.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>

namespace platform {
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    Scene& scene = parent ? *parent->scene_ : SceneManager::activeScene();
    Scene::attach(std::move(object), parent, scene);
    return raw;
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    // The active scene is searched first, so its match wins over one of the same name in the
    // persistent scene.
    for (Scene* scene : {&SceneManager::activeScene(), &SceneManager::persistentScene()}) {
        if (GameObject* found = scene->findActive(nameOrPath)) return found;
    }
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    Lifecycle::refresh(*this);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroying_) return;
    // Walks from the new parent up to its root. Meeting this object, even as the parent itself,
    // would make the tree own itself in a cycle.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::error("setParent: \"" + name_ + "\" cannot go under its own descendant");
            return;
        }
    }
    // Read before detaching, because the new parent changes what the same local values mean in
    // world space.
    const Vec3 world = transform_.position();
    std::unique_ptr<GameObject> self = Scene::detach(*this);
    Scene& scene = parent ? *parent->scene_ : *scene_;
    Scene::attach(std::move(self), parent, scene);
    if (worldPositionStays) transform_.setPosition(world);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[std::size_t(index)].get();
}

int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    // Clamped to the last place, which is what lets setAsLastSibling pass a huge index.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    auto first = siblings.begin();
    // Rotating shifts only the objects between the two places and keeps their order. In A B C D,
    // moving A from 0 to 2 gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    else std::rotate(first + to, first + from, first + from + 1);
}

void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

// Descends one name at a time, taking the first child that matches at each level without trying
// later ones of the same name. Empty parts are skipped, so "a//b" equals "a/b", and an empty path
// returns this object. Inactive children are found too.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* GameObject::addComponent(const TypeInfo& type) {
    if (destroying_) return nullptr;
    std::unique_ptr<Component> component = type.create();
    if (!component) {
        Log::error("addComponent: type \"" + type.name() + "\" cannot be created");
        return nullptr;
    }
    // Set before adoption, so type() does not fall back to plain Component.
    component->type_ = &type;
    return adoptComponent(std::move(component));
}

Component* GameObject::adoptComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry come first, so Lifecycle receives a component that can already
    // reach its object and siblings.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Lifecycle::attached(*raw);
    return raw;
}

// Matches through isA, so asking for a base type can return a derived component; the earliest
// added match wins.
Component* GameObject::getComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::instance().find(typeName);
    if (!wanted) return nullptr;
    for (const auto& c : components_)
        if (c->type().isA(*wanted)) return c.get();
    return nullptr;
}

} // namespace platform
