/*
 * Writes the new bytes through a PartFile, which stands between the caller and the target file.
 */
#include "platform/store/SafeFile.hpp"

#include "platform/net/PartFile.hpp"

namespace platform {

std::string SafeFile::replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    detail::PartFile part(file);
    // Short-circuiting stops at the first failure, so commit runs only after open and write both
    // succeed.
    const bool done = part.open() && part.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) && part.commit();
    return done ? std::string() : part.error();
}

} // namespace platform
