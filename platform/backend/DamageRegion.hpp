#pragma once
// The part of the target a frame has to draw again: what changed between the frame last drawn
// and this one, as a few rectangles that never overlap.

#include "platform/backend/SdlHandle.hpp"

#include <utility>
#include <vector>

namespace platform {

class SceneFrame;

/// The rectangles to redraw. Outside them the new frame's pixels equal the old frame's.
class DamageRegion {
public:
    /// Beyond this many rectangles they are joined into the one around them all.
    static constexpr int kMaxRects = 16;

    /// Compares the frame last drawn with the new one: the whole target when their size or clear
    /// colour differ or drawables changed their order, else the old and new places of every
    /// drawable that appeared, went or changed. With `wholeScaled` a rectangle that meets a drawable
    /// with a scaled copy grows to hold it whole (the software renderer filters a clipped scaled
    /// copy otherwise than the same pixels of a whole one).
    void compare(const SceneFrame& before, const SceneFrame& now, bool wholeScaled);
    /// Makes the region the whole target of a frame.
    void setWhole(const SceneFrame& frame);
    /// Whether nothing has to be drawn.
    bool empty() const { return rects_.empty(); }
    /// Whether the whole target has to be drawn.
    bool whole() const { return whole_; }
    /// The rectangles, pairwise apart.
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    void add(SDL_Rect rect);
    void growOverScaled(const SceneFrame& now);
    bool kept(const SceneFrame& before, const SceneFrame& now);
    void joinAll();

    std::vector<SDL_Rect> rects_;
    bool whole_ = false;
    std::vector<std::pair<const void*, int>> index_; // the old drawables by source
    std::vector<bool> matched_;                      // old drawables met in the new frame
};

} // namespace platform
