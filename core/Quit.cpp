/*
 * Animates the quit panel's two buttons when it is enabled and carries out their answers: one ends
 * the app, the other hands the closing to the popup mask.
 */
#include "core/Quit.hpp"

#include "core/AudioManager.hpp"
#include "core/PanelMask.hpp"
#include "core/UIAnim.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/GameObject.hpp"

namespace core {
namespace {

constexpr float kPunchShare = 0.02f, kPunchSeconds = 0.2f, kPunchElasticity = 0.3f;
// The no button waits 0.06 less than the yes button, so its punch starts first.
constexpr float kYesDelay = 0.22f, kNoDelay = 0.16f;

void punch(const platform::Ref<platform::GameObject>& button, float delay) {
    UIAnim::Punch(button, kPunchShare, kPunchSeconds, kPunchElasticity, delay);
}

} // namespace

void Quit::bind(platform::TypeBuilder<Quit>& t) {
    t.field("yesbtn", &Quit::yesbtn)
        .field("nobtn", &Quit::nobtn)
        .method("QuitGame", &Quit::QuitGame)
        .method("Close", &Quit::Close);
}

void Quit::onEnable() {
    punch(yesbtn, kYesDelay);
    punch(nobtn, kNoDelay);
}

void Quit::QuitGame() {
    // Music is stopped before the quit request; without a sound player or current track, quitting
    // still goes ahead.
    if (AudioManager* audio = AudioManager::instance(); audio && audio->nowbgm) audio->nowbgm->stop();
    platform::Device::android().quit();
}

void Quit::Close() {
    AudioManager::Click();
    PanelMask::closeCurrent();
}

} // namespace core
