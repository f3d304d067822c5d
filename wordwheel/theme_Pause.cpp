/*
 * Drives the pause popup's two switches and its two exits. At start the stored values are read
 * into type and musicType; each tap then passes the current value through PauseSwitch, keeps the
 * result and redraws the matching image from the shared sprite list. Both exits go through
 * leaveFor, which lets only the first tap through.
 */
#include "wordwheel/theme_Pause.hpp"

#include "core/TransitionCtrl.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel_front/PauseSwitch.hpp"

#include <utility>

namespace wordwheel {

using wordwheel_front::PauseSwitch;

void theme_Pause::bind(platform::TypeBuilder<theme_Pause>& t) {
    t.field("soundIm", &theme_Pause::soundIm)
        .field("musicIm", &theme_Pause::musicIm)
        .field("soundspr", &theme_Pause::soundspr)
        .field("mianb", &theme_Pause::mianb)
        .method("sound", &theme_Pause::sound)
        .method("music", &theme_Pause::music)
        .method("quit", &theme_Pause::quit)
        .method("Home", &theme_Pause::Home);
}

void theme_Pause::start() {
    type = platform::Prefs::getInt(PauseSwitch::kSoundKey);
    musicType = platform::Prefs::getInt(PauseSwitch::kMusicKey);
    PauseSwitch::show(soundIm.get(), soundspr, type);
    PauseSwitch::show(musicIm.get(), soundspr, musicType);
    if (core::mianbsz* background = mianb.get()) background->sc();
}

void theme_Pause::sound() {
    type = PauseSwitch::flipSound(type);
    PauseSwitch::show(soundIm.get(), soundspr, type);
}

void theme_Pause::music() {
    musicType = PauseSwitch::flipMusic(musicType);
    PauseSwitch::show(musicIm.get(), soundspr, musicType);
}

void theme_Pause::quit() { leaveFor(kLevelScene); }

void theme_Pause::Home() { leaveFor(kHomeScene); }

void theme_Pause::leaveFor(const std::string& scene) {
    // The exchange sets the flag and yields its old value, so a second tap returns before the
    // sound and the scene change.
    if (std::exchange(leaving_, true)) return;
    seam::playsound(0);
    core::TransitionCtrl::changeScene(scene);
}

} // namespace wordwheel
