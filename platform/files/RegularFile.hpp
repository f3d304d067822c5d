#pragma once
// File access that never blocks: only a regular file is read or written, and anything else
// standing at the path (a folder, a FIFO, a device, a socket) is refused at once.

#include "platform/files/MappedFile.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Why a file was not read.
struct FileProblem {
    bool missing = false; ///< nothing is at the path (or a folder on the way is a file)
    std::string text;     ///< completes "<file> ...", e.g. "is not a regular file (a FIFO)"
};

/// The one way the game reads a file. The file is opened without blocking and examined before a
/// byte is read, so a FIFO or a device cannot hang the game and a folder cannot throw out of a
/// stream; a regular file is then read to its end, whatever size it claims (as /proc files do).
/// Every failure comes back as a problem for the caller's log line and fallback.
class RegularFile {
public:
    RegularFile() = delete;

    /// The whole content (std::string or std::vector<std::uint8_t>) of the regular file at the
    /// path, at most maxBytes long; otherwise nothing, with the reason in problem.
    template <class Buffer>
    static std::optional<Buffer> read(const std::filesystem::path& file, std::uintmax_t maxBytes, FileProblem& problem);
    /// The regular file at the path mapped read-only, when it holds 1 to maxBytes bytes;
    /// otherwise nothing, with the reason in problem. For large files read in parts (fonts).
    static std::optional<MappedFile> map(const std::filesystem::path& file, std::uintmax_t maxBytes, FileProblem& problem);

    /// Opens the file at the path for writing with extra open flags (O_CREAT, O_TRUNC, O_APPEND,
    /// O_EXCL...), without blocking, and keeps it only when it is a regular file. The descriptor,
    /// or -1 with the reason in problem and errno telling why the open failed.
    static int openForWriting(const std::filesystem::path& file, int flags, FileProblem& problem);
    /// Writes all of text to an open descriptor; false with the reason in problem.
    static bool writeAll(int fd, std::string_view text, FileProblem& problem);
    /// Opens as openForWriting does, writes all of text and closes; false with the reason in problem.
    static bool write(const std::filesystem::path& file, std::string_view text, int flags, FileProblem& problem);
    /// Replaces the file with text in one rename of a temporary beside it, so that a failure or a
    /// crash leaves the old content whole; false with the reason in problem (the old file kept).
    static bool replace(const std::filesystem::path& file, std::string_view text, FileProblem& problem);
};

} // namespace platform
