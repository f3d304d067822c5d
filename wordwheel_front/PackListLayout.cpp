#include "wordwheel_front/PackListLayout.hpp"

#include <algorithm>

namespace wordwheel_front {

namespace {

/// Packs on page 0.
constexpr int kFirstPagePacks = 2;
/// Height of page 0, and of the content with no later page.
constexpr int kFirstPageHeight = 870;
/// Height a full later page adds.
constexpr int kPageHeight = 1010;
/// Height a partly filled last page adds, before its tiles.
constexpr int kPartPageHeight = 290;
/// Height each tile of a partly filled last page adds.
constexpr int kTileHeight = 180;
/// Scroll offset of page 1's first pack.
constexpr int kSecondPageScroll = 650;
/// Anchored y of a later page, before its page heights are taken off.
constexpr int kPageYOffset = 360;

/// Full later pages and the packs left over for a partly filled last one (division toward zero,
/// so a count below two makes no later page).
struct PageSplit {
    int full, rest;
};

PageSplit split(int packnum) {
    const int later = packnum - kFirstPagePacks;
    return {later / PackListLayout::kTilesPerPage, later % PackListLayout::kTilesPerPage};
}

} // namespace

int PackListLayout::contentHeight(int packnum) {
    const PageSplit pages = split(packnum);
    const int height = kFirstPageHeight + kPageHeight * pages.full;
    return pages.rest > 0 ? height + kTileHeight * pages.rest + kPartPageHeight : height;
}

int PackListLayout::pageCount(int packnum) {
    const PageSplit pages = split(packnum);
    return pages.full + 1 + (pages.rest > 0 ? 1 : 0);
}

int PackListLayout::firstPack(int page) { return page == 0 ? 0 : kTilesPerPage * page - kFirstPagePacks; }

int PackListLayout::tileSlots(int page) { return page == 0 ? kFirstPagePacks : kTilesPerPage; }

int PackListLayout::pageY(int page) { return page == 0 ? 0 : kPageYOffset - kPageHeight * page; }

int PackListLayout::scrollY(int pack, int height, int visible) {
    const int y = pack < kFirstPagePacks ? 0 : (pack - kFirstPagePacks) / kTilesPerPage * kPageHeight + kSecondPageScroll;
    // A short content does not scroll at all, rather than scroll above its top.
    return std::max(0, std::min(y, height - visible));
}

PackTileState PackListLayout::tileState(int pack, int frontier) {
    if (pack < frontier) return PackTileState::Finished;
    return pack == frontier ? PackTileState::Current : PackTileState::Locked;
}

std::string PackListLayout::progressText(int finished, int first, int count) {
    return std::to_string(finished - first) + " / " + std::to_string(count);
}

} // namespace wordwheel_front
