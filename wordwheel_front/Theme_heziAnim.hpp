#pragma once
// The letter-wheel home's box picture: one frame after it starts it opens its box, showing its own
// frames one every 0.1 s, once, and stays on the last shown. It plays as many frames as the shared
// box list holds, but never more than its own list has.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace platform {
class Image;
} // namespace platform

namespace wordwheel_front {

/// The boxes' shared frames, in one resettable block.
struct HeziAnimState {
    std::vector<platform::SpriteRef> heziImgs;
    bool heziHasInit = false;
};

/// The opening box of the letter-wheel home.
class Theme_heziAnim : public platform::Component {
    static HeziAnimState& state() { return platform::staticState<HeziAnimState>(); }

public:
    /// The sprite list of the shared box frames.
    static inline const std::string kSpriteList = "AnimationSprites";
    /// Seconds each frame shows.
    static constexpr float kFrameSeconds = 0.1f;

    /// The shared box frames; they set how many frames a box plays.
    static inline std::vector<platform::SpriteRef>& heziImgs = state().heziImgs;
    /// Whether a box has woken in this process.
    static inline bool& heziHasInit = state().heziHasInit;

    std::vector<platform::SpriteRef> hezisprites; ///< this box's own frames, in order
    platform::Ref<platform::Image> spr;           ///< the box's picture (its own image when unset)

    /// The frames a box plays: the shared list's count, cut to this box's own list.
    std::size_t frameCount() const;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Theme_heziAnim>& b);

protected:
    /// Marks the shared frames in use, loading them when nothing has yet.
    void awake() override;
    /// Takes its image and opens the box.
    void start() override;

private:
    platform::Routine open_();
};

} // namespace wordwheel_front
