/*
 * Shows a downloaded save in a popup and, once the player confirms, writes it over the stored
 * progress. Open keeps the save in a static before the popup exists; start lists it from there,
 * and download later restores from the same copy. Both go through restoredCount and savedCoins, so
 * the list and the restore apply the same limits. Closing in another way writes nothing to the
 * progress.
 */
#include "services/DateSavePanl.hpp"

#include "services/AD.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace services {
namespace {

using core::ShareClass;
using platform::Log;
using platform::Prefs;

/// The first tutorials, which a player with a save has been through.
void markTutorialsDone() {
    Prefs::setInt("huaciyd", 1);
    Prefs::setInt("havedicyd", 0);
    Prefs::setInt("hintyd", 1);
    Prefs::setInt("mulhintLV", 1);
    Prefs::setInt("buykeyyd4_6", -1);
}

/// Writes a language's levels when they differ from the stored ones; the same count keeps its bonus words.
void restoreLevels(const std::vector<int>& save, std::size_t language) {
    const int count = DateSavePanl::restoredCount(save, language);
    // The save holds the level reached, the store the number finished, which is one less: entry 12
    // restores 11. An entry of 0 would give -1, is clamped to 0 and therefore logs this warning
    // too.
    if (count != save[language] - 1)
        Log::warning("cloud restore: level " + std::to_string(save[language]) + " of " + ShareClass::languestr[language] +
                     " lies outside its levels; restored as " + std::to_string(count) + " finished");
    if (count == Prefs::getInt(ShareClass::FinishnumArr[language])) return;
    Prefs::setInt(ShareClass::FinishnumArr[language], count);
    Prefs::setInt(ShareClass::NowlArr[language], count);
    Prefs::deleteKey(ShareClass::EwkeyArr[language]);
}

/// The save's coins, 0 or more; none for a save without them.
std::optional<int> savedCoins(const std::vector<int>& save) {
    if (save.size() < DateSavePanl::kWithCoins) return std::nullopt;
    return std::max(save[DateSavePanl::kCoinEntry], 0);
}

/// Sets the wallet to the save's coins through the wallet's own change.
void restoreCoins(const std::vector<int>& save) {
    const std::optional<int> coins = savedCoins(save);
    if (!coins) {
        Log::warning("cloud restore: the save holds no coins; the wallet keeps " + std::to_string(core::Wallet::balance()));
        return;
    }
    if (*coins != save[DateSavePanl::kCoinEntry])
        Log::warning("cloud restore: the save's " + std::to_string(save[DateSavePanl::kCoinEntry]) + " coins count as 0");
    // The wallet takes a difference, not a total: with 300 coins held and 120 in the save the
    // change is -180.
    core::Wallet::change(*coins - core::Wallet::balance(), "cloud restore");
}

/// Takes the save's purchase tier only when the store sells it, and never drops a stored one to none.
void restoreTier(int tier) {
    // 0 means no purchase and passes on to the next test, while 1 or 18 stops here and leaves the
    // stored tier untouched.
    if (tier != 0 && (tier < DateSavePanl::kLowestTier || tier > DateSavePanl::kHighestTier)) {
        Log::warning("cloud restore: " + std::to_string(tier) + " is no purchase tier; \"" + AD::kHsalesKey + "\" is kept");
        return;
    }
    const int stored = Prefs::getInt(AD::kHsalesKey);
    if (tier == 0 && stored != 0) {
        Log::info("cloud restore: a save without a purchase keeps the stored tier " + std::to_string(stored));
        return;
    }
    Prefs::setInt(AD::kHsalesKey, tier);
    // Tier 0 gets this far only when the stored tier was 0 as well, so the banner is left as it
    // is. A real tier switches the banner off at once, if a controller is alive.
    if (tier == 0) return;
    if (AD* controller = AD::ad()) controller->SetBannerViewState(false);
}

/// The coin label of the current language; the languages past the eight read English.
const std::string& coinLabel() {
    const int language = ShareClass::languenow;
    return DateSavePanl::coin[language >= 0 && std::size_t(language) < DateSavePanl::kLanguages ? std::size_t(language) : 0];
}

void setText(platform::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

const std::array<std::string, DateSavePanl::kLanguages> DateSavePanl::contry{
    "English", "Deutsch", "Français", "Italiano", "Español", "Nederlands", "Dansk", "Portuguesa"};
const std::array<std::string, DateSavePanl::kLanguages> DateSavePanl::level{
    "Level {0}", "Ebene {0}", "Niveau {0}", "Livello {0}", "Nivel {0}", "Niveau {0}", "Niveau {0}", "Nível {0}"};
const std::array<std::string, DateSavePanl::kLanguages> DateSavePanl::coin{
    "Coins", "Münzen", "Monnaie", "Monete", "Monedas", "Munten", "Mønter", "Moedas"};

void DateSavePanl::bind(platform::TypeBuilder<DateSavePanl>& b) {
    b.field("title", &DateSavePanl::title)
        .field("content", &DateSavePanl::content)
        .field("content1", &DateSavePanl::content1)
        .method("download", &DateSavePanl::download)
        .method("Submit", &DateSavePanl::Submit)
        .method("guan", &DateSavePanl::guan);
}

void DateSavePanl::Open(std::vector<int> save) {
    // A refused save returns before the assignment below, so the save kept by an earlier Open
    // stays in place.
    if (save.size() != kWithoutCoins && save.size() != kWithCoins) {
        Log::warning("cloud restore: a save of " + std::to_string(save.size()) + " entries is none of ours; nothing opens");
        return;
    }
    // The save has to be in place before the popup is created, because start reads its rows from
    // here.
    data = std::move(save);
    ShareClass::fbbtnPosition();
    CreatPopupForName(kTemplate, 0, true);
}

int DateSavePanl::restoredCount(const std::vector<int>& save, std::size_t language) {
    // Widened before the subtraction so that the smallest int cannot overflow. For a language of
    // 50 levels, entry 60 gives 59 and is clamped to 50, and entry -3 gives -4 and becomes 0; the
    // result fits an int again.
    const long long count = (long long)save[language] - 1;
    return int(std::clamp<long long>(count, 0, ShareClass::levelCount(int(language))));
}

void DateSavePanl::start() {
    setText(title.get(), core::LanguageService::Instance().GetStringByKey("Data Save", "Data Save"));
    std::string names, values;
    // The coins form the first row. Each row adds one line to both columns, which keeps every name
    // level with its value.
    if (const std::optional<int> coins = savedCoins(data)) {
        names = coinLabel() + "\n";
        values = std::to_string(*coins) + "\n";
    }
    for (std::size_t i = 0; i < kLanguages && i < data.size(); ++i) {
        // An entry of 1 or less means no finished level, so the language gets no row; download
        // still restores it, as 0 finished.
        if (data[i] <= 1) continue;
        names += contry[i] + "\n";
        // Adding 1 turns the clamped count back into a level, so the row shows what the restore
        // will write and not the raw entry.
        values += platform::TextFormat::format(level[i], restoredCount(data, i) + 1) + "\n";
    }
    setText(content.get(), names);
    setText(content1.get(), values);
}

void DateSavePanl::onEnable() {
    nowPopup(this);
    resetClose();
}

void DateSavePanl::download() {
    // A tap during the close animation must not restore a second time. The size test covers a
    // popup opened without a kept save, where the tier entry would lie past the end.
    if (isClosing() || data.size() < kWithoutCoins) return;
    markTutorialsDone();
    for (std::size_t i = 0; i < kLanguages; ++i) restoreLevels(data, i);
    restoreCoins(data);
    restoreTier(data[kTierEntry]);
    Log::info("cloud restore: the save is stored");
    ShareClass::loginGx();
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->addcoin(0);
    close();
}

void DateSavePanl::close() {
    // When beginClose refuses, the sound and the closing animation are skipped as well.
    if (!beginClose()) return;
    if (const auto& click = ShareClass::hooks.playSound) click(0);
    backAction(gameObject(), 0);
}

void DateSavePanl::callback() {
    gameObject().setActive(false);
    ShareClass::zhepanlset(false);
}

} // namespace services
