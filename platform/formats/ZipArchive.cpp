#include "platform/formats/ZipArchive.hpp"

#include "platform/engine/Log.hpp"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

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

/// The traditional PKWARE ("ZipCrypto") cipher with a table-driven key update: libzip updates
/// its keys through a CRC call per byte, which made deciphering most of an archive's read time.
class ZipCrypto {
public:
    /// Bytes of the enciphered header in front of an entry's data.
    static constexpr std::size_t kHeaderBytes = 12;

    explicit ZipCrypto(std::string_view password) {
        for (const char c : password) update(keys_, std::uint8_t(c));
    }
    /// Deciphers in place.
    void decipher(std::uint8_t* data, std::size_t size) {
        // The keys are worked on in a local copy: stores through a byte pointer may alias any
        // member, so updating the members made every byte reload and store all three keys.
        Keys keys = keys_;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint32_t t = (keys[2] | 2) & 0xFFFF;
            const auto plain = std::uint8_t(data[i] ^ ((t * (t ^ 1)) >> 8));
            data[i] = plain;
            update(keys, plain);
        }
        keys_ = keys;
    }

private:
    using Keys = std::array<std::uint32_t, 3>;

    static constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();

    static std::uint32_t crcStep(std::uint32_t crc, std::uint8_t byte) { return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }
    static void update(Keys& keys, std::uint8_t byte) {
        keys[0] = crcStep(keys[0], byte);
        keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1;
        keys[2] = crcStep(keys[2], std::uint8_t(keys[1] >> 24));
    }

    Keys keys_{0x12345678u, 0x23456789u, 0x34567890u};
};

/// Inflates a raw deflate stream to exactly `size` bytes; the error text on failure.
ParseResult<std::string> inflateRaw(const std::uint8_t* data, std::size_t length, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return ParseError{"cannot start inflating", 0};
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(length);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != size) return ParseError{"damaged compressed data", produced};
    return out;
}

/// Whether an entry takes the fast path: ZipCrypto over stored or deflated data of known sizes.
bool isZipCryptoEntry(const zip_stat_t& stat) {
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                                ZIP_STAT_ENCRYPTION_METHOD;
    return (stat.valid & needed) == needed && stat.encryption_method == ZIP_EM_TRAD_PKWARE &&
           (stat.comp_method == ZIP_CM_DEFLATE || stat.comp_method == ZIP_CM_STORE) &&
           stat.comp_size >= ZipCrypto::kHeaderBytes && stat.size <= ZipArchive::kMaxEntryBytes &&
           stat.comp_size <= ZipArchive::kMaxEntryBytes;
}

/// Reads a ZipCrypto entry's raw bytes through libzip, deciphers, inflates and checks its CRC.
ParseResult<std::string> readZipCryptoEntry(zip_t* archive, const zip_stat_t& stat, std::string_view password) {
    EntryHandle entry(zip_fopen_index(archive, stat.index, ZIP_FL_ENCRYPTED));
    if (!entry) return ParseError{zip_strerror(archive), 0};
    std::vector<std::uint8_t> raw(std::size_t(stat.comp_size));
    std::size_t filled = 0;
    while (filled < raw.size()) {
        const zip_int64_t read = zip_fread(entry.get(), raw.data() + filled, raw.size() - filled);
        if (read <= 0) return ParseError{"truncated entry", filled};
        filled += std::size_t(read);
    }
    ZipCrypto cipher(password);
    cipher.decipher(raw.data(), raw.size());
    const std::uint8_t* data = raw.data() + ZipCrypto::kHeaderBytes;
    const std::size_t length = raw.size() - ZipCrypto::kHeaderBytes;
    auto content = stat.comp_method == ZIP_CM_STORE
                       ? ParseResult<std::string>(std::string(reinterpret_cast<const char*>(data), length))
                       : inflateRaw(data, length, std::size_t(stat.size));
    // A wrong password deciphers to noise, which fails to inflate or fails the CRC.
    if (!content || content->size() != stat.size) return ParseError{"wrong password or damaged data", 0};
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(content->data()), uInt(content->size()));
    if (crc != stat.crc) return ParseError{"wrong password or damaged data (CRC error)", 0};
    return content;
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
    auto content = isZipCryptoEntry(*entry) && !secret.empty() ? readZipCryptoEntry(handle, *entry, secret)
                                                              : readEntry(handle, *entry);
    if (!content) return fail("entry \"" + std::string(entry->name) + "\": " + content.error().message);
    dropByteOrderMark(*content);
    return content;
}

std::string ZipArchive::text(std::span<const std::uint8_t> bytes, std::string_view password, std::string_view source) {
    return readText(bytes, password, source).valueOr({});
}

} // namespace platform
