/*
 * Resolves short names to template objects and passes scene changes to the scene manager. A lookup
 * leaves the cache as it found it, so a template stays cached only after an explicit load by name.
 * The scene's name list decides which cache entries the per-scene clear drops. One loader is
 * shared through a static reference, which a loader placed in a scene takes over when it starts.
 */
#include "core/PreLoading.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>

namespace core {

void PreLoading::bind(platform::TypeBuilder<PreLoading>& t) {
    t.field("preTrans", &PreLoading::preTrans)
        .field("namearr", &PreLoading::namearr)
        .method("SceneClear", &PreLoading::SceneClear)
        .method("SceneAsync", &PreLoading::SceneAsync)
        .method("DailychallengeYd", &PreLoading::DailychallengeYd)
        .method("SceneClearPublic", &PreLoading::SceneClearPublic)
        .method("SceneClearAll", &PreLoading::SceneClearAll);
}

PreLoading* PreLoading::instance() {
    if (PreLoading* loader = state()._instance.get()) return loader;
    platform::GameObject* holder = platform::GameObject::create(kObjectName);
    platform::dontDestroyOnLoad(holder);
    PreLoading* loader = holder->addComponent<PreLoading>();
    // Recorded here rather than left to start(), so another call made before start() runs finds
    // this loader and makes no second object.
    state()._instance = loader;
    return loader;
}

void PreLoading::start() {
    // A loader placed in a scene takes over, presets and all; one made earlier on demand stays.
    state()._instance = this;
    platform::dontDestroyOnLoad(&gameObject());
}

std::string PreLoading::resourcePath(const std::string& name) { return kResourceFolder + kThemePrefix + name; }

platform::TemplateRef PreLoading::gettranForname(const std::string& name) const {
    if (const auto cached = pretran.find(name); cached != pretran.end()) return cached->second;
    // Presets are compared by full object name: "dailyOpen" matches a preset named
    // "Theme_dailyOpen". With several matches the lowest slot wins.
    const std::string wanted = kThemePrefix + name;
    for (const platform::TemplateRef& preset : preTrans) {
        if (preset && preset->name() == wanted) return preset;
    }
    return platform::Resources::loadTemplate(resourcePath(name));
}

void PreLoading::loadScene(const std::string& name) { platform::SceneManager::load(name); }

void PreLoading::LoadResource(const std::string& name) {
    platform::TemplateRef loaded = platform::Resources::loadTemplate(resourcePath(name));
    if (!loaded) {
        // An empty entry would hide the presets from later lookups; keep the cache as it was.
        platform::Log::warning("PreLoading: no template for \"" + name + "\"");
        return;
    }
    pretran[name] = std::move(loaded);
}

void PreLoading::addOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void PreLoading::ScenePreAdd(const std::string& name) {
    // Re-registering namearr and GlobalandTime only restarts preloads that load nothing, so
    // nothing is done for them here.
    addOnce(Scenearr, name);
}

void PreLoading::GlobalandTimeAdd(const std::string& name) { addOnce(GlobalandTime, name); }

void PreLoading::GlobalandTimeRemove(const std::string& name) {
    // Neither erase minds an absent name. The scene's own list is untouched, so a name registered
    // there stays registered.
    std::erase(GlobalandTime, name);
    pretran.erase(name);
}

void PreLoading::DailychallengeYd() {
    // Only the key's presence counts, not its value. The next lookup of "dailyOpen" then goes on
    // to the presets and the resources.
    if (platform::Prefs::hasKey(ShareClass::DAILYDATE)) pretran.erase("dailyOpen");
}

void PreLoading::SceneClearPublic() {
    // Templates loaded under a name the scene never registered stay cached. The names are cleared
    // after the loop because it reads them.
    for (const std::string& name : Scenearr) pretran.erase(name);
    Scenearr.clear();
}

// The registered name lists stay as they are.
void PreLoading::SceneClearAll() { pretran.clear(); }

} // namespace core
