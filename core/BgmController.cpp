#include "core/BgmController.hpp"

#include "core/PlaySound.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace core {

void BgmController::bind(platform::TypeBuilder<BgmController>& b) {
    b.field("AS", &BgmController::AS).field("type", &BgmController::type);
}

void BgmController::onEnable() { ++statics().enabled; }

void BgmController::onDisable() { --statics().enabled; }

void BgmController::start() {
    if (!AS) {
        platform::Log::warning("music: no audio source on \"" + gameObject().name() + "\"; the scene stays silent");
        return;
    }
    AS->setClip(PlaySound::bgm);
    apply(platform::Prefs::getInt(kMusicKey));
}

void BgmController::update() {
    if (!AS) return;
    const int music = platform::Prefs::getInt(kMusicKey);
    if (music != type) apply(music);
}

void BgmController::apply(int music) {
    // The value read is kept as it is, so a damaged switch (say 2) stops the music once instead
    // of every frame.
    type = music;
    if (music == 1) AS->play();
    else AS->stop();
}

} // namespace core
