#pragma once
// The pictures that carry text per language, the scene pictures merged by scenes, and the
// letter-key pictures by letter.

#include "core/SpriteListAsset.hpp"

#include "platform/engine/Statics.hpp"

#include <set>
#include <string>

namespace core {

/// MySprite's tables in one resettable block; both start empty.
struct MySpriteState {
    SpriteDir ScenSpritedir;
    SpriteDir LangueSpritedir;
    std::set<std::string, std::less<>> missingLogged;
};

/// Static sprite lookups of the letter-wheel family. Main thread only.
class MySprite {
    static MySpriteState& state() { return platform::staticState<MySpriteState>(); }

public:
    MySprite() = delete;

    /// The sprites merged by scenes; a name keeps its first sprite.
    static inline SpriteDir& ScenSpritedir = state().ScenSpritedir;
    /// The sprites of the current language.
    static inline SpriteDir& LangueSpritedir = state().LangueSpritedir;

    /// The sprites of the list "Sprite/<name>" by name (empty, logged, when it is missing).
    static SpriteDir readSprite(const std::string& name);
    /// Replaces LangueSpritedir with the list of the current language index.
    static void initLangue();
    /// Adds the sprites of the list "Sprite/<name>" that ScenSpritedir lacks.
    static void initScenSprite(const std::string& name);
    /// The current language's sprite of that name; a name the list lacks is logged once and
    /// gives the sprite source's placeholder (null when it has none).
    static platform::SpriteRef GetLanguesprite(const std::string& name);
    /// The key picture "Keys/<name>", loaded afresh on every call.
    static platform::SpriteRef GetScenSprite(const std::string& name);
};

} // namespace core
