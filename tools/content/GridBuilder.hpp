#pragma once
// Lays a level's words out as a crossword grid, the same grid for the same words.

#include "wordwheel/GridLevelRules.hpp"
#include "wordwheel/LevelBean.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tools {

/// Places words one by one, each crossing one already placed, in a fixed search order: the
/// first word across at the top left, then each next word at the crossing that grows the grid
/// least (the first such in word, letter and placed-word order); a word that fits nowhere is
/// passed over. Words never touch except where they cross, so every run of letters is a word.
class GridBuilder {
public:
    /// A builder for a language's table (the checker it holds its grids to).
    GridBuilder(int language, wordwheel::GridTable table);

    /// Level `index`'s grid of the first `most` words that fit, taken best first (the first word must fit,
    /// since it uses every wheel letter), its items in the board's word order; nothing when
    /// fewer than three fit or the grid breaks a rule.
    std::optional<wordwheel::LevelBean> build(int index, const std::u32string& wheel,
                                              const std::vector<std::u32string>& words, std::size_t most) const;

private:
    int language_;
    wordwheel::GridTable table_;
};

} // namespace tools
