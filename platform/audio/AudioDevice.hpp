#pragma once
// The sound output: SDL2_mixer on an SDL audio device, or a silent stand-in when no device can
// be opened. Sounds are played as voices on mixer channels. Main thread only (the device may be
// opened on a worker thread, which the first use waits for).

#include <cstdint>

namespace platform {

class AudioClip;

/// One sound started on the device. Its channel may be taken by a later sound once it ends, so
/// the device only touches a channel whose current voice is still this one.
struct Voice {
    int channel = -1;        ///< the mixer channel (-1 on the silent device)
    std::uint64_t token = 0; ///< which start of a sound this is; 0 for no voice
    /// Whether this handle stands for a started sound.
    explicit operator bool() const { return token != 0; }
};

/// The process-wide sound output.
class AudioDevice {
public:
    /// Mixer channels opened at first; more are added when every one is busy.
    static constexpr int kInitialChannels = 32;
    /// The most channels the device grows to.
    static constexpr int kMaxChannels = 256;

    /// Opens the device once (SDL audio and the mixer at 44.1 kHz stereo). When that fails the
    /// device stays silent, with one log line; true when a real device (or SDL's dummy driver) plays.
    static bool open();
    /// Starts opening the device on a worker thread (once), so that start-up does not wait for the
    /// sound system; the first use waits for it to finish. Call after the video backend started.
    static void openInBackground();
    /// Closes a real device and stays silent (on), or lets the next use try to open one again (off).
    /// For tests of the silent path and for shutdown; clips loaded before keep their samples.
    static void forceSilent(bool on);
    /// Whether sounds go nowhere: no device could be opened, or useSilent() was called.
    static bool silent();

    /// Starts a clip at a volume 0..1, once or looping; a voice even on the silent device.
    static Voice start(const AudioClip& clip, bool loop, float volume);
    /// Stops a voice if it still holds its channel.
    static void stop(const Voice& voice);
    /// Sets a voice's volume 0..1 if it still holds its channel.
    static void setVolume(const Voice& voice, float volume);
    /// Stops every sound (the per-test reset calls this).
    static void stopAll();

    /// The device's sample rate in Hz (44100 on the silent device).
    static int frequency();
    /// Bytes of one sample frame in the device's format (4 for 16-bit stereo).
    static int frameBytes();
};

} // namespace platform
