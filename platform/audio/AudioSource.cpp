/*
 * Plays one main clip and a list of one-shots through voices from the audio device, and judges
 * what still sounds by the real-time clock rather than by asking the mixer. Each start stores its
 * voice, start time and length in a Playing record, and volume changes, stops and time queries
 * work from those records. Starts and explicit stops are also reported to the recorder.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double now() { return Time::realtimeSinceStartup(); }

} // namespace

void AudioSource::bind(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

void AudioSource::setVolume(float volume) {
    // std::clamp lets NaN through, so a volume that is not finite becomes 0 instead.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioDevice::setVolume(main_.voice, effectiveVolume(1));
    for (const Playing& shot : oneShots_) AudioDevice::setVolume(shot.voice, effectiveVolume(shot.volumeScale));
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // Pushes the new effective volume, 0 while muted, to the main voice and every one-shot.
    setVolume(volume_);
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("audio: the source on \"" + gameObject().name() + "\" has no clip to play");
        return;
    }
    // Has to come before main_ is overwritten, or the old voice would play on with no handle left
    // to stop it.
    AudioDevice::stop(main_.voice);
    volume_ = std::clamp(volume_, 0.0f, 1.0f); // files may set any number
    main_ = {AudioDevice::start(*clip_, loop_, effectiveVolume(1)), 1, now(), clip_->length(), loop_};
    AudioRecorder::record({AudioEventKind::Play, clip_->name(), volume_, mute_, gameObject().name(), now()});
}

void AudioSource::stop() {
    stopAll();
    AudioRecorder::record({AudioEventKind::Stop, clip_ ? clip_->name() : std::string(), volume_, mute_,
                           gameObject().name(), now()});
}

bool AudioSource::isPlaying() const { return main_.sounding(now()); }

double AudioSource::time() const {
    if (!isPlaying()) return 0;
    const double elapsed = now() - main_.started;
    // A 2-second loop started 5 seconds ago is at 1; the length check keeps fmod from dividing by
    // zero.
    return main_.loop && main_.length > 0 ? std::fmod(elapsed, main_.length) : elapsed;
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        Log::warning("audio: a one-shot without a clip on \"" + gameObject().name() + "\"");
        return;
    }
    forgetEndedOneShots();
    // The scale has no upper limit: volume 0.5 at scale 3 is recorded as 1.5, while the device
    // clamps what it plays to 1.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const Voice voice = AudioDevice::start(*clip, false, effectiveVolume(scale));
    oneShots_.push_back({voice, scale, now(), clip->length(), false});
    AudioRecorder::record({AudioEventKind::OneShot, clip->name(), volume_ * scale, mute_, gameObject().name(), now()});
}

int AudioSource::oneShotCount() const {
    const double t = now();
    return int(std::count_if(oneShots_.begin(), oneShots_.end(), [t](const Playing& p) { return p.sounding(t); }));
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

// Uses stopAll, so unlike stop() it leaves no Stop entry in the recorder.
void AudioSource::onDisable() { stopAll(); }

void AudioSource::onDestroy() { stopAll(); }

void AudioSource::forgetEndedOneShots() {
    const double t = now();
    std::erase_if(oneShots_, [t](const Playing& p) { return !p.sounding(t); });
}

void AudioSource::stopAll() {
    AudioDevice::stop(main_.voice);
    main_ = {};
    for (const Playing& shot : oneShots_) AudioDevice::stop(shot.voice);
    oneShots_.clear();
}

} // namespace platform
