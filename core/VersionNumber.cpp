#include "core/VersionNumber.hpp"

#include <charconv>

namespace core {
namespace {

/// More digits than any app version has; a longer major part is not a version.
constexpr std::size_t kMaxMajorDigits = 6;
/// Fraction digits kept: more would only blur the double.
constexpr std::size_t kMaxFractionDigits = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The run of digits at the start of the text.
std::string_view leadingDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) ++n;
    return text.substr(0, n);
}

} // namespace

std::optional<VersionNumber> VersionNumber::parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    const std::string_view major = leadingDigits(text);
    if (major.empty() || major.size() > kMaxMajorDigits) return std::nullopt;
    text.remove_prefix(major.size());
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') fraction = leadingDigits(text.substr(1));
    return VersionNumber(std::string(major), std::string(fraction.substr(0, kMaxFractionDigits)));
}

long long VersionNumber::tenths() const {
    long long major = 0;
    std::from_chars(major_.data(), major_.data() + major_.size(), major);
    return major * 10 + (fraction_.empty() ? 0 : fraction_.front() - '0');
}

double VersionNumber::value() const {
    const std::string text = fraction_.empty() ? major_ : major_ + "." + fraction_;
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace core
