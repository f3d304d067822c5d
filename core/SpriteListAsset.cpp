#include "core/SpriteListAsset.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::json;

/// The sprite of one list entry; null for an entry that is no path or loads nothing usable.
platform::SpriteRef entrySprite(const Json& entry) {
    if (!entry.is_string()) return nullptr;
    platform::SpriteRef sprite = platform::SpriteSource::get(entry.get<std::string>());
    // The source already logged a missing picture; its stand-in has no name of its own to list.
    if (sprite && sprite == platform::SpriteSource::current().placeholder()) return nullptr;
    return sprite;
}

} // namespace

void SpriteListAsset::Init() {
    nameSpriteDir.clear();
    for (const platform::SpriteRef& sprite : list) {
        if (!sprite) continue;
        // A frame of a sheet is named by its frame, a single picture by its path: both go by
        // the last segment, the name callers ask for.
        const std::size_t slash = sprite->name.find_last_of('/');
        const std::string name = slash == std::string::npos ? sprite->name : sprite->name.substr(slash + 1);
        if (!nameSpriteDir.emplace(name, sprite).second)
            platform::Log::warning("sprite list: the name \"" + name + "\" appears twice; the first stays");
    }
}

std::optional<SpriteListAsset> SpriteListAsset::load(std::string_view name) {
    const std::string path = "Sprite/" + std::string(name);
    const std::string text = platform::Resources::loadText(path);
    const Json root = Json::parse(text, nullptr, false);
    if (text.empty() || root.is_discarded() || !root.is_object() || !root.contains("list") || !root["list"].is_array()) {
        platform::Log::warning("sprite list \"" + path + "\" is missing or has no \"list\"; it gives no sprites");
        return std::nullopt;
    }
    SpriteListAsset asset;
    for (const Json& entry : root["list"])
        if (platform::SpriteRef sprite = entrySprite(entry)) asset.list.push_back(std::move(sprite));
    return asset;
}

} // namespace core
