/*
 * Works out which rectangles of the target differ between two frames. compare() has kept() pair
 * drawables by source and hand the places of changed ones to add(), which merges rectangles that
 * meet. It then limits their number, widens them over scaled drawables on request, and falls back
 * to the whole target past half its area. index_ and matched_ are scratch space that kept()
 * refills.
 */
#include "platform/backend/DamageRegion.hpp"

#include "platform/backend/SceneFrame.hpp"

#include <algorithm>

namespace platform {
namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

long area(const SDL_Rect& r) { return long(r.w) * long(r.h); }

} // namespace

void DamageRegion::compare(const SceneFrame& before, const SceneFrame& now, bool wholeScaled) {
    rects_.clear();
    whole_ = false;
    // kept() can return false with some rectangles already added; setWhole() replaces them.
    if (!before.sameCanvas(now) || !kept(before, now)) {
        setWhole(now);
        return;
    }
    if (int(rects_.size()) > kMaxRects) joinAll();
    // Growing follows joining because the joined rectangle can itself cut through a scaled
    // drawable.
    if (wholeScaled) growOverScaled(now);
    long damaged = 0;
    for (const SDL_Rect& r : rects_) damaged += area(r);
    // Past half the target, one clear and one pass over everything is cheaper than many clipped ones.
    if (damaged * 2 > area(now.area())) setWhole(now);
}

void DamageRegion::setWhole(const SceneFrame& frame) {
    rects_.assign(1, frame.area());
    whole_ = true;
}

// Adds the places of what changed; false when drawables that stayed the same were drawn in
// another order, which changes how they cover each other anywhere.
bool DamageRegion::kept(const SceneFrame& before, const SceneFrame& now) {
    const std::vector<FrameItem>& old = before.items();
    index_.clear();
    for (int i = 0; i < int(old.size()); ++i) index_.emplace_back(old[std::size_t(i)].source, i);
    std::sort(index_.begin(), index_.end());
    matched_.assign(old.size(), false);
    int lastKept = -1;
    for (const FrameItem& item : now.items()) {
        // Position -1 sorts before every real one, so this lands on the source's first old entry.
        const auto at = std::lower_bound(index_.begin(), index_.end(), std::pair<const void*, int>(item.source, -1));
        if (at != index_.end() && at->first == item.source) {
            const FrameItem& was = old[std::size_t(at->second)];
            matched_[std::size_t(at->second)] = true;
            if (was.fingerprint == item.fingerprint && sameRect(was.bounds, item.bounds)) {
                // With old order A, B, C and new order B, A, C, B sets lastKept to 1 and A at 0
                // then ends the comparison. An unchanged source listed twice finds the same old
                // entry again and ends it too.
                if (at->second <= lastKept) return false;
                lastKept = at->second;
                continue;
            }
            add(was.bounds);
        }
        add(item.bounds);
    }
    // Old drawables left unmatched are gone, so what they covered must be redrawn.
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched_[i]) add(old[i].bounds);
    return true;
}

void DamageRegion::growOverScaled(const SceneFrame& now) {
    // Growing over one drawable can cut another, so passes repeat until none grows. Each place
    // added meets an existing rectangle and merges, so the count never rises.
    for (bool grown = true; grown;) {
        grown = false;
        for (const FrameItem& item : now.items()) {
            if (!item.scaled) continue;
            const bool cut = std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) {
                return SDL_HasIntersection(&r, &item.bounds) && !contains(r, item.bounds);
            });
            if (cut) add(item.bounds), grown = true;
        }
    }
}

void DamageRegion::joinAll() {
    SDL_Rect around = rects_.front();
    for (const SDL_Rect& r : rects_) SDL_UnionRect(&around, &r, &around);
    rects_.assign(1, around);
}

void DamageRegion::add(SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // Rectangles stay apart: one that meets the new one joins it, and the union is checked again.
    for (std::size_t i = 0; i < rects_.size();) {
        if (!SDL_HasIntersection(&rects_[i], &rect)) {
            ++i;
            continue;
        }
        SDL_UnionRect(&rects_[i], &rect, &rect);
        rects_[i] = rects_.back();
        rects_.pop_back();
        // The larger union may meet rectangles already passed, so the search starts over.
        i = 0;
    }
    rects_.push_back(rect);
}

} // namespace platform
