#pragma once
// A stored version text read as the decimal number the A/B gates compare.

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// A version read as a decimal number in the invariant culture: its leading major.minor, so
/// "1.6.2" reads 1.6 and "2" reads 2. A text that does not start with a digit (after blanks) has
/// no number and counts as absent.
class VersionNumber {
public:
    /// The number a version text starts with; none when it starts with no digit or is absurdly long.
    static std::optional<VersionNumber> parse(std::string_view text);

    /// The number times ten, truncated toward zero (1.6 and 1.65 give 16).
    long long tenths() const;
    /// The number itself.
    double value() const;

private:
    VersionNumber(std::string major, std::string fraction) : major_(std::move(major)), fraction_(std::move(fraction)) {}

    std::string major_;
    std::string fraction_;
};

} // namespace core
