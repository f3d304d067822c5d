/*
 * Keeps the trees of game objects in scenes and replaces the active scene by another. A load only
 * notes a request; the work happens in endOfFrame, which moves each background build on by one
 * step and then carries out a pending direct load. Both ways build a scene that is not yet live,
 * resolve its references, and hand it to activate, which empties the old scene before the new one
 * goes live. A second, persistent scene is left alone by these changes. All of this shares one
 * SceneState.
 */
#include "platform/engine/Scene.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ObjectBuilder.hpp"
#include "platform/engine/Statics.hpp"

#include <algorithm>

namespace platform {
namespace {

/// A scene file being built over several frames.
struct Build {
    std::shared_ptr<AsyncLoad> operation;
    std::unique_ptr<Scene> scene;
    Json document;
    std::size_t nextRoot = 0;
    // Raw pointers for resolving paths; the scene owns the objects.
    std::vector<GameObject*> roots;
    std::unique_ptr<LoadContext> context;
    bool parsed = false;
};

std::unique_ptr<Scene> liveScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    Lifecycle::setSceneLive(*scene, true);
    return scene;
}

struct SceneState {
    std::unique_ptr<Scene> active = liveScene("");
    std::unique_ptr<Scene> persistent = liveScene("DontDestroyOnLoad");
    // Empty when no load is waiting. There is one slot, so a later request replaces an earlier
    // one.
    std::string pendingLoad;
    std::vector<std::shared_ptr<Build>> builds;
    Event<Scene*, Scene*> changed;
    Event<Scene*> loaded;
};

SceneState& state() { return staticState<SceneState>(); }

const Json& rootNodes(const Json& document) {
    // Static, so that the returned reference stays valid. A missing or malformed "objects" counts
    // as a scene without objects.
    static const Json empty = Json::array();
    const auto it = document.find("objects");
    return it != document.end() && it->is_array() ? *it : empty;
}

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::root(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[std::size_t(index)].get();
}

GameObject* Scene::find(std::string_view path) const {
    std::vector<GameObject*> roots;
    for (const auto& r : roots_) roots.push_back(r.get());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Leading slashes are gone by now, so "/A/B" and "A/B" name the same object.
    return ObjectBuilder::resolve(roots, path);
}

// A path goes through find, and its one result is then tested for being active. A plain name is
// searched depth first through the roots in order, and the first match wins.
GameObject* Scene::findActive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = find(nameOrPath);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    GameObject* found = nullptr;
    auto visit = [&](auto& self, GameObject& o) -> void {
        // An inactive object closes off its whole branch; once something is found, the remaining
        // calls return at once.
        if (found || !o.activeInHierarchy()) return;
        if (o.name() == nameOrPath) {
            found = &o;
            return;
        }
        for (int i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
    };
    for (const auto& r : roots_) visit(visit, *r);
    return found;
}

void Scene::attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene) {
    // Taken before the move below, after which object is null.
    GameObject& o = *object;
    assignScene(o, &scene);
    o.parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(std::move(object));
    // Comes last, when scene, parent and owner list already agree.
    Lifecycle::refresh(o);
}

void Scene::assignScene(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_) assignScene(*child, scene);
}

// Hands ownership to the caller and keeps the order of the remaining siblings. The scene pointer
// is not cleared; attach sets it anew for the whole subtree.
std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object.parent_ = nullptr;
    return owned;
}

Scene& SceneManager::activeScene() { return *state().active; }
Scene& SceneManager::persistentScene() { return *state().persistent; }
bool SceneManager::exists(std::string_view name) { return Resources::sceneExists(name); }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return state().changed; }
Event<Scene*>& SceneManager::sceneLoaded() { return state().loaded; }

void SceneManager::load(std::string name) {
    if (!exists(name)) {
        Log::error("load scene: no scene \"" + name + "\"");
        return;
    }
    // Only noted, so the calling code's own scene is not torn down beneath it.
    state().pendingLoad = std::move(name);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string name) {
    if (!exists(name)) {
        Log::error("load scene: no scene \"" + name + "\"");
        return nullptr;
    }
    auto build = std::make_shared<Build>();
    build->operation = std::make_shared<AsyncLoad>();
    build->operation->name_ = name;
    build->scene = std::make_unique<Scene>(std::move(name));
    state().builds.push_back(build);
    return build->operation;
}

namespace {

/// One step of a background build: parse first, then one root object per frame.
/// Returns false when the scene file turned out to be unusable.
bool stepBuild(Build& b) {
    if (!b.parsed) {
        const std::string& name = b.scene->name();
        // With exceptions turned off, bad text gives a discarded value, which is tested below.
        b.document = Json::parse(Resources::loadSceneText(name), nullptr, false);
        if (b.document.is_discarded() || !b.document.is_object()) {
            Log::error("scene \"" + name + "\" is not a scene file");
            return false;
        }
        // The lookup refers to this build and its growing root list. The build must therefore stay
        // at one address, which its shared pointer ensures.
        b.context = std::make_unique<LoadContext>("Scenes/" + name, [&b](std::string_view path) {
            return ObjectBuilder::resolve(b.roots, path);
        });
        b.parsed = true;
        return true;
    }
    const Json& nodes = rootNodes(b.document);
    if (b.nextRoot < nodes.size()) {
        if (auto root = ObjectBuilder(*b.context).build(nodes[b.nextRoot])) {
            b.roots.push_back(root.get());
            Scene::attach(std::move(root), nullptr, *b.scene);
        }
        // Counts refused nodes too, otherwise the build would never complete.
        ++b.nextRoot;
        // Waits for the last root, because an object may refer to a root that comes later in the
        // file.
        if (b.nextRoot == nodes.size()) b.context->resolveAll();
    }
    return true;
}

bool buildComplete(const Build& b) { return b.parsed && b.nextRoot >= rootNodes(b.document).size(); }

float buildProgress(const Build& b) {
    if (!b.parsed) return 0;
    const std::size_t total = rootNodes(b.document).size();
    // Parsing gives the first 0.1 and the roots the next 0.8: with 2 of 4 built it is 0.5. A
    // finished build that is held back stays at 0.9; endOfFrame sets 1 after activation.
    return total == 0 ? 0.9f : 0.1f + 0.8f * float(b.nextRoot) / float(total);
}

} // namespace

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    auto& s = state();
    // A load still held back was meant to replace the scene being left: letting it through
    // later would leave the new scene for a stale one.
    std::erase_if(s.builds, [](const std::shared_ptr<Build>& b) {
        AsyncLoad& op = *b->operation;
        if (op.allow_) return false;
        Log::info("load scene: the held load of \"" + op.name_ + "\" is dropped by a scene change");
        op.abandon();
        return true;
    });
    std::unique_ptr<Scene> old = std::move(s.active);
    Lifecycle::setSceneLive(*old, false);
    while (old->rootCount() > 0) Lifecycle::destroyNow(*old->root(old->rootCount() - 1));
    s.active = std::move(scene);
    Lifecycle::setSceneLive(*s.active, true);
    // The old scene has no roots left but exists until this function returns, so listeners may
    // look at it but must not keep the pointer.
    s.changed.raise(old.get(), s.active.get());
    s.loaded.raise(s.active.get());
}

bool SceneManager::loadFromText(std::string name, std::string_view text) {
    Json document = Json::parse(text, nullptr, false);
    // Checked before anything is built, so bad text leaves the active scene as it was.
    if (document.is_discarded() || !document.is_object()) {
        Log::error("scene \"" + name + "\" is not a scene file");
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    std::vector<GameObject*> roots;
    LoadContext context("Scenes/" + name, [&roots](std::string_view path) { return ObjectBuilder::resolve(roots, path); });
    for (const Json& node : rootNodes(document)) {
        if (auto root = ObjectBuilder(context).build(node)) {
            roots.push_back(root.get());
            Scene::attach(std::move(root), nullptr, *scene);
        }
    }
    // Done before activation, so references are resolved by the time the scene goes live.
    context.resolveAll();
    activate(std::move(scene));
    return true;
}

void SceneManager::endOfFrame() {
    auto& s = state();
    // Copy: activating a scene may start another background load.
    const auto builds = s.builds;
    for (const auto& b : builds) {
        if (std::ranges::find(s.builds, b) == s.builds.end()) continue; // dropped by a scene change
        AsyncLoad& op = *b->operation;
        if (!buildComplete(*b) && !stepBuild(*b)) {
            // A failed build is also reported as done, but its progress does not reach 1 and the
            // active scene stays.
            op.done_ = true;
            std::erase(s.builds, b);
            continue;
        }
        op.progress_ = buildProgress(*b);
        // A complete build whose activation is not allowed stays in the list and is asked again
        // next time.
        if (!buildComplete(*b) || !op.allow_) continue;
        // Removed first, because the build gives its scene away in the next line and must not be
        // stepped again.
        std::erase(s.builds, b);
        activate(std::move(b->scene));
        // Set after the switch, so whoever sees the operation done also finds the new scene
        // active.
        op.progress_ = 1;
        op.done_ = true;
    }
    if (!s.pendingLoad.empty()) {
        // Emptied before loading, so a load requested while the scenes change is kept for the next
        // call.
        const std::string name = std::exchange(s.pendingLoad, {});
        loadFromText(name, Resources::loadSceneText(name));
    }
}

void SceneManager::unloadAll() {
    auto& s = state();
    // Dropped first, so no earlier request brings a scene back afterwards.
    s.builds.clear();
    s.pendingLoad.clear();
    for (Scene* scene : {s.active.get(), s.persistent.get()}) {
        Lifecycle::setSceneLive(*scene, false);
        while (scene->rootCount() > 0) Lifecycle::destroyNow(*scene->root(scene->rootCount() - 1));
        // Both scene objects survive empty and live again, so references to them remain valid. No
        // scene events are raised here.
        Lifecycle::setSceneLive(*scene, true);
    }
}

} // namespace platform
