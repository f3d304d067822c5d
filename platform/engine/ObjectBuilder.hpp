#pragma once
// Builds object trees from the object nodes of scene and template files.

#include "platform/engine/FieldCodec.hpp"

#include <memory>

namespace platform {

class Component;
class GameObject;
class RectTransform;

/// Builds detached object trees from file nodes. A node is
/// {"name", "active", "transform": {...}, "components": [{"type", "enabled", fields...}], "children": [...]}
/// or {"template": "resource/path", "name", "active", "transform", "components": [{"type", fields...}]}
/// for a copy of a template, whose listed fields of the copy's own components are set afresh
/// (references in them are paths of the file that places the copy).
class ObjectBuilder {
public:
    explicit ObjectBuilder(LoadContext& context) : context_(context) {}

    /// A new detached tree for the node (not yet in any scene, so nothing wakes); null for a bad node.
    std::unique_ptr<GameObject> build(const Json& node);

    /// Resolves a path ("Root/child/leaf") against a list of root objects.
    static GameObject* resolve(const std::vector<GameObject*>& roots, std::string_view path);

private:
    std::unique_ptr<GameObject> buildNode(const Json& node, int depth);
    std::unique_ptr<GameObject> buildTemplateCopy(const Json& node, int depth);
    void applyTransform(RectTransform& transform, const Json& node);
    void addComponents(GameObject& object, const Json& list);
    void overrideComponents(GameObject& copy, const Json& list);
    void readFields(Component& component, const Json& node, const GameObject& object);

    LoadContext& context_;
};

} // namespace platform
