#pragma once
// The seam through which sprites are loaded by resource path.

#include "platform/ui/Sprite.hpp"

#include <memory>
#include <string_view>

namespace platform {

/// Loads sprites by resource path ("Sprites/Coin"). The default loads nothing: every path gives
/// null and is logged once. The backend installs one that decodes image files.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    /// The sprite at a path, or null.
    virtual SpriteRef load(std::string_view path);
    /// The sprite shown in place of a missing one, or null when the source has none.
    virtual SpriteRef placeholder();

    /// The source in use.
    static SpriteSource& current();
    /// Installs a source (null puts the headless one back).
    static void install(std::shared_ptr<SpriteSource> source);
    /// Loads through the current source; logs a path that gives null once per path.
    static SpriteRef get(std::string_view path);
};

} // namespace platform
