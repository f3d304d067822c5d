/*
 * Lays out a string in its rectangle and measures its preferred size, doing both on demand.
 * Setters pass through changed, which drops the caches and marks the surrounding layout dirty.
 * layout picks the font size, by search when best fit is on, and builds styled runs into lines.
 * The preferred sizes have a cache of their own and use the plain font size, whatever best fit
 * chose.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
// A fraction of the largest float, so adding two such extents stays finite.
constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;
} // namespace

void Text::changed() {
    cacheValid_ = false;
    preferredValid_ = false;
    markLayoutDirty();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setFontSize(int size) {
    fontSize_ = std::max(size, 1);
    changed();
}

void Text::setFontStyle(FontStyle style) {
    fontStyle_ = style;
    changed();
}

void Text::setAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    changed();
}

void Text::setWrap(bool wrap) {
    wrap_ = wrap;
    changed();
}

void Text::setTruncate(bool truncate) {
    truncate_ = truncate;
    changed();
}

void Text::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    changed();
}

void Text::setRichText(bool on) {
    richText_ = on;
    changed();
}

void Text::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    minSize_ = std::max(minSize, 1);
    // The maximum is raised to the minimum if needed: 20 and 10 become 20 and 20.
    maxSize_ = std::max(maxSize, minSize_);
    changed();
}

std::vector<StyledRun> Text::runs(float size) const {
    if (!richText_) return {{text_, color(), size, fontStyle_ == FontStyle::Bold, false}};
    std::vector<StyledRun> parsed = RichText::parse(text_, color(), float(fontSize_));
    // Sizes from tags scale with the size the text is drawn at.
    const float k = size / float(std::max(fontSize_, 1));
    for (StyledRun& run : parsed) run.size *= k;
    return parsed;
}

TextLayoutSettings Text::settings(const Rect& rect) const {
    return {rect, alignment_, wrap_, truncate_, lineSpacing_, fontStyle_};
}

TextLayout Text::layoutAt(float size, const Rect& rect) const {
    return TextLayout::build(runs(size), settings(rect), FontMetrics::current());
}

float Text::fitSize(const Rect& rect) const {
    int low = std::max(minSize_, 1), high = std::max(maxSize_, low);
    // When even the smallest size does not fit, it is used anyway and the text overflows or is
    // truncated.
    if (!layoutAt(float(low), rect).fits()) return float(low);
    while (low < high) {
        // Finds the largest size that fits, taking it that every smaller one fits too. Rounding up
        // is needed for the loop to end: with 10 and 11 left, rounding down would try 10 again and
        // again. From 10 to 40 with 22 the largest that fits, it tries 25, 17, 21, 23 and 22.
        const int mid = (low + high + 1) / 2;
        if (layoutAt(float(mid), rect).fits()) low = mid;
        else high = mid - 1;
    }
    return float(low);
}

float Text::effectiveFontSize() const {
    // Called for its side effect of bringing cachedSize_ up to date.
    layout();
    return cachedSize_;
}

const TextLayout& Text::layout() const {
    const Rect rect = transform().rect();
    // These inputs can change without a call to changed, so they are compared on each call. Colour
    // belongs here because it is stored in the runs.
    const CacheKey key{rect, color(), FontMetrics::generation()};
    if (cacheValid_ && key == cacheKey_) return cache_;
    cachedSize_ = bestFit_ ? fitSize(rect) : float(fontSize_);
    cache_ = layoutAt(cachedSize_, rect);
    cacheKey_ = key;
    cacheValid_ = true;
    return cache_;
}

float Text::preferredWidth() const {
    if (!preferredValid_ || preferredMetrics_ != FontMetrics::generation()) {
        TextLayoutSettings s = settings({0, 0, kUnbounded, kUnbounded});
        s.wrap = false;
        s.truncate = false;
        preferredWidth_ = TextLayout::build(runs(float(fontSize_)), s, FontMetrics::current()).width();
        // Marks the cached height as stale, since it was measured with the old text or metrics.
        preferredHeightWidth_ = -1;
        preferredMetrics_ = FontMetrics::generation();
        preferredValid_ = true;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const float width = transform().rect().width;
    preferredWidth(); // refreshes the validity of both caches
    // The height depends on where lines wrap, so a new width means measuring again. Height is left
    // unbounded and truncation off so that no line is lost from the result.
    if (preferredHeightWidth_ != width) {
        TextLayoutSettings s = settings({0, 0, width, kUnbounded});
        s.truncate = false;
        preferredHeight_ = TextLayout::build(runs(float(fontSize_)), s, FontMetrics::current()).height();
        preferredHeightWidth_ = width;
    }
    return preferredHeight_;
}

void Text::bind(TypeBuilder<Text>& b) {
    b.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("fontStyle", &Text::fontStyle_)
        .field("alignment", &Text::alignment_)
        .field("wrap", &Text::wrap_)
        .field("truncate", &Text::truncate_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("richText", &Text::richText_)
        .field("bestFit", &Text::bestFit_)
        .field("minSize", &Text::minSize_)
        .field("maxSize", &Text::maxSize_);
}

} // namespace platform
