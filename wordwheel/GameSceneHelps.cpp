// The board's helps that act straight on the wheel, and the bonus test buttons.

#include "wordwheel/GameScene.hpp"

#include "core/MissingService.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"

#include <string>

namespace wordwheel {

namespace {
/// The click of every board button, and the whoosh of the shuffle.
constexpr int kClickSound = 0;
constexpr int kShuffleSound = 6;
} // namespace

void GameScene::shuffle() {
    if (platform::Input::touchCount() > 1) return;
    seam::playsound(kClickSound);
    seam::playsound(kShuffleSound);
    Generalfunction& geometry = Generalfunction::instance();
    geometry.suiji();
    const std::size_t slots = geometry.position.size();
    if (slots < keylist.size())
        platform::Log::warning("GameScene: " + std::to_string(keylist.size()) + " keys but " + std::to_string(slots) +
                               " wheel slots; the keys without a slot stay where they are");
    for (std::size_t i = 0; i < keylist.size() && i < slots; ++i)
        if (KeyParent* key = keylist[i].get()) key->rectposition(geometry.position[i]);
}

void GameScene::hintbtn() { core::reportMissingService("GameScene hint", "the hint button takes no hint"); }

void GameScene::BounsTestbtn() {
    core::reportMissingService("GameScene bonus test", "the bonus test button judges no bonus word");
}

void GameScene::BonusNumAddOne() {
    core::reportMissingService("GameScene bonus add-one", "the bonus add-one test button counts no bonus word");
}

} // namespace wordwheel
