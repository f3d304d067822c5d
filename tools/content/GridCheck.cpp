/*
 * Parses a grid table's JSON and gathers its faults as text. Apart from a parse failure, which
 * leaves nothing to examine, a fault does not stop the later checks, so one run can report
 * several.
 */
#include "tools/content/GridCheck.hpp"

#include "platform/formats/JsonRecord.hpp"
#include "wordwheel/LevelBean.hpp"

namespace tools {

GridCheckResult GridCheck::check(const Language& language, wordwheel::GridTable table, const std::string& text, int levels) {
    GridCheckResult result;
    const auto file = platform::parseRecord<wordwheel::GridLevelFile>(text, "grid table");
    if (!file.ok()) {
        result.problems.push_back("is not a grid table: " + file.error().message);
        return result;
    }
    const wordwheel::GridLevelFile& grids = file.value();
    result.levels = int(grids.levels.size());
    if (grids.language != language.name)
        result.problems.push_back("is made for \"" + grids.language + "\", not " + std::string(language.name));
    // A wrong count is noted, but the levels that are there are still checked one by one.
    if (result.levels != levels)
        result.problems.push_back("has " + std::to_string(result.levels) + " levels, the game expects " + std::to_string(levels));
    // One checker sees the levels in table order, whereas GridBuilder makes a new one for each
    // grid.
    wordwheel::GridLevelRules rules(language.index, table);
    for (std::size_t i = 0; i < grids.levels.size(); ++i)
        if (const auto why = rules.refusal(int(i), grids.levels[i]))
            result.problems.push_back("level " + std::to_string(i) + " breaks " + why->text());
    if (table == wordwheel::GridTable::Crossword) {
        // Difficulty is judged over the whole table, with the language's chapter formula grouping
        // the levels; other tables skip this.
        const auto why = wordwheel::GridLevelRules::difficultyRefusal(grids.levels, [&](int i) { return language.chapterOf(i); });
        if (why) result.problems.push_back("breaks " + why->text());
    }
    return result;
}

} // namespace tools
