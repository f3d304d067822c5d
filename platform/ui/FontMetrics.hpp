#pragma once
// The seam through which text is measured: headless estimates by default, real font metrics
// from the backend.

#include <memory>
#include <string_view>

namespace platform {

/// Weight of a font.
enum class FontStyle { Normal, Bold };

/// Measures text. Sizes are font sizes in layout units; results are in the same units.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// Horizontal advance of one code point.
    virtual float advance(char32_t codePoint, float size, FontStyle style) const;
    /// Distance between the baselines of two lines at line spacing 1.
    virtual float lineHeight(float size, FontStyle style) const;
    /// Distance from the top of a line to its baseline.
    virtual float ascent(float size, FontStyle style) const;
    /// Width of a UTF-8 string on one line; the default sums the advances.
    virtual float measure(std::string_view utf8, float size, FontStyle style) const;

    /// The metrics in use: the headless ones (advance 0.55 x size, line height 1.2 x size,
    /// ascent 0.9 x size) until the backend installs its own.
    static const FontMetrics& current();
    /// Installs metrics (null puts the headless ones back); texts lay out again.
    static void install(std::shared_ptr<const FontMetrics> metrics);
    /// Increases whenever metrics are installed, so cached layouts know they are stale.
    static unsigned generation();
};

} // namespace platform
