#pragma once
// Font metrics of the real faces, for the UI kit's text layout.

#include "platform/backend/FontLibrary.hpp"
#include "platform/ui/FontMetrics.hpp"

#include <unordered_map>

namespace platform {

/// Measures with the faces of FontLibrary. Values are read at a reference pixel size and scaled
/// linearly, so layout is the same at any font size and any window scale; whole strings are
/// measured run by run with shaping, so emoji sequences and Thai marks count once. Main thread only.
class SdlFontMetrics final : public FontMetrics {
public:
    /// The pixel size the metrics are read at.
    static constexpr int kReferenceSize = FontLibrary::kMetricsSize;

    float advance(char32_t codePoint, float size, FontStyle style) const override;
    float lineHeight(float size, FontStyle style) const override;
    float ascent(float size, FontStyle style) const override;
    float measure(std::string_view utf8, float size, FontStyle style) const override;

    /// Installs a new SdlFontMetrics as the current metrics.
    static void install();

private:
    mutable std::unordered_map<std::uint64_t, float> advances_; // (code point, bold) at the reference size
};

} // namespace platform
