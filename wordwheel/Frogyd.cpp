/*
 * Runs the creature's guide popup with the live creature instead of a copy. start lifts it into
 * the popup and resizes it there, and putBack_ returns it to its cell, whether close or onDisable
 * comes first. Without a creature the popup still opens and is still marked as shown.
 */
#include "wordwheel/Frogyd.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Seams.hpp"

namespace wordwheel {
namespace {

constexpr float kGuideY = -157;
constexpr float kLowerPerCell = 50.0f / -115.0f;

} // namespace

void Frogyd::bind(platform::TypeBuilder<Frogyd>& t) { t.method("close", &Frogyd::close); }

void Frogyd::Open() { core::tanchuang::CreatPopupForName(kTemplate, 0, false); }

void Frogyd::onEnable() { nowPopup(this); }

void Frogyd::start() {
    platform::Prefs::setInt(kShownKey, 1);
    transform().setLocalPosition({0, kGuideY, 0});
    FrogAndUFO* creature = FrogAndUFO::single.get();
    if (!creature) return;
    lift_.lift(&creature->gameObject(), gameObject(), false);
    creature->transform().setLocalScale({1, 1, 1});
    creature->setSize(ydVsize);
    const platform::Vec2 at = creature->transform().anchoredPosition();
    // The factor is negative, so the creature is drawn lower: 114.9637 * 50 / -115 is about -50
    // units.
    creature->transform().setAnchoredPosition({at.x, at.y + ydVsize * kLowerPerCell});
}

void Frogyd::putBack_() {
    // The exchange lets the first call through, so an onDisable after close does not restore or
    // resize a second time.
    if (std::exchange(closed_, true)) return;
    lift_.restore();
    // Back in its cell the creature takes the board's size and its rest point again.
    if (FrogAndUFO* creature = FrogAndUFO::single.get()) {
        const GameScene* board = GameScene::single.get();
        creature->setSize(board ? board->Vsize : ydVsize);
        creature->transform().setAnchoredPosition(creature->endPosition);
    }
}

void Frogyd::close() {
    if (closed_) return;
    seam::playsound(0);
    putBack_();
    core::ShareClass::zhepanlset(false);
}

void Frogyd::onDisable() {
    putBack_();
    tanchuang::onDisable();
}

} // namespace wordwheel
