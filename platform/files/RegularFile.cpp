/*
 * Opens, reads, maps and writes regular files by POSIX calls and turns a failure into a sentence
 * in the caller's FileProblem. Reading and mapping share one path: open without blocking, examine
 * the open descriptor, compare the size with the limit, then fetch the content. Writing takes the
 * same open and the same check, and then a loop that goes on until the whole text is out. The
 * check is made on the descriptor and not on the path, so the file examined is the file used even
 * if the path changes in between.
 */
#include "platform/files/RegularFile.hpp"

#include "platform/files/FileDescriptor.hpp"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// What stands at a path instead of a regular file.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

/// "16 MiB" for whole mebibytes, else the bytes.
std::string sizeText(std::uintmax_t bytes) {
    // Zero counts as whole mebibytes and gives "0 MiB"; 16777216 gives "16 MiB" and 1572864, one
    // and a half, gives "1572864 bytes".
    constexpr std::uintmax_t kMiB = std::uintmax_t(1) << 20;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string tooLarge(std::uintmax_t maxBytes, std::uintmax_t size) {
    return "is larger than " + sizeText(maxBytes) + " (" + std::to_string(size) + " bytes)";
}

/// Opens without blocking: a FIFO with no one at its other end, or a device, answers at once.
int openWithoutBlocking(const std::filesystem::path& file, int flags, FileProblem& problem) {
    // O_NOCTTY keeps a terminal at the path from becoming the controlling one, and O_CLOEXEC keeps
    // the descriptor out of programs started by exec. The mode 0644 matters when flags hold
    // O_CREAT.
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Building the strings below may change errno, so it is kept here and put back for
        // openForWriting, which reads it after the return.
        const int error = errno;
        problem.missing = error == ENOENT || error == ENOTDIR;
        problem.text = problem.missing ? "does not exist" : "cannot be opened: " + FileDescriptor::describe(error);
        errno = error;
    }
    return fd;
}

/// The size of the regular file open at fd, or nothing with the reason.
std::optional<std::uintmax_t> regularFileSize(int fd, FileProblem& problem) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem.text = "cannot be examined: " + FileDescriptor::describe(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        problem.text = "is not a regular file (" + kindOf(info.st_mode) + ")";
        return std::nullopt;
    }
    return std::uintmax_t(info.st_size);
}

/// The size a regular file claims, or nothing with the reason.
std::optional<std::uintmax_t> regularSize(int fd, std::uintmax_t maxBytes, FileProblem& problem) {
    const std::optional<std::uintmax_t> claimed = regularFileSize(fd, problem);
    if (!claimed) return std::nullopt;
    const std::uintmax_t size = *claimed;
    // A file of exactly maxBytes passes.
    if (size > maxBytes) {
        problem.text = tooLarge(maxBytes, size);
        return std::nullopt;
    }
    return size;
}

/// Reads to the end: room for one byte more than claimed shows a file that grew, or one that
/// claims no size at all.
template <class Buffer>
std::optional<Buffer> readToEnd(int fd, std::uintmax_t claimed, std::uintmax_t maxBytes, FileProblem& problem) {
    constexpr std::size_t kStep = 4096;
    // With 100 bytes claimed the buffer holds 101: the first read can bring 100, and the next
    // still has room for one byte, so its 0 really means the end.
    Buffer buffer(std::size_t(claimed) + 1, typename Buffer::value_type{});
    std::size_t done = 0;
    while (true) {
        if (done == buffer.size()) {
            // The buffer has at most maxBytes + 1 bytes, so filling it beyond the limit proves the
            // file too large without reading the rest.
            if (done > maxBytes) {
                problem.text = tooLarge(maxBytes, done);
                return std::nullopt;
            }
            // Grows by at least 4096 bytes, then by doubling, up to one byte over the limit. With
            // nothing claimed and a limit of 10000 the sizes run 1, 4097, 8194, 10001. The new
            // size exceeds done, so read is not asked for zero bytes, which would look like the
            // end of the file.
            buffer.resize(std::size_t(std::min<std::uintmax_t>(maxBytes + 1, done + std::max(done, kStep))));
        }
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(buffer.data()) + done, buffer.size() - done);
        // A signal arrived before any byte did; the same read is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem.text = "cannot be read: " + FileDescriptor::describe(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        done += std::size_t(got);
    }
    // Cuts off the spare room, so the result is as long as what was read, not as what was claimed.
    buffer.resize(done);
    return buffer;
}

} // namespace

template <class Buffer>
std::optional<Buffer> RegularFile::read(const std::filesystem::path& file, std::uintmax_t maxBytes, FileProblem& problem) {
    problem = {};
    FileDescriptor fd(openWithoutBlocking(file, O_RDONLY, problem));
    if (!fd.valid()) return std::nullopt;
    const std::optional<std::uintmax_t> size = regularSize(fd.get(), maxBytes, problem);
    if (!size) return std::nullopt;
    return readToEnd<Buffer>(fd.get(), *size, maxBytes, problem);
}

std::optional<MappedFile> RegularFile::map(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                          FileProblem& problem) {
    problem = {};
    FileDescriptor fd(openWithoutBlocking(file, O_RDONLY, problem));
    if (!fd.valid()) return std::nullopt;
    const std::optional<std::uintmax_t> size = regularSize(fd.get(), maxBytes, problem);
    if (!size) return std::nullopt;
    // mmap refuses a length of zero, so an empty file gets its own reason here.
    if (*size == 0) {
        problem.text = "is empty";
        return std::nullopt;
    }
    void* data = ::mmap(nullptr, std::size_t(*size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (data == MAP_FAILED) {
        problem.text = "cannot be mapped: " + FileDescriptor::describe(errno);
        return std::nullopt;
    }
    // The mapping stays valid after its descriptor is closed; from here the MappedFile owns it and
    // unmaps it.
    return MappedFile(data, std::size_t(*size));
}

// The caller owns the returned descriptor and has to close it.
int RegularFile::openForWriting(const std::filesystem::path& file, int flags, FileProblem& problem) {
    problem = {};
    const int fd = openWithoutBlocking(file, O_WRONLY | flags, problem);
    // A FIFO without a reader ends here, because a non-blocking open for writing fails on it. The
    // text is replaced by one about writing, while the missing flag set by the open is kept.
    if (fd < 0) {
        const int error = errno;
        problem.text = "cannot be opened for writing: " + FileDescriptor::describe(error);
        errno = error;
        return -1;
    }
    if (!regularFileSize(fd, problem)) {
        ::close(fd);
        // Set after the close, which could change errno itself.
        errno = EINVAL;
        return -1;
    }
    // Writes to a regular file never wait anyway; clearing the flag keeps them plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Each pass continues behind the bytes already accepted, since write may take fewer than offered.
// Empty text succeeds without a call. After a failure, part of the text may already be in the
// file; the descriptor stays open either way.
bool RegularFile::writeAll(int fd, std::string_view text, FileProblem& problem) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            problem.text = "cannot be written: " + FileDescriptor::describe(errno);
            return false;
        }
        done += std::size_t(put);
    }
    return true;
}

bool RegularFile::write(const std::filesystem::path& file, std::string_view text, int flags, FileProblem& problem) {
    FileDescriptor fd(openForWriting(file, flags, problem));
    // The order matters: a failed open skips the rest, a failed write keeps its own reason, and a
    // failed close counts as a failed write.
    return fd.valid() && writeAll(fd.get(), text, problem) && fd.close(problem.text);
}

bool RegularFile::replace(const std::filesystem::path& file, std::string_view text, FileProblem& problem) {
    // The temporary stands in the same folder, hence normally on the same file system, which a
    // rename needs; "a.txt" is written as "a.txt.tmp". O_TRUNC clears whatever an interrupted run
    // left there.
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (!write(temporary, text, O_CREAT | O_TRUNC, problem)) return false;
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    problem.text = "cannot be replaced: " + error.message();
    // This call overwrites error, so the message has to be built before it.
    std::filesystem::remove(temporary, error);
    return false;
}

// The template's body is in this source file, so other sources can link only to the buffer types
// instantiated here; a new type needs its own line.
template std::optional<std::string> RegularFile::read<std::string>(const std::filesystem::path&, std::uintmax_t,
                                                                   FileProblem&);
template std::optional<std::vector<std::uint8_t>>
RegularFile::read<std::vector<std::uint8_t>>(const std::filesystem::path&, std::uintmax_t, FileProblem&);

} // namespace platform
