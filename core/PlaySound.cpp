/*
 * Plays effects and music through one audio source, AS. The first player to start registers itself
 * in Psound, persists across scene loads and installs the playSound hook, which forwards an index
 * to playsound. PlayBgm, setValue and the StopBgm fade all write the volume of that same source,
 * so a running fade has to be ended before another volume can hold.
 */
#include "core/PlaySound.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <cstdlib>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;

float scaleOf(int index) { return index == 3 || index == 5 ? PlaySound::kQuietScale : 1.0f; }

// Every caller of the shared "sound by index" hook reaches the one persistent player.
void playThroughPsound(int index) {
    if (PlaySound* player = PlaySound::Psound.get()) player->playsound(index);
}

} // namespace

void PlaySound::bind(platform::TypeBuilder<PlaySound>& b) {
    b.field("soundtype", &PlaySound::soundtype)
        .field("AS", &PlaySound::AS)
        .field("bgmClip", &PlaySound::bgmClip)
        .method("playsound", &PlaySound::playsound)
        .method("PlayBgm", &PlaySound::PlayBgm)
        .method("StopBgm", &PlaySound::StopBgm)
        .method("StopBgmImmediate", &PlaySound::StopBgmImmediate)
        .method("setValue", &PlaySound::setValue)
        .method("testSound", &PlaySound::testSound);
}

void PlaySound::start() {
    // Runs before the duplicate check, so even a player about to be destroyed replaces the shared
    // clip.
    bgm = bgmClip;
    if (Psound) {
        // A later scene brought its own copy; the first player keeps serving every caller.
        platform::destroy(&gameObject());
        return;
    }
    Psound = this;
    platform::dontDestroyOnLoad(&gameObject());
    ShareClass::hooks.playSound = &playThroughPsound;
}

bool PlaySound::hasSource(const char* operation) const {
    if (AS) return true;
    Log::warning(std::string("sound: ") + operation + " without an audio source on \"" + gameObject().name() + "\"");
    return false;
}

void PlaySound::playsound(int index) {
    if (Prefs::getInt(kSoundKey) != 1) return;
    // The sign check comes before the cast, since a negative index would wrap to a huge size. With
    // the default 4 slots, index 5 stops here as out of range, while index 3 passes only once its
    // clip is filled.
    if (index < 0 || std::size_t(index) >= soundtype.size() || !soundtype[std::size_t(index)]) {
        Log::warning("sound: no clip for sound " + std::to_string(index) + "; nothing played");
        return;
    }
    if (!hasSource("playsound")) return;
    AS->playOneShot(soundtype[std::size_t(index)], scaleOf(index));
}

void PlaySound::PlayBgm() {
    if (!AS) return;
    // Completing the fade leaves the volume at its end value of 0, so this must come before
    // setVolume(1).
    if (bgmTween && bgmTween->isActive()) bgmTween->complete();
    AS->setVolume(1);
    AS->play();
}

void PlaySound::StopBgm() {
    if (!hasSource("StopBgm")) return;
    // Only one fade at a time: an older one left running would pull the volume down again
    // after PlayBgm restored it.
    if (bgmTween && bgmTween->isActive()) bgmTween->kill();
    bgmTween = platform::Tweens::volume(*AS, 0.0f, kFadeSeconds);
}

void PlaySound::StopBgmImmediate() {
    if (AS) AS->stop();
}

void PlaySound::setValue(float n) {
    // n is a percentage: 45 sets the volume to 0.45.
    if (hasSource("setValue")) AS->setVolume(n / 100.0f);
}

void PlaySound::testSound() {
    if (!hasSource("testSound")) return;
    if (Prefs::getInt(kTestSoundKey) != 0) {
        AS->play();
        Prefs::setInt(kTestSoundKey, 0);
    } else {
        AS->stop();
        Prefs::setInt(kTestSoundKey, 1);
    }
}

} // namespace core
