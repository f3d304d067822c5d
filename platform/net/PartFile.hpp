#pragma once
// A download's file: written under a temporary name next to its destination, which it replaces
// only once the whole body is in, so that a half-written file never stands where a good one was.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace platform::detail {

/// A file written under a temporary name and renamed onto its destination when committed.
/// Anything not committed (failure, cancel, destruction) is removed.
class PartFile {
public:
    /// A file for the destination; nothing is created until open().
    explicit PartFile(std::filesystem::path destination);
    /// Removes the temporary unless committed.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    /// Creates the temporary file; false (see error()) when it cannot.
    bool open();
    /// Appends bytes; false (see error()) when the disk refuses them.
    bool write(const char* data, std::size_t size);
    /// Flushes, syncs and closes the temporary, then renames it onto the destination; false
    /// (see error(), the temporary removed, the destination untouched) when any step fails.
    bool commit();
    /// Closes and removes the temporary unless committed; the destination stays as it was.
    void discard();
    /// Why the last step failed (empty while all is well).
    const std::string& error() const { return error_; }
    /// The temporary file's path.
    const std::filesystem::path& temporary() const { return temporary_; }

private:
    bool fail(const std::string& what, int code);
    bool closeFile();

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    std::string error_;
    bool committed_ = false;
};

} // namespace platform::detail
