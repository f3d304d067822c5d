#pragma once
// The node of the scene tree: a named object with a transform, ordered children and components.

#include "platform/engine/Object.hpp"
#include "platform/engine/RectTransform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Scene;
class TypeInfo;

/// A node of the scene tree. Objects are owned by their parent or, at the root, by their scene.
class GameObject final : public Object {
public:
    /// A new active object under the parent, or at the root of the active scene when parent is null.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    /// The first object active in the hierarchy of a loaded scene with this name, or at this path ("a/b").
    static GameObject* find(std::string_view nameOrPath);

    ~GameObject() override;

    /// The object's name.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Whether the object and all its ancestors are active and it lies in a live scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own active flag; activating wakes and enables, deactivating disables the subtree.
    void setActive(bool active);

    /// The parent, or null for a root object.
    GameObject* parent() const { return parent_; }
    /// Moves the object under a new parent (null: the root of its scene); keeps the world
    /// position when asked. Placed last among the new siblings.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    /// Number of children.
    int childCount() const { return int(children_.size()); }
    /// The child at an index, or null when out of range.
    GameObject* child(int index) const;
    /// Index among the siblings (or among the scene's roots).
    int siblingIndex() const;
    /// Moves the object to an index among its siblings, clamped to the valid range.
    void setSiblingIndex(int index);
    /// Moves the object to the end of its siblings (drawn last, on top).
    void setAsLastSibling();
    /// Moves the object to the start of its siblings.
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// The descendant at a relative path of names ("a/b"), or null; active or not.
    GameObject* findChild(std::string_view path) const;
    /// Names from the scene root down to this object, joined by "/".
    std::string path() const;
    /// The scene the object belongs to.
    Scene* scene() const { return scene_; }

    /// The transform.
    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    /// Adds a component of a registered type.
    template <class T>
    T* addComponent();
    /// Adds a component of a registered type by its type record.
    Component* addComponent(const TypeInfo& type);
    /// The first component of type T (or derived), or null.
    template <class T>
    T* getComponent() const;
    /// The first component whose registered type is or derives from the named type, or null.
    Component* getComponent(std::string_view typeName) const;
    /// Every component of type T (or derived), in order.
    template <class T>
    std::vector<T*> getComponents() const;
    /// The first component of type T on this object or a descendant (depth first); inactive
    /// descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and its descendants (depth first).
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// The first component of type T on this object or an ancestor.
    template <class T>
    T* getComponentInParent() const;
    /// Number of components.
    int componentCount() const { return int(components_.size()); }
    /// The component at an index.
    Component* component(int index) const { return components_[std::size_t(index)].get(); }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class ObjectBuilder;

    explicit GameObject(std::string name);
    Component* adoptComponent(std::unique_ptr<Component> component);
    template <class F>
    void forEachInSubtree(bool includeInactive, F&& visit) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace platform

#include "platform/engine/GameObject.inl"
