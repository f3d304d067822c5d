#include "platform/net/PartFile.hpp"

#include "platform/files/RegularFile.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform::detail {
namespace {

/// A temporary name next to the destination, unique within the process so that two downloads
/// of one destination never write the same temporary.
std::filesystem::path temporaryFor(const std::filesystem::path& destination) {
    static std::atomic<unsigned> counter{0};
    const std::string name = destination.filename().string() + "." + std::to_string(counter++) + ".part";
    return destination.parent_path() / name;
}

} // namespace

PartFile::PartFile(std::filesystem::path destination)
    : destination_(std::move(destination)), temporary_(temporaryFor(destination_)) {}

PartFile::~PartFile() { discard(); }

bool PartFile::open() {
    FileProblem problem;
    const int fd = RegularFile::openForWriting(temporary_, O_CREAT | O_TRUNC, problem);
    if (fd < 0) return fail(temporary_.string() + " " + problem.text, 0);
    file_ = ::fdopen(fd, "wb");
    if (file_) return true;
    const int code = errno;
    ::close(fd);
    return fail("cannot create " + temporary_.string(), code);
}

bool PartFile::write(const char* data, std::size_t size) {
    if (!file_) return false;
    return std::fwrite(data, 1, size, file_) == size || fail("cannot write " + temporary_.string(), errno);
}

bool PartFile::commit() {
    if (!file_) return fail("cannot commit " + temporary_.string() + ": not open", 0);
    if (!closeFile()) return false;
    std::error_code renameError;
    std::filesystem::rename(temporary_, destination_, renameError);
    if (renameError) {
        error_ = "cannot replace " + destination_.string() + ": " + renameError.message();
        discard();
        return false;
    }
    committed_ = true;
    return true;
}

void PartFile::discard() {
    if (committed_) return;
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code ignored; // a temporary that was never created is fine
    std::filesystem::remove(temporary_, ignored);
}

bool PartFile::closeFile() {
    // Synced before the rename, so that a crash right after cannot leave a short file in place.
    const bool written = std::fflush(file_) == 0 && ::fdatasync(::fileno(file_)) == 0;
    const int code = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (written && closed) return true;
    fail("cannot finish " + temporary_.string(), written ? errno : code);
    discard();
    return false;
}

bool PartFile::fail(const std::string& what, int code) {
    error_ = code ? what + ": " + std::strerror(code) : what;
    return false;
}

} // namespace platform::detail
