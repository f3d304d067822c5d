#include "wordwheel_front/LevelListLayout.hpp"

#include <array>

namespace wordwheel_front {

namespace {

/// Height of one row.
constexpr int kRowHeight = 150;
/// Height of a part's title above its rows, and below-row margin.
constexpr int kPartExtra = 270;
/// Anchored y of a part's first row.
constexpr int kFirstRowY = -300;
/// Height a content of two parts adds to its rows.
constexpr int kTwoPartExtra = 570;
/// The single part of a five-level pack.
constexpr int kSmallPack = 5;
/// Rows in each part of a pack of thirty or forty.
constexpr int kFullPartRows = 10;
/// Packs from this size on have parts of ten rows.
constexpr int kTenRowParts = 20;
/// Content heights of the packs of three and four full parts.
constexpr int kThreePartHeight = 5370, kFourPartHeight = 7170;
/// Anchored y of parts C and D.
constexpr std::array<int, 4> kPartY = {0, 0, -3600, -5400};
/// Scroll offset of the first row.
constexpr int kScrollBase = 210;
/// Scroll a later part's title adds.
constexpr int kPartTitleScroll = 300;

void addPart(LevelParts& out, int first, int rows) {
    const int part = static_cast<int>(out.parts.size());
    out.parts.push_back({first, rows, LevelListLayout::partY(part, rows), LevelListLayout::partHeight(rows)});
}

} // namespace

LevelParts LevelListLayout::parts(int first, int count) {
    LevelParts out;
    if (count == kSmallPack) {
        addPart(out, first, count);
        out.height = kRowHeight * count + kPartExtra;
    } else if (count > 0 && count < 30) {
        addPart(out, first, count / 2);
        addPart(out, first + count / 2, count - count / 2);
        out.height = kRowHeight * count + kTwoPartExtra;
    } else if (count == 30 || count == 40) {
        for (int start = 0; start < count; start += kFullPartRows) addPart(out, first + start, kFullPartRows);
        out.height = count == 30 ? kThreePartHeight : kFourPartHeight;
    }
    return out;
}

int LevelListLayout::partY(int part, int rows) {
    // Part B of a fifteen-level pack (eight rows) sits where the layout has it, not by the rule.
    if (part == 1) return rows == 8 ? -1350 : -kRowHeight * rows + kFirstRowY;
    return kPartY[static_cast<std::size_t>(part)];
}

int LevelListLayout::partHeight(int rows) { return kRowHeight * rows + kPartExtra; }

int LevelListLayout::rowY(int row) { return -kRowHeight * row + kFirstRowY; }

std::optional<int> LevelListLayout::scrollY(int guan, int first, int count, int height, int visible) {
    if (height < visible) return std::nullopt;
    const int d = guan - first;
    // A finished pack, or one after the first unfinished level, opens at the top.
    if (d < 0 || d >= count) return std::nullopt;
    int y = kRowHeight * d + kScrollBase;
    if (count >= kTenRowParts) y += kPartTitleScroll * (d / kFullPartRows);
    else if (count != kSmallPack && d > count / 2) y += kPartTitleScroll;
    if (height - y <= visible) y = height - visible;
    return y;
}

LevelRowState LevelListLayout::rowState(int level, int guan) {
    if (level < guan) return LevelRowState::Finished;
    return level == guan ? LevelRowState::Current : LevelRowState::Locked;
}

} // namespace wordwheel_front
