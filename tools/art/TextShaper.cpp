/*
 * Turns a text into glyphs with HarfBuzz and paints them as outlined cairo paths. A font opens its
 * file twice with FreeType, one face for cairo and one for shaping, so that resizing the second
 * does not disturb the first. Drawing shapes the text, measures its ink and shrinks the size until
 * it fits, then shifts the glyphs to the middle of the box and paints the outline under the fill.
 */
#include "tools/art/TextShaper.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace tools::art {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;        ///< drawn by cairo, which keeps its own record of the face's size
    FT_Face shapingFace = nullptr; ///< a second face of the same file, sized freely for shaping
    cairo_font_face_t* cairoFace = nullptr;
};

namespace {

constexpr double kShapeSize = 64;  // shaping size; glyph positions scale linearly from it

/// The glyphs of a text at a font size, starting at the origin on the baseline.
std::vector<cairo_glyph_t> shape(FT_Face face, const std::string& utf8, double size) {
    // FreeType counts sizes in 1/64 units, so 64 is passed as 4096. This comes before the HarfBuzz
    // font is made, which takes its scale from the face.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(kShapeSize * 64), 72, 72);
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<cairo_glyph_t> glyphs;
    const double scale = size / kShapeSize / 64.0;
    double x = 0, y = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index. HarfBuzz's y grows upwards and cairo's
        // downwards, hence the minus signs.
        glyphs.push_back({info[i].codepoint, (x + pos[i].x_offset) * scale, (y - pos[i].y_offset) * scale});
        x += pos[i].x_advance;
        y -= pos[i].y_advance;
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    return glyphs;
}

} // namespace

Font::Font(const std::string& file, int faceIndex) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0 || FT_New_Face(impl_->library, file.c_str(), faceIndex, &impl_->face) != 0 ||
        FT_New_Face(impl_->library, file.c_str(), faceIndex, &impl_->shapingFace) != 0) {
        std::cerr << "artgen: cannot read the font " << file << "\n";
        // A null face is the mark of an unreadable font, and draw returns at once when it sees it.
        impl_->face = nullptr;
        return;
    }
    impl_->cairoFace = cairo_ft_font_face_create_for_ft_face(impl_->face, 0);
}

Font::~Font() {
    if (impl_->cairoFace) cairo_font_face_destroy(impl_->cairoFace);
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->shapingFace) FT_Done_Face(impl_->shapingFace);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

void Font::draw(cairo_t* cr, const std::string& utf8, double x, double y, double w, double h, const TextStyle& style) const {
    if (!impl_->face || utf8.empty()) return;
    cairo_save(cr);
    cairo_set_font_face(cr, impl_->cairoFace);
    double size = style.maxSize;
    std::vector<cairo_glyph_t> glyphs;
    cairo_text_extents_t ink{};
    // The pen is centred on the glyph's edge, so its width is twice the visible outline. An
    // outline of 3 takes 3 * 2 + 2 = 8 pixels from the box.
    const double room = style.outlineWidth * 2 + 2;
    for (int attempt = 0; attempt < 40; ++attempt) {
        glyphs = shape(impl_->shapingFace, utf8, size);
        cairo_set_font_size(cr, size);
        cairo_glyph_extents(cr, glyphs.data(), int(glyphs.size()), &ink);
        // A text that still does not fit below size 6 is drawn as it is. From 48 that point is
        // reached after 25 steps of 0.92.
        if ((ink.width + room <= w && ink.height + room <= h) || size < 6) break;
        size *= 0.92;
    }
    // Subtracting the bearing centres the visible ink and not the glyph origin: 40 of ink with
    // bearing 3 in a box of 100 moves by 27.
    const double dx = x + (w - ink.width) / 2 - ink.x_bearing;
    const double dy = y + (h - ink.height) / 2 - ink.y_bearing;
    for (cairo_glyph_t& g : glyphs) {
        g.x += dx;
        g.y += dy;
    }
    cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    setColour(cr, style.outline);
    // The stroke goes first so that the fill covers its inner half. With an outline of 0 nothing
    // is stroked.
    cairo_stroke_preserve(cr);
    setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace tools::art
