#include "wordwheel_front/CrossPause.hpp"

#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "wordwheel_front/Seams.hpp"

#include <utility>

namespace wordwheel_front {

void CrossPause::bind(platform::TypeBuilder<CrossPause>& b) {
    b.method("guan", &CrossPause::guan).method("Home", &CrossPause::Home);
}

void CrossPause::openbtn() { seam::tanchuang_CreatPopupForName(kTemplate, 0, true); }

void CrossPause::onEnable() {
    nowPopup(this);
    leaving_ = false;
}

void CrossPause::guan() {
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    backAction(gameObject(), 0);
}

void CrossPause::Home() {
    // A second tap would load the home twice; the back key must not resume a board being left.
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    core::TransitionCtrl::changeScene(kHomeScene);
}

void CrossPause::callback() {
    gameObject().setActive(false);
    core::ShareClass::zhepanlset(false);
}

} // namespace wordwheel_front
