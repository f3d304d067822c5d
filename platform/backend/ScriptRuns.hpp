#pragma once
// Splitting a string into runs that one font face can draw. SDL_ttf has no font fallback, so
// text in several scripts (a Thai word with an emoji, Japanese with Latin digits) is drawn and
// measured run by run, each run with the face that covers it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The font face a run is drawn with.
enum class FontScript {
    Latin,    ///< Latin with every diacritic, Greek, Cyrillic, general punctuation (Noto Sans)
    Thai,     ///< Thai letters, vowels and tone marks (Noto Sans Thai or Garuda)
    Japanese, ///< kana, kanji, CJK punctuation, full-width forms and text symbols (Noto Sans CJK)
    Emoji,    ///< colour emoji, with their modifiers, ZWJ sequences, flags and keycaps (Noto Color Emoji)
};

/// A stretch of text drawn with one face.
struct ScriptRun {
    FontScript script = FontScript::Latin; ///< the face that draws it
    std::size_t begin = 0;                 ///< first code point of the run in the source text
    std::size_t end = 0;                   ///< one past the last code point in the source text
    std::u32string text;                   ///< the code points to draw: the source minus invisible selectors and controls
    friend bool operator==(const ScriptRun&, const ScriptRun&) = default;
};

/// Pure functions from text to runs; no font is opened.
class ScriptRuns {
public:
    /// Whether a face has a glyph for a code point.
    using Coverage = std::function<bool(FontScript, char32_t)>;

    /// Splits text into maximal runs of one face. Spaces, combining marks, joiners and variation
    /// selectors stay in the run before them; leading ones join the first run; a dotted circle
    /// takes the face of the mark after it. With a coverage test, a code point its face lacks
    /// moves to the first face that has it (Latin, Japanese, Emoji, Thai), so a text-style symbol
    /// only the emoji face draws still shows.
    static std::vector<ScriptRun> split(std::u32string_view text, const Coverage& coverage = {});
    /// Splits UTF-8 text (malformed bytes become U+FFFD).
    static std::vector<ScriptRun> split(std::string_view utf8, const Coverage& coverage = {}) {
        return split(decodeUtf8(utf8), coverage);
    }
    /// The face of one code point seen on its own (no neighbours).
    static FontScript scriptOf(char32_t cp);

    /// UTF-8 to code points; each malformed or truncated sequence becomes one U+FFFD.
    static std::u32string decodeUtf8(std::string_view utf8);
    /// Code points to UTF-8 (surrogates and values past U+10FFFF become U+FFFD).
    static std::string encodeUtf8(std::u32string_view text);
};

/// The short name of a face ("latin", "thai", "japanese", "emoji").
std::string_view fontScriptName(FontScript script);

} // namespace platform
