// The board's helps that act straight on the wheel, and the bonus test buttons.

#include "wordwheel/GameScene.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/xsTextP.hpp"

#include <string>

namespace wordwheel {

namespace {
/// The click of every board button, and the whoosh of the shuffle.
constexpr int kClickSound = 0;
constexpr int kShuffleSound = 6;
/// Seconds from a counted test bonus word to its praise.
constexpr float kBonusPraiseDelay = 0.8f;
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

bool GameScene::testButton_(const char* name) {
    if (core::ShareClass::TestMode) return true;
    platform::Log::info(std::string("GameScene: the ") + name + " test button works only in test mode");
    return false;
}

void GameScene::BounsTestbtn() {
    if (!testButton_("bonus")) return;
    Epanl* panel = ep.get();
    const std::string word = panel ? panel->BounsTest() : std::string();
    if (!word.empty()) judgeBonus_(word);
}

void GameScene::BonusNumAddOne() {
    if (!testButton_("bonus add-one")) return;
    if (xsTextP* preview = xText.get()) preview->Eword();
    invoke("bonguli", kBonusPraiseDelay);
}

} // namespace wordwheel
