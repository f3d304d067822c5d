#include "wordwheel_front/BackKeyGate.hpp"

#include "platform/input/Input.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

bool BackKeyGate::blocked() { return seam::AD_isADcovering() || seam::TransitionCtrl_state() != 0; }

bool BackKeyGate::pressed() { return platform::Input::getKeyDown(platform::KeyCode::Escape) && !blocked(); }

} // namespace wordwheel_front
