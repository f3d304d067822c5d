#include "rewards/Daily.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

#include <algorithm>
#include <limits>

namespace rewards {
namespace {

struct DailyState {
    int dailytype = -1;
    std::string name;
};

DailyState& state() { return platform::staticState<DailyState>(); }

/// Whole days from the stored date to today, both at day precision; 0 when not positive.
int daysSinceStoredDate() {
    const platform::DateTime stored = core::ShareClass::ConvertToShortDateTime(platform::Prefs::getString(Daily::kDateKey));
    const std::int64_t days = platform::DateTime::wholeDaysBetween(stored.date(), platform::DateTime::today());
    return int(std::clamp<std::int64_t>(days, 0, std::numeric_limits<int>::max()));
}

} // namespace

int& Daily::dailytype() { return state().dailytype; }

const std::string& Daily::name() { return state().name; }

void Daily::isdadly() {
    dailytype() = platform::Prefs::hasKey(kDateKey) ? daysSinceStoredDate() : 1;
    if (dailytype() != 0) load();
}

void Daily::load() {
    if (state().name == kBoxTemplate) return;
    // Only a name the loader really took counts as queued, so a later check queues it once installed.
    if (callSeam(seams().PreLoading_GlobalandTimeAdd, "PreLoading_GlobalandTimeAdd",
                 "template \"" + kBoxTemplate + "\" not preloaded", kBoxTemplate))
        state().name = kBoxTemplate;
}

} // namespace rewards
