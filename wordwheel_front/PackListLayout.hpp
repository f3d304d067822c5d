#pragma once
// Where the pack list "Page2" puts its pages, tiles and scroll. Page 0 holds the first two packs,
// every later page four; the list opens scrolled to the page of the current level's pack, never
// past either end of the content.

#include <string>

namespace wordwheel_front {

/// How a pack tile shows against the frontier pack (the pack of the first unfinished level).
enum class PackTileState {
    Finished, ///< before the frontier: stamped finished, can be tapped
    Current,  ///< the frontier: shows its progress, can be tapped
    Locked,   ///< after the frontier: greyed, cannot be tapped
};

/// The pack list's page, tile and scroll arithmetic.
class PackListLayout {
public:
    /// Width of the scroll content.
    static constexpr int kWidth = 1080;
    /// Tiles a page holds at most.
    static constexpr int kTilesPerPage = 4;

    /// Height of the scroll content for a pack count.
    static int contentHeight(int packnum);
    /// Pages the list needs for a pack count.
    static int pageCount(int packnum);
    /// The first pack page `page` shows.
    static int firstPack(int page);
    /// Tile places page `page` has (2 on page 0, else 4).
    static int tileSlots(int page);
    /// Anchored y of page `page` under the content.
    static int pageY(int page);
    /// Anchored y of the content that brings pack `pack` in view: max(0, min(y, height - visible)).
    static int scrollY(int pack, int height, int visible);
    /// The state of the tile of pack `pack` against the frontier pack.
    static PackTileState tileState(int pack, int frontier);
    /// The frontier pack's progress, "done / count", from the stored finished count.
    static std::string progressText(int finished, int first, int count);
};

} // namespace wordwheel_front
