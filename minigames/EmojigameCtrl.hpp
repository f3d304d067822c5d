#pragma once
// The word-to-emoji board of scene "emojigame". What exists so far is what other screens read of
// it: the board of the current scene, whether every answer slot holds its right emoji (the
// shared solve clock stops on it), and what the level-complete panel shows and layers.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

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
    /// The coin bar's button; its grandparent is the bar.
    platform::Ref<platform::GameObject> coinpanel;
    /// The dim mask behind panels.
    platform::Ref<platform::GameObject> mask;
    /// The level's phrase.
    std::string question;
    /// The answer emoji names in slot order.
    std::vector<std::string> answer;
    /// Every answer slot holds its right emoji.
    bool isWin = false;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<EmojigameCtrl>& t);

    /// The board of the current scene, or null outside its scene.
    static EmojigameCtrl* single();

protected:
    /// Becomes the current board.
    void awake() override;

private:
    static EmojigameCtrlState& state() { return platform::staticState<EmojigameCtrlState>(); }
};

} // namespace minigames
