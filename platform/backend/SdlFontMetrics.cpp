/*
 * Measures text by asking FontLibrary at kReferenceSize and multiplying by size / kReferenceSize.
 * Single advances are cached per code point and weight, so one entry serves every font size; the
 * other measurements ask FontLibrary each time.
 */
#include "platform/backend/SdlFontMetrics.hpp"

#include "platform/backend/FontLibrary.hpp"

#include <cmath>
#include <memory>

namespace platform {
namespace {

bool isBold(FontStyle style) { return style == FontStyle::Bold; }

// A zero, negative, infinite or NaN size gives a factor of 0, so the measurement comes out as 0.
float perReference(float size) {
    return std::isfinite(size) && size > 0 ? size / float(SdlFontMetrics::kReferenceSize) : 0.0f;
}

} // namespace

float SdlFontMetrics::advance(char32_t codePoint, float size, FontStyle style) const {
    // The low bit holds the weight: 'A' (65) is stored under 130 when regular and 131 when bold.
    const std::uint64_t key = std::uint64_t(codePoint) << 1 | (isBold(style) ? 1 : 0);
    auto it = advances_.find(key);
    if (it == advances_.end())
        it = advances_.emplace(key, FontLibrary::advance(codePoint, kReferenceSize, isBold(style))).first;
    return it->second * perReference(size);
}

float SdlFontMetrics::lineHeight(float size, FontStyle style) const {
    return float(FontLibrary::lineMetrics(kReferenceSize, isBold(style)).lineSkip) * perReference(size);
}

float SdlFontMetrics::ascent(float size, FontStyle style) const {
    return float(FontLibrary::lineMetrics(kReferenceSize, isBold(style)).ascent) * perReference(size);
}

float SdlFontMetrics::measure(std::string_view utf8, float size, FontStyle style) const {
    return float(FontLibrary::textWidth(utf8, kReferenceSize, isBold(style))) * perReference(size);
}

void SdlFontMetrics::install() { FontMetrics::install(std::make_shared<SdlFontMetrics>()); }

} // namespace platform
