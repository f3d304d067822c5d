/*
 * Turns one UTF-8 emoji sequence into an RGBA pixel image. The constructor opens the font and
 * selects its first bitmap size, and ready is set only once every step has succeeded. Rendering
 * then lets HarfBuzz shape the text into a glyph index, which FreeType loads as a colour bitmap
 * from the same face.
 */
#include "tools/pictures/EmojiFont.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace tools::pictures {

struct EmojiFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    bool ready = false;

    // Releases in reverse order of creation, since the font holds a reference to the face and the
    // face belongs to the library. The null checks cover a constructor that returned early.
    ~Impl() {
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

EmojiFont::EmojiFont(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) return;
    if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face) != 0) return;
    // A bitmap colour font has fixed strikes only; the renderer scales the first itself.
    if (impl_->face->num_fixed_sizes < 1 || FT_Select_Size(impl_->face, 0) != 0 || !FT_HAS_COLOR(impl_->face)) return;
    impl_->font = hb_ft_font_create_referenced(impl_->face);
    impl_->ready = impl_->font != nullptr;
}

EmojiFont::~EmojiFont() = default;

bool EmojiFont::ok() const { return impl_->ready; }

std::optional<Pixels> EmojiFont::render(const std::string& utf8) const {
    if (!impl_->ready) return std::nullopt;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(impl_->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, codepoint holds a glyph index, and 0 means the font lacks the glyph. A
    // sequence that stays several glyphs also becomes 0, so it yields nullopt, not a partial
    // picture.
    const unsigned int glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    if (glyph == 0 || FT_Load_Glyph(impl_->face, glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
    // The bitmap lives in the face's single glyph slot, which the next load overwrites, so the
    // pixels are copied out.
    const FT_Bitmap& bitmap = impl_->face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return std::nullopt;
    Pixels pixels{int(bitmap.width), int(bitmap.rows), std::vector<std::uint8_t>(std::size_t(bitmap.width) * bitmap.rows * 4)};
    for (unsigned int y = 0; y < bitmap.rows; ++y) {
        // Pitch is signed and may include padding, so rows are stepped by it and not by width * 4.
        const std::uint8_t* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (unsigned int x = 0; x < bitmap.width; ++x) {
            // FreeType's colour bitmaps are premultiplied BGRA.
            const std::uint8_t* bgra = row + x * 4;
            // The output is packed: at width 10, x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
            // Colours stay premultiplied.
            std::uint8_t* out = &pixels.rgba[(std::size_t(y) * bitmap.width + x) * 4];
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
            out[3] = bgra[3];
        }
    }
    return pixels;
}

} // namespace tools::pictures
