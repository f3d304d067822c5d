/*
 * Answers text measurement from one shared slot: the installed metrics if there are any, otherwise
 * fixed ratios of the font size, so layout works without a font.
 */
#include "platform/ui/FontMetrics.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/formats/Unicode.hpp"

namespace platform {

namespace {

struct MetricsState {
    std::shared_ptr<const FontMetrics> installed;
    // Moves on an install of null too, so a cached layout compares numbers, not pointers.
    unsigned generation = 0;
};

MetricsState& state() { return staticState<MetricsState>(); }

const FontMetrics& headless() {
    static const FontMetrics metrics;
    return metrics;
}

} // namespace

float FontMetrics::advance(char32_t, float size, FontStyle) const { return 0.55f * size; }

float FontMetrics::lineHeight(float size, FontStyle) const { return 1.2f * size; }

float FontMetrics::ascent(float size, FontStyle) const { return 0.9f * size; }

float FontMetrics::measure(std::string_view utf8, float size, FontStyle style) const {
    float width = 0;
    // decodeNext moves i past the code point it reads, so the loop has no step; "abc" at size 20
    // gives 3 x 11 = 33.
    for (std::size_t i = 0; i < utf8.size();) width += advance(Unicode::decodeNext(utf8, i), size, style);
    return width;
}

const FontMetrics& FontMetrics::current() { return state().installed ? *state().installed : headless(); }

void FontMetrics::install(std::shared_ptr<const FontMetrics> metrics) {
    state().installed = std::move(metrics);
    ++state().generation;
}

unsigned FontMetrics::generation() { return state().generation; }

} // namespace platform
