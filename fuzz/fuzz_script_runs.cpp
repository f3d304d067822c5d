// Bytes of any shape as UTF-8 text: decoding, splitting into runs by script and encoding must
// never crash; runs must cover the text without gaps, and valid code points must round-trip.

#include "platform/backend/ScriptRuns.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u32string text = platform::ScriptRuns::decodeUtf8(bytes);
    if (platform::ScriptRuns::decodeUtf8(platform::ScriptRuns::encodeUtf8(text)) != text) std::abort();
    // A coverage test that refuses every odd code point exercises the moves between faces.
    const platform::ScriptRuns::Coverage coverage = [](platform::FontScript, char32_t cp) { return cp % 2 == 0; };
    for (const auto* test : {static_cast<const platform::ScriptRuns::Coverage*>(nullptr), &coverage}) {
        std::size_t next = 0;
        for (const platform::ScriptRun& run : platform::ScriptRuns::split(text, test ? *test : platform::ScriptRuns::Coverage{})) {
            if (run.begin != next || run.end <= run.begin || run.text.size() > run.end - run.begin) std::abort();
            next = run.end;
        }
        if (next != text.size()) std::abort();
    }
    return 0;
}
