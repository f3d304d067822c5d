#pragma once
// The sprite source of the backend: image resources made into textures, shared by path while in use.

#include "platform/ui/SpriteSheet.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform {

/// Loads "Sprites/Coin" from the resource folder (PNG, WebP or JPEG) through the current texture
/// factory, and "Sprites/<sheet>/<frame>" as a frame of the sheet "Sprites/<sheet>.png" with its
/// frame list "Sprites/<sheet>.json". A path that is missing or unreadable is logged once and
/// answers with a magenta and black checker sprite, so the gap shows on screen. Sprites and their
/// textures are shared while something holds them and freed with their last holder: a scene's
/// pictures go with the scene, a language's text pictures with the language. Main thread only.
class SdlSpriteSource final : public SpriteSource {
public:
    /// Side of the placeholder's texture in pixels.
    static constexpr int kPlaceholderSide = 64;

    /// The sprite at a resource path, or the placeholder; the same sprite for the same path while
    /// it is held anywhere.
    SpriteRef load(std::string_view path) override;
    /// The checker sprite shown in place of a missing image (one per source).
    SpriteRef placeholder() override;

    /// Installs a new SdlSpriteSource as the current source.
    static void install();

private:
    /// A sheet's frame list, read once (none when unreadable), and its texture while in use.
    struct LoadedSheet {
        std::optional<SpriteSheet> sheet;
        std::weak_ptr<Texture> texture;
        bool imageUnreadable = false; // logged once; its frames stay checkers
    };

    SpriteRef decode(const std::string& path);
    SpriteRef frame(const std::string& path);
    LoadedSheet& sheet(const std::string& name);
    std::shared_ptr<Texture> sheetTexture(const std::string& name, LoadedSheet& loaded);

    std::map<std::string, std::weak_ptr<Sprite>, std::less<>> cache_;
    std::set<std::string, std::less<>> missing_; // paths logged as missing; they answer the placeholder
    std::map<std::string, LoadedSheet, std::less<>> sheets_;
    SpriteRef placeholder_;
};

} // namespace platform
