// Reads arbitrary bytes as a board save stream: any input must end in a record or an error value,
// both through the acceptance layout and through the game's own checked board save reader.

#include "picturegame/EmojiBoardSave.hpp"
#include "tests/platform/formats/BoardSave.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = platform::Nrbf::read<platform::test::BoardSave>({data, size}, "fuzz");
    if (read.ok()) {
        // What was read must write back to a stream that reads as the same record.
        const auto again = platform::Nrbf::read<platform::test::BoardSave>(platform::Nrbf::write(*read), "fuzz");
        if (!again.ok() || !(*again == *read)) __builtin_trap();
    }
    std::string why;
    if (const auto save = picturegame::EmojiBoardSave::decode({data, size}, why)) {
        // A save the game accepts writes back to one it accepts as the same board.
        const auto again = picturegame::EmojiBoardSave::decode(picturegame::EmojiBoardSave::encode(*save), why);
        if (!again || !(*again == *save)) __builtin_trap();
    }
    return 0;
}
