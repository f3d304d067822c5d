#pragma once
// A save file replaced whole or not at all: the bytes go to a temporary name in the file's own
// folder, are flushed to the disk and only then renamed onto the file, so a crash or a full disk
// never leaves a half-written save where a good one was.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

/// Whole-file replacement of small save files. Main thread or any one thread per file.
class SafeFile {
public:
    SafeFile() = delete;

    /// Replaces the file with the bytes; empty on success, else why not (the old file untouched).
    static std::string replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
};

} // namespace platform
