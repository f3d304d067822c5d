// The preference store's file text of any shape: never a crash; what loads, written back, loads
// again to the same entries with nothing skipped.

#include "platform/store/PrefsFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::detail::PrefsFile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    int skipped = 0;
    const auto entries = PrefsFile::decode(text, "fuzz", problem, skipped);
    if (!entries) return 0;
    const std::string written = PrefsFile::encode(*entries);
    const auto again = PrefsFile::decode(written, "fuzz again", problem, skipped);
    if (!again || skipped != 0 || *again != *entries) std::abort();
    return 0;
}
