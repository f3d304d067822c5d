#include "wordwheel_front/CrossPause.hpp"

#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

void CrossPause::bind(platform::TypeBuilder<CrossPause>& b) {
    b.method("guan", &CrossPause::guan).method("Home", &CrossPause::Home);
}

void CrossPause::openbtn() { seam::tanchuang_CreatPopupForName(kTemplate, 0, true); }

void CrossPause::onEnable() { nowPopup(this); }

void CrossPause::guan() {
    seam::PlaySound_playsound(0);
    backAction(gameObject(), 0);
}

void CrossPause::Home() {
    seam::PlaySound_playsound(0);
    core::TransitionCtrl::changeScene(kHomeScene);
}

void CrossPause::callback() {
    gameObject().setActive(false);
    core::ShareClass::zhepanlset(false);
}

} // namespace wordwheel_front
