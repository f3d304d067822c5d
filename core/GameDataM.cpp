#include "core/GameDataM.hpp"

#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace core {
namespace {

using platform::Prefs;

/// Letter-wheel language indexes of the system languages that have levels; any other is English.
constexpr std::array<std::pair<std::string_view, int>, 16> kLanguageIndexes{{
    {"Czech", 11},     {"Danish", 6},     {"Dutch", 5},    {"Finnish", 13}, {"French", 2},     {"German", 1},
    {"Hungarian", 10}, {"Italian", 3},    {"Japanese", 14}, {"Norwegian", 12}, {"Polish", 8}, {"Portuguese", 7},
    {"Russian", 15},   {"Spanish", 4},    {"Swedish", 9},  {"Thai", 16},
}};

int languageIndexOf(std::string_view systemLanguage) {
    for (const auto& [name, index] : kLanguageIndexes)
        if (name == systemLanguage) return index;
    return 0;
}

/// Installs made before these defaults existed carry no "banben" (or another version).
bool installHadDefaults() { return std::fabs(Prefs::getFloat("banben") - GameDataM::kInstallVersion) <= 0.01f; }

/// What older installs missed: an English language when none is stored, and India's hint discount redrawn.
void patchOlderInstall() {
    if (!Prefs::hasKey("language")) Prefs::setInt("language", 0);
    if (Prefs::getString("Contry") != "in") return;
    Prefs::deleteKey("discounthinttime4_4");
    Prefs::setInt("discounttype4_6", platform::Random::range(0, 100) % 2);
}

} // namespace

void GameDataM::Start() {
    if (!Wallet::exists()) init();
    if (!Prefs::hasKey("usertype4_0")) {
        Prefs::setInt("usertype4_0", platform::Random::range(0, 10));
        // The feature gates read the bucket from the first frame on, so it must survive a crash now.
        Prefs::save();
    }
    Prefs::setInt("launch", Prefs::getInt("launch") + 1);
    if (!installHadDefaults()) patchOlderInstall();
    LanguageSetting();
}

void GameDataM::init() {
    Prefs::setInt("Totalcoin", 0);
    Prefs::setInt("Sound", 1);
    Prefs::setInt("Music", 1);
    Prefs::setInt("hsales", 0);
    Prefs::setFloat("lbanben", kInstallVersion);
    Prefs::setFloat("banben", kInstallVersion);
    Prefs::setString("anzhuandate", platform::DateTime::today().toShortDateString());
    Prefs::setInt("Nohints", 0);
    Prefs::setInt("Tosc", 0);
    Prefs::setInt("launch", 0);
    Prefs::setInt("RateL", 0);
}

void GameDataM::LanguageSetting() {
    if (Prefs::hasKey("language")) return;
    const std::string systemLanguage = platform::Device::app().systemLanguage();
    if (ShareClass::hooks.testLog) ShareClass::hooks.testLog("system language " + systemLanguage);
    const int index = languageIndexOf(systemLanguage);
    Prefs::setInt("language", index);
    Prefs::setInt("InstallLanguage", index);
}

} // namespace core
