/*
 * Turns a newly reached frontier level into one global number, looks that number up in the
 * settings table and decides whether its token is recorded. The table is read and validated anew
 * on each lookup, so nothing is cached between calls. From the checked version on, the result also
 * depends on two shared counters: check raises the pass count itself, compares both counters with
 * the row found, and clears them once a milestone has been judged.
 */
#include "picturegame/AttributionMilestones.hpp"

#include "core/AdCounters.hpp"
#include "picturegame/PictureProgress.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "services/DoNotDestroy.hpp"
#include "services/Flurry.hpp"

#include <algorithm>

namespace picturegame {
namespace {

using platform::Json;
using platform::Log;

/// A whole number member, or none.
std::optional<int> intMember(const Json& row, const char* key) {
    const auto it = row.find(key);
    // A value such as 5.0 is held as a float, not an integer, so it counts as missing just like an
    // absent key; the caller then drops the row and no default slips in.
    if (it == row.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

/// A text member that is not empty, or none.
std::optional<std::string> textMember(const Json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
    return it->get<std::string>();
}

/// A row with all five members, or none.
std::optional<Milestone> readRow(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto level = intMember(row, "globalLevel");
    const auto event = textMember(row, "event");
    const auto token = textMember(row, "token");
    const auto passes = intMember(row, "passes");
    const auto interstitials = intMember(row, "interstitials");
    if (!level || !event || !token || !passes || !interstitials) return std::nullopt;
    return Milestone{*level, *event, *token, *passes, *interstitials};
}

void record(const Milestone& milestone) { platform::Device::analytics().trackAttribution(milestone.token); }

} // namespace

std::vector<Milestone> AttributionMilestones::table() {
    const Json& rows = platform::Settings::get(kTableSetting);
    if (!rows.is_array()) {
        Log::error("attribution: the setting \"" + kTableSetting + "\" is no list of milestones; none is recorded");
        return {};
    }
    std::vector<Milestone> milestones;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A damaged row costs just itself: the loop goes on, and the rows kept stay in the order
        // of the settings.
        if (std::optional<Milestone> row = readRow(rows[i])) milestones.push_back(std::move(*row));
        else Log::error("attribution: row " + std::to_string(i) + " of \"" + kTableSetting + "\" lacks a member; it is left out");
    }
    return milestones;
}

std::optional<Milestone> AttributionMilestones::at(int globalLevel) {
    const std::vector<Milestone> milestones = table();
    // With two rows for the same global level the first one wins.
    const auto found = std::find_if(milestones.begin(), milestones.end(),
                                    [globalLevel](const Milestone& row) { return row.globalLevel == globalLevel; });
    if (found == milestones.end()) return std::nullopt;
    // Returned as a copy, because the table it was found in is local to this call.
    return *found;
}

// Expects at least one shortage; check calls it on that condition, and with neither set it would
// answer "adsnotenough".
std::string AttributionMilestones::cheatReason(bool passesShort, bool interstitialsShort) {
    if (passesShort && interstitialsShort) return "NotLevelAndAds";
    return passesShort ? "levelsnotenough" : "adsnotenough";
}

void AttributionMilestones::check(int level, int package) {
    // Package 1 adds nothing, so level 3 there is global level 3, while level 3 of package 2 is
    // kLevels + 3.
    const std::optional<Milestone> milestone = at(level + PictureProgress::kLevels * (package - 1));
    // A missing "version" reads as 0: every milestone is recorded unchecked.
    if (platform::Prefs::getFloat(services::DoNotDestroy::kVersionKey) < kCheckedVersion) {
        if (milestone) record(*milestone);
        return;
    }
    core::AdCounters& counters = core::adCounters();
    // This pass is counted before the comparison and even where no milestone lies. With 5 passes
    // needed, the fifth call raises the count to 5 and is no longer short.
    counters.lvPassCount.ChangeValue(1);
    if (!milestone) return;
    const bool passesShort = counters.lvPassCount.GetValue() < milestone->passes;
    const bool interstitialsShort = counters.innerAdCount.GetValue() < milestone->interstitials;
    if (!passesShort && !interstitialsShort) {
        record(*milestone);
        services::Flurry::LogEvent(kStatusEvent, {{milestone->eventKey, "yes"}});
    } else {
        services::Flurry::LogEvent(kStatusEvent, {{milestone->eventKey, "no"}});
        services::Flurry::LogEvent(kCheatEvent, {{milestone->eventKey, cheatReason(passesShort, interstitialsShort)}});
    }
    // Cleared after a hit and a miss alike, so a shortage is not carried into the next stretch.
    counters.lvPassCount.SetValue(0);
    counters.innerAdCount.SetValue(0);
}

} // namespace picturegame
