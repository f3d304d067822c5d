/*
 * Compiles a date pattern into a list of tokens, which is then walked from left to right to write
 * a date or to read one. The numbers 0 to 5 for year to second tie the parts together: the letter
 * table, the Field enumeration, the names and the array of parsed parts all have to keep that
 * order. Parsing checks the shape of the text here and leaves it to DateTime::fromParts to decide
 * whether such a date exists.
 */
#include "platform/formats/DateFormat.hpp"

#include <array>
#include <optional>

namespace platform {
namespace {

// Accepts ASCII digits alone, whatever the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '/' || c == '-' || c == ':' || c == ' '; }

/// A pattern letter, the field it stands for, and the run lengths it may be written with.
struct Letter {
    char letter;
    int field;
    bool single;  // "M": one or two digits
    bool doubled; // "MM": exactly two digits
    bool four;    // "yyyy": exactly four digits
};

// Case tells fields apart: 'M' is the month and 'm' the minute. Minutes and seconds have no single
// form, so "H:m" is refused.
constexpr std::array<Letter, 6> kLetters{{
    {'y', 0, false, false, true},
    {'M', 1, true, true, false},
    {'d', 2, true, true, false},
    {'H', 3, true, true, false},
    {'m', 4, false, true, false},
    {'s', 5, false, true, false},
}};

const Letter* letterOf(char c) {
    for (const Letter& letter : kLetters)
        if (letter.letter == c) return &letter;
    return nullptr;
}

bool widthAllowed(const Letter& letter, std::size_t width) {
    return (width == 1 && letter.single) || (width == 2 && letter.doubled) || (width == 4 && letter.four);
}

// The offset counts in the pattern when compile reports the error and in the text when parse does.
ParseError errorAt(std::size_t offset, std::string message) { return ParseError{std::move(message), offset}; }

} // namespace

// An empty pattern compiles to no tokens: it formats to an empty string and matches only empty
// text.
ParseResult<DateFormat> DateFormat::compile(std::string_view pattern) {
    DateFormat format;
    format.pattern_ = std::string(pattern);
    std::array<bool, 6> seen{};
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (isSeparator(c)) {
            // The digit counts of a separator are not used, as format and parse handle literals
            // first.
            format.tokens_.push_back({Field::Literal, 1, 1, c});
            ++i;
            continue;
        }
        const Letter* letter = letterOf(c);
        if (!letter) return errorAt(i, std::string("unsupported character '") + c + "' in a date pattern");
        // Takes the whole run of one letter as a field: "yyyy/MM" gives width 4 at 0, a separator
        // at 4 and width 2 at 5.
        std::size_t width = 1;
        while (i + width < pattern.size() && pattern[i + width] == c) ++width;
        if (!widthAllowed(*letter, width))
            return errorAt(i, "unsupported field \"" + std::string(width, c) + "\" in a date pattern");
        // A repeated field would let its second value silently replace the first when parsing.
        if (seen[letter->field]) return errorAt(i, std::string("the field '") + c + "' appears twice in a date pattern");
        seen[letter->field] = true;
        const int digits = int(width);
        // "M" becomes 1 to 2 digits, "MM" exactly 2 and "yyyy" exactly 4.
        format.tokens_.push_back({Field(letter->field), digits, digits == 1 ? 2 : digits, 0});
        i += width;
    }
    return format;
}

const DateFormat& DateFormat::invariantGeneral() {
    // Compiled once, on first use. The result is dereferenced unchecked, so the constant must stay
    // a pattern that compile accepts.
    static const DateFormat format = *compile("MM/dd/yyyy HH:mm:ss");
    return format;
}

const DateFormat& DateFormat::shortDate() {
    static const DateFormat format = *compile("yyyy/MM/dd");
    return format;
}

const DateFormat& DateFormat::sortable() {
    static const DateFormat format = *compile("yyyy-MM-dd HH:mm:ss");
    return format;
}

int DateFormat::valueOf(const DateTime& date, Field field) {
    switch (field) {
    case Field::Year: return date.year();
    case Field::Month: return date.month();
    case Field::Day: return date.day();
    case Field::Hour: return date.hour();
    case Field::Minute: return date.minute();
    case Field::Second: return date.second();
    case Field::Literal: break;
    }
    return 0;
}

std::string_view DateFormat::nameOf(Field field) {
    static constexpr std::array<std::string_view, 6> names{"year", "month", "day", "hour", "minute", "second"};
    return field == Field::Literal ? "separator" : names[std::size_t(field)];
}

std::string DateFormat::format(const DateTime& date) const {
    std::string out;
    for (const Token& token : tokens_) {
        if (token.field == Field::Literal) {
            out.push_back(token.literal);
            continue;
        }
        const std::string digits = std::to_string(valueOf(date, token.field));
        // Pads but does not cut: year 5 under "yyyy" gives "0005", and month 12 under "M" gives
        // "12".
        if (int(digits.size()) < token.minDigits) out.append(std::size_t(token.minDigits) - digits.size(), '0');
        out += digits;
    }
    return out;
}

ParseResult<DateTime> DateFormat::parse(std::string_view text) const {
    std::array<int, 6> parts{1, 1, 1, 0, 0, 0};
    std::size_t at = 0;
    for (const Token& token : tokens_) {
        if (token.field == Field::Literal) {
            if (at >= text.size() || text[at] != token.literal)
                return errorAt(at, std::string("expected '") + token.literal + "' for \"" + pattern_ + "\"");
            ++at;
            continue;
        }
        int value = 0;
        int count = 0;
        // Takes as many digits as allowed and does not go back. Under "Mdd" the text "123" gives
        // month 12, and the day then fails for having one digit. At most four digits are read, so
        // value cannot overflow.
        while (count < token.maxDigits && at < text.size() && isDigit(text[at])) {
            value = value * 10 + (text[at++] - '0');
            ++count;
        }
        if (count < token.minDigits)
            return errorAt(at, "expected " + std::to_string(token.minDigits) + " digits of the " +
                                   std::string(nameOf(token.field)) + " for \"" + pattern_ + "\"");
        parts[std::size_t(token.field)] = value;
    }
    // Without this test "2024/01/02x" would pass as a date.
    if (at != text.size()) return errorAt(at, "unexpected text after a date of the form \"" + pattern_ + "\"");
    const auto date = DateTime::fromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    // Every field was well formed but the whole is impossible, such as February 30, so no single
    // place is to blame and the offset is 0.
    if (!date) return errorAt(0, "no such date or time: \"" + std::string(text) + "\"");
    return *date;
}

} // namespace platform
