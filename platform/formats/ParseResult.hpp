#pragma once
// The outcome of reading untrusted text: the value, or an error that says what and where.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Why a text could not be read, and the byte offset where the reader gave up.
struct ParseError {
    /// What went wrong, for the log.
    std::string message;
    /// Byte offset into the text (0 when the problem is not at one place).
    std::size_t offset = 0;
};

/// A parsed value or the error that prevented it; never throws.
template <class T>
class ParseResult {
public:
    /// A successful result, with any warnings the reader logged on the way.
    ParseResult(T value, std::vector<std::string> warnings = {})
        : state_(std::move(value)), warnings_(std::move(warnings)) {}
    /// A failed result.
    ParseResult(ParseError error) : state_(std::move(error)) {}

    /// Whether the value is there.
    bool ok() const { return std::holds_alternative<T>(state_); }
    /// Whether the value is there.
    explicit operator bool() const { return ok(); }

    /// The value; only valid when ok().
    T& value() { return std::get<T>(state_); }
    /// The value; only valid when ok().
    const T& value() const { return std::get<T>(state_); }
    /// The value; only valid when ok().
    T& operator*() { return value(); }
    /// The value; only valid when ok().
    const T& operator*() const { return value(); }
    /// Member access to the value; only valid when ok().
    T* operator->() { return &value(); }
    /// Member access to the value; only valid when ok().
    const T* operator->() const { return &value(); }
    /// The value when ok(), else the fallback.
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }
    /// The value when ok(), else the fallback (moving the value out).
    T valueOr(T fallback) && { return ok() ? std::move(value()) : std::move(fallback); }

    /// The error; an empty one when ok().
    const ParseError& error() const {
        static const ParseError none{};
        const auto* failure = std::get_if<ParseError>(&state_);
        return failure ? *failure : none;
    }
    /// The warnings logged while reading (values that were ignored).
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    std::variant<T, ParseError> state_;
    std::vector<std::string> warnings_;
};

} // namespace platform
