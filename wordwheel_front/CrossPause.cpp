/*
 * Runs the crossword board's pause popup and the help popup that can follow it. Chapter, quit and
 * close share the leaving_ flag, so only the first of them takes effect until the popup is enabled
 * again. Closing goes through backAction(), while callback() does the hiding and, if help was
 * asked for, opens CrossHp. The sound and music buttons keep their current values in type and
 * musicType and redraw their icons after each flip.
 */
#include "wordwheel_front/CrossPause.hpp"

#include "core/CutAnim.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel_front/PauseSwitch.hpp"
#include "wordwheel_front/Seams.hpp"

#include <utility>

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// Hides the popup, which takes it off the open list, and the shared dim panel.
void closeOver(core::tanchuang& popup) {
    popup.gameObject().setActive(false);
    ShareClass::zhepanlset(false);
}

} // namespace

void CrossPause::bind(platform::TypeBuilder<CrossPause>& b) {
    b.field("soundIm", &CrossPause::soundIm)
        .field("musicIm", &CrossPause::musicIm)
        .field("soundspr", &CrossPause::soundspr)
        .method("sound", &CrossPause::sound)
        .method("music", &CrossPause::music)
        .method("rate", &CrossPause::rate)
        .method("chapter", &CrossPause::chapter)
        .method("quit", &CrossPause::quit)
        .method("helpbtn", &CrossPause::helpbtn)
        .method("guan", &CrossPause::guan);
}

void CrossPause::openbtn() { seam::tanchuang_CreatPopupForName(kTemplate, 0, true); }

void CrossPause::start() {
    type = platform::Prefs::getInt(kSoundKey);
    musicType = platform::Prefs::getInt(kMusicKey);
    PauseSwitch::show(soundIm.get(), soundspr, type);
    PauseSwitch::show(musicIm.get(), soundspr, musicType);
}

void CrossPause::onEnable() {
    nowPopup(this);
    // The popup can be shown again after being hidden; with the flag still set, its chapter, quit,
    // help and close buttons would do nothing.
    leaving_ = false;
}

void CrossPause::sound() {
    type = PauseSwitch::flipSound(type);
    PauseSwitch::show(soundIm.get(), soundspr, type);
}

void CrossPause::music() {
    musicType = PauseSwitch::flipMusic(musicType);
    PauseSwitch::show(musicIm.get(), soundspr, musicType);
}

void CrossPause::rate() {
    seam::PlaySound_playsound(0);
    ShareClass::rate();
}

void CrossPause::chapter() {
    // exchange() sets the flag and returns its old value, so the first tap passes and a later one
    // stops here, before the sound.
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    // The level list shows normal or crossword levels; a daily board left here is over.
    ShareClass::isDayGame = false;
    core::TransitionCtrl::changeScene(kLevelScene);
}

void CrossPause::quit() {
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    LoadStart();
}

void CrossPause::LoadStart() { core::CutAnim::Load(kHomeScene); }

void CrossPause::helpbtn() {
    // Only tests the flag, because guan() sets it itself and would return at once if it were
    // already set here.
    if (leaving_) return;
    // Has to be set before guan(), as callback() reads it to tell a help request from a plain
    // close.
    backtype = 1;
    guan();
}

void CrossPause::guan() {
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    backAction(gameObject(), 0);
}

void CrossPause::tyback() { guan(); }

// Closes first and opens help second: closeOver() turns off the shared dim panel, which in the
// other order would happen with the help popup already up.
void CrossPause::callback() {
    const bool help = backtype == 1;
    closeOver(*this);
    if (help) CrossHp::Open();
}

void CrossHp::bind(platform::TypeBuilder<CrossHp>& b) { b.method("guanbtn", &CrossHp::guanbtn); }

void CrossHp::Open() {
    // Set on every opening, whether or not the player has seen the help before.
    platform::Prefs::setInt(ShareClass::DAILYHELP, 1);
    seam::tanchuang_CreatPopupForName(kTemplate, 0, true);
}

void CrossHp::onEnable() {
    nowPopup(this);
    resetClose();
}

void CrossHp::guanbtn() {
    // A refused close ends here without a sound; onEnable() calls resetClose() each time the popup
    // is shown.
    if (!beginClose()) return;
    seam::PlaySound_playsound(0);
    backAction(gameObject(), 0);
}

void CrossHp::callback() { closeOver(*this); }

} // namespace wordwheel_front
