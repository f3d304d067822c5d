/*
 * Stores the app's version number and reports game events to the analytics under fixed event
 * names. InvokeToDo chooses between a first run and a later launch by two stored keys, and sends
 * the first-run events only in the former case. The event methods neither read nor change that
 * state.
 */
#include "services/DoNotDestroy.hpp"

#include "core/VersionNumber.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Screen.hpp"
#include "services/FirstCopy.hpp"
#include "services/Flurry.hpp"

namespace services {
namespace {

using core::VersionNumber;
using platform::Prefs;

/// The one parameter whose name and value are both empty.
const EventParameters kEmptyPair{{"", ""}};

/// Stores the running app's version as a number; an unreadable version text stores nothing.
void storeAppVersion() {
    const std::string text = platform::Device::app().version();
    if (const auto version = VersionNumber::parse(text))
        Prefs::setFloat(DoNotDestroy::kVersionKey, float(version->value()));
    else
        platform::Log::error("DoNotDestroy: the app version \"" + text + "\" is not a version; \"version\" is not stored");
}

std::string worldLevel(const std::string& world, int level) { return world + "-" + std::to_string(level); }

} // namespace

void DoNotDestroy::bind(platform::TypeBuilder<DoNotDestroy>& t) {
    t.method("InvokeToDo", &DoNotDestroy::InvokeToDo)
        .method("EventFullAds", &DoNotDestroy::EventFullAds)
        .method("EventVideoAds", &DoNotDestroy::EventVideoAds)
        .method("EventComic", &DoNotDestroy::EventComic);
}

void DoNotDestroy::awake() { FirstCopy::keep(*this, state().instance); }

void DoNotDestroy::InvokeToDo() {
    // Only the presence of this key counts, whatever its value; the first-screen key below is
    // tested by value.
    const bool loadRecorded = Prefs::hasKey(kFirstEnterLoadKey);
    // A later launch stores the real version only if the load key exists; otherwise the fixed
    // kLaterLaunchVersion is written in its place.
    if (Prefs::getInt(kFirstEnterScreenKey) != 0) {
        if (loadRecorded)
            storeAppVersion();
        else
            Prefs::setFloat(kVersionKey, kLaterLaunchVersion);
        return;
    }
    // On a first run the test is the other way round: with the load key present, the stored
    // version is left as it is.
    if (!loadRecorded) storeAppVersion();
    // From now on calls take the branch above, which keeps the two events below to a single run.
    Prefs::setInt(kFirstEnterScreenKey, 1);
    // A screen of 1080 by 1920 is reported as "1080*1920".
    const std::string screen = std::to_string(platform::Screen::width()) + "*" + std::to_string(platform::Screen::height());
    Flurry::LogEvent("Screen", {{"screen", screen}});
    Flurry::LogEvent("NewGame", kEmptyPair);
}

void DoNotDestroy::EventFullAds() { Flurry::LogEvent("FullAdsShow", kEmptyPair); }

void DoNotDestroy::EventVideoAds(const std::string& source) {
    // One video sends two events: the first carries only the empty pair, the second names the
    // source.
    Flurry::LogEvent("VideoAdsShow", kEmptyPair);
    Flurry::LogEvent("RewardAD", {{"RewardAD", source}});
}

// The world is the parameter's name and the level its value, so world "3", level 12 sends "3" =
// "12". The boost and continue events join them as "3-12" instead, since their parameter name is
// the boost or the source.
void DoNotDestroy::EventPassed(const std::string& world, int level) { Flurry::LogEvent("LevelPass", {{world, std::to_string(level)}}); }

void DoNotDestroy::EventLvIn(const std::string& world, int level) { Flurry::LogEvent("LevelStart", {{world, std::to_string(level)}}); }

void DoNotDestroy::EventLvBoost(const std::string& world, int level, const std::string& boost) {
    Flurry::LogEvent("Power", {{boost, worldLevel(world, level)}});
}

void DoNotDestroy::EventReborn(const std::string& source, const std::string& world, int level) {
    Flurry::LogEvent("Continue", {{source, worldLevel(world, level)}});
}

void DoNotDestroy::EventComic(const std::string& source) { Flurry::LogEvent("ShopGem", {{"Comic", source}}); }

} // namespace services
