/*
 * Grows a crossword from a word list without any randomness. The first word lies across at the
 * origin; each later one is tried at its crossings with the words already placed, where WorkGrid
 * refuses illegal places and bestPlace picks the one with the smallest bounding area. Coordinates
 * may run negative while the grid grows, and beanOf shifts them to start at zero. The finished
 * level is handed out only if GridLevelRules has no objection.
 */
#include "tools/content/GridBuilder.hpp"

#include "platform/formats/Unicode.hpp"
#include "wordwheel/Generalfunction.hpp"

#include <algorithm>
#include <climits>
#include <map>

namespace tools {
namespace {

using platform::Unicode;
using wordwheel::GridLevelRules;

/// A word on the working grid, whose coordinates may be negative until the grid is trimmed.
struct Placed {
    std::u32string word;
    // Row and column are those of the first letter; the word runs right from there, or downwards
    // when down is set.
    int row;
    int column;
    bool down;
};

/// The bounding box of the placed letters.
struct Box {
    // The limits start inside out, so the first add sets all four. The sizes below mean nothing
    // until then.
    int top = INT_MAX, left = INT_MAX, bottom = INT_MIN, right = INT_MIN;

    void add(int row, int column) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    int area() const { return rows() * columns(); }
};

class WorkGrid {
public:
    /// Whether the word fits at the place: inside the largest grid, crossing only across the
    /// other way on the same letter, touching nothing else, with at least one crossing (after the first).
    bool fits(const Placed& p) const {
        // This counts occupied cells whatever their letter; whether the letters agree is tested in
        // the loop below.
        if (!placed_.empty() && crossings(p) == 0) return false;
        // The cells just before and just after the word must be free, or it would run on into a
        // longer one: CAT placed right before an S would read CATS.
        if (letterAt(step(p, -1)) || letterAt(step(p, int(p.word.size())))) return false;
        for (int i = 0; i < int(p.word.size()); ++i) {
            const auto [row, column] = step(p, i);
            const auto found = cells_.find({row, column});
            if (found != cells_.end()) {
                // A shared cell needs the same letter and must not yet belong to a word in this
                // direction, so two words cannot overlap along one line.
                if (found->second.letter != p.word[std::size_t(i)] || found->second.inDirection[p.down]) return false;
                // The side cells are not tested at a crossing, since they normally hold the rest
                // of the crossed word.
                continue;
            }
            // At a free cell the neighbours across the word's direction must be free, or the new
            // letter would join them in a run that is no placed word.
            const std::pair<int, int> side1 = p.down ? std::pair{row, column - 1} : std::pair{row - 1, column};
            const std::pair<int, int> side2 = p.down ? std::pair{row, column + 1} : std::pair{row + 1, column};
            if (letterAt(side1) || letterAt(side2)) return false;
        }
        const Box grown = boxWith(p);
        return grown.rows() <= GridLevelRules::kMaxSide && grown.columns() <= GridLevelRules::kMaxSide;
    }

    /// The places where the word crosses a placed one, in placed-word and letter order.
    std::vector<Placed> crossingPlaces(const std::u32string& word) const {
        std::vector<Placed> places;
        for (const Placed& other : placed_)
            for (int j = 0; j < int(other.word.size()); ++j)
                for (int i = 0; i < int(word.size()); ++i) {
                    if (word[std::size_t(i)] != other.word[std::size_t(j)]) continue;
                    const auto [row, column] = step(other, j);
                    // The new word runs the other way and starts i cells before the shared letter.
                    // With CAT across at row 0, column 0, TAR meets its A at row 0, column 1 with
                    // i = 1, so it goes down from row -1, column 1.
                    places.push_back(other.down ? Placed{word, row, column - i, false} : Placed{word, row - i, column, true});
                }
        return places;
    }

    // Does no checking, so a place must have passed fits first. A crossing cell gets the same
    // letter again and ends up with both direction flags set.
    void place(const Placed& p) {
        for (int i = 0; i < int(p.word.size()); ++i) {
            const auto [row, column] = step(p, i);
            Cell& cell = cells_[{row, column}];
            cell.letter = p.word[std::size_t(i)];
            cell.inDirection[p.down] = true;
            box_.add(row, column);
        }
        placed_.push_back(p);
    }

    // The two ends are enough because a word is straight. The work is done on a copy, so a place
    // can be measured without being taken.
    Box boxWith(const Placed& p) const {
        Box grown = box_;
        grown.add(p.row, p.column);
        const auto [row, column] = step(p, int(p.word.size()) - 1);
        grown.add(row, column);
        return grown;
    }

    const std::vector<Placed>& placed() const { return placed_; }
    const Box& box() const { return box_; }

private:
    struct Cell {
        char32_t letter = 0;
        // Indexed by Placed::down: 0 for a word across, 1 for a word down.
        bool inDirection[2] = {false, false};
    };

    // Also takes an index of -1 or the word's length, which gives the cells just outside it.
    static std::pair<int, int> step(const Placed& p, int i) { return p.down ? std::pair{p.row + i, p.column} : std::pair{p.row, p.column + i}; }
    bool letterAt(std::pair<int, int> at) const { return cells_.count(at) > 0; }
    int crossings(const Placed& p) const {
        int count = 0;
        for (int i = 0; i < int(p.word.size()); ++i) count += letterAt(step(p, i)) ? 1 : 0;
        return count;
    }

    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<Placed> placed_;
    Box box_;
};

/// The place that grows the grid least, the first of equals; nothing when none fits.
std::optional<Placed> bestPlace(const WorkGrid& grid, const std::u32string& word) {
    std::optional<Placed> best;
    int bestArea = INT_MAX;
    for (const Placed& place : grid.crossingPlaces(word)) {
        if (!grid.fits(place)) continue;
        const int area = grid.boxWith(place).area();
        // The strict comparison keeps the first of equal places, so the same words give the same
        // grid. Growing a 3 by 5 grid to 4 by 5 scores 20 and beats 3 by 7 with 21.
        if (area < bestArea) {
            best = place;
            bestArea = area;
        }
    }
    return best;
}

wordwheel::LevelBean beanOf(const WorkGrid& grid, const std::u32string& wheel) {
    wordwheel::LevelBean level;
    // A grid narrower or lower than the minimum gets empty cells on the right or at the bottom,
    // since the items are counted from the top left.
    level.columnLength = std::max(grid.box().columns(), GridLevelRules::kMinSide);
    level.rowLength = std::max(grid.box().rows(), GridLevelRules::kMinSide);
    level.words = Unicode::toUtf8(wheel);
    std::vector<std::string> order;
    for (const Placed& p : grid.placed()) order.push_back(Unicode::toUtf8(p.word));
    wordwheel::Generalfunction::cipaixu(order);
    for (const std::string& word : order) {
        const auto& placed = grid.placed();
        // Each word is found again by its spelling and the result is used untested, which relies
        // on the placed words being distinct.
        const Placed& p = *std::find_if(placed.begin(), placed.end(), [&](const Placed& q) { return Unicode::toUtf8(q.word) == word; });
        // With the top at -1, a word starting in row -1 lands in row 0.
        level.PuzzleItems.push_back({p.row - grid.box().top, p.down ? 1 : 0, word, p.column - grid.box().left});
    }
    return level;
}

} // namespace

GridBuilder::GridBuilder(int language, wordwheel::GridTable table) : language_(language), table_(table) {}

std::optional<wordwheel::LevelBean> GridBuilder::build(int index, const std::u32string& wheel,
                                                       const std::vector<std::u32string>& words, std::size_t most) const {
    if (words.empty()) return std::nullopt;
    WorkGrid grid;
    grid.place({words.front(), 0, 0, false});
    // A word that does not fit now is not tried again later, although more crossings may appear.
    // The first word is laid down before the limit is looked at.
    for (std::size_t i = 1; i < words.size() && grid.placed().size() < most; ++i)
        if (const auto place = bestPlace(grid, words[i])) grid.place(*place);
    if (grid.placed().size() < GridLevelRules::kMinWords) return std::nullopt;
    wordwheel::LevelBean level = beanOf(grid, wheel);
    // The grid is held to the game's own rules (a fresh checker: the table's wheels are the builder's concern).
    if (wordwheel::GridLevelRules(language_, table_).refusal(index, level)) return std::nullopt;
    return level;
}

} // namespace tools
