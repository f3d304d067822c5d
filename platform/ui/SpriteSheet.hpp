#pragma once
// A sprite sheet: one texture and a JSON list of named frames cut from it.

#include "platform/ui/Sprite.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// One frame of a sheet, as the sheet's JSON lists it.
struct SpriteFrame {
    std::string name;         ///< unique within the sheet
    Rect rect;                ///< pixels, origin at the image's top-left corner (rows top to bottom)
    Borders borders;          ///< nine-slice borders in pixels
    Vec2 pivot{0.5f, 0.5f};   ///< normalised pivot, (0, 0) the lower-left corner
};

/// The frames of "Sprites/<sheet>.json":
/// {"frames": [{"name": "ok", "rect": [x, y, w, h], "borders": [l, b, r, t], "pivot": [x, y]}]}.
/// "borders" and "pivot" are optional. A damaged frame is logged and left out; the rest stay.
class SpriteSheet {
public:
    /// The sheet in a JSON text, or nullopt (logged) when the text is no sheet at all.
    static std::optional<SpriteSheet> parse(std::string_view json, std::string_view sheetName);
    /// The sheet and frame names of "Sprites/<sheet>/<frame>", or nullopt for any other path.
    static std::optional<std::pair<std::string, std::string>> splitPath(std::string_view path);

    /// The frame of that name, or null.
    const SpriteFrame* find(std::string_view frameName) const;
    /// Every frame in file order.
    const std::vector<SpriteFrame>& frames() const { return frames_; }
    /// The sprite of a frame on the sheet's texture, or null when the frame lies outside it.
    static SpriteRef makeSprite(const SpriteFrame& frame, std::shared_ptr<Texture> texture);

private:
    std::vector<SpriteFrame> frames_;
};

} // namespace platform
