#pragma once
// An open file descriptor that closes itself.

#include <cerrno>
#include <string>
#include <system_error>

#include <unistd.h>

namespace platform {

/// A file descriptor closed when it goes out of scope (-1 holds none).
class FileDescriptor {
public:
    /// Takes ownership of fd.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    /// The descriptor.
    int get() const { return fd_; }
    /// Whether it holds an open descriptor.
    bool valid() const { return fd_ >= 0; }
    /// Closes now and reports the error a delayed write may only show here.
    bool close(std::string& problem) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) == 0) return true;
        problem = "cannot be closed: " + describe(errno);
        return false;
    }

    /// The system's words for an errno value.
    static std::string describe(int error) { return std::error_code(error, std::generic_category()).message(); }

private:
    int fd_;
};

} // namespace platform
