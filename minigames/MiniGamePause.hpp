#pragma once
// The mini-game pause popup (template "MiniGamePause"): sound and music switches, a contact button
// and a home button. It writes only the two switches: leaving through Home stores no best score
// and sends no finish report. While it is open the shared dim panel pauses the game.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace minigames {

/// The pause popup of the mini-games.
class MiniGamePause : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "MiniGamePause";
    /// The stored switches (1 on).
    static inline const std::string kSoundKey = "Sound", kMusicKey = "Music";

    /// The sound switch's image.
    platform::Ref<platform::Image> soundIm;
    /// The music switch's image.
    platform::Ref<platform::Image> musicIm;
    /// The switch sprites: 0 off, 1 on.
    std::vector<platform::SpriteRef> soundspr;
    /// The sound switch shown: 1 on, 0 off.
    int type = 0;
    /// The music switch shown: 1 on, 0 off.
    int musicType = 0;

    /// Opens the popup by its template name.
    static void Open();

    /// Flips the sound switch, shows and stores it, and clicks.
    void OnSoundBtnClick();
    /// Flips the music switch, shows and stores it, and clicks.
    void OnMusicBtnClick();
    /// Clicks, opens the support mail naming the game's scene, and closes.
    void OnConnectBtnClick();
    /// Clicks and leaves for the launch home behind the strip curtain.
    void OnHomeBtnClick();
    /// Click sounds, then the popup's scale-out back to the game.
    void Close();
    /// The back key closes the popup.
    void tyback() override;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniGamePause>& b);

protected:
    /// Becomes the current popup.
    void onEnable() override;
    /// Shows the stored switches.
    void start() override;
    /// End of the close animation: hides the dim panel, which resumes the game.
    void callback() override;

private:
    void showSwitch(platform::Image* image, int on) const;
    static int flip(int& shown, const std::string& key);
};

} // namespace minigames
