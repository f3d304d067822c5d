#pragma once
// The letter-wheel home's logo: after 5 s it plays the frames of the sprite list "logoAnim" one
// every 0.04 s, all but the list's last, then rests on the last shown, brings the shine up for
// 3.5 s and starts again. With no frames it idles.

#include "core/SpriteListAsset.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Image;
} // namespace platform

namespace wordwheel_front {

/// The logo's shared frames, in one resettable block.
struct LogoAnimState {
    std::vector<platform::SpriteRef> loImgs;
    core::SpriteDir logoSpritedir;
};

/// The animated logo of the letter-wheel home.
class Theme_logoAnim : public platform::Component {
    static LogoAnimState& state() { return platform::staticState<LogoAnimState>(); }

public:
    /// The sprite list of the frames.
    static inline const std::string kSpriteList = "logoAnim";
    /// Seconds before the first frame.
    static constexpr float kFirstWait = 5;
    /// Seconds each frame shows.
    static constexpr float kFrameSeconds = 0.04f;
    /// Seconds on the last shown frame before the shine comes up.
    static constexpr float kRestSeconds = 2;
    /// Seconds the shine shows before the frames start again.
    static constexpr float kShineSeconds = 3.5f;

    /// The frames in name order, filled by the first logo that wakes.
    static inline std::vector<platform::SpriteRef>& loImgs = state().loImgs;
    /// The frames by sprite name.
    static inline core::SpriteDir& logoSpritedir = state().logoSpritedir;

    platform::Ref<platform::Image> spr;            ///< the logo's picture
    platform::Ref<platform::GameObject> saoguang;  ///< the shine, shown while the logo rests

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Theme_logoAnim>& b);

protected:
    /// Loads the frames; the first logo fills the shared list.
    void awake() override;
    /// Starts the loop.
    void start() override;

private:
    platform::Routine loop_();
    void showShine_(bool shown);
};

} // namespace wordwheel_front
