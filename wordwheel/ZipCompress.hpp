#pragma once
// Reading the text shipped inside the game's password-protected zip archives (the word lists,
// the definitions, the mini-games' words).

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace wordwheel {

/// The zipped-text reader: the text of an archive's last named entry with content, decoded as
/// UTF-8. The archive password is the setting "content.archivePassword". Static only.
class ZipCompress {
public:
    ZipCompress() = delete;

    /// The setting that holds the archive password.
    static inline const std::string kPasswordSetting = "content.archivePassword";

    /// Reads the zipped resource at a path into backStr; false (logged, backStr untouched) for an
    /// empty path, a missing resource or an archive that cannot be read.
    static bool UnzipFile(std::string_view _filePathName, std::string& backStr);
    /// Reads archive bytes into backStr; false for null bytes or an unreadable archive.
    static bool UnzipFile(std::span<const std::uint8_t> _fileBytes, std::string& backStr);
    /// Reads an archive from a stream (from its start) into backStr; false for a null stream, a
    /// stream whose reads fail (logged) or an unreadable archive.
    static bool UnzipFile(std::istream* _inputStream, std::string& backStr);
};

} // namespace wordwheel
