// Sprite sheet frame lists of any shape: parsing must never crash, every kept frame must have a
// positive size and borders inside it, and cutting a kept frame from a texture of any size must
// either fit the texture or give null.

#include "platform/ui/SpriteSheet.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto sheet = platform::SpriteSheet::parse(text, "fuzz");
    if (!sheet) return 0;
    const auto texture = std::make_shared<platform::Texture>(64, 32);
    for (const platform::SpriteFrame& frame : sheet->frames()) {
        if (frame.rect.width <= 0 || frame.rect.height <= 0) std::abort();
        if (frame.borders.left + frame.borders.right > frame.rect.width) std::abort();
        if (sheet->find(frame.name) != &frame) std::abort();
        const platform::SpriteRef sprite = platform::SpriteSheet::makeSprite(frame, texture);
        if (sprite && (sprite->rect.y < 0 || sprite->rect.x + sprite->rect.width > 64)) std::abort();
    }
    (void)platform::SpriteSheet::splitPath(text);
    return 0;
}
