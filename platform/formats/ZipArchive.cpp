#include "platform/formats/ZipArchive.hpp"

#include "platform/engine/Log.hpp"

#include <zip.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

/// The failure of one read, logged with the source's name.
class Failure {
public:
    explicit Failure(std::string_view source) : source_(source) {}
    ParseResult<std::string> operator()(std::string message) const {
        Log::error(source_ + ": cannot read zip archive: " + message);
        return ParseError{std::move(message), 0};
    }

private:
    std::string source_;
};

std::string errorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

/// Opens the archive over bytes that outlive it; the libzip error text on failure.
ParseResult<ArchiveHandle> openArchive(std::span<const std::uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return ParseError{errorText(&error), 0};
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        return ParseError{errorText(&error), 0};
    }
    zip_error_fini(&error);
    return ArchiveHandle(archive);
}

/// The record of the last entry with a name and content, if any.
std::optional<zip_stat_t> lastEntryWithContent(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = count - 1; i >= 0; --i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) continue;
        const std::string_view name = (stat.valid & ZIP_STAT_NAME) && stat.name ? stat.name : "";
        const bool hasContent = !(stat.valid & ZIP_STAT_SIZE) || stat.size > 0;
        if (!name.empty() && !name.ends_with('/') && hasContent) return stat;
    }
    return std::nullopt;
}

/// Reads an entry whole, piece by piece until the end (which also checks its CRC).
ParseResult<std::string> readEntry(zip_t* archive, const zip_stat_t& stat) {
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > ZipArchive::kMaxEntryBytes)
        return ParseError{"unpacks to more than " + std::to_string(ZipArchive::kMaxEntryBytes) + " bytes", 0};
    // Asked before opening: libzip leaks the entry's reader when it finds out while opening.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE &&
        !zip_encryption_method_supported(stat.encryption_method, 0))
        return ParseError{"enciphered with unsupported method " + std::to_string(stat.encryption_method), 0};
    if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE && !zip_compression_method_supported(stat.comp_method, 0))
        return ParseError{"compressed with unsupported method " + std::to_string(stat.comp_method), 0};
    EntryHandle entry(zip_fopen_index(archive, stat.index, 0));
    if (!entry) return ParseError{zip_strerror(archive), 0};
    std::string content;
    if (stat.valid & ZIP_STAT_SIZE) content.reserve(std::size_t(stat.size));
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) return ParseError{zip_file_strerror(entry.get()), content.size()};
        if (read == 0) return content;
        if (content.size() + std::uint64_t(read) > ZipArchive::kMaxEntryBytes)
            return ParseError{"unpacks to more than " + std::to_string(ZipArchive::kMaxEntryBytes) + " bytes", 0};
        content.append(buffer, std::size_t(read));
    }
}

void dropByteOrderMark(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

} // namespace

ParseResult<std::string> ZipArchive::readText(std::span<const std::uint8_t> bytes, std::string_view password,
                                              std::string_view source) {
    const Failure fail(source);
    if (bytes.empty()) return fail("no bytes");
    auto archive = openArchive(bytes);
    if (!archive) return fail(archive.error().message);
    zip_t* handle = archive->get();
    const std::string secret(password);
    zip_set_default_password(handle, secret.empty() ? nullptr : secret.c_str());
    const auto entry = lastEntryWithContent(handle);
    if (!entry) return fail("no entry with a name and content");
    auto content = readEntry(handle, *entry);
    if (!content) return fail("entry \"" + std::string(entry->name) + "\": " + content.error().message);
    dropByteOrderMark(*content);
    return content;
}

std::string ZipArchive::text(std::span<const std::uint8_t> bytes, std::string_view password, std::string_view source) {
    return readText(bytes, password, source).valueOr({});
}

} // namespace platform
