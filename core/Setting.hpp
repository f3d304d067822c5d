#pragma once
// The settings panel of the launch home: the sound and music switches, the rate, contact,
// privacy-policy and language buttons and the remove-ads button. Its contact mail carries the
// device's details for support; the mini-game pause menu sends the same mail.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <string_view>

namespace core {

/// The home's settings panel. Main thread only.
class Setting : public platform::Component {
public:
    /// Setting: the address that support mail goes to.
    static inline const std::string kSupportMailSetting = "support.mail";
    /// Setting: the privacy-policy web page.
    static inline const std::string kPrivacySetting = "support.privacyUrl";
    /// The contact mail's subject.
    static inline const std::string kMailSubject = "Duoglyph Contact";
    /// The encoded line break of the mail link.
    static inline const std::string kLineBreak = "%0d%0a";

    /// The privacy-policy page, read from the settings when the panel is created.
    std::string privacy;
    /// The rate button, punched when the panel opens.
    platform::Ref<platform::GameObject> ratebtn;
    /// The contact button, punched when the panel opens.
    platform::Ref<platform::GameObject> cntcbtn;
    /// The language button, punched when the panel opens.
    platform::Ref<platform::GameObject> langbtn;
    /// The stored "Language", read when the panel starts.
    std::string lang;
    /// The sound switch, shaken when the panel opens.
    platform::Ref<platform::GameObject> soundbtn;
    /// The music switch, shaken when the panel opens.
    platform::Ref<platform::GameObject> musicbtn;

    /// The remove-ads button: a click and a log line, nothing more.
    void RemoveAds();
    /// Opens the privacy-policy page.
    void ShowPrivacyPolicy();
    /// Opens the contact mail with the panel's language.
    void Contact();
    /// The same mail for the mini-game pause menu: English, and the mini-game's scene.
    static void Contact(const std::string& scenename);
    /// The rate button: the app's store page, and the answer recorded as the rating popup's five stars do.
    void RateApp();
    /// The line repeated n times (once when n is below 2).
    static std::string GetNewLine(int n, const std::string& line);
    /// The contact mail's link for a language, with the mini-game's scene when there is one.
    static std::string mailLink(const std::string& language, std::string_view scenename = {});
    /// The text with every byte but letters, digits, "-._~" and those of `alsoKept` percent-encoded.
    static std::string percentEncoded(std::string_view text, std::string_view alsoKept = {});

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Setting>& t);

protected:
    /// Reads the privacy-policy page from the settings.
    void awake() override;
    /// Reads the stored language.
    void start() override;
    /// Punches the buttons and shakes the switches as the panel comes in.
    void onEnable() override;
};

} // namespace core
