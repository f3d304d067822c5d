/*
 * Keeps no switch state of its own: the caller passes the current value in and must keep the
 * returned one, while the stored copy is written before any sound call.
 */
#include "wordwheel_front/PauseSwitch.hpp"

#include "core/PlaySound.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

void PauseSwitch::show(platform::Image* image, const std::vector<platform::SpriteRef>& sprites, int on) {
    if (!image) return;
    // With a single sprite loaded, an on switch keeps its old picture instead of reading past the
    // list.
    const std::size_t index = on == 1 ? 1 : 0;
    if (index < sprites.size()) image->setSprite(sprites[index]);
}

int PauseSwitch::flipSound(int on) {
    // Anything but 1 counts as off, so 2 also flips to 1.
    const int now = on == 1 ? 0 : 1;
    platform::Prefs::setInt(kSoundKey, now);
    seam::PlaySound_playsound(0);
    return now;
}

int PauseSwitch::flipMusic(int on) {
    const int now = on == 1 ? 0 : 1;
    platform::Prefs::setInt(kMusicKey, now);
    if (core::PlaySound* player = core::PlaySound::Psound.get()) {
        if (now == 1) player->PlayBgm();
        else player->StopBgmImmediate();
    } else {
        platform::Log::warning("pause popup: no sound player; the music switch is only stored");
    }
    seam::PlaySound_playsound(0);
    return now;
}

} // namespace wordwheel_front
