#pragma once
// The vine leaf that grows on a picture-letter key while it is selected and shrinks back when
// the key is dropped, frame by frame from wherever it stands.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace wordwheel {

/// The leaf frames, loaded once per process and shared by every leaf.
struct Theme_LeafAnimState {
    std::vector<platform::SpriteRef> LeafImgs;
    bool LeafHasInit = false;
};

/// A vine leaf on a key.
class Theme_LeafAnim : public platform::Component {
    static Theme_LeafAnimState& state() { return platform::staticState<Theme_LeafAnimState>(); }

public:
    /// Seconds each frame is shown.
    static constexpr float kFrameSeconds = 0.02f;
    /// The sprite list the frames come from.
    static inline const std::string kFrameList = "KeyLeaf";

    /// The leaf frames in growth order.
    static inline std::vector<platform::SpriteRef>& LeafImgs = state().LeafImgs;
    /// The frames have been loaded.
    static inline bool& LeafHasInit = state().LeafHasInit;
    /// The leaf's image.
    platform::Ref<platform::Image> spr;
    /// The frame shown.
    int index = 0;

    /// Plays the frames forwards from the one shown; the last frame stays.
    void Grow();
    /// Plays the frames backwards from the one shown, then hides the leaf.
    void Degenerate();

    /// Lists the fields and both operations.
    static void bind(platform::TypeBuilder<Theme_LeafAnim>& t);

protected:
    void awake() override;

private:
    platform::Routine play_(int step);
    void show_(int frame);
};

} // namespace wordwheel
