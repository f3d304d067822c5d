#pragma once
// The letter-wheel home's settings popup (template "Setting"): the "Sound" and "Music" switches and
// the flag of the current language, which follows every language change. Its base, the
// letter-wheel settings popup `SettingP`, comes with the board's popups; until then the base's
// fields that this popup uses (`type`, `musicType`, `Contryspr`) are held here.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace wordwheel_front {

/// The settings popup of the letter-wheel home.
class theme_Setting : public platform::Component {
public:
    /// Image of the sound switch.
    platform::Ref<platform::Image> soundIm;
    /// Image of the music switch.
    platform::Ref<platform::Image> MusicIm;
    /// The switch sprites: 0 off, 1 on.
    std::vector<platform::SpriteRef> soundspr;
    /// Image of the current language's flag.
    platform::Ref<platform::Image> langueIm;
    /// Sound switch shown: 1 on, 0 off (a field of the settings popup base).
    int type = 0;
    /// Music switch shown: 1 on, 0 off (a field of the settings popup base).
    int musicType = 0;
    /// Flag sprites by language index (a field of the settings popup base).
    std::vector<platform::SpriteRef> Contryspr;

    /// Shows the flag of the current language.
    void ShareClass_changeEvent();

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<theme_Setting>& b);

protected:
    /// Shows the stored switches, then follows language changes.
    void start() override;
    /// Stops following language changes.
    void onDestroy() override;
};

} // namespace wordwheel_front
