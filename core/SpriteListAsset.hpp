#pragma once
// A stored list of sprites, read from "Sprite/<name>": {"list": ["Sprites/<sheet>/<frame>", ...]}.

#include "platform/ui/Sprite.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Sprites by name.
using SpriteDir = std::map<std::string, platform::SpriteRef, std::less<>>;

/// The sprites of one list asset and, after Init, the same sprites by their names.
class SpriteListAsset {
public:
    /// The sprites of the asset, in file order.
    std::vector<platform::SpriteRef> list;
    /// Every sprite of list under its own name; filled by Init.
    SpriteDir nameSpriteDir;

    /// Empties nameSpriteDir, then adds every sprite of list under its name in list order.
    void Init();

    /// The asset "Sprite/<name>" with its sprites loaded through the sprite source, or nullopt
    /// (logged) when it is missing or damaged. Entries that load nothing are left out.
    static std::optional<SpriteListAsset> load(std::string_view name);
};

} // namespace core
