#include "rewards/Adbtn.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace rewards {
namespace {

using platform::DateTime;
using platform::Prefs;

struct ButtonState {
    int jilitime = 0;
};

/// The cool-down when the strategy has not set one, in minutes.
constexpr int kDefaultFreetime = 60;
/// Further ahead than this the clock was set back, and the cool-down is started afresh.
constexpr std::int64_t kRepairSeconds = 4 * 3600;

/// Whole seconds from now to the stored end of the cool-down (negative once it has passed).
std::int64_t secondsToFreetime(const std::string& stored, const DateTime& now) {
    const auto left = core::ShareClass::ConvertToShortDateTime(stored) - now;
    return std::chrono::duration_cast<std::chrono::seconds>(left).count();
}

int clampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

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
