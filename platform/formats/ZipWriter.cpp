/*
 * Builds a zip archive in memory with libzip. Adding entries just queues them; build() opens an
 * archive over a growable buffer source, adds the queue in order, closes the archive and copies
 * the buffer out. The writer keeps its entries, so build() can be called again. libzip's sources
 * are reference counted, and the code tracks who owns each reference on success and on failure.
 */
#include "platform/formats/ZipWriter.hpp"

#include "platform/engine/Log.hpp"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct SourceReleaser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceReleaser>;

// Drops an archive without writing it, which is what an early return from build() needs.
struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDiscarder>;

zip_uint16_t methodOf(ZipEncryption encryption) {
    switch (encryption) {
    case ZipEncryption::ZipCrypto:
        return ZIP_EM_TRAD_PKWARE;
    case ZipEncryption::Aes256:
        return ZIP_EM_AES_256;
    case ZipEncryption::None:
        break;
    }
    return ZIP_EM_NONE;
}

std::string errorText(zip_error_t* error) {
    // The text belongs to the error object, so it is copied before the error is released.
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Returning nullopt_t lets callers with any optional result type write "return fail(...)".
std::nullopt_t fail(std::string_view message) {
    Log::error("zip writer: " + std::string(message));
    return std::nullopt;
}

/// Everything a closed archive wrote into its buffer source.
std::optional<std::vector<std::uint8_t>> sourceBytes(zip_source_t* source) {
    if (zip_source_open(source) < 0) return std::vector<std::uint8_t>{}; // nothing was written
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    zip_int64_t read = 0;
    while ((read = zip_source_read(source, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + read);
    zip_source_close(source);
    if (read < 0) return fail("cannot read back the archive");
    return bytes;
}

/// Adds one file (enciphered unless the method is none) or directory to an open archive.
bool addEntry(zip_t* archive, const std::string& name, const std::string& content, bool directory, zip_uint16_t method,
              const std::string& password) {
    if (directory) return zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    // The 0 means libzip neither copies nor frees the content, so the string must stay alive and
    // unchanged until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (!source) return false;
    // A repeated file name replaces the earlier content at its old position, while a repeated
    // directory makes zip_dir_add fail.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // The archive takes over the source only when adding succeeds; after a failure it must be
    // freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return method == ZIP_EM_NONE || zip_file_set_encryption(archive, zip_uint64_t(index), method, password.c_str()) == 0;
}

} // namespace

ZipWriter::ZipWriter(std::string password, ZipEncryption encryption)
    : password_(std::move(password)), encryption_(encryption) {}

ZipWriter& ZipWriter::addFile(std::string name, std::string content) {
    entries_.push_back({std::move(name), std::move(content), false});
    return *this;
}

ZipWriter& ZipWriter::addDirectory(std::string name) {
    if (!name.ends_with('/')) name += '/';
    entries_.push_back({std::move(name), {}, true});
    return *this;
}

std::optional<std::vector<std::uint8_t>> ZipWriter::build() const {
    const zip_uint16_t method = methodOf(encryption_);
    // The 1 asks about enciphering; support for deciphering is a separate question.
    if (method != ZIP_EM_NONE && !zip_encryption_method_supported(method, 1))
        return fail("this libzip cannot encipher with the chosen method");
    zip_error_t error;
    zip_error_init(&error);
    SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) return fail(errorText(&error));
    // Creation gives one reference and this adds a second. zip_close uses up one, and the handle's
    // remaining one keeps the bytes readable for sourceBytes.
    zip_source_keep(buffer.get()); // the archive releases its reference on close; the bytes stay here
    ArchiveHandle archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer.get()); // the reference the archive would have taken
        return fail(errorText(&error));
    }
    zip_error_fini(&error);
    for (const Entry& entry : entries_) {
        if (!addEntry(archive.get(), entry.name, entry.content, entry.directory, method, password_))
            return fail("entry \"" + entry.name + "\": " + zip_strerror(archive.get()));
    }
    // Compressing and enciphering happen during the close, so data errors can first show up here.
    // A failed close leaves the archive open, so its message can still be read and the handle then
    // discards it.
    if (zip_close(archive.get()) < 0) return fail(zip_strerror(archive.get()));
    archive.release(); // closed and freed by zip_close
    return sourceBytes(buffer.get());
}

} // namespace platform
