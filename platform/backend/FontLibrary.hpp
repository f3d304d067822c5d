#pragma once
// The font faces text is drawn with: found on disk once, each file mapped once, and a face opened
// from it at every pixel size in use; sizes no text used for a while are closed. Main thread only.

#include "platform/backend/ScriptRuns.hpp"
#include "platform/backend/SdlHandle.hpp"

#include <SDL_ttf.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

/// The vertical metrics of a line of text at one pixel size (y down, from the top of the line).
struct LineMetrics {
    int ascent = 0;   ///< from the top of the line to the baseline
    int height = 0;   ///< the height of the line box (ascent + descent)
    int lineSkip = 0; ///< the recommended distance between two baselines
};

/// One run drawn into pixels: white glyphs (colour for emoji) with straight alpha.
struct RunImage {
    SdlHandle<SDL_Surface> surface; ///< RGBA32 pixels; null when nothing is visible
    int top = 0;                    ///< where the surface's top edge sits relative to the line top
};

/// The faces of every script and their per-size cache.
class FontLibrary {
public:
    /// The only size the colour emoji face has; its glyphs are scaled to the line height.
    static constexpr int kEmojiStrike = 109;
    /// The pixel size glyph coverage and layout metrics are read at.
    static constexpr int kMetricsSize = 64;
    /// Pixel sizes are clamped into 1..kMaxPixelSize.
    static constexpr int kMaxPixelSize = 512;
    /// A face at a size unused for this many frames is closed (kMetricsSize stays open).
    static constexpr long kFaceKeepFrames = 300;

    /// The face for a script at a pixel size, or null when no font file for it (nor the Latin
    /// fallback) exists. A missing face is logged once and replaced by the Latin one. A face at a
    /// size other than kMetricsSize that is not asked for in kFaceKeepFrames is closed (valid for
    /// the frame it was returned in; the next use opens it again from the mapped file).
    static TTF_Font* font(FontScript script, int pixelSize, bool bold = false);
    /// How many faces are open now, every size counted (for tests and measurements).
    static std::size_t openFaces();
    /// The file a script's face is read from, or empty when none was found.
    static std::filesystem::path fontFile(FontScript script, bool bold = false);
    /// Whether the face that draws the script really provides the code point (cached).
    static bool provides(FontScript script, char32_t cp);
    /// The runs text is drawn in: split by script, with code points a face lacks moved to a face
    /// that has them.
    static std::vector<ScriptRun> runsOf(std::u32string_view text);
    /// The runs of UTF-8 text (malformed bytes become U+FFFD).
    static std::vector<ScriptRun> runsOf(std::string_view utf8) { return runsOf(ScriptRuns::decodeUtf8(utf8)); }

    /// The line metrics of the Latin face, which sets the line box for every script.
    static LineMetrics lineMetrics(int pixelSize, bool bold = false);
    /// The width of a run in pixels as drawn at the pixel size (emoji scaled to the line height).
    static int runWidth(const ScriptRun& run, int pixelSize, bool bold = false);
    /// The width of a whole line of UTF-8 text, run by run.
    static int textWidth(std::string_view utf8, int pixelSize, bool bold = false);
    /// The advance of one code point on its own at the pixel size (0 for marks and selectors).
    static float advance(char32_t cp, int pixelSize, bool bold = false);
    /// The run drawn at the pixel size; an empty result when nothing is visible or no face exists.
    static RunImage renderRun(const ScriptRun& run, int pixelSize, bool bold = false);
    /// A whole line of UTF-8 text drawn run by run on one surface; baseline at lineMetrics().ascent
    /// minus the returned top. Null when the text draws nothing.
    static RunImage renderLine(std::string_view utf8, int pixelSize, bool bold = false);

    /// Closes every open face (the next use opens them again).
    static void closeAll();
};

} // namespace platform
