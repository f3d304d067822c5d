/*
 * Plays one-shot effects and switches the music according to two stored integers, which are read
 * again on each use. The first player to wake becomes the shared instance and outlives scene
 * changes. SwitchMusic acts on the music source at once, while SwitchSound only stores a value
 * that the next PlaySound reads.
 */
#include "core/AudioManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace core {
namespace {

// |v - 1| without overflow for a damaged stored value.
int flipped(int v) { return int(std::min(std::llabs(static_cast<long long>(v) - 1), static_cast<long long>(INT_MAX))); }

} // namespace

using platform::Log;
using platform::Prefs;

void AudioManager::bind(platform::TypeBuilder<AudioManager>& b) {
    b.field("bgm", &AudioManager::bgm)
        .field("playbtnclick", &AudioManager::playbtnclick)
        .field("click", &AudioManager::click)
        .field("fail", &AudioManager::fail)
        .field("hint", &AudioManager::hint)
        .field("speciallevel", &AudioManager::speciallevel)
        .field("getcoin", &AudioManager::getcoin)
        .field("ins", &AudioManager::ins)
        .field("outs", &AudioManager::outs)
        .field("levelclear", &AudioManager::levelclear)
        .field("boxopen", &AudioManager::boxopen)
        .field("good", &AudioManager::good)
        .field("great", &AudioManager::great)
        .field("excellent", &AudioManager::excellent)
        .method("PlayClick", &AudioManager::PlayClick)
        .method("SwitchMusic", &AudioManager::SwitchMusic)
        .method("SwitchSound", &AudioManager::SwitchSound);
}

void AudioManager::awake() {
    nowbgm = bgm;
    if (_instance) {
        platform::destroy(&gameObject());
        // Returning here keeps the first player as the instance and leaves the duplicate out of
        // the persistent objects.
        return;
    }
    _instance = this;
    platform::dontDestroyOnLoad(&gameObject());
}

void AudioManager::PlaySound(const platform::AudioClipRef& clip) {
    if (Prefs::getInt(kSoundKey) == 0) return;
    if (!clip) {
        Log::warning("sound: a picture-family effect without a clip; nothing played");
        return;
    }
    platform::AudioSource* effects = getComponent<platform::AudioSource>();
    if (!effects) {
        Log::warning("sound: no effects source on \"" + gameObject().name() + "\"; nothing played");
        return;
    }
    effects->playOneShot(clip, 1.0f);
}

void AudioManager::PlayClick() { PlaySound(click); }

void AudioManager::Click() {
    // Before a player has woken, the click is silently dropped.
    if (AudioManager* player = instance()) player->PlayClick();
}

void AudioManager::SwitchMusic() {
    const int was = Prefs::getInt(kMusicKey);
    // The music is touched only when the old or the new value is 1. A stored 1 becomes 0 and stops
    // it, 0 becomes 1 and plays it, but 5 becomes 4 and does neither.
    const int now = flipped(was);
    Prefs::setInt(kMusicKey, now);
    if (was == 1) {
        Log::info("stop bgm");
        if (nowbgm) nowbgm->stop();
    }
    if (now == 1) {
        Log::info("play bgm");
        if (nowbgm) nowbgm->play();
    }
}

void AudioManager::SwitchSound() {
    // Storing 1 for a missing key makes the first switch give 0, so effects go off.
    if (!Prefs::hasKey(kSoundKey)) Prefs::setInt(kSoundKey, 1);
    // A stored 3 becomes 2, which still leaves effects on because PlaySound tests only for 0.
    const int now = flipped(Prefs::getInt(kSoundKey));
    Prefs::setInt(kSoundKey, now);
    Log::info("sound : " + std::to_string(now));
}

} // namespace core
