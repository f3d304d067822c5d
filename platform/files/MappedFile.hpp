#pragma once
// A regular file mapped read-only into memory: its pages are read when touched and shared with
// every other process that maps it, so a large file costs what is used of it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

/// The owner of a read-only mapping; unmaps when destroyed. Made by RegularFile::map.
class MappedFile {
public:
    /// Takes a mapping of size bytes at data (from mmap).
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// The file's bytes.
    std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(data_), size_}; }

private:
    void* data_;
    std::size_t size_;
};

} // namespace platform
