#include "core/tuisong.hpp"

#include "core/CelueSeams.hpp"
#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace core {
namespace {

using platform::Log;
using platform::Prefs;

/// The notifications only advertise levels the player can still play: not in the last five.
constexpr int kLevelsLeftForNotices = 5;
/// Installs up to this version (with a little float slack) get a gift day on their first plan.
constexpr double kLastGiftdayVersion = 3.8;
constexpr double kGiftdayVersionSlack = 0.09;
/// The tint of the notification's small icon.
constexpr platform::Color kSmallIconColor{0, 0.6f, 1, 1};

/// Runs an installed seam; a missing one is reported once, and the rest of the caller still runs.
void callSeam(const std::function<void()>& seam, std::string_view service, std::string_view dropped) {
    if (seam)
        seam();
    else
        reportMissingService(service, dropped);
}

/// Finished more than the level count minus five, in the current language and mode.
bool fewLevelsLeft() { return Prefs::getInt(ShareClass::FINISHNUM()) > ShareClass::Guannum() - kLevelsLeftForNotices; }

/// The stored install version; absent or unreadable counts as 0 (an old install).
double installVersion() {
    const float stored = Prefs::getFloat(tuisong::kInstallVersionKey, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(stored)) return stored;
    if (Prefs::hasKey(tuisong::kInstallVersionKey))
        Log::warning("tuisong: stored \"lbanben\" is not a number; the install version counts as 0");
    return 0;
}

/// Whether the stored gift day should give way to the target day.
bool storedGiftdayBefore(const platform::DateTime& target) {
    const std::string text = Prefs::getString(tuisong::kGiftdayKey);
    const platform::DateTime stored = ShareClass::ConvertToShortDateTime(text);
    if (stored == platform::DateTime::minValue())
        Log::warning("tuisong: stored \"giftday\" \"" + text + "\" is not a date; it is replaced");
    return stored < target.date();
}

} // namespace

void tuisong::bind(platform::TypeBuilder<tuisong>& t) {
    t.method("gengxcelue", &tuisong::gengxcelue)
        .method("sentNotice", &tuisong::sentNotice)
        .method("scxuFou", &tuisong::scxuFou);
}

void tuisong::awake() {
    if (tuisong* kept = instance(); kept && kept != this) {
        // The splash was opened again: the timer running since start-up keeps its chain and plan.
        platform::destroy(&gameObject());
        return;
    }
    state().single = this;
    platform::dontDestroyOnLoad(&gameObject());
}

// A copy on its way out loses this delayed call with its object.
void tuisong::start() { invoke("gengxcelue", kRefreshSeconds); }

void tuisong::onApplicationPause(bool paused) {
    if (paused)
        sentNotice();
    else
        scxuFou();
}

// Only the app's close ends the instance; a copy giving way plans nothing.
void tuisong::onDestroy() {
    if (instance() == this) sentNotice();
}

void tuisong::gengxcelue() {
    chelue::teCelue();
    callSeam(celueSeams().Daily_isdadly, "Daily.isdadly", "the seven-day box's day check did not run");
    invoke("gengxcelue", kRefreshSeconds);
}

void tuisong::sentNotice() {
    if (fewLevelsLeft()) return;
    platform::Device::notifications().cancelAll();
    if (NewCelue::single) NewCelue::single->sentNotice();
    genxingGiftday();
}

void tuisong::scxuFou() {
    if (ShareClass::IfNotAndroid()) return;
    platform::Device::android().removeNotificationView();
}

void tuisong::genxingGiftday() {
    const platform::DateTime target = platform::DateTime::now().addDays(NewCelue::giftday);
    const bool due = Prefs::hasKey(kGiftdayKey) ? storedGiftdayBefore(target)
                                                : installVersion() - kLastGiftdayVersion <= kGiftdayVersionSlack;
    if (due) Prefs::setString(kGiftdayKey, target.toShortDateString());
}

void tuisong::notice(int item, double delaySeconds, const std::string& text) {
    (void)item;
    platform::Notification notification;
    notification.delaySeconds = delaySeconds;
    notification.title = kTitle;
    notification.text = text;
    notification.smallIconColor = kSmallIconColor;
    notification.icon = platform::NotificationIcon::Default;
    platform::Device::notifications().send(notification);
}

} // namespace core
