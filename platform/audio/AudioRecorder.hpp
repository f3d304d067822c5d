#pragma once
// A journal of every sound the game starts and stops, for tests: install one and read it back.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a source was asked to do.
enum class AudioEventKind {
    Play,    ///< the main clip started
    Stop,    ///< the source stopped
    OneShot, ///< a one-shot started
};

/// One recorded request.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play; ///< what happened
    std::string clip;                           ///< the clip's name (empty when a source without clip stops)
    float volume = 1;                           ///< the volume it plays at before mute (source volume × scale)
    bool muted = false;                         ///< whether the source was muted
    std::string source;                         ///< the name of the source's object
    double time = 0;                            ///< the engine's real-time clock when it happened
};

/// Records every play, stop and one-shot of every AudioSource while it is installed. Sounds
/// still play as usual. Constructing one installs it (replacing any other); destroying it, or
/// the per-test reset, uninstalls it. Main thread only.
class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    /// Every recorded request, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    /// The clip names of the requests of one kind, oldest first.
    std::vector<std::string> clips(AudioEventKind kind) const;
    /// Forgets what was recorded.
    void clear() { events_.clear(); }

    /// Hands a request to the installed recorder, if any (called by AudioSource).
    static void record(AudioEvent event);

private:
    std::vector<AudioEvent> events_;
};

/// The short name of a kind ("play", "stop", "oneShot").
std::string_view audioEventKindName(AudioEventKind kind);

} // namespace platform
