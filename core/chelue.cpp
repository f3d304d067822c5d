#include "core/chelue.hpp"

#include "core/CelueSeams.hpp"
#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace core {
namespace {

using platform::DateTime;
using platform::Log;
using platform::Prefs;

/// The variant shown when none was picked yet or the pick has no row of the table.
constexpr int kFallbackVariant = 10;
/// The variant whose coins are fixed rather than derived from the crossed-out price.
constexpr int kFixedCoinVariant = 16;
constexpr int kFixedCoins = 1100;
/// Coins per whole dollar of the crossed-out price, and the base on top.
constexpr int kCoinsPerDollar = 250;

/// The stored install date's midnight; today when none is stored.
DateTime installDate(const DateTime& today) {
    if (!Prefs::hasKey("anzhuandate")) return today;
    const std::string text = Prefs::getString("anzhuandate");
    const DateTime date = ShareClass::ConvertToShortDateTime(text).date();
    if (date == DateTime::minValue())
        Log::warning("stored install date \"anzhuandate\" = \"" + text +
                     "\" is not a date; the install-day count runs from the earliest date");
    return date;
}

/// Whether the bookkeeping already ran on this install day. A count below the last run's means
/// the clock was set back: the day is not new, so a clock put back and forth neither hands out a
/// second set of daily reports and a fresh offer nor, once put right, costs the streak.
bool ranOnOrAfter(int day) {
    if (!Prefs::hasKey("drdata")) return false;
    const int last = Prefs::getInt("drdata");
    if (day < last)
        Log::info("install day " + std::to_string(day) + " is before the last bookkeeping's day " +
                  std::to_string(last) + " (clock set back); keeping that day's offer");
    return day <= last;
}

void callReport(const std::function<void()>& report, std::string_view name) {
    if (report)
        report();
    else
        reportMissingService(name, "today's report is not sent");
}

void runDailyReports() {
    const CelueSeams& seams = celueSeams();
    callReport(seams.StasticsReporter_reportCoindaystay, "StasticsReporter.reportCoindaystay");
    callReport(seams.StasticsReporter_reportCoinGivenAndPurchase, "StasticsReporter.reportCoinGivenAndPurchase");
    callReport(seams.StasticsReporter_reportDicisUse, "StasticsReporter.reportDicisUse");
    if (seams.StasticsReporter_reportLuckyWheelDailyOrLevel)
        seams.StasticsReporter_reportLuckyWheelDailyOrLevel(0);
    else
        reportMissingService("StasticsReporter.reportLuckyWheelDailyOrLevel", "today's report is not sent");
    if (seams.StasticsReporter_ReportVideoDaily)
        seams.StasticsReporter_ReportVideoDaily();
    else
        reportMissingService("StasticsReporter.ReportVideoDaily",
                             "today's video report is not sent and the day's free-video count is not restarted");
}

/// The variant of a player who never bought, by install day and country.
int newPlayerVariant(int day) {
    if (day >= 20) return 19;
    if (day >= 12) return 9;
    if (day >= 2 && day <= 4) {
        const std::string country = Prefs::getString("Contry");
        if (country == "nz" || country == "za" || country == "in") return day == 4 ? 17 : 16;
    }
    if (day == 1) return 18;
    return kFallbackVariant;
}

/// The price tier and base variant of a purchase tier.
struct OfferTier {
    int tier;
    int base;
};

OfferTier tierOfPurchase(int purchase) {
    switch (purchase) {
    case 2: case 11: return {3, 11};
    case 3: case 12: return {4, 12};
    case 4: case 13: return {5, 13};
    case 5: case 14: return {6, 14};
    case 6: case 7: case 8: case 15: return {7, 14};
    case 10: case 16: case 17: return {2, 11};
    default: return {1, 11};
    }
}

/// The weighted pick among the tier's variants; the first one while the interpreter cannot draw.
int drawnOffset(int tier) {
    const auto& speAdd = celueSeams().NewCelue_speAdd;
    if (speAdd) return speAdd(tier);
    reportMissingService("NewCelue.speAdd", "a buyer's offer is the first variant of the tier");
    return 0;
}

/// Sets the prices, label and coins of buyid.
void showVariant() {
    int& buyid = chelue::buyid;
    if (buyid <= 8) buyid = kFallbackVariant;
    if (buyid > chelue::kLastVariant) {
        Log::warning("special-offer variant " + std::to_string(buyid) + " has no price; showing variant " +
                     std::to_string(kFallbackVariant));
        buyid = kFallbackVariant;
    }
    const auto row = static_cast<std::size_t>(buyid - chelue::kFirstVariant);
    chelue::nowM = chelue::nowMarr[row];
    chelue::oldM = chelue::oldMarr[row];
    chelue::Extr = chelue::Extrarr[row];
    chelue::speCoinNum = buyid == kFixedCoinVariant ? kFixedCoins
                                                    : static_cast<int>(chelue::oldM) * kCoinsPerDollar + kCoinsPerDollar;
}

} // namespace

int chelue::dayanz() {
    const DateTime today = DateTime::today();
    const std::int64_t days = DateTime::wholeDaysBetween(installDate(today), today);
    if (days < 0) {
        if (!state().warnedClockBack)
            Log::warning("the clock is before the stored install date; the install-day count stays 0");
        state().warnedClockBack = true;
        return 0;
    }
    return days > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(days);
}

void chelue::dayeach() {
    const int day = dayanz();
    if (day - Prefs::getInt("drdata", 0) > 1) Prefs::deleteKey("serialday4_7");
    Prefs::setInt("drdata", day);
    runDailyReports();
}

void chelue::teCelue() {
    if (ranOnOrAfter(dayanz())) {
        buyid = Prefs::getInt("TodayspecialId");
        Prefs::setInt("appOpen5_1", Prefs::getInt("appOpen5_1") + 1);
    } else {
        dayeach();
        TadayTeid();
        Prefs::setInt("appOpen5_1", 0);
    }
    showVariant();
}

void chelue::TadayTeid() {
    platform::Random::setSeed(static_cast<std::uint32_t>(DateTime::now().second() * 1111));
    platform::Random::range(0, 10); // the first number of a fresh seed is skipped
    const int purchase = Prefs::getInt("hsales", 0);
    if (purchase == 0) {
        buyid = newPlayerVariant(dayanz());
    } else {
        const OfferTier offer = tierOfPurchase(purchase);
        buyid = offer.base + drawnOffset(offer.tier);
    }
    Prefs::setInt("TodayspecialId", buyid);
}

} // namespace core
