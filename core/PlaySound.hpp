#pragma once
// The letter-wheel family's persistent sound player: effects by sound index as one-shots on one
// shared source, which is also the music source that fades out and restarts.

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"

#include <string>
#include <vector>

namespace core {

class PlaySound;

/// The sound player's statics, in one resettable block.
struct PlaySoundState {
    platform::Ref<PlaySound> Psound;
    platform::AudioClipRef bgm;
};

/// The letter-wheel sound player (one per process; the first one started wins). Main thread only.
class PlaySound : public platform::Component {
    static PlaySoundState& state() { return platform::staticState<PlaySoundState>(); }

public:
    /// The stored effects switch: effects play only when it is 1.
    static inline const std::string kSoundKey = "Sound";
    /// The stored test toggle of the music source.
    static inline const std::string kTestSoundKey = "testSount";
    /// Seconds of the music fade-out.
    static constexpr float kFadeSeconds = 0.8f;
    /// Volume scale of the level-complete and correct-word effects (indexes 3 and 5).
    static constexpr float kQuietScale = 0.45f;

    /// The sound player every caller uses (empty until one starts).
    static inline platform::Ref<PlaySound>& Psound = state().Psound;
    /// The music clip, copied from bgmClip whenever a sound player starts.
    static inline platform::AudioClipRef& bgm = state().bgm;

    /// Effect clips by sound index (4 empty slots until a file fills them).
    std::vector<platform::AudioClipRef> soundtype = std::vector<platform::AudioClipRef>(4);
    /// The source of effects and music.
    platform::Ref<platform::AudioSource> AS;
    /// The music clip.
    platform::AudioClipRef bgmClip;
    /// The running music fade, if any.
    platform::TweenRef bgmTween;

    /// When "Sound" is 1, plays soundtype[index] once on AS (scale 0.45 for 3 and 5, else 1).
    void playsound(int index);
    /// Completes any running fade, sets AS's volume to 1 and plays it from the start.
    void PlayBgm();
    /// Fades AS's volume to 0 in 0.8 s; the source keeps playing silently.
    void StopBgm();
    /// Stops AS at once.
    void StopBgmImmediate();
    /// Sets AS's volume to n / 100.
    void setValue(float n);
    /// Test menu: plays AS when "testSount" is not 0 and stores 0; otherwise stops AS and stores 1.
    void testSound();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<PlaySound>& b);

protected:
    /// Becomes Psound and persists, or has its duplicate object destroyed; copies bgmClip to bgm.
    void start() override;

private:
    bool hasSource(const char* operation) const;
};

} // namespace core
