/*
 * Renames the object after its emoji and place, such as "cat-2", then swaps the sprite if an image
 * is set.
 */
#include "minigames/emojiPrefs.hpp"

#include "minigames/Seams.hpp"
#include "platform/engine/GameObject.hpp"

namespace minigames {

void emojiPrefs::bind(platform::TypeBuilder<emojiPrefs>& b) { b.field("emoji", &emojiPrefs::emoji); }

void emojiPrefs::SetEmoji(const std::string& name, int i) {
    gameObject().setName(name + "-" + std::to_string(i));
    if (!emoji) return;
    emoji->setSprite(seam::WebPResources_GetEmoji(name));
    // Comes after setSprite, since the native size is that of the current sprite.
    emoji->setNativeSize();
}

} // namespace minigames
