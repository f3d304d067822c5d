#pragma once
// The letter-wheel pause popup (template "CrossPause"), which the board's pause button and back
// key open in every mode: the sound and music switches, the store page, the help popup, the level
// list of the current pack and the launch home. The help opens only once this popup has scaled
// out, so the two are never shown together.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <string>
#include <vector>

namespace wordwheel_front {

/// The pause popup of the letter-wheel board.
class CrossPause : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "CrossPause";
    /// The launch home the home button leads to.
    static inline const std::string kHomeScene = "Start";
    /// The level list the level-list button leads to.
    static inline const std::string kLevelScene = "Guan2";
    /// The stored switches.
    static inline const std::string kSoundKey = "Sound", kMusicKey = "Music";

    platform::Ref<platform::Image> soundIm; ///< the sound switch's image
    platform::Ref<platform::Image> musicIm; ///< the music switch's image
    std::vector<platform::SpriteRef> soundspr; ///< the switch sprites: 0 off, 1 on
    int type = 0;      ///< the sound switch: 1 on, 0 off
    int musicType = 0; ///< the music switch: 1 on, 0 off
    int backtype = 0;  ///< 1: the help opens when the close animation ends

    /// Opens the pause popup by template name, at once, with the appear animation.
    static void openbtn();
    /// Flips the sound switch, stores it and clicks (heard only when sound is now on).
    void sound();
    /// Flips the music switch, stores it and stops the music at once or starts it.
    void music();
    /// Click sound, then the store page.
    void rate();
    /// Click sound, then the level list behind the four-corner curtain (once).
    void chapter();
    /// Click sound, then the launch home behind the strip curtain (once).
    void quit();
    /// The launch home behind the strip curtain, without the click.
    static void LoadStart();
    /// Closes the popup and opens the help once it has scaled out.
    void helpbtn();
    /// Click sound and the close animation: back to the board.
    void guan();
    /// The back key closes the popup without opening the help.
    void tyback() override;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<CrossPause>& b);

protected:
    /// Shows the stored switches.
    void start() override;
    /// Becomes the current popup; its buttons answer again.
    void onEnable() override;
    /// After the close animation: hides the dim panel, then opens the help when asked.
    void callback() override;

private:
    bool leaving_ = false; // a way out was taken; later taps and the back key wait for the close or the load
};

/// The help popup of the letter-wheel board (template "CrossHp"), opened from the pause popup.
class CrossHp : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "CrossHp";

    /// Marks the help seen (`DAILYHELP` := 1) and opens it with the appear animation.
    static void Open();
    /// Click sound and the close animation.
    void guanbtn();
    /// The back key closes the help.
    void tyback() override { guanbtn(); }

    /// Declares the methods the buttons call.
    static void bind(platform::TypeBuilder<CrossHp>& b);

protected:
    /// Becomes the current popup.
    void onEnable() override;
    /// After the close animation: hides the dim panel, which takes the popup with it.
    void callback() override;
};

} // namespace wordwheel_front
