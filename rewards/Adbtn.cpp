#include "rewards/Adbtn.hpp"

#include "core/CounterSeams.hpp"
#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Diamondbtn.hpp"
#include "rewards/Seams.hpp"
#include "rewards/VideoWatch.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace rewards {
namespace {

using core::ShareClass;
using platform::DateTime;
using platform::Prefs;

struct ButtonState {
    int jilitime = 0;
};

/// The cool-down when the strategy has not set one, in minutes.
constexpr int kDefaultFreetime = 60;
/// Further ahead than this the clock was set back, and the cool-down is started afresh.
constexpr std::int64_t kRepairSeconds = 4 * 3600;

/// Seconds from now to the stored end of the cool-down, a part of a second counting whole
/// (negative once it has passed). The end is stored to the second while the clock runs on in
/// between, so a cool-down just begun counts down from its full length rather than a second less.
std::int64_t secondsToFreetime(const std::string& stored, const DateTime& now) {
    const auto left = core::ShareClass::ConvertToShortDateTime(stored) - now;
    return std::chrono::ceil<std::chrono::seconds>(left).count();
}

int clampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Where the ready button's video is reported to start from, and where it plays.
constexpr int kStartType = 5, kVideoPosition = 2;

} // namespace

std::string Adbtn::countdownText(int seconds) {
    return platform::TextFormat::format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void Adbtn::bind(platform::TypeBuilder<Adbtn>& t) {
    t.field("timetext", &Adbtn::timetext).field("dia", &Adbtn::dia).method("jili", &Adbtn::jili).method("check", &Adbtn::check);
}

void Adbtn::awake() {
    ShareClass::RewardVideoOnSccessEvent.add(this, [this] { check(); });
    ShareClass::AdBtnClickEvent.add(this, [this] { gameObject().setActive(false); });
    check();
}

void Adbtn::onDestroy() {
    ShareClass::RewardVideoOnSccessEvent.remove(this);
    ShareClass::AdBtnClickEvent.remove(this);
}

void Adbtn::check() { gameObject().setActive(AboutJili()); }

void Adbtn::onEnable() { restartCountdown(); }

void Adbtn::onApplicationPause(bool paused) {
    // Back in the app the cool-down is read afresh from "Freetime", not from where the count stood.
    if (!paused && AboutJili()) restartCountdown();
}

void Adbtn::restartCountdown() {
    if (countdown_) stopRoutine(countdown_);
    countdown_ = startRoutine(countdown());
}

platform::Routine Adbtn::countdown() {
    if (jilitime() != 0) {
        adzt(false);
        if (platform::Text* text = timetext.get()) text->gameObject().setActive(true);
    }
    time = jilitime();
    while (time > 0) {
        if (platform::Text* text = timetext.get()) text->setText(countdownText(time));
        --time;
        co_await platform::waitRealtime(1);
    }
    adzt(true);
}

void Adbtn::adzt(bool ready) {
    if (ready) {
        if (platform::Text* text = timetext.get())
            text->setText(core::LanguageService::Instance().GetStringByKey("Free Coins", "Free Coins"));
    }
    if (Diamondbtn* look = dia.get()) look->enable(ready);
    ad = ready;
}

void Adbtn::jili() {
    if (askSeam(core::counterSeams().KeyParent_swiping, false)) return;
    if (!ad) {
        VideoWatch::Open();
        return;
    }
    adzt(false);
    playsound(0);
    ShareClass::jiliADStartType = kStartType;
    callQuietly(seams().StasticsReporter_reportVideo, 0);
    ShareClass::videoposion = kVideoPosition;
    gameObject().setActive(false);
    // The reward type is Normal, as the ad layer leaves it after every video: the free coins.
    callSeam(seams().AD_jili, "AD_jili", "the free-coins video does not start");
}

int& Adbtn::jilitime() { return platform::staticState<ButtonState>().jilitime; }

bool Adbtn::AboutJili() {
    if (!askSeam(seams().AdManager_rewardedAdIsLoaded, false)) return false;
    const std::string stored = Prefs::getString(kFreetimeKey);
    if (stored.empty()) {
        jilitime() = 0;
        return true;
    }
    const DateTime now = DateTime::now();
    const std::int64_t left = secondsToFreetime(stored, now);
    if (left < 0) {
        jilitime() = 0;
        return true;
    }
    jilitime() = clampToInt(left);
    const int freetime = askSeam(seams().chelue_freetime, kDefaultFreetime);
    if (left <= std::int64_t(freetime) * 60) return true;
    if (left > kRepairSeconds)
        Prefs::setString(kFreetimeKey, platform::DateFormat::sortable().format(now.addSeconds(freetime * 60.0)));
    return false;
}

} // namespace rewards
