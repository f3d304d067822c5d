/*
 * Turns tagged text into styled runs in one left-to-right scan. The scan finds a bracketed
 * stretch, parseTag decides whether it is a known and well-formed tag, and Parser tracks which
 * style is in force. Plain text is handed over when a tag is accepted or the text ends, so it
 * takes the style from before that tag. A rejected tag needs no handling, because it is still part
 * of the pending plain stretch. Stripping tags runs the same scan, so both agree on what counts as
 * a tag.
 */
#include "platform/ui/RichText.hpp"

#include <charconv>
#include <optional>

namespace platform {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#rrggbb" or "#rrggbbaa", optionally in double quotes.
std::optional<Color> parseHexColor(std::string_view v) {
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four, so alpha stays 1 when it is not
    // written. "#ff8000" becomes 1, 128/255 and 0.
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        const auto hi = hexDigit(v[1 + k * 2]), lo = hexDigit(v[2 + k * 2]);
        if (!hi || !lo) return std::nullopt;
        channels[k] = float(*hi * 16 + *lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> parseSize(std::string_view v) {
    float size = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must fill the whole value, so "12px" is refused; 10000 itself is still accepted.
    if (error != std::errc() || end != v.data() + v.size() || size <= 0 || size > 10000) return std::nullopt;
    return size;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{};
    float size = 0;
};

std::optional<TagKind> kindOf(std::string_view name) {
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    return std::nullopt;
}

// The tag written inside "<...>", or nothing when it is not one we know.
std::optional<Tag> parseTag(std::string_view body) {
    Tag tag{TagKind::Bold};
    if (!body.empty() && body[0] == '/') {
        // The rest must be exactly a name, so a closing tag that carries a value is rejected here.
        const auto kind = kindOf(body.substr(1));
        if (!kind) return std::nullopt;
        tag.kind = *kind;
        tag.closing = true;
        return tag;
    }
    const std::size_t eq = body.find('=');
    // Without "=", eq is npos and substr yields the whole body as the name.
    const auto kind = kindOf(body.substr(0, eq));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    const bool needsValue = *kind == TagKind::Color || *kind == TagKind::Size;
    // Colour and size must have a value, bold and italic must not: "size" and "b=1" both fail.
    if (needsValue != (eq != std::string_view::npos)) return std::nullopt;
    if (*kind == TagKind::Color) {
        const auto c = parseHexColor(body.substr(eq + 1));
        if (!c) return std::nullopt;
        tag.color = *c;
    } else if (*kind == TagKind::Size) {
        const auto s = parseSize(body.substr(eq + 1));
        if (!s) return std::nullopt;
        tag.size = *s;
    }
    return tag;
}

class Parser {
public:
    Parser(Color base, float baseSize) : colors_{base}, sizes_{baseSize} {}

    // Applies a tag; false when it is a closing tag with nothing of its kind open.
    bool apply(const Tag& tag) {
        switch (tag.kind) {
        case TagKind::Color: return tag.closing ? pop(colors_) : (colors_.push_back(tag.color), true);
        case TagKind::Size: return tag.closing ? pop(sizes_) : (sizes_.push_back(tag.size), true);
        case TagKind::Bold: return count(bold_, tag.closing);
        case TagKind::Italic: return count(italic_, tag.closing);
        }
        return false;
    }

    // Adds text in the current style. It extends the last run when the styles match, so an empty
    // bold pair between "a" and "b" still gives one run, "ab".
    void append(std::string_view text) {
        if (text.empty()) return;
        StyledRun style{{}, colors_.back(), sizes_.back(), bold_ > 0, italic_ > 0};
        if (!runs_.empty()) {
            StyledRun& last = runs_.back();
            if (last.color == style.color && last.size == style.size && last.bold == style.bold && last.italic == style.italic) {
                last.text.append(text);
                return;
            }
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }

    std::vector<StyledRun> take() { return std::move(runs_); }

private:
    template <class V>
    static bool pop(std::vector<V>& stack) {
        // The bottom entry is the base style and stays, which keeps back() valid in append.
        if (stack.size() < 2) return false;
        stack.pop_back();
        return true;
    }
    static bool count(int& depth, bool closing) {
        if (closing && depth == 0) return false;
        depth += closing ? -1 : 1;
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // Depths rather than flags: after two nested bold openings, one closing tag still leaves the
    // text bold.
    int bold_ = 0;
    int italic_ = 0;
    std::vector<StyledRun> runs_;
};

} // namespace

std::vector<StyledRun> RichText::parse(std::string_view text, Color base, float baseSize) {
    Parser parser(base, baseSize);
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const std::size_t close = text.find('>', i + 1);
        // With no ">" ahead, no later "<" can form a tag either; the remainder is appended after
        // the loop.
        if (close == std::string_view::npos) break;
        const std::size_t nextOpen = text.find('<', i + 1);
        if (nextOpen < close) continue; // "<" that does not start a tag
        const auto tag = parseTag(text.substr(i + 1, close - i - 1));
        // plainStart stays put, so the rejected tag goes out later as ordinary text.
        if (!tag) continue;
        parser.append(text.substr(plainStart, i - plainStart));
        if (!parser.apply(*tag)) parser.append(text.substr(i, close - i + 1)); // stray closing tag stays
        plainStart = close + 1;
        // The loop's increment then steps past the ">".
        i = close;
    }
    parser.append(text.substr(plainStart));
    return parser.take();
}

std::string RichText::stripTags(std::string_view text) {
    std::string plain;
    for (const StyledRun& run : parse(text, {}, 1)) plain += run.text;
    return plain;
}

} // namespace platform
