// Grid level tables (the crossword and daily levels) of any text, read as the game reads them:
// never a crash, never more levels than the game has, no wheel kept twice, and every level a
// board is given passes the grid rules when checked again.

#include "wordwheel/GridLevelReader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const wordwheel::GridTable table : {wordwheel::GridTable::Crossword, wordwheel::GridTable::Daily}) {
        const wordwheel::GridTableSpec spec{"fuzz", "German", 1, 4, table};
        wordwheel::GridLevels read = wordwheel::GridLevelReader::read(text, spec);
        if (read.levels.size() != (read.covers ? 4u : 0u)) std::abort();
        wordwheel::GridLevelRules rules(1, table);
        for (std::size_t k = 0; k < read.levels.size(); ++k) {
            wordwheel::LevelBean& level = read.levels[k];
            if (!wordwheel::GridLevelReader::refused(level) && rules.repeatRefusal(level.words)) std::abort();
            if (wordwheel::GridLevelReader::playable(level, int(k), spec) && rules.levelRefusal(int(k), level)) std::abort();
        }
    }
    return 0;
}
