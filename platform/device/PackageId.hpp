#pragma once
// The syntax of an app's package identifier, checked before an identifier from outside reaches a URL.

#include <cstddef>
#include <string_view>

namespace platform {

/// Package identifiers as the app stores use them: dot-separated segments of [A-Za-z][A-Za-z0-9_]*,
/// at least two of them ("com.example.game"), at most 255 characters in all.
class PackageId {
public:
    /// Longest identifier accepted.
    static constexpr std::size_t kMaxLength = 255;

    /// Whether the text is a well-formed package identifier.
    static bool isValid(std::string_view id);
    /// Whether it is well formed; when not, writes a warning naming what wanted it.
    static bool check(std::string_view id, std::string_view purpose);
};

} // namespace platform
