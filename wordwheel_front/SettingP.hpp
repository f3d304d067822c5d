#pragma once
// The letter-wheel family's settings popup base, shared by the home's settings popup and the
// board's themed pause popup: the help, language, theme, rating, privacy, contact and cloud-save
// buttons. A button that leads on to another popup records why it closes; the end of the close
// animation then opens that popup, so the two are never shown together.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace wordwheel_front {

/// The statics of the settings popups: the object of the one opened last.
struct SettingPStatics {
    platform::Ref<platform::GameObject> tran;
};

/// The letter-wheel settings popup base. Main thread only.
class SettingP : public core::tanchuang {
    static SettingPStatics& state() { return platform::staticState<SettingPStatics>(); }

public:
    /// Why the popup closes, and so what opens after it.
    enum Back { kPlain = 0, kHelp = 1, kCloudSave = 2, kTheme = 3, kLanguage = 4 };
    /// The help popup's template name.
    static inline const std::string kHelpTemplate = "Help";
    /// The language popup's template name.
    static inline const std::string kLanguageTemplate = "changelangue";

    int type = 0;                           ///< the sound switch shown (the stored "Sound")
    int musicType = 0;                      ///< the music switch shown (the stored "Music")
    std::vector<platform::SpriteRef> Contryspr; ///< language flags by language index
    int backtype = kPlain;                  ///< why the popup closes
    /// The object of the settings popup enabled last.
    static inline platform::Ref<platform::GameObject>& tran = state().tran;

    /// The settings button: opens a settings popup by name (not with two fingers down).
    static void Opentn(const std::string& name);
    /// The close button: closes, opening nothing.
    void guan();
    /// Closes, then opens the help.
    void Help();
    /// Closes, then opens the cloud-save popup in its sign-in view.
    void FBbtn();
    /// Closes, opening nothing (the themes have no popup).
    void Themebtn();
    /// Closes, then opens the language popup.
    void languebtn();
    /// Click sound, then the store's rating page.
    void rate();
    /// Click sound, then the privacy policy page.
    void Policy();
    /// Click sound; the popup goes at once, without the scale-out, and the support mail opens.
    void Connect();
    /// The back key closes the popup, opening nothing.
    void tyback() override { guan(); }

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<SettingP>& t);

protected:
    /// Becomes the current popup and the last settings popup, then runs init.
    void onEnable() override;
    /// After the close animation: hides the dim panel, then opens what backtype asks for.
    void callback() override;
    /// What a popup of this family sets up each time it is enabled (nothing here).
    virtual void init() {}

private:
    void closeFor(int reason);

};

} // namespace wordwheel_front
