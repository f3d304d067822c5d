#pragma once
// The sprite source of the backend: image resources decoded into textures, cached by path.

#include "platform/ui/SpriteSheet.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <map>
#include <optional>
#include <string>

namespace platform {

/// Loads "Sprites/Coin" from the resource folder (PNG, WebP or JPEG) through the current texture
/// factory, and "Sprites/<sheet>/<frame>" as a frame of the sheet "Sprites/<sheet>.png" with its
/// frame list "Sprites/<sheet>.json". A path that is missing or unreadable is logged once and
/// answers with a magenta and black checker sprite, so the gap shows on screen. Main thread only.
class SdlSpriteSource final : public SpriteSource {
public:
    /// Side of the placeholder's texture in pixels.
    static constexpr int kPlaceholderSide = 64;

    /// The sprite at a resource path, or the placeholder; the same sprite for the same path.
    SpriteRef load(std::string_view path) override;
    /// The checker sprite shown in place of a missing image (one per source).
    SpriteRef placeholder() override;

    /// Installs a new SdlSpriteSource as the current source.
    static void install();

private:
    /// A sheet read once: its frames (none when its list is unreadable) and its texture.
    struct LoadedSheet {
        std::optional<SpriteSheet> sheet;
        std::shared_ptr<Texture> texture;
    };

    SpriteRef decode(const std::string& path);
    SpriteRef frame(const std::string& path);
    const LoadedSheet& sheet(const std::string& name);

    std::map<std::string, SpriteRef, std::less<>> cache_;
    std::map<std::string, LoadedSheet, std::less<>> sheets_;
    SpriteRef placeholder_;
};

} // namespace platform
