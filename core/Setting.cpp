/*
 * Drives the settings panel's opening animation and its buttons, and builds the support mail as a
 * mailto link. The privacy page and the language are read once and kept in the panel, while the
 * mail address is read each time a link is built. Both contact routes meet in one helper, which
 * builds the link and opens it only when it isn't empty. Text is percent-encoded piece by piece,
 * because the link mixes encoded text with separators that must stay plain.
 */
#include "core/Setting.hpp"

#include "core/AudioManager.hpp"
#include "core/GameData.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/Rate.hpp"
#include "core/ShareClass.hpp"
#include "core/UIAnim.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Screen.hpp"

#include <array>
#include <cstdio>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;

/// The buttons' punch as the panel opens: a fiftieth of their scale, with their own delays.
constexpr float kPunchShare = 0.02f, kPunchSeconds = 0.15f, kPunchElasticity = 0.7f;
// The delays fall by 0.03 from rate to contact to language, so the language button moves first and
// the rate button last.
constexpr float kRateDelay = 0.22f, kContactDelay = 0.19f, kLanguageDelay = 0.16f;
/// The switches' shake as the panel opens.
constexpr float kShakeSeconds = 0.2f, kShakeStrength = 5, kShakeRandomness = 45, kShakeDelay = 0.17f;

void punch(const platform::Ref<platform::GameObject>& button, float delay) {
    UIAnim::Punch(button, kPunchShare, kPunchSeconds, kPunchElasticity, delay);
}

void shake(const platform::Ref<platform::GameObject>& toggle) {
    if (platform::GameObject* target = toggle.get())
        platform::Tweens::shakeRotation(*target, kShakeSeconds, {0, 0, kShakeStrength}, 1, kShakeRandomness)
            ->setDelay(kShakeDelay);
}

// These characters may stand unencoded in a link. The ranges are spelled out so that the result
// doesn't depend on the locale.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// One line of the mail's body: its text encoded, then the encoded line break.
std::string line(const std::string& text) { return Setting::percentEncoded(text) + Setting::kLineBreak; }

/// The furthest picture-game level of a language.
int furthestLevel(const std::string& language) {
    // Counts levels across packages, with packages numbered from 1. Package 1, level 4 gives 4;
    // package 3, level 4 gives 4 plus two full packages. Both keys carry the language name in
    // front, so each language has its own progress.
    return Prefs::getInt(language + PlayerKeyManager::reachedLevel) +
           Prefs::getInt(language + PlayerKeyManager::reachedPackage) * GameData::kLevelsPerPackage -
           GameData::kLevelsPerPackage;
}

void openMail(const std::string& language, std::string_view scenename) {
    const std::string link = Setting::mailLink(language, scenename);
    // An empty link means the mail address isn't set, which has already been logged.
    if (link.empty()) return;
    platform::Device::android().openUrl(link);
    Log::info("contact us");
}

} // namespace

// Contact has two overloads, so the cast picks the one without arguments for the button.
void Setting::bind(platform::TypeBuilder<Setting>& t) {
    t.field("ratebtn", &Setting::ratebtn)
        .field("cntcbtn", &Setting::cntcbtn)
        .field("langbtn", &Setting::langbtn)
        .field("soundbtn", &Setting::soundbtn)
        .field("musicbtn", &Setting::musicbtn)
        .method("RemoveAds", &Setting::RemoveAds)
        .method("ShowPrivacyPolicy", &Setting::ShowPrivacyPolicy)
        .method("Contact", static_cast<void (Setting::*)()>(&Setting::Contact))
        .method("RateApp", &Setting::RateApp);
}

void Setting::awake() { privacy = platform::Settings::getString(kPrivacySetting); }

// Read once: a language stored later doesn't reach this copy, which the contact mail uses.
void Setting::start() { lang = Prefs::getString(GameData::kLanguageKey); }

void Setting::onEnable() {
    punch(ratebtn, kRateDelay);
    punch(cntcbtn, kContactDelay);
    punch(langbtn, kLanguageDelay);
    shake(soundbtn);
    shake(musicbtn);
}

void Setting::RemoveAds() {
    AudioManager::Click();
    Log::info("remove ads");
}

void Setting::ShowPrivacyPolicy() {
    AudioManager::Click();
    // The click has sounded by now, so without a page the tap is still heard and only the log
    // tells why nothing opens.
    if (privacy.empty()) {
        Log::warning("Setting: the setting \"" + kPrivacySetting + "\" is missing; no privacy page is opened");
        return;
    }
    platform::Device::android().openUrl(privacy);
    Log::info("Show Privacy Policy");
}

void Setting::Contact() {
    AudioManager::Click();
    // The empty scene name leaves the "MiniMode" line out of the mail.
    openMail(lang, {});
}

// Static, so the pause menu needs no settings panel. It plays no click itself, and it uses the
// first entry of the language table instead of the stored language.
void Setting::Contact(const std::string& scenename) { openMail(GameData::language[0], scenename); }

void Setting::RateApp() {
    AudioManager::Click();
    Rate::rateInStore();
}

std::string Setting::GetNewLine(int n, const std::string& line) {
    // Starting with one copy and looping from 1 gives n copies in total: n = 3 adds two more. With
    // n at 1, 0 or below the loop never runs and one copy remains.
    std::string lines = line;
    for (int i = 1; i < n; ++i) lines += line;
    return lines;
}

std::string Setting::percentEncoded(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char c : text) {
        // Plain char may be signed; without this step a byte such as 0xE9 could widen to a
        // negative number and print as more than two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte) || alsoKept.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        // Room for the percent sign, two hex digits and the closing zero. A space becomes "%20",
        // and a character of several UTF-8 bytes gets one escape per byte.
        std::array<char, 4> escape{};
        std::snprintf(escape.data(), escape.size(), "%%%02X", unsigned(byte));
        encoded += escape.data();
    }
    return encoded;
}

std::string Setting::mailLink(const std::string& language, std::string_view scenename) {
    const std::string address = platform::Settings::getString(kSupportMailSetting);
    if (address.empty()) {
        Log::warning("Setting: the setting \"" + kSupportMailSetting + "\" is missing; no mail is opened");
        return {};
    }
    const platform::AppInfo& app = platform::Device::app();
    // Ten breaks leave the player room to write above the details. The breaks are encoded already
    // and must not pass through the encoder, which would turn "%0d" into "%250d".
    std::string body = GetNewLine(10, kLineBreak) + line("Please don't delete the important info below!");
    body += line("System Vecsion:" + app.operatingSystem());
    body += line("Model:" + app.deviceModel());
    body += line("Screen:" + std::to_string(platform::Screen::width()) + "X" + std::to_string(platform::Screen::height()));
    body += line("Language:" + language);
    // This number is a single shared value, whereas the "Level" line below depends on the language
    // passed in.
    body += line("CrossMode Level:" + std::to_string(ShareClass::guan));
    body += line("Level:" + std::to_string(furthestLevel(language)));
    if (!scenename.empty()) body += line("MiniMode:" + std::string(scenename));
    body += line("App Version:" + app.version());
    // The "@" is kept so the address stays readable as one. The body goes in as it is, since each
    // of its lines was encoded when added; a "&" inside a device name therefore can't end the body
    // early.
    return "mailto:" + percentEncoded(address, "@") + "?subject=" + percentEncoded(kMailSubject) + "&body=" + body;
}

} // namespace core
