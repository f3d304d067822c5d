#pragma once
// Text laid out into lines of positioned runs.

#include "platform/engine/RectTransform.hpp"
#include "platform/ui/FontMetrics.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextAnchor.hpp"

#include <vector>

namespace platform {

/// A run placed on a line.
struct PlacedRun {
    std::string text;            ///< UTF-8
    Color color{};               ///< colour (before the graphic's tint and group alpha)
    float size = 0;              ///< font size in layout units
    FontStyle style = FontStyle::Normal;  ///< normal or bold
    bool italic = false;                  ///< inside <i>
    Vec2 position{};             ///< left end of the baseline, in the text's local space
    float width = 0;             ///< advance width
};

/// One line of laid-out text.
struct TextLine {
    std::vector<PlacedRun> runs;  ///< left to right
    float width = 0;     ///< width of the line's runs
    float height = 0;    ///< line height at the line's largest size
    float baseline = 0;  ///< y of the baseline in local space
};

/// What a layout needs besides the runs.
struct TextLayoutSettings {
    Rect rect;                                     ///< the text's rectangle in local space
    TextAnchor alignment = TextAnchor::UpperLeft;  ///< where the block sits in the rect
    bool wrap = true;                              ///< break lines at the rect's width
    bool truncate = false;                         ///< drop lines that pass the rect's bottom
    float lineSpacing = 1;                         ///< multiple of the line height
    FontStyle style = FontStyle::Normal;           ///< base style (runs in <b> are bold)
};

/// The lines of a text and the size of the block.
class TextLayout {
public:
    /// Lays runs out with the given metrics. Lines break at "\n" and, when wrapping, before a word
    /// that does not fit (a word wider than the whole rect breaks between characters; ideographs
    /// and kana may break anywhere).
    static TextLayout build(const std::vector<StyledRun>& runs, const TextLayoutSettings& settings,
                            const FontMetrics& metrics);

    /// The lines, top to bottom.
    const std::vector<TextLine>& lines() const { return lines_; }
    /// Width of the widest line.
    float width() const { return width_; }
    /// Height of all lines with their spacing.
    float height() const { return height_; }
    /// Whether every line fits inside the rect (height, and width when wrapping).
    bool fits() const { return fits_; }

private:
    std::vector<TextLine> lines_;
    float width_ = 0;
    float height_ = 0;
    bool fits_ = true;
};

} // namespace platform
