#pragma once
// A UI text: a string with rich-text tags laid out in its rectangle.

#include "platform/ui/Graphic.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/TextAnchor.hpp"
#include "platform/ui/TextLayout.hpp"

#include <string>

namespace platform {

/// A text label. Its layout is computed lazily and cached until the string, a setting, the
/// rectangle or the installed font metrics change.
class Text : public Graphic, public LayoutElement {
public:
    /// The string, tags included.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Font size in layout units.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    /// Normal or bold.
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    /// Where the lines sit in the rectangle.
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    /// Whether lines wrap at the rectangle's width (otherwise they overflow it).
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    /// Whether lines below the rectangle are dropped (otherwise they overflow it).
    bool truncate() const { return truncate_; }
    void setTruncate(bool truncate);
    /// Line spacing as a multiple of the line height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    /// Whether tags are parsed (otherwise shown as written).
    bool richText() const { return richText_; }
    void setRichText(bool on);
    /// Whether the font size shrinks or grows within min..max so the text fits.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize, int maxSize);
    /// Smallest best-fit size.
    int bestFitMinSize() const { return minSize_; }
    /// Largest best-fit size.
    int bestFitMaxSize() const { return maxSize_; }

    /// The size the text is drawn at (the font size, or the best-fit result).
    float effectiveFontSize() const;
    /// The laid-out lines for the current rectangle.
    const TextLayout& layout() const;
    /// The styled runs of the string.
    std::vector<StyledRun> runs(float size) const;

    /// Width of the text on one line at its font size.
    float preferredWidth() const override;
    /// Height of the text wrapped at the current width.
    float preferredHeight() const override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<Text>& b);

private:
    struct CacheKey {
        Rect rect;
        Color color;
        unsigned metrics = 0;
        friend bool operator==(const CacheKey&, const CacheKey&) = default;
    };
    void changed();
    TextLayoutSettings settings(const Rect& rect) const;
    TextLayout layoutAt(float size, const Rect& rect) const;
    float fitSize(const Rect& rect) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool truncate_ = false;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;

    mutable bool cacheValid_ = false;
    mutable CacheKey cacheKey_;
    mutable float cachedSize_ = 0;
    mutable TextLayout cache_;
    // Preferred sizes, valid for one metrics generation (the height for one width).
    mutable bool preferredValid_ = false;
    mutable unsigned preferredMetrics_ = 0;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeightWidth_ = -1;
    mutable float preferredHeight_ = 0;
};

} // namespace platform
