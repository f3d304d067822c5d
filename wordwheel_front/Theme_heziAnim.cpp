/*
 * Plays a box's own frames once, in a routine that start launches. The shared list is never drawn
 * here: awake fills it, and open_ uses only its length.
 */
#include "wordwheel_front/Theme_heziAnim.hpp"

#include "core/SpriteListAsset.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace wordwheel_front {

void Theme_heziAnim::bind(platform::TypeBuilder<Theme_heziAnim>& b) {
    b.field("hezisprites", &Theme_heziAnim::hezisprites).field("spr", &Theme_heziAnim::spr);
}

void Theme_heziAnim::awake() {
    heziHasInit = true;
    // Nothing else in the game reads the shared frames, so a box loads them while they are empty.
    if (!heziImgs.empty()) return;
    // A failed load leaves the list empty, so frameCount is 0 and the picture is never changed;
    // the next box to wake tries again.
    if (std::optional<core::SpriteListAsset> frames = core::SpriteListAsset::load(kSpriteList))
        heziImgs = std::move(frames->list);
}

// With 12 shared frames and 10 of its own a box plays 10; with 8 shared it plays 8.
std::size_t Theme_heziAnim::frameCount() const { return std::min(heziImgs.size(), hezisprites.size()); }

void Theme_heziAnim::start() {
    if (!spr) spr = gameObject().getComponent<platform::Image>();
    if (hezisprites.size() < heziImgs.size())
        platform::Log::warning("box picture \"" + gameObject().name() + "\": " + std::to_string(hezisprites.size()) +
                               " frames of " + std::to_string(heziImgs.size()) + "; it stops at its last");
    startRoutine(open_());
}

platform::Routine Theme_heziAnim::open_() {
    co_await platform::nextFrame();
    const std::size_t count = frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (spr) spr->setSprite(hezisprites[i]);
        // No wait follows the last frame.
        if (i + 1 < count) co_await platform::waitSeconds(kFrameSeconds);
    }
}

} // namespace wordwheel_front
