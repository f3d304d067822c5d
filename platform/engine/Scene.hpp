#pragma once
// Scenes: the roots of the object tree, loaded from scene files by name.

#include "platform/engine/Event.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

/// A loaded scene: its name and its root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name (the scene file's name).
    const std::string& name() const { return name_; }
    /// Whether the scene is live: its active objects are awake and updating.
    bool isLive() const { return live_; }
    /// Number of root objects.
    int rootCount() const { return int(roots_.size()); }
    /// The root object at an index, or null.
    GameObject* root(int index) const;
    /// The object at a path from the roots ("Canvas/zhepanl"), active or not, or null.
    GameObject* find(std::string_view path) const;
    /// The first object active in the hierarchy with this name, or at this path, or null.
    GameObject* findActive(std::string_view nameOrPath) const;

    /// Puts a detached tree under a parent of this scene (null: at the root), last among its
    /// siblings, and wakes or disables it as its new place demands (engine use).
    static void attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene);
    /// Takes an object out of the tree without running any hook (engine use).
    static std::unique_ptr<GameObject> detach(GameObject& object);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    static void assignScene(GameObject& object, Scene* scene);

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// A scene being built in the background; it becomes active once allowed and complete.
class AsyncLoad {
public:
    /// 0..0.9 while building; 0.9 while held; 1 when the scene is active.
    float progress() const { return progress_; }
    /// Whether the load has ended: the scene replaced the previous one, or the load failed or was dropped.
    bool isDone() const { return done_; }
    /// Whether a scene change dropped the load while it was held; it never activates then.
    bool isAbandoned() const { return abandoned_; }
    /// Whether the built scene may replace the current one (true by default).
    bool allowSceneActivation() const { return allow_; }
    void setAllowSceneActivation(bool allow) { allow_ = allow; }
    /// The scene's name.
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    /// Ends a held load without activating it.
    void abandon() {
        done_ = true;
        abandoned_ = true;
    }
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool allow_ = true;
    bool abandoned_ = false;
};

/// Loads, unloads and switches scenes. Scene files live at "Scenes/<name>" among the resources.
class SceneManager {
public:
    /// The active scene (an empty scene named "" before any load).
    static Scene& activeScene();
    /// The scene of objects kept across loads.
    static Scene& persistentScene();
    /// Whether a scene file of that name exists.
    static bool exists(std::string_view name);
    /// Replaces the active scene with the named one at the end of this frame.
    static void load(std::string name);
    /// Builds the named scene over the next frames; it replaces the active one at the end of
    /// the frame in which it is complete and allowed. A change of scene while it is held drops
    /// it. Null (and a log line) for an unknown name.
    static std::shared_ptr<AsyncLoad> loadAsync(std::string name);
    /// Builds a scene from a scene file's text and makes it active now (tests and tools).
    static bool loadFromText(std::string name, std::string_view text);
    /// Raised with (old, new) each time the active scene changes.
    static Event<Scene*, Scene*>& activeSceneChanged();
    /// Raised with the new scene once it is active and awake.
    static Event<Scene*>& sceneLoaded();

    /// Steps background loads and performs a pending change (the engine calls this each frame).
    static void endOfFrame();
    /// Unloads every scene, the persistent one included (at quit).
    static void unloadAll();

private:
    static void activate(std::unique_ptr<Scene> scene);
};

} // namespace platform
