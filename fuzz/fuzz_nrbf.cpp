// Reads arbitrary bytes as a board save stream: any input must end in a record or an error value.

#include "tests/platform/formats/BoardSave.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = platform::Nrbf::read<platform::test::BoardSave>({data, size}, "fuzz");
    if (read.ok()) {
        // What was read must write back to a stream that reads as the same record.
        const auto again = platform::Nrbf::read<platform::test::BoardSave>(platform::Nrbf::write(*read), "fuzz");
        if (!again.ok() || !(*again == *read)) __builtin_trap();
    }
    return 0;
}
