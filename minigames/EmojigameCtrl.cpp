#include "minigames/EmojigameCtrl.hpp"

namespace minigames {

void EmojigameCtrl::bind(platform::TypeBuilder<EmojigameCtrl>& b) {
    b.field("coinpanel", &EmojigameCtrl::coinpanel).field("mask", &EmojigameCtrl::mask);
}

EmojigameCtrl* EmojigameCtrl::single() { return state().single.get(); }

// The reference empties by itself when the board is destroyed with its scene.
void EmojigameCtrl::awake() { state().single = this; }

} // namespace minigames
