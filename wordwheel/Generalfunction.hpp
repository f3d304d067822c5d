#pragma once
// The letter-wheel boards' shared geometry: the answer panel's usable size, the layout of the
// answer words in rows and columns, the crossword grid, the wheel key slots and their shuffle,
// the order of a level's words, the all-levels-done check and the zipped-text read.

#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

class ValueParent;
struct LevelBean;

/// The cells of each answer word, in board order.
using WordCells = std::vector<std::vector<ValueParent*>>;

/// The answer panel's usable size, in one resettable block (0 until a board canvas wakes).
struct GeneralfunctionPanel {
    float panx = 0;
    float pany = 0;
};

/// The board geometry helpers; one lazily created instance. Main thread.
class Generalfunction {
    static GeneralfunctionPanel& panel() { return platform::staticState<GeneralfunctionPanel>(); }

public:
    /// Margin kept free around the answer panel's usable area.
    static constexpr float kPanelMargin = 110;
    /// Largest crossword cell side.
    static constexpr float kMaxCrossCell = 145;

    /// The instance, created on first use.
    static Generalfunction& instance();

    /// Usable width of the answer panel.
    static inline float& panx = panel().panx;
    /// Usable height of the answer panel.
    static inline float& pany = panel().pany;
    /// The key slots of the current level, in shuffled order.
    std::vector<platform::Vec2> position;
    /// Number of slots computed last.
    int vnum = 0;
    /// Not used.
    int vl = 0;

    /// Takes the answer panel's size less its margins as the usable area.
    static void setPanV(platform::Vec2 size);
    /// Sorts words shortest first, equal lengths in the collation order of the language.
    static void cipaixu(std::vector<std::string>& vstr);
    /// Whether words stand in the order cipaixu gives them (any thread).
    static bool inCipaixuOrder(std::span<const std::string_view> vstr);
    /// Lays out the answer words in rows and columns; returns the cell size.
    float initValue(const WordCells& vstr);
    /// The number of columns for the words, with the cell size in Vsize.
    int GetSizeAndClumn(const WordCells& vstr, float& Vsize) const;
    /// The width of clumn columns of the words, in cell sides.
    float ClumuUnit(const WordCells& vstr, int clumn) const;
    /// Sizes and places one word's cells from (x, y), across or, when v, down.
    void Vpailie(const std::vector<ValueParent*>& valuearr, float x, float y, float size, bool v) const;
    /// Builds a grid level's grid from pooled cells; returns the cell size (0 when it cannot).
    float CrossValue(WordCells& value, std::vector<std::string>& vstr, const LevelBean* level) const;
    /// num key slots on a circle of radius l around the wheel's centre, then shuffled.
    void InitPosition(int num, int l);
    /// Shuffles the key slots into a uniform random order.
    void suiji();
    /// Every level of the current language and mode is done.
    static bool isfinishPlay();
    /// The text of the zipped resource at a path; empty (logged) when it cannot be read.
    static std::string readZipTxt(std::string_view str);

private:
    void placeOneColumn_(const WordCells& vstr, float s, float h, float e) const;
    void placeColumns_(const WordCells& vstr, int c, float s, float h, float e) const;
};

} // namespace wordwheel
