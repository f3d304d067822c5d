// Rich-text tags and line layout on arbitrary bytes: any string a translator or a server sends
// must lay out without crashing, and the runs must stay inside the input's bytes.

#include "platform/ui/FontMetrics.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextLayout.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    using namespace platform;
    const float width = float(data[0]) * 4;  // 0 .. 1020, 0 included
    const auto alignment = TextAnchor(data[1] % 9);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::vector<StyledRun> runs = RichText::parse(text, {}, 12);
    std::size_t bytes = 0;
    for (const StyledRun& run : runs) bytes += run.text.size();
    if (bytes > text.size()) std::abort();

    TextLayoutSettings settings;
    settings.rect = {0, 0, width, 200};
    settings.alignment = alignment;
    settings.truncate = (data[1] & 0x10) != 0;
    const TextLayout layout = TextLayout::build(runs, settings, FontMetrics::current());
    std::size_t laidOut = 0;
    for (const TextLine& line : layout.lines())
        for (const PlacedRun& run : line.runs) laidOut += run.text.size();
    if (laidOut > bytes) std::abort();
    return 0;
}
