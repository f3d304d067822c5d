/*
 * Gives both switches one shared tap and display routine, while each derived class names its
 * stored key and does its own flip. No state is kept in the component: the mark is worked out
 * again from the stored value.
 */
#include "core/SettingSwitch.hpp"

#include "core/AudioManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace core {

void SettingSwitch::bind(platform::TypeBuilder<SettingSwitch>& t) {
    t.field("gou", &SettingSwitch::gou).method("OnClick", &SettingSwitch::OnClick);
}

void SettingSwitch::onEnable() { refresh(); }

void SettingSwitch::OnClick() {
    // The flip must come before the refresh, which reads the stored value.
    flip();
    AudioManager::Click();
    refresh();
}

void SettingSwitch::refresh() {
    // The mark is hidden only at exactly 1; any other stored number shows it.
    if (platform::GameObject* mark = gou.get()) mark->setActive(platform::Prefs::getInt(key()) != 1);
}

namespace {

/// Without the picture family's player nothing can flip; the tap is only logged.
AudioManager* player() {
    // On null the callers skip the flip, and the refresh that follows shows the unchanged state.
    AudioManager* found = AudioManager::instance();
    if (!found) platform::Log::warning("settings: no picture-family sound player; the switch stays");
    return found;
}

} // namespace

const std::string& SettingMusicBtn::key() const { return AudioManager::kMusicKey; }

void SettingMusicBtn::flip() {
    if (AudioManager* audio = player()) audio->SwitchMusic();
}

const std::string& SettingSFXbtn::key() const { return AudioManager::kSoundKey; }

void SettingSFXbtn::flip() {
    if (AudioManager* audio = player()) audio->SwitchSound();
}

} // namespace core
