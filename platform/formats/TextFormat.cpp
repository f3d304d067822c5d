/*
 * Turns numbers into locale-independent text and back, and fills numbered placeholders in a
 * pattern. The default text of a float uses its shortest round-trip digits, while explicit formats
 * work on an exact decimal expansion held as digit strings, which is rounded and padded before a
 * sign is added. Composite formatting cuts out each placeholder, parses it, formats its argument
 * and pads the result. Reading checks the shape of the text before converting it. Failures come
 * back as empty optionals, which the composite formatter logs while keeping the placeholder as
 * written.
 */
#include "platform/formats/TextFormat.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

/// A number as decimal digits: sign, integer digits (no leading zeros, "0" for none) and fraction digits.
struct Decimal {
    // Stays set even when the digits later round to zero; signOf decides whether a minus is shown.
    bool negative = false;
    std::string whole = "0";
    std::string fraction;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, so the result must not outlive it. Only the ASCII blanks
// of isBlank go; a no-break space stays and makes the number parsers fail.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// ---- writing ----

/// The shortest round-trip digits and decimal exponent of a finite, non-zero value: "21", 1 for 2.1.
template <class F>
std::pair<std::string, int> shortestDigits(F value) {
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same F. A float
    // must therefore not be widened first: 2.1f as a double would give 2.0999999046325684.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (isDigit(c)) digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    // from_chars refuses a leading plus, so "e+20" is read from behind the plus, while "e-05"
    // keeps its minus.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The added one turns the scientific exponent into the count of digits before the point: 0.05
    // is "5e-02" and gives "5" with -1.
    return {digits, exponent + 1};
}

/// The general form: plain digits unless the decimal point lies more than `precision` digits to
/// the right of the first digit or more than three zeros to its left.
std::string generalForm(bool negative, const std::string& digits, int scale, int precision) {
    std::string out = negative ? "-" : "";
    // A value with more digits than `precision` still prints plainly: the float 16777216 has eight
    // digits and scale 8. The float 1e7 has one digit and scale 8 against a limit of 7, so it
    // becomes "1E+07".
    const int maxDigits = std::max(int(digits.size()), precision);
    if (scale > maxDigits || scale < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int exponent = scale - 1;
        const std::string power = std::to_string(std::abs(exponent));
        return out + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    }
    if (scale <= 0) return out + "0." + std::string(std::size_t(-scale), '0') + digits;
    // Trailing zeros were stripped from the digits and are put back here: 1200 arrives as "12"
    // with scale 4.
    if (int(digits.size()) <= scale) return out + digits + std::string(std::size_t(scale) - digits.size(), '0');
    return out + digits.substr(0, std::size_t(scale)) + "." + digits.substr(std::size_t(scale));
}

// NaN, the infinities and zero must be dealt with before shortestDigits, which relies on an 'e' in
// the text and a non-zero first digit. `precision` only places the switch to exponent form; it
// drops no digits.
template <class F>
std::string floatText(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const auto [digits, scale] = shortestDigits(std::fabs(value));
    return generalForm(std::signbit(value), digits, scale, precision);
}

/// The exact decimal expansion of a finite double (every double has one of at most 1074 fraction digits).
Decimal exactDecimal(double value) {
    // Large enough for the longest case: 309 integer digits, the point and 1074 fraction digits
    // make 1384 characters.
    char buffer[1500];
    Decimal out;
    out.negative = std::signbit(value);
    // Exact digits make later rounding follow the stored value: the double 1.005 is slightly below
    // its decimal text, so "F2" gives "1.00".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 1074);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t point = text.find('.');
    out.whole = std::string(text.substr(0, point));
    out.fraction = point == std::string_view::npos ? "" : std::string(text.substr(point + 1));
    while (!out.fraction.empty() && out.fraction.back() == '0') out.fraction.pop_back();
    return out;
}

// Leaves the fraction empty; roundTo adds the zeros a format asks for, so 5 as "F1" becomes "5.0".
Decimal integerDecimal(bool negative, std::uint64_t magnitude) {
    Decimal out;
    out.negative = negative;
    out.whole = std::to_string(magnitude);
    return out;
}

/// Adds one unit in the last place of the digit string, carrying leftwards; true on a carry out.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // An empty string also reports a carry. roundTo needs this for zero places, where 2.5 has no
    // fraction digit left to raise and the whole part must become 3.
    return true;
}

/// Rounds to `places` fraction digits, halves away from zero, padding with zeros.
void roundTo(Decimal& number, std::size_t places) {
    if (number.fraction.size() > places) {
        const bool up = number.fraction[places] >= '5';
        number.fraction.resize(places);
        // The && chain passes the carry on: 9.96 to one place turns "9" into "0", then the whole
        // "9" into "0", and the inserted "1" makes 10.0.
        if (up && incrementDigits(number.fraction) && incrementDigits(number.whole)) number.whole.insert(0, "1");
    }
    // The fraction is at most `places` long by now, so the unsigned subtraction cannot wrap.
    number.fraction.append(places - number.fraction.size(), '0');
}

bool isZero(const Decimal& number) {
    const auto zero = [](const std::string& s) { return s.find_first_not_of('0') == std::string::npos; };
    return zero(number.whole) && zero(number.fraction);
}

// Expects bare digits, since a minus would be counted as one and "-100" would become "-,100".
// Callers put the sign in front afterwards.
std::string grouped(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

// Call it after rounding: -0.04 as "F1" has become 0.0 by then and is written without a minus.
std::string signOf(const Decimal& number) { return number.negative && !isZero(number) ? "-" : ""; }

// ---- arguments ----

/// The argument as a decimal number, or none for a text or a bool; `integral` tells integers apart.
std::optional<Decimal> decimalOf(const FormatArg& arg, bool& integral) {
    integral = true;
    // Negating as unsigned covers the smallest value too, whose magnitude 9223372036854775808 does
    // not fit a signed 64-bit integer.
    if (const auto* i = std::get_if<std::int64_t>(&arg.value()))
        return integerDecimal(*i < 0, *i < 0 ? 0 - std::uint64_t(*i) : std::uint64_t(*i));
    if (const auto* u = std::get_if<std::uint64_t>(&arg.value())) return integerDecimal(false, *u);
    integral = false;
    double value = 0;
    if (const auto* f = std::get_if<float>(&arg.value())) value = *f;
    else if (const auto* d = std::get_if<double>(&arg.value())) value = *d;
    else return std::nullopt;
    // NaN and the infinities have no digits to round, so they get text only from the default form
    // and "G".
    if (!std::isfinite(value)) return std::nullopt;
    return exactDecimal(value);
}

std::string defaultText(const FormatArg& arg) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The unsigned case needs its own branch because toText has no overload for it and the
            // call would be ambiguous.
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, std::uint64_t>) return std::to_string(v);
            else return TextFormat::toText(v);
        },
        arg.value());
}

/// A standard format: one letter and an optional precision ("D2", "F1", "N0").
std::optional<std::string> standardFormat(const FormatArg& arg, char letter, std::optional<int> precision) {
    // Handled before decimalOf so that "G" also suits texts, bools and non-finite numbers.
    if (letter == 'G' || letter == 'g') {
        if (precision) return std::nullopt;
        return defaultText(arg);
    }
    bool integral = false;
    auto number = decimalOf(arg, integral);
    if (!number) return std::nullopt;
    switch (letter) {
    case 'D':
    case 'd': {
        if (!integral) return std::nullopt;
        // The precision is a minimum digit count that leaves out the sign: -5 as "D2" is "-05".
        const std::size_t width = std::size_t(precision.value_or(1));
        if (number->whole.size() < width) number->whole.insert(0, width - number->whole.size(), '0');
        return signOf(*number) + number->whole;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        // Rounding has to come before grouping because a carry can add a digit: 999.5 as "N0"
        // becomes 1000 and then "1,000".
        roundTo(*number, std::size_t(precision.value_or(2)));
        const bool group = letter == 'N' || letter == 'n';
        const std::string whole = group ? grouped(number->whole) : number->whole;
        return signOf(*number) + whole + (number->fraction.empty() ? "" : "." + number->fraction);
    }
    default: return std::nullopt;
    }
}

/// A custom format of digit placeholders: "0" always shows a digit, "#" only a significant one,
/// "." places the decimal point and "," between placeholders groups thousands. Other text may stand
/// before the first placeholder and after the last.
std::optional<std::string> customFormat(const FormatArg& arg, std::string_view format) {
    const std::size_t first = format.find_first_of("0#");
    const std::size_t last = format.find_last_of("0#");
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view body = format.substr(first, last - first + 1);
    if (body.find_first_not_of("0#.,") != std::string_view::npos) return std::nullopt;
    // Checks the whole format, so a literal "e" or "%" around the placeholders also makes the
    // result none instead of being printed.
    if (format.find_first_of(";%\\'\"Ee") != std::string_view::npos) return std::nullopt;
    const std::size_t point = body.find('.');
    const std::string_view wholePattern = body.substr(0, point);
    const std::string_view fractionPattern = point == std::string_view::npos ? "" : body.substr(point + 1);
    if (fractionPattern.find_first_of(".,") != std::string_view::npos) return std::nullopt;

    bool integral = false;
    auto number = decimalOf(arg, integral);
    if (!number) return std::nullopt;
    roundTo(*number, fractionPattern.size());
    // Fraction digits up to the last '0' placeholder stay, later ones only while significant. With
    // "0.0#", 1.5 is rounded to "50" and cut to "5", while 1 keeps one zero and gives "1.0".
    const std::size_t required = fractionPattern.find_last_of('0') + 1; // 0 when there is no '0'
    while (number->fraction.size() > required && number->fraction.back() == '0') number->fraction.pop_back();
    const std::size_t minWhole = std::size_t(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    // A lone zero is dropped so that only a '0' placeholder brings it back: 0.5 is ".5" under
    // "#.0" and "0.5" under "0.0".
    std::string whole = number->whole == "0" ? "" : number->whole;
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    // Grouping follows the padding so that filled-in zeros are grouped too: 7 under "0,000" is
    // "0,007".
    if (wholePattern.find(',') != std::string_view::npos) whole = grouped(whole);
    const std::string fraction = number->fraction.empty() ? "" : "." + number->fraction;
    if (whole.empty() && fraction.empty()) whole = "0";
    return std::string(format.substr(0, first)) + signOf(*number) + whole + fraction +
           std::string(format.substr(last + 1));
}

// ---- reading ----

/// Splits an optional sign off the front; true when it was a minus.
bool takeSign(std::string_view& text) {
    // Takes one sign at most, so "--5" leaves "-5", which the callers' digit checks refuse.
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

template <class I>
std::optional<I> parseInteger(std::string_view text) {
    text = trimmed(text);
    const bool negative = takeSign(text);
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc()) return std::nullopt;
    // The negative side reaches one further: for 32 bits "-2147483648" is accepted and
    // "2147483648" is not.
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<I>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    return negative ? I(0 - magnitude) : I(magnitude);
}

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Whether the text is digits with at most one point (at least one digit), then an optional
/// exponent. `scale` gets the power of ten just above the first significant digit ("123" 3,
/// "0.01" -1, "1e400" 401), which tells overflow from underflow when the value does not fit.
bool decimalShape(std::string_view text, long& scale) {
    std::size_t i = 0;
    long wholeDigits = 0;
    long leadingZeros = 0; // zeros before the first significant digit
    bool significant = false;
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') point = true;
        else if (!point) ++wholeDigits;
        // Zeros on both sides of the point count: "0.01" has one whole digit and two leading
        // zeros, hence scale -1.
        if (text[i] == '0' && !significant) ++leadingZeros;
        if (isDigit(text[i]) && text[i] != '0') significant = true;
    }
    if (i == 0 || (point && i == 1)) return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view rest = text.substr(i + 1);
        const bool negative = takeSign(rest);
        if (rest.empty() || !std::all_of(rest.begin(), rest.end(), isDigit)) return false;
        // The cap keeps an exponent of any length from overflowing `long`; 100000 is already far
        // outside what a double can hold.
        for (char c : rest) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative) exponent = -exponent;
        i = text.size();
    }
    scale = wholeDigits - leadingZeros + exponent;
    return i == text.size();
}

template <class F>
std::optional<F> parseFloating(std::string_view text) {
    text = trimmed(text);
    std::string_view body = text;
    const bool negative = takeSign(body);
    const F sign = negative ? F(-1) : F(1);
    if (equalsIgnoringCase(body, "Infinity") || body == "\u221E") return sign * std::numeric_limits<F>::infinity();
    // Compares the text with its sign still on, so "-NaN" does not match here and is refused by
    // decimalShape.
    if (equalsIgnoringCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    long scale = 0;
    // from_chars alone would also take a minus, "inf" and "nan"; this check lets only plain
    // decimal text through to it.
    if (!decimalShape(body, scale)) return std::nullopt;
    F value{};
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // The same error stands for too large and too small. "1e400" has scale 401 and becomes
    // infinite, "1e-400" has scale -399 and becomes zero.
    if (result.ec == std::errc::result_out_of_range)
        return sign * (scale > 0 ? std::numeric_limits<F>::infinity() : F(0));
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nullopt;
    // Multiplying by the sign keeps a negative zero, so "-0" reads back as -0.
    return sign * value;
}

// ---- composite ----

/// One placeholder's parts: "{index[,alignment][:format]}".
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

std::optional<Item> parseItem(std::string_view inside) {
    Item item;
    // The colon is looked for first, so a comma in the format, as in "0:#,##0", is not taken for
    // the alignment. The format stays a view into the pattern and is not trimmed.
    const std::size_t colon = inside.find(':');
    if (colon != std::string_view::npos) item.format = inside.substr(colon + 1);
    std::string_view head = trimmed(inside.substr(0, colon));
    const std::size_t comma = head.find(',');
    const auto index = parseInteger<std::int32_t>(head.substr(0, comma));
    // The signs are searched for in the text because "+1" and "-0" would pass the numeric test.
    if (!index || *index < 0 || head.substr(0, comma).find_first_of("+-") != std::string_view::npos)
        return std::nullopt;
    item.index = std::size_t(*index);
    if (comma != std::string_view::npos) {
        const auto alignment = parseInteger<std::int32_t>(head.substr(comma + 1));
        if (!alignment || std::abs(*alignment) > 1000) return std::nullopt;
        item.alignment = *alignment;
    }
    return item;
}

// Width is counted in code points, not bytes, so accented letters do not shorten the padding. A
// negative alignment puts the text on the left; longer text is returned uncut.
std::string aligned(std::string text, int alignment) {
    const std::size_t width = std::size_t(std::abs(alignment));
    const std::size_t length = Unicode::length(text);
    if (length >= width) return text;
    const std::string padding(width - length, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

} // namespace

// A surrogate half or a value past U+10FFFF is stored as the replacement character, because
// appendUtf8 substitutes it.
FormatArg::FormatArg(char32_t value) {
    std::string text;
    Unicode::appendUtf8(text, value);
    value_ = std::move(text);
}

// The 7 here and the 15 for doubles set only where exponent form begins, not how many digits are
// written.
std::string TextFormat::toText(float value) { return floatText(value, 7); }
std::string TextFormat::toText(double value) { return floatText(value, 15); }
std::string TextFormat::toText(std::int64_t value) { return std::to_string(value); }

std::optional<std::int32_t> TextFormat::parseInt(std::string_view text) { return parseInteger<std::int32_t>(text); }
std::optional<std::int64_t> TextFormat::parseInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }
std::optional<float> TextFormat::parseFloat(std::string_view text) { return parseFloating<float>(text); }
std::optional<double> TextFormat::parseDouble(std::string_view text) { return parseFloating<double>(text); }

std::optional<std::string> TextFormat::formatValue(const FormatArg& arg, std::string_view format) {
    if (format.empty()) return defaultText(arg);
    const char letter = format.front();
    // A letter with up to two digits counts as standard, so "x0" is not tried as a custom format
    // and yields none for its unknown letter.
    const bool standard = std::isalpha(static_cast<unsigned char>(letter)) && format.size() <= 3 &&
                          std::all_of(format.begin() + 1, format.end(), isDigit);
    if (!standard) return customFormat(arg, format);
    std::optional<int> precision;
    // The dereference holds because at most two characters, all digits, are left.
    if (format.size() > 1) precision = *parseInteger<std::int32_t>(format.substr(1));
    return standardFormat(arg, letter, precision);
}

std::string TextFormat::format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    const auto complain = [&](std::string_view what) {
        Log::error("text format \"" + std::string(pattern) + "\": " + std::string(what));
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders: "{{{0}}}" gives a brace, the argument and
        // a brace.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '}') complain("a lone '}'");
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        // The first '}' ends the placeholder, so a format inside it cannot contain one.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            complain("a '{' without its '}'");
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view whole = pattern.substr(i, close - i + 1);
        const auto item = parseItem(pattern.substr(i + 1, close - i - 1));
        std::optional<std::string> text;
        if (!item) complain("bad placeholder " + std::string(whole));
        else if (item->index >= args.size()) complain("no argument for " + std::string(whole));
        else if (!(text = formatValue(args[item->index], item->format)))
            complain("the format of " + std::string(whole) + " does not suit its argument");
        out += text ? aligned(std::move(*text), item->alignment) : std::string(whole);
        // Resumes behind the placeholder. The loop walks only the pattern, so braces inside an
        // argument's text are not expanded.
        i = close;
    }
    return out;
}

} // namespace platform
