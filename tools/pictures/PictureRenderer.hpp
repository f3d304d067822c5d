#pragma once
// Draws the picture family's pictures from emoji: a level picture of two to four emoji side by
// side on white, and a single emoji on a transparent square; and encodes them as WebP. The same
// emoji always give the same bytes.

#include "tools/pictures/EmojiFont.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools::pictures {

/// Renders through one font (so one renderer a thread).
class PictureRenderer {
public:
    /// The level picture's size.
    static constexpr int kLevelWidth = 860, kLevelHeight = 380;
    /// The side of an emoji image of the word-to-emoji mode.
    static constexpr int kEmojiSide = 128;
    /// The side of a picture word's half.
    static constexpr int kHalfSide = 256;
    /// The most an emoji is enlarged: its strike is 136 px wide.
    static constexpr double kMaxScale = 2.4;

    /// A renderer drawing with the font.
    explicit PictureRenderer(const EmojiFont& font) : font_(font) {}

    /// The emoji (UTF-8 each) left to right on white, each centred in its share of the width; nullopt
    /// when one does not shape to one glyph.
    std::optional<Pixels> level(const std::vector<std::string>& emoji) const;
    /// One emoji centred on a transparent square of the side; nullopt when it does not shape to one glyph.
    std::optional<Pixels> single(const std::string& emoji, int side) const;

    /// Lossy WebP of the pixels, with their alpha unless `opaque`.
    static std::vector<std::uint8_t> encode(const Pixels& pixels, bool opaque);

private:
    const EmojiFont& font_;
};

/// Draws the source scaled by `scale` (bilinear, premultiplied) with its top-left corner at (x, y).
void drawScaled(const Pixels& source, double scale, double x, double y, Pixels& target);

} // namespace tools::pictures
