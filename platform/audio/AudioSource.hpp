#pragma once
// The component that plays sounds on a game object: one main clip (play, stop, loop) plus any
// number of one-shots layered over it.

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {

/// Plays clips. Playback time follows the engine's real-time clock, so isPlaying and time() read
/// the same on a real device, on SDL's dummy driver and on the silent device. Fields in files:
/// "clip" (resource path), "volume", "loop", "mute", "playOnAwake"; methods "play", "stop".
class AudioSource : public Component {
public:
    /// Declares the fields and methods files and buttons use.
    static void bind(TypeBuilder<AudioSource>& type);

    /// The main clip (null for none).
    const AudioClipRef& clip() const { return clip_; }
    /// Sets the main clip; a clip playing now keeps playing until stop or play.
    void setClip(AudioClipRef clip) { clip_ = std::move(clip); }
    /// Volume 0..1 of the main clip and the factor of every one-shot.
    float volume() const { return volume_; }
    /// Sets the volume (clamped to 0..1); sounds playing now follow at once.
    void setVolume(float volume);
    /// Whether the main clip starts again when it ends (taken at the next play).
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Whether every sound of this source is silenced (they keep playing, unheard).
    bool mute() const { return mute_; }
    void setMute(bool mute);
    /// Whether the main clip starts when the component is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts the main clip from its beginning (restarting it when it plays); nothing without a clip.
    void play();
    /// Stops the main clip and every one-shot of this source.
    void stop();
    /// Whether the main clip is playing: started, not stopped, and looping or not yet at its end.
    bool isPlaying() const;
    /// Seconds into the main clip (0 when it does not play).
    double time() const;
    /// Plays a clip once over whatever this source plays, at volume × volumeScale; stop() ends it too.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    /// How many one-shots of this source are still sounding.
    int oneShotCount() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Playing {
        Voice voice;
        float volumeScale = 1;
        double started = 0;
        double length = 0;
        bool loop = false;
        /// Whether the sound still plays at a clock reading.
        bool sounding(double now) const { return voice && (loop || now - started < length); }
    };

    float effectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void forgetEndedOneShots();
    void stopAll();

    AudioClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    Playing main_;
    std::vector<Playing> oneShots_;
};

} // namespace platform
