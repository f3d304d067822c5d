/*
 * Turns styled runs into positioned lines in three passes. Tokenizer cuts the text into newlines,
 * stretches of spaces, words and single ideographs and measures them; LineBreaker fills lines
 * greedily from those tokens; TextLayout::build then sizes each line, aligns the block in the rect
 * and sets the baselines. Pieces name text by run index and byte range, so the runs must stay
 * unchanged until build copies the substrings out. Both helpers move their result out at the end,
 * so an instance serves one text.
 */
#include "platform/ui/TextLayout.hpp"

#include "platform/formats/Unicode.hpp"

#include <algorithm>

namespace platform {

namespace {

// Slack for sums of many floats: with a limit of 100, a width of 100.005 still fits and one of
// 100.02 does not.
constexpr float kEpsilon = 0.01f;

enum class CharClass { Newline, Space, Ideograph, Other };

// Decides where a line may break: at spaces, and on either side of an ideograph. The first range
// also takes in the ideographic space U+3000, so that one counts as a drawn character and is not
// dropped at a wrap as ' ' is. A no-break space falls under Other and holds its neighbours
// together.
CharClass classify(char32_t c) {
    if (c == '\n') return CharClass::Newline;
    if (c == ' ' || c == '\t') return CharClass::Space;
    const bool ideograph = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
                           (c >= 0x20000 && c <= 0x2FFFF);
    return ideograph ? CharClass::Ideograph : CharClass::Other;
}

// A run can only add boldness: with a bold base, runs outside bold markup are bold too.
FontStyle styleOf(const StyledRun& run, FontStyle base) { return run.bold ? FontStyle::Bold : base; }

// A stretch of one run's text.
struct Piece {
    std::size_t run;
    std::size_t begin, end;  // bytes in the run's text
    float width;
};

// A newline, a stretch of spaces, or a word (which may change style in the middle).
struct Token {
    CharClass kind = CharClass::Other;
    std::vector<Piece> pieces;
    float width = 0;
};

class Tokenizer {
public:
    Tokenizer(const std::vector<StyledRun>& runs, FontStyle base, const FontMetrics& metrics)
        : runs_(runs), base_(base), metrics_(metrics) {}

    std::vector<Token> tokens() {
        for (std::size_t r = 0; r < runs_.size(); ++r) scanRun(r);
        flush();
        return std::move(tokens_);
    }

private:
    // The open token is carried over from one run to the next, so a plain "ab" followed by a bold
    // "cd" becomes one word of two pieces, with no break allowed at the style change.
    void scanRun(std::size_t r) {
        const std::string& text = runs_[r].text;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t begin = i;
            const char32_t c = Unicode::decodeNext(text, i);
            // Skipped without closing the token, so "\r\n" yields one newline. Inside a word it
            // leaves a gap between byte ranges, and addBytes starts a second piece there.
            if (c == '\r') continue;
            const CharClass kind = classify(c);
            const bool joins = kind == current_.kind && (kind == CharClass::Other || kind == CharClass::Space) && open_;
            if (!joins) flush();
            open_ = true;
            current_.kind = kind;
            addBytes(r, begin, i);
            // These stand alone: two newlines in a row must give two tokens for the empty line
            // between them, and each ideograph must be placeable by itself.
            if (kind == CharClass::Newline || kind == CharClass::Ideograph) flush();
        }
    }

    void addBytes(std::size_t r, std::size_t begin, std::size_t end) {
        auto& pieces = current_.pieces;
        // Grows the last piece only when the bytes adjoin in the same run, so a piece is always
        // one unbroken substring.
        if (!pieces.empty() && pieces.back().run == r && pieces.back().end == begin) pieces.back().end = end;
        else pieces.push_back({r, begin, end, 0});
    }

    void flush() {
        if (!open_) return;
        // Measured only now, when the pieces are complete, so that each stretch is measured as one
        // string and not as a sum of characters.
        for (Piece& p : current_.pieces) {
            const StyledRun& run = runs_[p.run];
            p.width = current_.kind == CharClass::Newline ? 0
                                                          : metrics_.measure(std::string_view(run.text).substr(p.begin, p.end - p.begin),
                                                                             run.size, styleOf(run, base_));
            current_.width += p.width;
        }
        tokens_.push_back(std::move(current_));
        // Resets the moved-from token; its width must start at 0 again because the loop above adds
        // to it.
        current_ = {};
        open_ = false;
    }

    const std::vector<StyledRun>& runs_;
    FontStyle base_;
    const FontMetrics& metrics_;
    std::vector<Token> tokens_;
    Token current_;
    bool open_ = false;
};

// Greedy line filling.
class LineBreaker {
public:
    LineBreaker(const std::vector<StyledRun>& runs, const TextLayoutSettings& s, const FontMetrics& metrics)
        : runs_(runs), settings_(s), metrics_(metrics), maxWidth_(s.rect.width) {}

    // The tokens must outlive this call, since pending spaces are held as pointers into them. The
    // closing endLine always adds a line: empty text gives one empty line, and "a\n" gives two.
    std::vector<std::vector<Piece>> lines(const std::vector<Token>& tokens) {
        for (const Token& t : tokens) place(t);
        endLine();
        return std::move(lines_);
    }
    bool brokeWords() const { return brokeWords_; }

private:
    void place(const Token& t) {
        switch (t.kind) {
        case CharClass::Newline:
            endLine();
            break;
        case CharClass::Space:
            // Spaces wait until a word follows, so those at the end of a line never count in its
            // width. Right after a wrap they are dropped, while at the start of the text or after
            // a newline they are kept as an indent.
            if (!(wrappedLine_ && line_.empty())) pendingSpaces_.push_back(&t);
            break;
        default:
            placeWord(t);
            break;
        }
    }

    float pendingWidth() const {
        float w = 0;
        for (const Token* t : pendingSpaces_) w += t->width;
        return w;
    }

    // Example with a limit of 100: the line holds 60, a space of 10 is pending and the word is 50
    // wide. The sum of 120 overflows, so the line wraps, the space is discarded and the word
    // starts the next line at 0.
    void placeWord(const Token& word) {
        const bool overflow = settings_.wrap && width_ + pendingWidth() + word.width > maxWidth_ + kEpsilon;
        if (overflow && !line_.empty()) wrap();
        // Tested after the wrap, so an overlong word starts on a line of its own unless the
        // current line was still empty.
        if (settings_.wrap && word.width > maxWidth_ + kEpsilon) return placeByCharacter(word);
        commitSpaces();
        append(word.pieces);
    }

    // A word wider than the whole line breaks between characters.
    void placeByCharacter(const Token& word) {
        brokeWords_ = true;
        commitSpaces();
        for (const Piece& p : word.pieces) {
            const StyledRun& run = runs_[p.run];
            for (std::size_t i = p.begin; i < p.end;) {
                const std::size_t begin = i;
                Unicode::decodeNext(run.text, i);
                const float w = metrics_.measure(std::string_view(run.text).substr(begin, i - begin), run.size, styleOf(run, settings_.style));
                // The check for an empty line lets a character wider than the rect be placed
                // anyway; without it such a character would leave an empty line behind.
                if (width_ + w > maxWidth_ + kEpsilon && !line_.empty()) wrap();
                append({{p.run, begin, i, w}});
            }
        }
    }

    void commitSpaces() {
        for (const Token* t : pendingSpaces_) append(t->pieces);
        pendingSpaces_.clear();
    }

    void append(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            // Joins adjoining text of one run again, so words, spaces and single characters of a
            // run end up as one piece per line.
            if (!line_.empty() && line_.back().run == p.run && line_.back().end == p.begin) {
                line_.back().end = p.end;
                line_.back().width += p.width;
            } else {
                line_.push_back(p);
            }
            width_ += p.width;
        }
    }

    void wrap() {
        pendingSpaces_.clear(); // spaces at a wrap are not drawn
        finish();
        wrappedLine_ = true;
    }

    void endLine() {
        pendingSpaces_.clear();
        finish();
        wrappedLine_ = false;
    }

    void finish() {
        lines_.push_back(std::move(line_));
        // A moved-from vector has no promised content, so it is emptied explicitly before reuse.
        line_.clear();
        width_ = 0;
    }

    const std::vector<StyledRun>& runs_;
    const TextLayoutSettings& settings_;
    const FontMetrics& metrics_;
    float maxWidth_;
    std::vector<std::vector<Piece>> lines_;
    std::vector<Piece> line_;
    std::vector<const Token*> pendingSpaces_;
    float width_ = 0;
    bool wrappedLine_ = false;
    bool brokeWords_ = false;
};

// The size an empty line takes: the style in force where it stands, or the first run's.
float fallbackSize(const std::vector<StyledRun>& runs) { return runs.empty() ? 0 : runs.front().size; }

} // namespace

TextLayout TextLayout::build(const std::vector<StyledRun>& runs, const TextLayoutSettings& settings, const FontMetrics& metrics) {
    TextLayout layout;
    const std::vector<Token> tokens = Tokenizer(runs, settings.style, metrics).tokens();
    LineBreaker breaker(runs, settings, metrics);
    const auto pieceLines = breaker.lines(tokens);

    // Measure each line, then place the block.
    float lastSize = fallbackSize(runs);
    std::vector<float> ascents;
    for (const auto& pieces : pieceLines) {
        TextLine line;
        // An empty line has no piece to take a size from, so it uses the size of the last piece
        // before it, in the base style.
        float size = pieces.empty() ? lastSize : 0;
        float ascent = pieces.empty() ? metrics.ascent(size, settings.style) : 0;
        float height = pieces.empty() ? metrics.lineHeight(size, settings.style) : 0;
        for (const Piece& p : pieces) {
            const StyledRun& run = runs[p.run];
            const FontStyle style = styleOf(run, settings.style);
            // The position holds only the offset from the line's start for now; the line's x and
            // baseline are added once the block's size is known.
            line.runs.push_back({run.text.substr(p.begin, p.end - p.begin), run.color, run.size, style, run.italic,
                                 {line.width, 0}, p.width});
            line.width += p.width;
            ascent = std::max(ascent, metrics.ascent(run.size, style));
            height = std::max(height, metrics.lineHeight(run.size, style));
            lastSize = run.size;
        }
        line.height = height * settings.lineSpacing;
        layout.width_ = std::max(layout.width_, line.width);
        layout.height_ += line.height;
        ascents.push_back(ascent);
        layout.lines_.push_back(std::move(line));
    }

    const Rect& r = settings.rect;
    const Vec2 anchor = anchorPoint(settings.alignment);
    // Y grows upwards. In a rect from 0 to 100, a block 40 high gets its top at 100 for an upper
    // anchor, at 100 - 60 * 0.5 = 70 for a middle one and at 40 for a lower one.
    float top = r.y + r.height - (r.height - layout.height_) * (1 - anchor.y);
    const float bottomLimit = r.y - kEpsilon;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < layout.lines_.size(); ++i) {
        TextLine& line = layout.lines_[i];
        if (settings.truncate && top - line.height < bottomLimit) break;
        // The ascent is not scaled by lineSpacing, so the extra space falls below the baseline.
        line.baseline = top - ascents[i];
        const float x = r.x + (r.width - line.width) * anchor.x;
        for (PlacedRun& run : line.runs) run.position = {x + run.position.x, line.baseline};
        top -= line.height;
        ++kept;
    }
    if (settings.truncate) layout.lines_.resize(kept);
    // The height still counts lines that truncation dropped, so a cut text reports that it does
    // not fit. A word broken between characters also counts as not fitting, and the width is
    // tested only when wrapping is off.
    layout.fits_ = layout.height_ <= r.height + kEpsilon && !breaker.brokeWords() && (settings.wrap || layout.width_ <= r.width + kEpsilon);
    return layout;
}

} // namespace platform
