/*
 * Turns template text into a shared immutable node tree and builds object trees from it. Parsing
 * checks only that the text is one JSON object; instantiate builds a detached tree from that node
 * on each call, resolves its references and then attaches it to a scene.
 */
#include "platform/engine/Template.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ObjectBuilder.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

std::shared_ptr<const Template> Template::parse(std::string_view text, std::string source) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::error(source + ": not a template (expected one JSON object node)");
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(root), std::move(source));
}

Template::Template(Json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {
    name_ = memberString(root_, "name", "GameObject");
    active_ = memberBool(root_, "active", true);
}

GameObject* instantiate(const Template& source, GameObject* parent) {
    std::vector<GameObject*> roots;
    // The lambda holds roots by reference, so it sees the new tree even though that is pushed only
    // after build returns.
    LoadContext context(source.source(), [&roots](std::string_view path) { return ObjectBuilder::resolve(roots, path); });
    std::unique_ptr<GameObject> root = ObjectBuilder(context).build(source.root());
    if (!root) return nullptr;
    roots.push_back(root.get());
    context.resolveAll();
    GameObject* raw = root.get();
    Scene& scene = parent ? *parent->scene() : SceneManager::activeScene();
    // Attaching comes last because it may wake the objects, which by then have their references
    // resolved.
    Scene::attach(std::move(root), parent, scene);
    return raw;
}

bool FieldCodec<TemplateRef>::read(const Json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    out = Resources::loadTemplate(j.get<std::string>());
    // An unknown path leaves the field null with a warning but still counts as read; false is kept
    // for a wrong JSON type.
    if (!out) ctx.warn("no template \"" + j.get<std::string>() + "\"");
    return true;
}

} // namespace platform
