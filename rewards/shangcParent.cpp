#include "rewards/shangcParent.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

#include <chrono>
#include <optional>
#include <utility>

namespace rewards {
namespace {

using platform::DateTime;
using platform::Prefs;

/// A first-day player gets no offer before finishing this many letter-wheel levels.
constexpr int kFirstDayLevels = 4;

struct ShopState {
    bool closeZhenpanel = true;
    int SpecialOfferTotalTime = 3600;
};

ShopState& state() { return platform::staticState<ShopState>(); }

DateTime storedDate(const std::string& key) { return core::ShareClass::ConvertToShortDateTime(Prefs::getString(key)); }

void storeDateTime(const std::string& key, const DateTime& at) { Prefs::setString(key, platform::DateFormat::sortable().format(at)); }

/// Seconds from `from` to `to`, with fractions.
double secondsBetween(const DateTime& from, const DateTime& to) {
    return std::chrono::duration<double>(to - from).count();
}

/// The daily window's part of the rule: its seconds left, the full length for a window that may
/// start now, 0 when it is over for today; none when the clock was set back before its start or a
/// new player has not earned an offer yet.
std::optional<int> dailyWindow(const DateTime& now, int length) {
    if (!Prefs::hasKey(shangcParent::kStartKey)) {
        const bool newPlayer = askSeam(seams().chelue_dayanz, 0) == 0;
        if (newPlayer && Prefs::getInt(core::ShareClass::FINISHNUM()) < kFirstDayLevels) return std::nullopt;
        return length;
    }
    const double elapsed = secondsBetween(storedDate(shangcParent::kStartKey), now);
    if (elapsed < 0) return std::nullopt;
    if (elapsed > length) return storedDate(shangcParent::kNextDayKey).date() <= now.date() ? length : 0;
    return int(length - elapsed);
}

/// The short window, offered at most once a day below the coin limit once the day's window is
/// over on another day than today (only reached after the clock was set back).
int shortWindow(const DateTime& now) {
    const double left = secondsBetween(now, storedDate(shangcParent::kShortEndKey));
    if (left > 0) return int(left);
    const auto [coinLimit, length] = askSeam(seams().NewCelue_ToSpecialCoin, std::pair{0, 0});
    if (Prefs::getInt("Totalcoin") >= coinLimit) return 0;
    if (storedDate(shangcParent::kShortEndKey).date() == now.date()) return 0;
    storeDateTime(shangcParent::kShortEndKey, now.addSeconds(length));
    return length;
}

} // namespace

void shangcParent::shangcbtn(int) {
    // Until the letter-wheel shop has screens of its own, the coin bar's shop serves.
    if (core::scjinbi* bar = core::scjinbi::single().get()) bar->scbtn();
    else platform::Log::warning("shangcParent: no coin bar on this screen; the coin shop does not open");
}

bool& shangcParent::closeZhenpanel() { return state().closeZhenpanel; }

void shangcParent::shopClosed() {
    // A screen that opened the shop over its own popup keeps the dim panel, and so the popup.
    bool& hideDimPanel = state().closeZhenpanel;
    if (hideDimPanel) core::ShareClass::zhepanlset(false);
    else callQuietly(seams().finishparent_ShowDownFinishPs);
    hideDimPanel = true;
}

int& shangcParent::SpecialOfferTotalTime() { return state().SpecialOfferTotalTime; }

int shangcParent::timeSecond() {
    const DateTime now = DateTime::now();
    const int length = SpecialOfferTotalTime();
    const std::optional<int> window = dailyWindow(now, length);
    if (!window) return 0;
    if (*window == length) {
        Prefs::setString(kNextDayKey, now.date().addDays(1).toString("yyyy-MM-dd"));
        storeDateTime(kStartKey, now);
    }
    if (*window != 0) return *window;
    if (storedDate(kStartKey).date() == now.date()) return 0;
    return shortWindow(now);
}

std::string shangcParent::countdownText(int seconds) {
    if (seconds <= 0) return "";
    const int minutes = seconds % 3600 / 60;
    if (seconds >= 3600) return platform::TextFormat::format("{0:00}:{1:00}:{2:00}", seconds / 3600, minutes, seconds % 60);
    return platform::TextFormat::format("{0:00}:{1:00}", minutes, seconds % 60);
}

} // namespace rewards
