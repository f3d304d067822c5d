#pragma once
// Where the level list "Guan2" puts its parts, rows and scroll. A pack's levels are split into
// up to four parts (A to D) of rows; the list opens scrolled so that the first unfinished level
// is in view, unless that level lies outside the pack.

#include <optional>
#include <vector>

namespace wordwheel_front {

/// How a level row shows against the first unfinished level.
enum class LevelRowState {
    Finished, ///< before the first unfinished level: stamped, can be tapped
    Current,  ///< the first unfinished level: shone, can be tapped
    Locked,   ///< after it: greyed, cannot be tapped
};

/// One part of the level list: its rows and where it sits.
struct LevelPart {
    int first = 0;  ///< level index of the part's first row
    int rows = 0;   ///< rows the part holds
    int y = 0;      ///< anchored y under the content
    int height = 0; ///< the part's height

    /// Equal when every member is.
    bool operator==(const LevelPart&) const = default;
};

/// The parts of one pack and the height of the content holding them.
struct LevelParts {
    std::vector<LevelPart> parts; ///< parts A, B, ... in order
    int height = 0;               ///< content height
};

/// The level list's part, row and scroll arithmetic.
class LevelListLayout {
public:
    /// Width of the scroll content and of each part.
    static constexpr int kWidth = 1080;

    /// The parts of a pack of `count` levels from level `first`; none for a count the packs never have.
    static LevelParts parts(int first, int count);
    /// Anchored y of part `part` (0 for A) of `rows` rows under the content.
    static int partY(int part, int rows);
    /// Height of a part of `rows` rows.
    static int partHeight(int rows);
    /// Anchored y of row `row` under its part.
    static int rowY(int row);
    /// Anchored y of the content that shows level `guan`, or none when the list stays at the top.
    static std::optional<int> scrollY(int guan, int first, int count, int height, int visible);
    /// The state of the row of level `level` against the first unfinished level.
    static LevelRowState rowState(int level, int guan);
};

} // namespace wordwheel_front
