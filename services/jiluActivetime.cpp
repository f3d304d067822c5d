#include "services/jiluActivetime.hpp"

#include "services/FirstCopy.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"

#include <limits>

namespace services {

void jiluActivetime::awake() { FirstCopy::keep(*this, state().single); }

// A copy giving way still starts once before its object goes: reading the store then would
// throw away the seconds counted since the last save.
void jiluActivetime::start() {
    if (instance() != this) return;
    totaltime = platform::Prefs::getInt(kStoredKey);
    startRoutine(count());
}

void jiluActivetime::onApplicationPause(bool paused) {
    if (paused) store();
}

void jiluActivetime::onDestroy() {
    if (instance() == this) store();
}

void jiluActivetime::store() const { platform::Prefs::setInt(kStoredKey, totaltime); }

platform::Routine jiluActivetime::count() {
    // Each second is due a whole second after the one before, not after the frame that counted
    // it, so the count keeps up with the clock whatever the frame rate.
    for (double due = platform::Time::time() + 1;; due += 1) {
        co_await platform::waitSeconds(due - platform::Time::time());
        // A stored total damaged to the largest int stays there rather than wrapping round.
        if (core::ShareClass::languenow == 0 && totaltime < std::numeric_limits<int>::max()) ++totaltime;
        secondCounted().raise();
    }
}

} // namespace services
