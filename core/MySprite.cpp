/*
 * Builds name-to-sprite tables from sprite list assets. The language table is replaced whole on
 * each language load and answers the language lookups, while the scene table only gains entries as
 * scenes add their lists. Key pictures bypass both tables and come straight from the sprite
 * source.
 */
#include "core/MySprite.hpp"

#include "core/ShareClass.hpp"

#include "platform/engine/Log.hpp"
#include "platform/ui/SpriteSource.hpp"

namespace core {

SpriteDir MySprite::readSprite(const std::string& name) {
    std::optional<SpriteListAsset> asset = SpriteListAsset::load(name);
    if (!asset) return {};
    asset->Init();
    // The asset lives only for this call, so its table is moved out instead of copied.
    return std::move(asset->nameSpriteDir);
}

void MySprite::initLangue() {
    int language = ShareClass::languenow;
    if (language < 0 || language >= ShareClass::kLanguageCount) {
        // Like the texts, a language index from a damaged store shows the English pictures.
        platform::Log::warning("MySprite: language index " + std::to_string(language) + " is out of range; English pictures are used");
        language = 0;
    }
    LangueSpritedir = readSprite(std::to_string(language));
}

void MySprite::initScenSprite(const std::string& name) {
    for (auto& [spriteName, sprite] : readSprite(name)) ScenSpritedir.emplace(spriteName, sprite);
}

platform::SpriteRef MySprite::GetLanguesprite(const std::string& name) {
    if (auto it = LangueSpritedir.find(name); it != LangueSpritedir.end()) return it->second;
    // The set is keyed by sprite name alone, so a name missing in two languages is logged only for
    // the first.
    if (state().missingLogged.insert(name).second)
        platform::Log::warning("MySprite: the language " + std::to_string(ShareClass::languenow) +
                               " has no sprite \"" + name + "\"; a placeholder stands in");
    return platform::SpriteSource::current().placeholder();
}

platform::SpriteRef MySprite::GetScenSprite(const std::string& name) {
    return platform::SpriteSource::get("Keys/" + name);
}

} // namespace core
