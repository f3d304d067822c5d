#pragma once
// Reading the text held in a password-protected zip archive in memory.

#include "platform/formats/ParseResult.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Reads untrusted zip archive bytes. The text of an archive is the content of its last entry that
/// has a name and content (directories and empty entries are passed over), as UTF-8 without a
/// leading byte order mark. Every failure is logged with the source's name.
class ZipArchive {
public:
    /// Entries that unpack to more than this are refused.
    static constexpr std::uint64_t kMaxEntryBytes = std::uint64_t(64) << 20;

    /// The archive's text, or the error: not an archive, damaged or truncated, a wrong or missing
    /// password, no entry with content, an entry over the limit.
    static ParseResult<std::string> readText(std::span<const std::uint8_t> bytes, std::string_view password,
                                             std::string_view source = "zip archive");
    /// The archive's text, or empty text when it cannot be read.
    static std::string text(std::span<const std::uint8_t> bytes, std::string_view password,
                            std::string_view source = "zip archive");
};

} // namespace platform
