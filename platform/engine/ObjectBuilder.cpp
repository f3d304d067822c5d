/*
 * Turns JSON object nodes into detached trees of game objects. Each node is built in place from
 * its name, transform, components and children, or made as a copy of a template that the node then
 * adjusts. Bad nodes and fields are reported through the load context and skipped, so one mistake
 * does not stop the rest of the tree. Path references can be resolved only once the roots are
 * known, so whoever creates the load context calls its resolveAll after building; for template
 * copies that happens here.
 */
#include "platform/engine/ObjectBuilder.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
namespace {

// Deep enough for any screen; stops a template that contains itself.
constexpr int kMaxDepth = 64;

// Reads into a copy, so a failed read leaves the caller's value untouched. Relies on x and y of
// Vec2 lying next to each other in memory.
bool readVec2(const Json& node, const char* key, Vec2& out) {
    if (!node.contains(key)) return false;
    Vec2 v = out;
    if (!readFloats(node[key], &v.x, 2)) return false;
    out = v;
    return true;
}

} // namespace

std::unique_ptr<GameObject> ObjectBuilder::build(const Json& node) { return buildNode(node, 0); }

std::unique_ptr<GameObject> ObjectBuilder::buildNode(const Json& node, int depth) {
    if (!node.is_object()) {
        context_.warn("an object node is not a JSON object");
        return nullptr;
    }
    // Depth counts both children and template expansions, since buildTemplateCopy passes depth + 1
    // too. The outermost node has depth 0, so depths 0 to 64 are built and 65 is refused.
    if (depth > kMaxDepth) {
        context_.warn("objects nested too deep (a template that contains itself?)");
        return nullptr;
    }
    if (node.contains("template")) return buildTemplateCopy(node, depth);

    std::unique_ptr<GameObject> object(new GameObject(memberString(node, "name", "GameObject")));
    object->activeSelf_ = memberBool(node, "active", true);
    if (node.contains("transform")) applyTransform(object->transform(), node["transform"]);
    if (node.contains("components")) addComponents(*object, node["components"]);
    if (node.contains("children")) {
        for (const Json& childNode : node["children"]) {
            std::unique_ptr<GameObject> child = buildNode(childNode, depth + 1);
            // A refused child is left out, while its siblings are still built.
            if (!child) continue;
            // The parent link is raw and the children list owns, so both must be set together.
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
    }
    return object;
}

std::unique_ptr<GameObject> ObjectBuilder::buildTemplateCopy(const Json& node, int depth) {
    const Json& path = node["template"];
    // A "template" value that is not a string takes the same way out as one that cannot be loaded,
    // and is shown as "?" in the warning.
    TemplateRef source = path.is_string() ? Resources::loadTemplate(path.get<std::string>()) : nullptr;
    if (!source) {
        context_.warn("no template \"" + (path.is_string() ? path.get<std::string>() : std::string("?")) + "\"");
        return nullptr;
    }
    // The copy's own references point inside the template.
    std::vector<GameObject*> roots;
    // The lookup captures the list by reference and reads it only when called, so it may still be
    // empty here. It must hold the copy's root before resolveAll runs.
    LoadContext inner(source->source(), [&roots](std::string_view p) { return resolve(roots, p); });
    // A separate builder on the inner context keeps the template's warnings and references apart
    // from those of the placing file.
    std::unique_ptr<GameObject> object = ObjectBuilder(inner).buildNode(source->root(), depth + 1);
    if (!object) return nullptr;
    roots.push_back(object.get());
    inner.resolveAll();
    // The placing node is applied last, so what it states wins over the template. "active" falls
    // back to the template's own value, not to true.
    if (node.contains("name") && node["name"].is_string()) object->name_ = node["name"].get<std::string>();
    object->activeSelf_ = memberBool(node, "active", object->activeSelf_);
    if (node.contains("transform")) applyTransform(object->transform(), node["transform"]);
    // Runs on this builder's own context, after the inner references are resolved, so overriding
    // references are left to the outer resolveAll.
    if (node.contains("components")) overrideComponents(*object, node["components"]);
    return object;
}

void ObjectBuilder::applyTransform(RectTransform& t, const Json& node) {
    if (!node.is_object()) {
        context_.warn("\"transform\" is not an object");
        return;
    }
    if (node.contains("anchoredPosition")) {
        Vec3 p = t.anchoredPosition3D();
        if (readFloats(node["anchoredPosition"], &p.x, 3)) t.setAnchoredPosition3D(p);
    }
    // Each value starts from the transform's current one, so a key that is missing changes
    // nothing. This lets the same method serve new objects and template copies.
    Vec2 v = t.sizeDelta();
    if (readVec2(node, "sizeDelta", v)) t.setSizeDelta(v);
    v = t.pivot();
    if (readVec2(node, "pivot", v)) t.setPivot(v);
    v = t.anchorMin();
    // Shorthand for both anchors, applied before the single ones so that they can refine it:
    // "anchors" [0, 0] with "anchorMax" [1, 0] gives a minimum of (0, 0) and a maximum of (1, 0).
    if (readVec2(node, "anchors", v)) {
        t.setAnchorMin(v);
        t.setAnchorMax(v);
    }
    v = t.anchorMin();
    if (readVec2(node, "anchorMin", v)) t.setAnchorMin(v);
    v = t.anchorMax();
    if (readVec2(node, "anchorMax", v)) t.setAnchorMax(v);
    if (node.contains("scale")) {
        const Json& s = node["scale"];
        Vec3 scale = t.localScale();
        // One number scales x and y alike and sets z to 1: 2 becomes (2, 2, 1).
        if (s.is_number()) scale = {s.get<float>(), s.get<float>(), 1};
        else readFloats(s, &scale.x, 3);
        t.setLocalScale(scale);
    }
    if (node.contains("rotation")) {
        const Json& r = node["rotation"];
        Vec3 euler = t.localEulerAngles();
        // One number turns the object in the drawing plane and keeps the x and y angles.
        if (r.is_number()) euler.z = r.get<float>();
        else readFloats(r, &euler.x, 3);
        t.setLocalEulerAngles(euler);
    }
}

void ObjectBuilder::addComponents(GameObject& object, const Json& list) {
    if (!list.is_array()) {
        context_.warn("\"components\" of \"" + object.name() + "\" is not a list");
        return;
    }
    for (const Json& node : list) {
        const std::string typeName = memberString(node, "type", {});
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type) {
            context_.warn("unknown component type \"" + typeName + "\" on \"" + object.name() + "\"");
            continue;
        }
        std::unique_ptr<Component> component = type->create();
        if (!component) continue;
        // Must be set before readFields, which looks the fields up through it.
        component->type_ = type;
        component->enabled_ = memberBool(node, "enabled", true);
        readFields(*component, node, object);
        object.adoptComponent(std::move(component));
    }
}

void ObjectBuilder::overrideComponents(GameObject& copy, const Json& list) {
    if (!list.is_array()) {
        context_.warn("\"components\" of the copy \"" + copy.name() + "\" is not a list");
        return;
    }
    for (const Json& node : list) {
        const std::string typeName = memberString(node, "type", {});
        Component* component = copy.getComponent(typeName);
        if (!component) {
            context_.warn("the copy \"" + copy.name() + "\" has no component \"" + typeName + "\" to set");
            continue;
        }
        // Keeps the template's setting when the node has none, whereas addComponents falls back to
        // true.
        component->enabled_ = memberBool(node, "enabled", component->enabled_);
        readFields(*component, node, copy);
    }
}

void ObjectBuilder::readFields(Component& component, const Json& node, const GameObject& object) {
    const TypeInfo& type = *component.type_;
    for (const auto& [key, value] : node.items()) {
        // The callers have already used these two keys; without the skip they would be looked up
        // as fields.
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* field = type.findField(key);
        if (!field) context_.warn(type.name() + " has no field \"" + key + "\"");
        else if (!field->read(component, value, context_))
            context_.warn("field \"" + key + "\" of " + type.name() + " on \"" + object.name() + "\" has the wrong shape");
    }
}

// Splits at the first slash: "A/B/C" looks for a root "A" and asks it for "B/C". Roots may share a
// name, so a root without the rest of the path does not end the search.
GameObject* ObjectBuilder::resolve(const std::vector<GameObject*>& roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace platform
