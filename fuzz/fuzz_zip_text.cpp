// Bytes of any shape read as a password-protected archive: never a crash, a hang or an
// unbounded allocation, whatever the headers claim. Each input is read as it is, and also laid
// over a real enciphered archive, so that damage deep inside a well-formed archive is reached
// without a seed corpus.

#include "platform/formats/ZipArchive.hpp"
#include "platform/formats/ZipWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

const char* const kPassword = "s3cret42x";

/// A real archive with a directory and two enciphered files.
const std::vector<std::uint8_t>& sampleArchive() {
    static const std::vector<std::uint8_t> bytes = [] {
        platform::ZipWriter writer(kPassword, platform::ZipEncryption::ZipCrypto);
        writer.addDirectory("lists").addFile("lists/a.txt", "abc-bad;cab\n").addFile("b.txt", "abcdefg-bad;bed;cab;dab;fed;gab\n");
        return writer.build().value_or(std::vector<std::uint8_t>{});
    }();
    return bytes;
}

/// The sample archive with the input after its first two bytes XOR-ed in at the offset they give.
std::vector<std::uint8_t> overlaid(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes = sampleArchive();
    if (size < 2 || bytes.empty()) return bytes;
    const std::size_t offset = (std::size_t(data[0]) << 8 | data[1]) % bytes.size();
    for (std::size_t i = 2; i < size && offset + i - 2 < bytes.size(); ++i) bytes[offset + i - 2] ^= data[i];
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)platform::ZipArchive::readText(std::span<const std::uint8_t>(data, size), kPassword, "fuzz");
    (void)platform::ZipArchive::readText(overlaid(data, size), kPassword, "fuzz overlaid");
    return 0;
}
