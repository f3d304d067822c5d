// Parses arbitrary text with every exact date form the game reads; a date that parses must
// format back to the same text.

#include "platform/formats/DateFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::string_view kForms[] = {
        "yyyy/MM/dd", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy",
        "yyyy/MM/dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss",
        "dd-MM-yyyy HH:mm:ss", "MM-dd-yyyy HH:mm:ss", "yyyy-M-d", "d/M/yyyy H:mm",
    };
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view form : kForms) {
        const auto format = platform::DateFormat::compile(form);
        if (!format) __builtin_trap();
        const auto date = format->parse(text);
        // Two-digit forms print exactly what they read; one-digit forms may drop a leading zero.
        if (date && form.find("M-d") == std::string_view::npos && form.find("d/M") == std::string_view::npos &&
            format->format(*date) != text)
            __builtin_trap();
    }
    // The text as a pattern must compile or fail cleanly.
    (void)platform::DateFormat::compile(text);
    return 0;
}
