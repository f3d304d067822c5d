/*
 * Gathers the logo's frames into statics shared by all logos, then cycles through them in an
 * endless routine that also switches the shine. The list must be filled in awake, because start
 * gives up for good when it finds it empty.
 */
#include "wordwheel_front/Theme_logoAnim.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace wordwheel_front {

void Theme_logoAnim::bind(platform::TypeBuilder<Theme_logoAnim>& b) {
    b.field("spr", &Theme_logoAnim::spr).field("saoguang", &Theme_logoAnim::saoguang);
}

void Theme_logoAnim::awake() {
    if (std::optional<core::SpriteListAsset> frames = core::SpriteListAsset::load(kSpriteList)) {
        frames->Init();
        for (auto& [name, sprite] : frames->nameSpriteDir) logoSpritedir[name] = sprite;
    }
    // Filled only while empty, or a second logo would append every frame again.
    if (loImgs.empty())
        for (const auto& entry : logoSpritedir) loImgs.push_back(entry.second);
}

void Theme_logoAnim::start() {
    if (loImgs.empty()) {
        platform::Log::warning("logo: no frames in \"" + kSpriteList + "\"; the logo stays still");
        return;
    }
    startRoutine(loop_());
}

platform::Routine Theme_logoAnim::loop_() {
    co_await platform::waitSeconds(kFirstWait);
    // The list's last frame is never shown; a list of one or two frames rests on frame 0.
    for (;;) {
        // Raising the size to at least 2 keeps the unsigned subtraction from wrapping. Five frames
        // give last = 3, so frames 0 to 3 show; one frame gives 0.
        const std::size_t last = std::max<std::size_t>(loImgs.size(), 2) - 2;
        for (std::size_t i = 0; i <= last && i < loImgs.size(); ++i) {
            showShine_(false);
            if (spr) spr->setSprite(loImgs[i]);
            if (i < last) co_await platform::waitSeconds(kFrameSeconds);
        }
        co_await platform::waitSeconds(kRestSeconds);
        showShine_(true);
        co_await platform::waitSeconds(kShineSeconds);
        // Adds one frame's time, so the shine stays up 3.54 s before frame 0 hides it.
        co_await platform::waitSeconds(kFrameSeconds);
    }
}

void Theme_logoAnim::showShine_(bool shown) {
    if (saoguang) saoguang->setActive(shown);
}

} // namespace wordwheel_front
