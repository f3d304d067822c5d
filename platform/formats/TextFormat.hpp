#pragma once
// Numbers as the invariant culture writes them ("2.1", never "2,1") and composite formatting
// with numbered placeholders ("{0}", "{1:D2}", "{0:F1}", "{0:00}", "{{" and "}}").

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// One argument of a composite format: a number, a bool or a text.
class FormatArg {
public:
    /// The value as it was handed in.
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

    /// A bool, written "True" or "False".
    FormatArg(bool value) : value_(value) {}
    /// A signed integer.
    template <std::signed_integral V>
        requires(!std::same_as<V, char>)
    FormatArg(V value) : value_(std::int64_t(value)) {}
    /// An unsigned integer.
    template <std::unsigned_integral V>
        requires(!std::same_as<V, bool> && !std::same_as<V, char8_t> && !std::same_as<V, char16_t> &&
                 !std::same_as<V, char32_t>)
    FormatArg(V value) : value_(std::uint64_t(value)) {}
    /// A float, written as its shortest round-trip text.
    FormatArg(float value) : value_(value) {}
    /// A double, written as its shortest round-trip text.
    FormatArg(double value) : value_(value) {}
    /// A text.
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    /// A text.
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    /// A text.
    FormatArg(const std::string& value) : value_(value) {}
    /// One character, written as itself.
    FormatArg(char value) : value_(std::string(1, value)) {}
    /// One code point, written as its UTF-8 text.
    FormatArg(char32_t value);
    /// One UTF-16 character, written as its UTF-8 text.
    FormatArg(char16_t value) : FormatArg(char32_t(value)) {}

    /// The value.
    const Value& value() const { return value_; }

private:
    Value value_;
};

/// Invariant number text and composite formatting; failures are values, never exceptions.
class TextFormat {
public:
    /// A float as its shortest text that reads back to the same float ("2.1", "1E+20", "-0").
    static std::string toText(float value);
    /// A double as its shortest text that reads back to the same double.
    static std::string toText(double value);
    /// An integer in decimal.
    static std::string toText(std::int64_t value);

    /// A 32-bit integer: optional blanks, an optional sign, decimal digits, optional blanks.
    static std::optional<std::int32_t> parseInt(std::string_view text);
    /// A 64-bit integer, read like parseInt.
    static std::optional<std::int64_t> parseInt64(std::string_view text);
    /// A float: sign, digits with an optional "." and exponent, or NaN / Infinity; too large is infinite.
    static std::optional<float> parseFloat(std::string_view text);
    /// A double, read like parseFloat.
    static std::optional<double> parseDouble(std::string_view text);

    /// One value with a format string ("D2", "F1", "N0", "G", "00", "#,##0.0"; empty for the
    /// default text), or none when the format does not suit the value.
    static std::optional<std::string> formatValue(const FormatArg& arg, std::string_view format);
    /// Replaces each "{index[,alignment][:format]}" with its argument; "{{" and "}}" are braces. A
    /// bad placeholder or a missing argument is logged and left in the text as written.
    static std::string format(std::string_view pattern, std::span<const FormatArg> args);
    /// format() with the arguments listed in the call.
    template <class... A>
        requires(std::constructible_from<FormatArg, const A&> && ...)
    static std::string format(std::string_view pattern, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return format(pattern, std::span<const FormatArg>(list));
    }
};

} // namespace platform
