#pragma once
// The word-to-emoji board of scene "emojigame". What exists so far is what other screens read of
// it: the board of the current scene, and whether every answer slot holds its right emoji (the
// shared solve clock stops on it).

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"

namespace minigames {

class EmojigameCtrl;

/// The current board, in one resettable block.
struct EmojigameCtrlState {
    /// Behind `EmojigameCtrl::single`.
    platform::Ref<EmojigameCtrl> single;
};

/// The word-to-emoji board.
class EmojigameCtrl : public platform::Component {
public:
    /// Every answer slot holds its right emoji.
    bool isWin = false;

    /// The board of the current scene, or null outside its scene.
    static EmojigameCtrl* single();

protected:
    /// Becomes the current board.
    void awake() override;

private:
    static EmojigameCtrlState& state() { return platform::staticState<EmojigameCtrlState>(); }
};

} // namespace minigames
