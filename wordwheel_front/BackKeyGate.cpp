/*
 * Narrows a press of the back key step by step: blocked() can veto it, then a current popup can
 * take it, and only then does the screen get it.
 */
#include "wordwheel_front/BackKeyGate.hpp"

#include "platform/input/Input.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

bool BackKeyGate::blocked() { return seam::AD_isADcovering() || seam::TransitionCtrl_state() != 0; }

bool BackKeyGate::pressed() { return platform::Input::getKeyDown(platform::KeyCode::Escape) && !blocked(); }

bool BackKeyGate::forScreen() {
    if (!pressed()) return false;
    if (!seam::tanchuang_nowPopupName()) return true;
    // The popup has used up this press, so the screen must not act on it too.
    seam::tanchuang_tyback();
    return false;
}

} // namespace wordwheel_front
