/*
 * Places emoji glyphs from the font on a canvas and turns finished canvases into WebP bytes. level
 * and single fetch each glyph, work out a scale that fits its area, and pass it to drawScaled,
 * which blends it in through sample. Pixels stay premultiplied all the way to encode, which
 * divides the alpha back out. A glyph that cannot be rendered ends the whole picture with nullopt.
 */
#include "tools/pictures/PictureRenderer.hpp"

#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::pictures {
namespace {

/// Quality of the lossy encoding: the emoji's flat colours stay clean at it.
constexpr float kQuality = 82;

// One value fills all four channels: 255 gives opaque white and 0 gives fully transparent, both
// valid as premultiplied pixels.
Pixels blank(int width, int height, std::uint8_t value) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, value)};
}

/// The premultiplied pixel of the source at a point, bilinear between the four around it.
std::array<double, 4> sample(const Pixels& source, double x, double y) {
    // floor rather than a plain cast, so that -0.25 gives x0 = -1 and fx = 0.75; truncation to 0
    // would make the weights negative.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    std::array<double, 4> out{};
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            // Neighbours beyond the border repeat the edge pixel, which needs a source of at least
            // one pixel each way.
            const int sx = std::clamp(x0 + dx, 0, source.width - 1), sy = std::clamp(y0 + dy, 0, source.height - 1);
            const double weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const std::uint8_t* p = &source.rgba[(std::size_t(sy) * std::size_t(source.width) + std::size_t(sx)) * 4];
            for (int c = 0; c < 4; ++c) out[std::size_t(c)] += weight * p[c];
        }
    return out;
}

} // namespace

// The loops cover the scaled rectangle rounded outwards and cut to the target, so a source may
// hang over any edge.
void drawScaled(const Pixels& source, double scale, double x, double y, Pixels& target) {
    const int left = std::max(0, int(std::floor(x))), top = std::max(0, int(std::floor(y)));
    const int right = std::min(target.width, int(std::ceil(x + source.width * scale)));
    const int bottom = std::min(target.height, int(std::ceil(y + source.height * scale)));
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx) {
            // Maps pixel centres, not corners: at scale 2 and x = 0, target pixels 0 and 1 read
            // source positions -0.25 and 0.25.
            const double sx = (tx + 0.5 - x) / scale - 0.5, sy = (ty + 0.5 - y) / scale - 0.5;
            if (sx < -0.5 || sy < -0.5 || sx > source.width - 0.5 || sy > source.height - 0.5) continue;
            const auto p = sample(source, sx, sy);
            std::uint8_t* out = &target.rgba[(std::size_t(ty) * std::size_t(target.width) + std::size_t(tx)) * 4];
            // Premultiplied "over": the source covers what lies below by its alpha.
            const double cover = 1 - p[3] / 255;
            // Alpha blends like the colours, so an opaque target stays opaque: alpha 128 over 255
            // gives 128 + 127 = 255.
            for (int c = 0; c < 4; ++c) out[c] = std::uint8_t(std::lround(std::clamp(p[std::size_t(c)] + out[c] * cover, 0.0, 255.0)));
        }
}

std::optional<Pixels> PictureRenderer::level(const std::vector<std::string>& emoji) const {
    Pixels picture = blank(kLevelWidth, kLevelHeight, 255);
    const double share = double(kLevelWidth) / double(emoji.size());
    for (std::size_t i = 0; i < emoji.size(); ++i) {
        const auto glyph = font_.render(emoji[i]);
        if (!glyph) return std::nullopt;
        // The tightest limit wins. For two emoji the share is 430, so a 136 by 128 glyph could
        // grow 2.78 times by width but gets 2.375 by height; with four, the width limits it to
        // about 1.39.
        const double scale = std::min({kMaxScale, share * 0.88 / glyph->width, kLevelHeight * 0.8 / glyph->height});
        const double x = share * (double(i) + 0.5) - glyph->width * scale / 2, y = (kLevelHeight - glyph->height * scale) / 2;
        drawScaled(*glyph, scale, std::round(x), std::round(y), picture);
    }
    return picture;
}

std::optional<Pixels> PictureRenderer::single(const std::string& emoji, int side) const {
    const auto glyph = font_.render(emoji);
    if (!glyph) return std::nullopt;
    Pixels picture = blank(side, side, 0);
    // Fits the whole glyph and keeps its proportions; kMaxScale does not apply here. A 136 by 128
    // glyph on a side of 256 is scaled by 1.88 and starts 8 pixels down.
    const double scale = std::min(double(side) / glyph->width, double(side) / glyph->height);
    drawScaled(*glyph, scale, std::round((side - glyph->width * scale) / 2), std::round((side - glyph->height * scale) / 2), picture);
    return picture;
}

std::vector<std::uint8_t> PictureRenderer::encode(const Pixels& pixels, bool opaque) {
    // libwebp takes straight alpha.
    std::vector<std::uint8_t> straight(pixels.rgba.size());
    // Adding alpha / 2 rounds to nearest: colour 64 at alpha 128 becomes 128. Zero alpha has no
    // colour to recover and gives black.
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        const unsigned alpha = pixels.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            straight[i + c] = alpha ? std::uint8_t(std::min(255u, (pixels.rgba[i + c] * 255u + alpha / 2) / alpha)) : 0;
        straight[i + 3] = std::uint8_t(alpha);
    }
    std::uint8_t* output = nullptr;
    std::size_t size = 0;
    // The opaque path drops the alpha without blending, so it suits pictures whose alpha is 255
    // throughout, as level makes them.
    if (opaque) {
        std::vector<std::uint8_t> rgb;
        rgb.reserve(straight.size() / 4 * 3);
        for (std::size_t i = 0; i < straight.size(); i += 4) rgb.insert(rgb.end(), straight.begin() + std::ptrdiff_t(i), straight.begin() + std::ptrdiff_t(i + 3));
        size = WebPEncodeRGB(rgb.data(), pixels.width, pixels.height, pixels.width * 3, kQuality, &output);
    } else {
        size = WebPEncodeRGBA(straight.data(), pixels.width, pixels.height, pixels.width * 4, kQuality, &output);
    }
    // A failed encoding has size 0 and yields an empty vector, which callers can test for. The
    // buffer belongs to libwebp's allocator, hence WebPFree after the copy.
    std::vector<std::uint8_t> bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

} // namespace tools::pictures
