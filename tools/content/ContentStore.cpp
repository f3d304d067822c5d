/*
 * Turns generated resources into files under one root folder, or in check mode into a list of
 * differences from the files already there. Both put methods resolve the path, read the current
 * bytes and decide whether the content is the same; the private put then skips, reports or writes.
 * Problems and the written count build up in the store without locking, so a store filled on
 * another thread is folded in through absorb once that thread is done.
 */
#include "tools/content/ContentStore.hpp"

#include "platform/formats/ZipArchive.hpp"
#include "platform/formats/ZipWriter.hpp"

#include <fstream>
#include <iterator>
#include <span>

namespace tools {
namespace {

// The span borrows the string's buffer, so the string must outlive it and stay unchanged
// meanwhile.
std::span<const std::uint8_t> bytesOf(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A stream that failed to open yields no characters, so a missing file and an empty one both
    // come back as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ContentStore::ContentStore(std::filesystem::path root, std::string password, Mode mode)
    : root_(std::move(root)), password_(std::move(password)), mode_(mode) {}

void ContentStore::putArchive(std::string_view path, const std::string& text) {
    const std::filesystem::path file = fileOf(path, ".zip");
    const std::string current = readFile(file);
    const bool same = !current.empty() && platform::ZipArchive::text(bytesOf(current), password_, file.string()) == text;
    std::string bytes;
    // The archive is built just when it will be written; in check mode bytes stays empty, and put
    // returns before using it.
    if (!same && mode_ == Mode::Write) {
        // The path "English/en_eword" gives the entry name "en_eword.txt".
        const std::string entry = std::filesystem::path(path).filename().string() + ".txt";
        const auto archive = platform::ZipWriter(password_, platform::ZipEncryption::ZipCrypto).addFile(entry, text).build();
        if (!archive) {
            problems_.push_back(file.string() + ": cannot build the archive");
            return;
        }
        bytes.assign(archive->begin(), archive->end());
    }
    put(file, current, same, bytes);
}

void ContentStore::putText(std::string_view path, const std::string& text, std::string_view extension) {
    const std::filesystem::path file = fileOf(path, extension);
    const std::string current = readFile(file);
    put(file, current, current == text, text);
}

void ContentStore::absorb(const ContentStore& other) {
    problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
    written_ += other.written_;
}

std::filesystem::path ContentStore::fileOf(std::string_view path, std::string_view extension) const {
    return root_ / (std::string(path) + std::string(extension));
}

void ContentStore::put(const std::filesystem::path& file, const std::string& current, bool same, const std::string& bytes) {
    if (same) return;
    if (mode_ == Mode::Check) {
        problems_.push_back(file.string() + (current.empty() ? ": missing" : ": differs from the generated content"));
        return;
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) problems_.push_back(file.string() + ": cannot be written");
    else ++written_;
}

} // namespace tools
