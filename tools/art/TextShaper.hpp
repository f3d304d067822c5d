#pragma once
// Text drawn with real shaping (marks of Thai and accents placed by the font), from a font file.

#include "tools/art/Painter.hpp"

#include <cairo.h>

#include <memory>
#include <string>

namespace tools::art {

/// How a text is painted: fill, outline, and the box it must fit in (centred).
struct TextStyle {
    Colour fill = Colour::hex(0xFFFFFF);
    Colour outline = Colour::hex(0x7A3E10);
    double outlineWidth = 3;
    double maxSize = 48;  ///< font size in pixels when the text fits at it
};

/// One font face loaded from a file (face index for collections).
class Font {
public:
    /// The font, or a font that draws nothing (with a message on stderr) when the file is unreadable.
    Font(const std::string& file, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Draws a text centred in the box, shrunk until its ink fits.
    void draw(cairo_t* cr, const std::string& utf8, double x, double y, double w, double h, const TextStyle& style) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tools::art
