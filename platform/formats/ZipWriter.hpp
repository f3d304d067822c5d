#pragma once
// Building a zip archive in memory, for tools and tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How the entries of an archive are enciphered.
enum class ZipEncryption { None, ZipCrypto, Aes256 };

/// Collects named entries and builds the archive bytes; entries keep the order they were added in.
class ZipWriter {
public:
    /// A writer whose file entries are enciphered with the password (ignored for None).
    explicit ZipWriter(std::string password = {}, ZipEncryption encryption = ZipEncryption::ZipCrypto);

    /// Adds a file entry (compressed with deflate).
    ZipWriter& addFile(std::string name, std::string content);
    /// Adds a directory entry ("/" is appended when missing).
    ZipWriter& addDirectory(std::string name);
    /// The archive bytes (empty for an archive without entries), or nullopt, logged, when libzip
    /// refuses an entry or the encryption method.
    std::optional<std::vector<std::uint8_t>> build() const;

private:
    struct Entry {
        std::string name;
        std::string content;
        bool directory;
    };

    std::string password_;
    ZipEncryption encryption_;
    std::vector<Entry> entries_;
};

} // namespace platform
