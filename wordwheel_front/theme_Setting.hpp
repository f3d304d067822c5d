#pragma once
// The letter-wheel home's settings popup (template "Setting"): the "Sound" and "Music" switches and
// the flag of the current language, which follows every language change. Its buttons are those of
// the letter-wheel settings popup base.

#include "wordwheel_front/SettingP.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace wordwheel_front {

/// The settings popup of the letter-wheel home.
class theme_Setting : public SettingP {
public:
    /// Image of the sound switch.
    platform::Ref<platform::Image> soundIm;
    /// Image of the music switch.
    platform::Ref<platform::Image> MusicIm;
    /// The switch sprites: 0 off, 1 on.
    std::vector<platform::SpriteRef> soundspr;
    /// Image of the current language's flag.
    platform::Ref<platform::Image> langueIm;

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
