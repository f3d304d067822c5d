#pragma once
// The template loader of the letter-wheel family: finds a popup or screen piece by its short
// name (cache, then the presets set on the loader, then the resources) and changes scenes.
// It also keeps the names screens register for preloading; registering loads nothing ahead of
// time, every lookup loads what it needs.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace core {

class PreLoading;

/// The loader's statics, in one resettable block: process-start values below.
struct PreLoadingStatics {
    std::vector<std::string> needtoload;
    platform::Ref<PreLoading> _instance;
};

/// Template lookup by name and the family's scene changes. Main thread only.
class PreLoading : public platform::Component {
    static PreLoadingStatics& state() { return platform::staticState<PreLoadingStatics>(); }

public:
    /// Number of preset template slots.
    static constexpr std::size_t kPresetSlots = 14;
    /// Prefix of every stored template object's name.
    static inline const std::string kThemePrefix = "Theme_";
    /// Resource folder of the templates (the name follows the prefix).
    static inline const std::string kResourceFolder = "Prefabs\\theme\\";
    /// Name of the loader object made on demand.
    static inline const std::string kObjectName = "PreLoadobj";

    /// Preset templates set on a loader placed in a scene; empty slots are passed over.
    std::array<platform::TemplateRef, kPresetSlots> preTrans{};
    /// Names registered whenever a scene registers its names.
    std::vector<std::string> namearr;
    /// Names registered for the whole run of the app.
    std::vector<std::string> GlobalandTime;
    /// Names still loading (nothing fills it).
    static inline std::vector<std::string>& needtoload = state().needtoload;
    /// Names registered by the current scene.
    std::vector<std::string> Scenearr;
    /// Templates by name; only LoadResource fills it.
    std::map<std::string, platform::TemplateRef> pretran;

    /// Lists the editor fields and the methods reached by name.
    static void bind(platform::TypeBuilder<PreLoading>& t);
    /// The loader; made on an object "PreLoadobj" kept across scene loads when there is none.
    static PreLoading* instance();
    /// The resource path of a name ("Prefabs\theme\Theme_<name>").
    static std::string resourcePath(const std::string& name);

    /// The template of a name: the cache, then the presets, then the resources; null when none.
    platform::TemplateRef gettranForname(const std::string& name) const;
    /// Replaces the current scene with the named one (at the end of this frame).
    void loadScene(const std::string& name);
    /// Loads the template of a name from the resources into the cache (replacing an entry).
    void LoadResource(const std::string& name);
    /// Registers a name for the current scene (once).
    void ScenePreAdd(const std::string& name);
    /// Registers a name for the whole run of the app (once).
    void GlobalandTimeAdd(const std::string& name);
    /// Forgets a name registered for the whole run, and its cache entry.
    void GlobalandTimeRemove(const std::string& name);
    /// Drops the cached "dailyOpen" when the stored "dailydate" exists.
    void DailychallengeYd();
    /// Drops the cache entries of the scene's names, then forgets those names.
    void SceneClearPublic();
    /// Empties the cache.
    void SceneClearAll();
    /// Does nothing.
    void SceneClear() {}
    /// Does nothing.
    void SceneAsync() {}

protected:
    void start() override;

private:
    static void addOnce(std::vector<std::string>& names, const std::string& name);
};

} // namespace core
