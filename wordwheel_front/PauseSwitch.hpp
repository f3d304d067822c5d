#pragma once
// The sound and music switches of the letter-wheel pause popups: a tap flips the stored switch,
// the music follows at once, and the switch shows its sprite.

#include "platform/ui/Image.hpp"

#include <string>
#include <vector>

namespace wordwheel_front {

/// The pause popups' switch operations. Main thread only.
struct PauseSwitch {
    /// The stored switches.
    static inline const std::string kSoundKey = "Sound", kMusicKey = "Music";

    /// Shows sprite 1 when the switch is on (1), else sprite 0.
    static void show(platform::Image* image, const std::vector<platform::SpriteRef>& sprites, int on);
    /// Flips the sound switch, stores it and clicks (heard only when sound is now on); the new state.
    static int flipSound(int on);
    /// Flips the music switch, stores it, starts or stops the music and clicks; the new state.
    static int flipMusic(int on);
};

} // namespace wordwheel_front
