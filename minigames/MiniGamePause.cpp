/*
 * Lets the player switch sound and music and leave or resume a paused game. `start` copies the
 * stored switches into `type` and `musicType`, and each flip changes the copy, the store and the
 * sprite together. The close button, the back key and the contact button all go through `Close`,
 * whose animation ends in `callback`, where the dim panel is hidden and the game resumes.
 */
#include "minigames/MiniGamePause.hpp"

#include "core/AudioManager.hpp"
#include "core/Setting.hpp"
#include "core/ShareClass.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"

namespace minigames {

void MiniGamePause::Open() { CreatPopupForName(kTemplate, 0, true); }

void MiniGamePause::onEnable() { nowPopup(this); }

void MiniGamePause::start() {
    type = platform::Prefs::getInt(kSoundKey, 0);
    musicType = platform::Prefs::getInt(kMusicKey, 0);
    showSwitch(soundIm.get(), type);
    showSwitch(musicIm.get(), musicType);
}

void MiniGamePause::showSwitch(platform::Image* image, int on) const {
    if (!image) return;
    // Any stored value other than 1 counts as off, so a 2 shows sprite 0.
    const std::size_t index = on == 1 ? 1 : 0;
    // A sprite list that is too short leaves the image as it was.
    if (index < soundspr.size()) image->setSprite(soundspr[index]);
}

// `shown` is a reference to `type` or `musicType`, so the field itself changes and stays equal to
// the stored value. Any value but 1 flips to 1.
int MiniGamePause::flip(int& shown, const std::string& key) {
    shown = shown == 1 ? 0 : 1;
    platform::Prefs::setInt(key, shown);
    core::AudioManager::Click();
    return shown;
}

void MiniGamePause::OnSoundBtnClick() { showSwitch(soundIm.get(), flip(type, kSoundKey)); }

void MiniGamePause::OnMusicBtnClick() { showSwitch(musicIm.get(), flip(musicType, kMusicKey)); }

void MiniGamePause::OnConnectBtnClick() {
    core::AudioManager::Click();
    core::Setting::Contact(platform::SceneManager::activeScene().name());
    Close();
}

void MiniGamePause::OnHomeBtnClick() {
    core::AudioManager::Click();
    // `Close` is not called, so nothing here resumes the clock while the scene changes.
    seam::CutAnim_LoadScene("Start", 0);
}

void MiniGamePause::Close() {
    seam::PlaySound_playsound(0);
    core::AudioManager::Click();
    backAction(gameObject(), 0);
}

void MiniGamePause::tyback() { Close(); }

void MiniGamePause::callback() { core::ShareClass::zhepanlset(false); }

void MiniGamePause::bind(platform::TypeBuilder<MiniGamePause>& b) {
    b.field("soundIm", &MiniGamePause::soundIm)
        .field("musicIm", &MiniGamePause::musicIm)
        .field("soundspr", &MiniGamePause::soundspr)
        .method("OnSoundBtnClick", &MiniGamePause::OnSoundBtnClick)
        .method("OnMusicBtnClick", &MiniGamePause::OnMusicBtnClick)
        .method("OnConnectBtnClick", &MiniGamePause::OnConnectBtnClick)
        .method("OnHomeBtnClick", &MiniGamePause::OnHomeBtnClick)
        .method("Close", &MiniGamePause::Close)
        .method("callback", &MiniGamePause::callback);
}

} // namespace minigames
