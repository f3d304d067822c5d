#pragma once
// The picture-word family's persistent player of named clips, with the switches of its settings
// panel. Effects play on the audio source of its own object; the music on its own source.

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

class AudioManager;

/// The picture-family player's statics, in one resettable block.
struct AudioManagerState {
    platform::Ref<AudioManager> _instance;
};

/// The picture-family sound player (one per process; the first one awake wins). Main thread only.
class AudioManager : public platform::Component {
    static AudioManagerState& state() { return platform::staticState<AudioManagerState>(); }

public:
    /// The stored effects switch: effects play whenever it is not 0.
    static inline const std::string kSoundKey = "Sound";
    /// The stored music switch: 1 on.
    static inline const std::string kMusicKey = "Music";

    /// The player instance (empty until one wakes).
    static inline platform::Ref<AudioManager>& _instance = state()._instance;
    /// The player every caller uses, or null.
    static AudioManager* instance() { return _instance.get(); }

    /// The music source.
    platform::Ref<platform::AudioSource> bgm;
    /// The play button's click.
    platform::AudioClipRef playbtnclick;
    /// The button click.
    platform::AudioClipRef click;
    /// A wrong answer.
    platform::AudioClipRef fail;
    /// A hint.
    platform::AudioClipRef hint;
    /// A special level.
    platform::AudioClipRef speciallevel;
    /// Coins gained.
    platform::AudioClipRef getcoin;
    /// A panel comes in.
    platform::AudioClipRef ins;
    /// A panel goes out.
    platform::AudioClipRef outs;
    /// A level cleared.
    platform::AudioClipRef levelclear;
    /// A box opens.
    platform::AudioClipRef boxopen;
    /// Praise "good".
    platform::AudioClipRef good;
    /// Praise "great".
    platform::AudioClipRef great;
    /// Praise "excellent".
    platform::AudioClipRef excellent;
    /// The music source in use (bgm from wake-up on).
    platform::Ref<platform::AudioSource> nowbgm;

    /// When "Sound" is not 0, plays the clip once at volume 1.
    void PlaySound(const platform::AudioClipRef& clip);
    /// PlaySound(click).
    void PlayClick();
    /// The player's click, when a player exists.
    static void Click();
    /// Flips "Music" (stores |v - 1|), stopping or playing nowbgm to match.
    void SwitchMusic();
    /// Flips "Sound" (missing counts as on) and logs the new value.
    void SwitchSound();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<AudioManager>& b);

protected:
    /// nowbgm = bgm; becomes the instance and persists, or has its duplicate object destroyed.
    void awake() override;
};

} // namespace core
