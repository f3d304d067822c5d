#include "platform/backend/ScriptRuns.hpp"

#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

struct Range {
    char32_t first, last;
};

template <std::size_t N>
bool inRanges(char32_t cp, const Range (&ranges)[N]) {
    // Tables are sorted, so a binary search finds the only candidate range.
    const Range* it = std::upper_bound(ranges, ranges + N, cp, [](char32_t c, const Range& r) { return c < r.first; });
    return it != ranges && cp <= (it - 1)->last;
}

// Code points drawn as colour emoji even without a variation selector (default emoji
// presentation), plus pictographs that no text face here covers.
constexpr Range kEmojiPresentation[] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF},
    {0x1F201, 0x1F202}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F250, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F900, 0x1F9FF},
    {0x1FA70, 0x1FA7C}, {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB},
    {0x1FAE0, 0x1FAF8},
};

// Symbols shown as text by default that turn into emoji when U+FE0F follows them.
constexpr Range kTextPictographs[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x21AA}, {0x2300, 0x23FF}, {0x24C2, 0x24C2}, {0x25A0, 0x25FF},
    {0x2600, 0x27BF}, {0x2934, 0x2935}, {0x2B00, 0x2BFF}, {0x3030, 0x3030}, {0x303D, 0x303D},
    {0x3297, 0x3297}, {0x3299, 0x3299},
};

// Kana, kanji, CJK punctuation and full-width forms, and the symbol blocks that only the CJK
// face covers among ours (arrows, shapes, dingbats drawn as text).
constexpr Range kJapanese[] = {
    {0x2190, 0x21FF}, {0x2300, 0x23FF}, {0x2460, 0x27BF}, {0x2B00, 0x2BFF}, {0x2E80, 0x2FFF},
    {0x3000, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},
    {0xFF00, 0xFFEF}, {0x1F200, 0x1F2FF}, {0x20000, 0x3134F},
};

// Code points that belong to whatever precedes them: the space, combining marks, joiners,
// variation selectors, emoji modifiers, tag characters (subdivision flags) and the keycap mark.
constexpr Range kJoiners[] = {
    {0x0020, 0x0020}, {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F},
    {0xE0100, 0xE01EF},
};

constexpr char32_t kZwj = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kReplacement = 0xFFFD;

bool isJoiner(char32_t cp) { return inRanges(cp, kJoiners); }
bool isKeycapBase(char32_t cp) { return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*'; }
bool isSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
bool isPictograph(char32_t cp) { return inRanges(cp, kEmojiPresentation) || inRanges(cp, kTextPictographs); }

// Selectors, joiners outside emoji and other invisible controls: shaping needs none of them
// once the face is chosen, and a face that lacks them would draw a missing-glyph box.
bool isInvisible(char32_t cp, FontScript script) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if ((cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF)) return true;
    if (cp == 0x200B || cp == 0x2060 || cp == 0xFEFF) return true;
    return script != FontScript::Emoji && (cp == 0x200C || cp == kZwj);
}

char32_t at(std::u32string_view text, std::size_t i) { return i < text.size() ? text[i] : 0; }

// Whether the code point at i starts an emoji because of what follows it: a keycap sequence
// ("1", optional U+FE0F, U+20E3) or a text-style pictograph asking for emoji with U+FE0F.
bool emojiByFollower(std::u32string_view text, std::size_t i) {
    const char32_t cp = text[i];
    const char32_t next = at(text, i + 1);
    if (isKeycapBase(cp)) return next == kKeycap || (next == kEmojiSelector && at(text, i + 2) == kKeycap);
    return next == kEmojiSelector && inRanges(cp, kTextPictographs);
}

// The face of a space next to a run: its own, except that the emoji face's space is as wide as
// an emoji, so spaces between emoji take the Latin face.
FontScript spaceFace(FontScript script) { return script == FontScript::Emoji ? FontScript::Latin : script; }

// The face of the code point at i, or nullopt for a joiner with nothing before it to join.
std::optional<FontScript> classify(std::u32string_view text, std::size_t i, std::optional<FontScript> previous) {
    const char32_t cp = text[i];
    const bool afterEmoji = previous == FontScript::Emoji;
    if (afterEmoji && i > 0 && text[i - 1] == kZwj && isPictograph(cp)) return FontScript::Emoji; // next member of a ZWJ sequence
    if (isJoiner(cp)) {
        if (cp == U' ') return previous ? spaceFace(*previous) : previous;
        if (previous) return previous;
        if (isSkinTone(cp)) return FontScript::Emoji; // a modifier standing alone is an emoji itself
        return std::nullopt;
    }
    if (emojiByFollower(text, i)) return FontScript::Emoji;
    // A dotted circle carrying a mark is drawn by the mark's face, so the mark sits on it.
    if (cp == Unicode::kDottedCircle && Unicode::isMark(at(text, i + 1))) return ScriptRuns::scriptOf(text[i + 1]);
    return ScriptRuns::scriptOf(cp);
}

// The face that draws a code point: its own, or the first other face that covers it.
FontScript covered(FontScript script, char32_t cp, const ScriptRuns::Coverage& coverage) {
    if (!coverage || isInvisible(cp, script) || coverage(script, cp)) return script;
    for (FontScript other : {FontScript::Latin, FontScript::Japanese, FontScript::Emoji, FontScript::Thai})
        if (other != script && coverage(other, cp)) return other;
    return script;
}

void appendCodePoint(std::vector<ScriptRun>& runs, FontScript script, std::size_t index, char32_t cp) {
    if (runs.empty() || runs.back().script != script) runs.push_back({script, index, index, {}});
    ScriptRun& run = runs.back();
    run.end = index + 1;
    if (!isInvisible(cp, script)) run.text.push_back(cp);
}

// Length of a valid UTF-8 sequence led by the byte, or 0 when the byte cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of a complete sequence, or nullopt for an overlong form, a surrogate or a bad
// continuation byte.
std::optional<char32_t> decodeSequence(std::string_view bytes) {
    if (bytes.size() == 1) return char32_t(static_cast<unsigned char>(bytes[0]));
    char32_t cp = char32_t(static_cast<unsigned char>(bytes[0])) & (0xFF >> (bytes.size() + 1));
    for (std::size_t k = 1; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[bytes.size()] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

} // namespace

FontScript ScriptRuns::scriptOf(char32_t cp) {
    if (cp >= 0x0E00 && cp <= 0x0E7F) return FontScript::Thai;
    if (inRanges(cp, kEmojiPresentation)) return FontScript::Emoji;
    if (inRanges(cp, kJapanese)) return FontScript::Japanese;
    return FontScript::Latin;
}

std::vector<ScriptRun> ScriptRuns::split(std::u32string_view text, const Coverage& coverage) {
    std::vector<ScriptRun> runs;
    std::size_t leading = 0; // joiners seen before the first code point with a face of its own
    std::optional<FontScript> previous;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::optional<FontScript> script = classify(text, i, previous);
        if (!script) {
            ++leading;
            continue;
        }
        if (!isJoiner(text[i])) script = covered(*script, text[i], coverage);
        if (!previous) {
            for (std::size_t k = 0; k < leading; ++k) {
                const FontScript face = text[k] == U' ' ? spaceFace(*script) : *script;
                appendCodePoint(runs, face, k, text[k]);
            }
        }
        appendCodePoint(runs, *script, i, text[i]);
        previous = script;
    }
    if (!previous) {
        for (std::size_t k = 0; k < leading; ++k) appendCodePoint(runs, FontScript::Latin, k, text[k]);
    }
    return runs;
}

std::u32string ScriptRuns::decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int length = sequenceLength(static_cast<unsigned char>(utf8[i]));
        const std::optional<char32_t> cp =
            length > 0 && i + std::size_t(length) <= utf8.size() ? decodeSequence(utf8.substr(i, std::size_t(length)))
                                                                 : std::nullopt;
        if (cp) {
            out.push_back(*cp);
            i += std::size_t(length);
            continue;
        }
        // Skip the bad lead byte and any continuation bytes after it as one replacement.
        out.push_back(kReplacement);
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return out;
}

std::string ScriptRuns::encodeUtf8(std::u32string_view text) { return Unicode::toUtf8(text); }

std::string_view fontScriptName(FontScript script) {
    switch (script) {
    case FontScript::Latin: return "latin";
    case FontScript::Thai: return "thai";
    case FontScript::Japanese: return "japanese";
    case FontScript::Emoji: return "emoji";
    }
    return "latin";
}

} // namespace platform
