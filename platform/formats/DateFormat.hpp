#pragma once
// Exact date formats: a pattern of fields (yyyy, MM, M, dd, d, HH, H, mm, ss) and separators
// ("/", "-", ":" and blanks). Parsing is exact: the text must match the pattern to the letter,
// with nothing before, between or after the fields but the pattern's own separators.

#include "platform/formats/DateTime.hpp"
#include "platform/formats/ParseResult.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A compiled exact date pattern, for formatting and parsing dates in the invariant culture.
class DateFormat {
public:
    /// Compiles a pattern, or says which part of it is not supported.
    static ParseResult<DateFormat> compile(std::string_view pattern);
    /// The invariant general form "MM/dd/yyyy HH:mm:ss".
    static const DateFormat& invariantGeneral();
    /// The platform's short date form "yyyy/MM/dd".
    static const DateFormat& shortDate();
    /// The sortable form "yyyy-MM-dd HH:mm:ss".
    static const DateFormat& sortable();

    /// The pattern this format was compiled from.
    const std::string& pattern() const { return pattern_; }
    /// The date written in this form (years with fewer digits are zero-padded).
    std::string format(const DateTime& date) const;
    /// The date a text stands for when it matches this form exactly; fields the form lacks are
    /// 1 for the date (0001-01-01) and 0 for the time.
    ParseResult<DateTime> parse(std::string_view text) const;

private:
    enum class Field { Year, Month, Day, Hour, Minute, Second, Literal };
    struct Token {
        Field field;
        int minDigits; // a field with one letter takes one or two digits, a doubled one exactly two
        int maxDigits;
        char literal;
    };

    DateFormat() = default;
    static int valueOf(const DateTime& date, Field field);
    static std::string_view nameOf(Field field);

    std::string pattern_;
    std::vector<Token> tokens_;
};

} // namespace platform
