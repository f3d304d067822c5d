/*
 * Both flags are written on every choice, so picking daily after crossword turns {true, false}
 * into {false, true}.
 */
#include "wordwheel_front/ModeFlags.hpp"

#include "core/ShareClass.hpp"

namespace wordwheel_front {
namespace {

void setModes(bool cross, bool daily) {
    core::ShareClass::isCrossGame = cross;
    core::ShareClass::isDayGame = daily;
}

} // namespace

void ModeFlags::play() { setModes(false, false); }
void ModeFlags::playCross() { setModes(true, false); }
void ModeFlags::playDaily() { setModes(false, true); }

} // namespace wordwheel_front
