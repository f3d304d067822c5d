#pragma once
// The picture family's pictures: a level's picture by its id ("original/<id>.webp") and an emoji
// of the word-to-emoji mode by its name ("Emoji_webp/<name>.webp"), read through the resource
// lookup and decoded at once. An id or name is a file name: only letters, digits, "_" and "-";
// anything else is refused like a missing picture, so no path leaves the shipped folders.

#include "platform/ui/Sprite.hpp"

#include <string>
#include <string_view>

namespace picturegame {

/// Static loader of the level pictures and emoji images. Main thread only.
class WebPResources {
public:
    WebPResources() = delete;

    /// The folder of the level pictures.
    static inline const std::string kPictureFolder = "original/";
    /// The folder of the emoji images.
    static inline const std::string kEmojiFolder = "Emoji_webp/";

    /// The level picture of an id; null (logged) when the id is refused, the file is missing or it does not decode.
    static platform::SpriteRef GetSprite(std::string_view textureID);
    /// The emoji image of a name; null (logged) as for GetSprite.
    static platform::SpriteRef GetEmoji(std::string_view name);
    /// Whether a picture id or emoji name may name a file: [A-Za-z0-9_-]+.
    static bool isSafeName(std::string_view name);

private:
    static platform::SpriteRef load(const std::string& folder, std::string_view name, bool logPath);
};

} // namespace picturegame
