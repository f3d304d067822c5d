/*
 * Decides whether a grid level can be shown and returns the first broken rule with its reason, or
 * nothing. The levelRefusal method goes from cheap checks to dear ones: sizes, byte lengths, the
 * wheel, then each word's spelling and its placing into a GridCells, and at last the checks that
 * need the whole grid. The order matters, since the fixed arrays are indexed without range checks
 * once the size and placement rules have passed. Only repeatRefusal remembers earlier levels,
 * through wheels_, so its answer depends on the order of calls. Apart from these,
 * difficultyRefusal compares averages between packs of levels.
 */
#include "wordwheel/GridLevelRules.hpp"

#include "platform/formats/Unicode.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/LevelRules.hpp"
#include "wordwheel/TextLines.hpp"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

namespace wordwheel {
namespace {

using platform::Unicode;

/// The most bytes one letter takes in UTF-8.
constexpr std::size_t kMaxLetterBytes = 4;
/// The language index of Russian, the one crossword language of Cyrillic letters.
constexpr int kRussian = 15;

GridRefusal refused(std::string rule, std::string why) { return {std::move(rule), std::move(why)}; }

std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

/// A word in upper case; ASCII words without a call into ICU.
std::string upperCase(std::string_view word) {
    // The cast is needed because plain char may be signed, and a byte such as 0xC3 would then
    // compare as negative and pass for ASCII.
    if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Unicode::toUpper(word);
    std::string upper(word);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

/// The letter count of each word of a grid.
using WordLengths = std::array<std::size_t, GridLevelRules::kMaxWords>;

/// The cells of a grid as its words fill them: the letter, and per direction the word there.
class GridCells {
public:
    // The sizes serve only to find the grid's edge in runRefusal; storage is always kMaxSide by
    // kMaxSide, so neither may be larger than that.
    GridCells(int columns, int rows) : columns_(columns), rows_(rows) {}

    /// Writes word w's letters from its first cell; why it cannot, when it cannot.
    std::optional<GridRefusal> place(std::size_t w, const PuzzleItemsBean& item, std::u32string_view letters) {
        // The word must already have passed placementRefusal, as at() does no range check. A
        // refusal part way leaves the letters written so far, so the whole object is to be dropped
        // then.
        const bool down = item.direction == 1;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Cell& cell = at(item.column + (down ? 0 : int(i)), item.row + (down ? int(i) : 0));
            // Slot 0 of a cell holds the across word and slot 1 the down word, so a down word
            // finds the word it crosses in slot 0.
            const int other = cell.word[down ? 0 : 1];
            if (cell.word[down ? 1 : 0] >= 0)
                return refused("crossings", inQuotes(item.puzzle) + " runs over another word the same way");
            // With CAT across from row 0, column 0, a down word starting at column 2 of that row
            // must begin with T: TEA passes, SEA is refused.
            if (cell.letter != 0 && cell.letter != letters[i])
                return refused("crossings", inQuotes(item.puzzle) + " puts a second letter in a cell it shares");
            if (other >= 0 && shared_.test(pairKey(std::size_t(other), w)))
                return refused("crossings", inQuotes(item.puzzle) + " shares more than one cell with another word");
            if (other >= 0) shared_.set(pairKey(std::size_t(other), w));
            // Each crossing merges the two words' groups, which is all that connected() later
            // looks at.
            if (other >= 0) join(std::size_t(other), w);
            cell.letter = letters[i];
            cell.word[down ? 1 : 0] = int(w);
        }
        return std::nullopt;
    }

    /// Why a run of two or more filled cells is not exactly one word; nothing when each is. Each
    /// word must end at an empty cell or the edge, and a letter with a neighbour across the word
    /// must be crossed there by a word, so every run is covered by one word of its direction.
    std::optional<GridRefusal> runRefusal(const std::vector<PuzzleItemsBean>& items, const WordLengths& lengths) const {
        // Call this only after every word is placed, since it looks at neighbouring cells that a
        // later word could still fill.
        for (std::size_t w = 0; w < items.size(); ++w) {
            const PuzzleItemsBean& item = items[w];
            const bool down = item.direction == 1;
            const int letters = int(lengths[w]);
            // Letter i of the word, or the cell beside it (side -1 or 1); null outside the grid.
            const auto filled = [&](int i, int side) {
                // For a down word from row 2, column 3, filled(-1, 0) looks at row 1 of its own
                // column and filled(0, -1) at column 2 of row 2. The range tests come first so
                // that cellAt never gets a cell outside the grid.
                const int column = item.column + (down ? side : i), row = item.row + (down ? i : side);
                return column >= 0 && row >= 0 && column < columns_ && row < rows_ && cellAt(column, row).letter != 0;
            };
            // Index letters is the cell just past the last letter, as the word's own cells run
            // from 0 to letters - 1.
            if (filled(-1, 0) || filled(letters, 0))
                return refused("runs", inQuotes(item.puzzle) + " runs on into another letter");
            for (int i = 0; i < letters; ++i) {
                const Cell& cell = cellAt(item.column + (down ? 0 : i), item.row + (down ? i : 0));
                // A crossed letter may have neighbours, because they belong to the crossing word,
                // whose own ends are tested in its turn. Two across words lying directly under
                // each other therefore need a down word in every column they share.
                if (cell.word[down ? 0 : 1] < 0 && (filled(i, -1) || filled(i, 1)))
                    return refused("runs", inQuotes(item.puzzle) + " has a letter beside another that no word crosses");
            }
        }
        return std::nullopt;
    }

    /// Whether every word reaches every other through crossings.
    bool connected(std::size_t words) {
        // Comparing with word 0 is enough, since sharing its root puts all words in one group.
        // With words 0 and 1 joined and word 2 alone, word 2 keeps its own root and the answer is
        // false.
        for (std::size_t w = 1; w < words; ++w)
            if (root(w) != root(0)) return false;
        return true;
    }

private:
    struct Cell {
        // Zero marks an empty cell; no placed letter can be zero, because showsLetter refuses it.
        char32_t letter = 0;
        // Empty slots hold -1 because 0 is a real word index.
        std::array<int, 2> word{-1, -1}; // across, down
    };

    // The row stride is kMaxSide, not the level's own width: with a kMaxSide of 10, row 2, column
    // 3 is cell 23 in a grid of any size.
    Cell& at(int column, int row) { return cells_[std::size_t(row * GridLevelRules::kMaxSide + column)]; }
    const Cell& cellAt(int column, int row) const { return cells_[std::size_t(row * GridLevelRules::kMaxSide + column)]; }


    // The smaller index goes first, so a pair has one key whichever word was placed first: with a
    // kMaxWords of 8, words 2 and 5 give 21 both ways.
    static std::size_t pairKey(std::size_t a, std::size_t b) {
        return std::min(a, b) * GridLevelRules::kMaxWords + std::max(a, b);
    }
    // Each step also points a word at its grandparent, which shortens later walks. In a chain 3,
    // 2, 1, 0 the walk from 3 goes to 1 and then to 0. This writing is why connected() is not
    // const.
    std::size_t root(std::size_t w) {
        while (parent_[w] != w) w = parent_[w] = parent_[parent_[w]];
        return w;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

    int columns_;
    int rows_;
    std::array<Cell, std::size_t(GridLevelRules::kMaxSide* GridLevelRules::kMaxSide)> cells_{};
    std::bitset<GridLevelRules::kMaxWords * GridLevelRules::kMaxWords> shared_; // word pairs that cross
    // Each word starts as its own root, so a word that crosses nothing stays a group of one.
    std::array<std::size_t, GridLevelRules::kMaxWords> parent_ = [] {
        std::array<std::size_t, GridLevelRules::kMaxWords> all{};
        std::iota(all.begin(), all.end(), std::size_t(0));
        return all;
    }();
};

/// Why a word does not lie inside the grid; nothing when it does.
std::optional<GridRefusal> placementRefusal(const LevelBean& level, const PuzzleItemsBean& item, std::size_t letters) {
    const bool down = item.direction == 1;
    // Computed in long long because row and column come straight from the text and a value near
    // the int limit would overflow. In a grid 10 wide, a 7-letter across word at column 3 ends at
    // 9 and fits; at column 4 it ends at 10 and is refused.
    const long long last = (down ? item.row : item.column) + (long long)letters - 1;
    const bool inside = item.row >= 0 && item.column >= 0 && item.row < level.rowLength &&
                        item.column < level.columnLength && last < (down ? level.rowLength : level.columnLength);
    if (inside) return std::nullopt;
    return refused("placement", inQuotes(item.puzzle) + " at row " + std::to_string(item.row) + ", column " +
                                    std::to_string(item.column) + " leaves the grid");
}

/// Why the grid's size or word count is not one the board shows; nothing when it is.
std::optional<GridRefusal> gridRefusal(const LevelBean& level) {
    // Must run before all else that touches the grid: these bounds keep the cell array and the
    // arrays of kMaxWords entries within range.
    const auto side = [](int n) { return n >= GridLevelRules::kMinSide && n <= GridLevelRules::kMaxSide; };
    if (!side(level.columnLength) || !side(level.rowLength))
        return refused("grid", "it is " + std::to_string(level.columnLength) + " by " + std::to_string(level.rowLength) +
                                   " cells (sides of 2 to 10 allowed)");
    const std::size_t words = level.PuzzleItems.size();
    if (words < GridLevelRules::kMinWords || words > GridLevelRules::kMaxWords)
        return refused("grid", "it has " + std::to_string(words) + " words (3 to 8 allowed)");
    return std::nullopt;
}

/// Why the items do not hold a word made of the whole wheel, repeat a word or stand out of the
/// board's word order; nothing when they do not.
std::optional<GridRefusal> wordSetRefusal(const LevelBean& level, const WordLengths& lengths, std::size_t wheelSize) {
    const std::vector<PuzzleItemsBean>& items = level.PuzzleItems;
    std::array<std::string_view, GridLevelRules::kMaxWords> words{};
    for (std::size_t w = 0; w < items.size(); ++w) {
        // A view into the level's own text, valid only while the items stay unchanged.
        words[w] = items[w].puzzle;
        if (std::find(words.begin(), words.begin() + std::ptrdiff_t(w), words[w]) != words.begin() + std::ptrdiff_t(w))
            return refused("words", inQuotes(words[w]) + " is there twice");
    }
    // Comparing lengths is enough, because wordRefusal has already shown that each word can be
    // spelled from the wheel: seven letters taken from a wheel of seven leave none over.
    if (std::find(lengths.begin(), lengths.begin() + std::ptrdiff_t(items.size()), wheelSize) == lengths.begin() + std::ptrdiff_t(items.size()))
        return refused("words", "no word uses every wheel letter");
    if (!Generalfunction::inCipaixuOrder({words.data(), items.size()})) return refused("words", "the words are not in the board's order");
    return std::nullopt;
}

} // namespace

GridLevelRules::GridLevelRules(int language, GridTable table) : language_(language), table_(table) {}

bool GridLevelRules::showsLetter(int language, char32_t letter) {
    // Most letters are ASCII: those are Latin, so only A to Z, and never Russian.
    if (letter < 0x80) return language != kRussian && letter >= U'A' && letter <= U'Z';
    // Index 0 shows nothing beyond A to Z, so an accented capital is refused here without asking
    // ICU.
    if (language == 0) return false;
    if (!u_isupper(UChar32(letter))) return false;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(letter), &status);
    // Scripts are compared, not looks: for Russian the Cyrillic А passes here, while the Latin A
    // was refused above as ASCII. The status is tested because the script means nothing after an
    // error.
    return U_SUCCESS(status) && script == (language == kRussian ? USCRIPT_CYRILLIC : USCRIPT_LATIN);
}

std::optional<GridRefusal> GridLevelRules::wheelRefusal(int index, std::u32string_view wheel) const {
    if (wheel.size() < kMinWheel || wheel.size() > kMaxWheel)
        return refused("wheels", "the wheel " + Unicode::toUtf8(wheel) + " has " + std::to_string(wheel.size()) +
                                     " letters (3 to 7 allowed)");
    if (!std::all_of(wheel.begin(), wheel.end(), [&](char32_t c) { return showsLetter(language_, c); }))
        return refused("wheels", "the wheel " + Unicode::toUtf8(wheel) + " has a letter the language does not show");
    if (table_ == GridTable::Daily) {
        // Whole-number division puts the levels in blocks of kDailyPuzzleLevels: the first block
        // needs kDailyFirstWheel letters and each later block one more. The index counts from 0
        // and matters only for the daily table.
        const std::size_t size = kDailyFirstWheel + std::size_t(index / kDailyPuzzleLevels);
        if (wheel.size() != size)
            return refused("wheels", "a daily puzzle " + std::to_string(index / kDailyPuzzleLevels + 1) + " has " +
                                         std::to_string(size) + " wheel letters, not " + std::to_string(wheel.size()));
    }
    return std::nullopt;
}

std::optional<GridRefusal> GridLevelRules::repeatRefusal(const std::string& wheel) {
    if (wheels_.empty()) wheels_.reserve(2048);
    // Wheels are compared as written, so ABC and BAC count as two different wheels. A wheel that
    // passes is remembered by this same call, and asking twice about one level would refuse it the
    // second time.
    if (!wheels_.insert(wheel).second) return refused("wheels", "the wheel " + wheel + " is another level's");
    return std::nullopt;
}

std::optional<GridRefusal> GridLevelRules::wordRefusal(const WheelSpeller& wheel, std::string_view word,
                                                       const ShortLetters& decoded) const {
    // Searching bytes is enough even in UTF-8 text, where a byte below 0x80 is never part of a
    // longer letter.
    if (std::any_of(word.begin(), word.end(), [](char c) { return c == ',' || c == ';' || c == '0'; }))
        return refused("words", inQuotes(word) + " holds \",\", \";\" or \"0\"");
    // One longer than a wheel may be is spelled by no wheel.
    if (decoded.count > kMaxWheel) return refused("words", inQuotes(word) + " cannot be spelled from the wheel");
    const std::u32string_view letters = decoded.view();
    // Counts letters, not bytes, and also catches the empty word.
    if (letters.size() < kMinWord) return refused("words", inQuotes(word) + " has fewer than 3 letters");
    if (!std::all_of(letters.begin(), letters.end(), [&](char32_t c) { return showsLetter(language_, c); }))
        return refused("words", inQuotes(word) + " has a letter the language does not show in upper case");
    if (!wheel.spells(letters)) return refused("words", inQuotes(word) + " cannot be spelled from the wheel");
    return std::nullopt;
}

std::optional<GridRefusal> GridLevelRules::extrasRefusal(const LevelBean& level, const WheelSpeller& wheel) const {
    const auto inGrid = [&](std::string_view word) {
        return std::any_of(level.PuzzleItems.begin(), level.PuzzleItems.end(),
                           [&](const PuzzleItemsBean& item) { return item.puzzle == word; });
    };
    const std::string_view bonus = level.bonus ? std::string_view(*level.bonus) : std::string_view();
    // The test is <= so that an empty last piece is looked at too: "CAT;" and a bonus set to ""
    // are both refused for an empty word. In "CAT;TEA" the pieces start at 0 and 4, and the next
    // start of 8 is past the size of 7, which ends the loop.
    for (std::size_t start = 0; level.bonus && start <= bonus.size();) {
        // Without a further semicolon find gives npos, the largest size, and min turns that into
        // the end of the text.
        const std::size_t end = std::min(bonus.find(';', start), bonus.size());
        const std::string_view word = bonus.substr(start, end - start);
        // The byte length is tested first, so an overlong piece is never decoded.
        if (word.size() > level.words.size() || wordRefusal(wheel, word, ShortLetters(word)))
            return refused("extras", "the bonus word " + inQuotes(word) + " cannot be spelled from the wheel");
        if (inGrid(word)) return refused("extras", "the bonus word " + inQuotes(word) + " is in the grid");
        start = end + 1;
    }
    if (!level.special) return std::nullopt;
    if (table_ == GridTable::Daily) return refused("extras", "a daily level has a special word");
    // Grid words have passed as upper case by now, so only the special word is converted: "cat"
    // matches CAT. Bonus words get no such conversion and must be in upper case already.
    if (level.special->size() > level.words.size() || !inGrid(upperCase(*level.special)))
        return refused("extras", "the special word " + inQuotes(*level.special) + " is no grid word");
    return std::nullopt;
}

std::optional<GridRefusal> GridLevelRules::refusal(int index, const LevelBean& level) {
    // A level refused here does not reach repeatRefusal, so its wheel stays free for a later
    // level.
    if (auto why = levelRefusal(index, level)) return why;
    return repeatRefusal(level.words);
}

std::optional<GridRefusal> GridLevelRules::levelRefusal(int index, const LevelBean& level) const {
    if (auto why = gridRefusal(level)) return why;
    // A word the wheel spells never takes more bytes than the wheel: nothing longer is decoded.
    if (level.words.size() > kMaxWheel * kMaxLetterBytes)
        return refused("wheels", "the wheel of " + std::to_string(level.words.size()) + " bytes has more than 7 letters");
    for (const PuzzleItemsBean& item : level.PuzzleItems)
        if (item.puzzle.size() > level.words.size())
            return refused("words", "a word of " + std::to_string(item.puzzle.size()) + " bytes is longer than the wheel");
    // The views called wheel and letters below look into their ShortLetters objects, which
    // therefore have to stay alive as named locals.
    const ShortLetters keys(level.words);
    const std::u32string_view wheel = keys.view();
    if (keys.count > kMaxWheel)
        return refused("wheels", "the wheel " + level.words + " has more than " + std::to_string(kMaxWheel) + " letters");
    if (auto why = wheelRefusal(index, wheel)) return why;
    const WheelSpeller byLetter(wheel);
    WordLengths lengths{};
    GridCells cells(level.columnLength, level.rowLength);
    for (std::size_t w = 0; w < level.PuzzleItems.size(); ++w) {
        const PuzzleItemsBean& item = level.PuzzleItems[w];
        // Tested before placing, because the placement code takes every direction other than 1 as
        // across.
        if (item.direction != 0 && item.direction != 1)
            return refused("words", inQuotes(item.puzzle) + " has the direction " + std::to_string(item.direction));
        const ShortLetters letters(item.puzzle);
        if (auto why = wordRefusal(byLetter, item.puzzle, letters)) return why;
        lengths[w] = letters.count;
        if (auto why = placementRefusal(level, item, letters.count)) return why;
        if (auto why = cells.place(w, item, letters.view())) return why;
    }
    if (auto why = wordSetRefusal(level, lengths, wheel.size())) return why;
    // The runs and the connection can be judged only now, with all words in the cells and all
    // lengths known.
    if (auto why = cells.runRefusal(level.PuzzleItems, lengths)) return why;
    if (!cells.connected(level.PuzzleItems.size())) return refused("connection", "the words do not all connect through crossings");
    return extrasRefusal(level, byLetter);
}

std::optional<GridRefusal> GridLevelRules::difficultyRefusal(const std::vector<LevelBean>& levels,
                                                             const std::function<int(int)>& packOf) {
    std::vector<std::array<double, 3>> packs; // wheel letters, words, levels
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A negative pack number counts as pack 0. An emptied level still counts as a level, with
        // no letters and no words, and so lowers its pack's averages.
        const auto pack = std::size_t(std::max(0, packOf(int(i))));
        if (pack >= packs.size()) packs.resize(pack + 1, {0, 0, 0});
        packs[pack][0] += double(Unicode::length(levels[i].words));
        packs[pack][1] += double(levels[i].PuzzleItems.size());
        packs[pack][2] += 1;
    }
    double peakWheel = 0, peakWords = 0;
    // Stops at the first pack without levels, which keeps the averages from dividing by zero;
    // packs after such a gap are not compared here.
    for (std::size_t p = 0; p < packs.size() && packs[p][2] > 0; ++p) {
        const double wheel = packs[p][0] / packs[p][2], words = packs[p][1] / packs[p][2];
        // Each pack is held against the highest averages so far, not the pack before, so small
        // drops cannot add up: wheel averages of 5.0, 4.5 and 4.0 fail at the third pack, which is
        // below 4.25.
        if (wheel < peakWheel - 0.75 || words < peakWords - 1.5)
            return refused("difficulty", "pack " + std::to_string(p + 1) + " is easier than the packs before it");
        peakWheel = std::max(peakWheel, wheel);
        peakWords = std::max(peakWords, words);
    }
    // Equal averages are refused as well, so over two or more packs the wheels have to grow; a
    // single pack is exempt.
    if (packs.size() > 1 && packs.back()[2] > 0 && packs.back()[0] / packs.back()[2] <= packs[0][0] / packs[0][2])
        return refused("difficulty", "the last pack's wheels are no bigger than the first's");
    return std::nullopt;
}

} // namespace wordwheel
