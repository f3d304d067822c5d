/*
 * Steps a leaf's image through a shared list of frames, forwards or backwards, with one routine
 * per leaf. The first leaf to awake loads the list for all, and Grow and Degenerate each stop the
 * running routine before starting their own, so a reversal continues from the current index.
 */
#include "wordwheel/Theme_LeafAnim.hpp"

#include "core/SpriteListAsset.hpp"

#include <algorithm>

namespace wordwheel {

void Theme_LeafAnim::bind(platform::TypeBuilder<Theme_LeafAnim>& t) {
    t.field("spr", &Theme_LeafAnim::spr)
        .field("index", &Theme_LeafAnim::index)
        .method("Grow", &Theme_LeafAnim::Grow)
        .method("Degenerate", &Theme_LeafAnim::Degenerate);
}

void Theme_LeafAnim::awake() {
    if (LeafHasInit) return;
    // Set before loading, so a failed load is not retried by each further leaf.
    LeafHasInit = true;
    // A missing list is logged by the loader; the leaves then stay as drawn in the template.
    if (std::optional<core::SpriteListAsset> frames = core::SpriteListAsset::load(kFrameList)) {
        frames->Init();
        LeafImgs.insert(LeafImgs.end(), frames->list.begin(), frames->list.end());
    }
}

void Theme_LeafAnim::Grow() {
    stopAllRoutines();
    startRoutine(play_(+1));
}

void Theme_LeafAnim::Degenerate() {
    stopAllRoutines();
    // A hidden leaf has nothing left to shrink.
    if (gameObject().activeInHierarchy()) startRoutine(play_(-1));
}

void Theme_LeafAnim::show_(int frame) {
    if (platform::Image* image = spr.get()) image->setSprite(LeafImgs[std::size_t(frame)]);
}

platform::Routine Theme_LeafAnim::play_(int step) {
    co_await platform::nextFrame();
    const int count = int(LeafImgs.size());
    // A finished run leaves index just outside the list: with 5 frames, growing ends at 5 and is
    // pulled back to 4, and shrinking ends at -1 and is pulled back to 0.
    index = std::clamp(index, 0, std::max(count - 1, 0));
    while (index >= 0 && index < count) {
        show_(index);
        index += step;
        co_await platform::waitSeconds(kFrameSeconds);
    }
    if (step < 0) gameObject().setActive(false);
}

} // namespace wordwheel
