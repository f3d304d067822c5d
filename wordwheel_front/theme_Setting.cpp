#include "wordwheel_front/theme_Setting.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace wordwheel_front {
namespace {

/// Shows entry `index` of the sprites; an index the list does not hold (a damaged stored switch,
/// a language without a flag) leaves the image as it is, with a log line.
void showSprite(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteRef>& sprites, int index,
                std::string_view what) {
    if (!image) return;
    if (index < 0 || index >= int(sprites.size())) {
        platform::Log::warning("settings popup: no " + std::string(what) + " sprite " + std::to_string(index));
        return;
    }
    image->setSprite(sprites[std::size_t(index)]);
}

} // namespace

void theme_Setting::start() {
    type = platform::Prefs::getInt("Sound");
    musicType = platform::Prefs::getInt("Music");
    showSprite(soundIm, soundspr, type, "sound switch");
    showSprite(MusicIm, soundspr, musicType, "music switch");
    core::ShareClass::changeEvent.add(this, [this] { ShareClass_changeEvent(); });
    ShareClass_changeEvent();
}

void theme_Setting::onDestroy() { core::ShareClass::changeEvent.remove(this); }

void theme_Setting::ShareClass_changeEvent() { showSprite(langueIm, Contryspr, core::ShareClass::languenow, "flag"); }

void theme_Setting::bind(platform::TypeBuilder<theme_Setting>& b) {
    b.field("soundIm", &theme_Setting::soundIm)
        .field("MusicIm", &theme_Setting::MusicIm)
        .field("soundspr", &theme_Setting::soundspr)
        .field("langueIm", &theme_Setting::langueIm);
}

} // namespace wordwheel_front
