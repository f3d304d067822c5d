#include "wordwheel/finishparent.hpp"

#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Seams.hpp"

namespace wordwheel {

void finishparent::bind(platform::TypeBuilder<finishparent>& b) { b.method("nextbtn", &finishparent::nextbtn); }

void finishparent::Open() { CreatPopupForName(kTemplate, 0, true); }

void finishparent::onEnable() {
    nowPopup(this);
    closing_ = false;
}

void finishparent::nextbtn() {
    // A second tap during the close animation must not skip a level.
    if (closing_) return;
    closing_ = true;
    seam::playsound(0);
    backAction(gameObject(), 0);
}

void finishparent::callback() {
    // Hidden before the dim panel: the popup is destroyed only 1.25 s later, and a level solved
    // within that time shows the dim panel again, which would bring this popup back with it.
    gameObject().setActive(false);
    core::ShareClass::guan += 1;
    core::ShareClass::zhepanlset(false);
    if (core::ShareClass::guan >= core::ShareClass::Guannum()) {
        core::PreLoading::instance()->loadScene(kHomeScene);
        return;
    }
    if (GameScene* board = GameScene::single.get()) board->sucClear();
}

} // namespace wordwheel
