// The attribution milestones on the recording analytics back end: without "version" or below 2.1
// a milestone's token is recorded at once and nothing counts; from 2.1 on the passes and
// interstitials since the last milestone decide between the token and the cheat report, and both
// counters start again; a damaged table is logged and its rows left out.

#include "picturegame/AttributionMilestones.hpp"

#include "core/AdCounters.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace picturegame::test {
namespace {

using platform::RecordedCall;
using ::testing::ElementsAreArray;

// Builds the record expected for a milestone's token: one call with the token text as its only
// argument. Calls are compared as whole values, so the name and the argument order must match what
// the back end records.
RecordedCall token(const std::string& text) { return {"trackAttribution", {text}}; }
// The event name comes first, then one key and its value, as in "AdjustStatus", "levelcomplete15",
// "no".
RecordedCall event(const std::string& name, const std::string& key, const std::string& value) {
    return {"logEvent", {name, key, value}};
}

// Each test gets a world with the shipped settings loaded and an analytics back end that keeps its
// calls. A case runs in three steps: prepare sets the stored state, check acts on it, and sent
// reads what came of it.
class AttributionMilestonesTest : public platform::test::WorldTest {
protected:
    AttributionMilestonesTest() {
        platform::Settings::load();
        // The back end goes in before the first use of analytics, so that the dependency check
        // reaches this fake, which then answers it by hand.
        platform::Device::installAnalytics(backEnd);
        platform::Device::analytics().checkDependencies();
        backEnd->completeCheck(platform::DependencyStatus::Available);
    }

    /// Stores the version (none: the key is absent) and the two counters, and forgets the calls.
    void prepare(std::optional<float> version, int passes, int interstitials) {
        // The cases of one test share the stored preferences, so the key has to be deleted;
        // otherwise a version set by an earlier case would still be there.
        if (version) platform::Prefs::setFloat("version", *version);
        else platform::Prefs::deleteKey("version");
        core::adCounters().lvPassCount.SetValue(passes);
        core::adCounters().innerAdCount.SetValue(interstitials);
        // Cleared last, so that nothing recorded during the setup counts as sent by the check.
        backEnd->clearCalls();
    }
    /// What reached the back end since prepare: tokens and events, in order.
    std::vector<RecordedCall> sent() const {
        std::vector<RecordedCall> calls = backEnd->calls();
        // The tests compare the whole list, so a dependency check among the calls would fail them
        // without saying anything about milestones.
        std::erase_if(calls, [](const RecordedCall& call) { return call.name == "checkDependencies"; });
        return calls;
    }

    // Initialised before the constructor body runs, which installs it. The fixture keeps its own
    // share of the pointer to read and clear the calls.
    std::shared_ptr<platform::FakeAnalytics> backEnd = std::make_shared<platform::FakeAnalytics>();
};

TEST_F(AttributionMilestonesTest, TheVersionAndTheCountersDecideWhatAMilestoneSends) {
    struct Case {
        const char* name;
        std::optional<float> version;
        // Together they give the global level G at 50 levels a package: level 11 of package 2 is
        // 50 + 11 = 61, and level 1 of package 16 is 750 + 1 = 751.
        int level, package;
        int passes, interstitials; // stored before the check
        std::vector<RecordedCall> sent;
        int passesAfter, interstitialsAfter;
    };
    // From 2.1 on, the check counts the current pass before it compares. With 11 stored, G 16 sees
    // 12 of the 13 passes it needs and reports a cheat; with 209 stored, G 751 sees exactly 210,
    // which is enough. Interstitials are compared as stored.
    const Case cases[] = {
        {"no version, G 16: the token at once, nothing counts", std::nullopt, 16, 1, 5, 0, {token("hhxbyc")}, 5, 0},
        {"version 2.0, G 16: the same", 2.0f, 16, 1, 5, 0, {token("hhxbyc")}, 5, 0},
        {"version 2.0, G 17: nothing at all", 2.0f, 17, 1, 5, 0, {}, 5, 0},
        {"version 2.1, G 16, 12 passes and 5 ads", 2.1f, 16, 1, 11, 5,
         {event("AdjustStatus", "levelcomplete15", "no"), event("MaybeCheat", "levelcomplete15", "levelsnotenough")}, 0, 0},
        {"version 2.1, G 61 (package 2), 27 passes and 8 ads", 2.1f, 11, 2, 26, 8,
         {token("kd3rqa"), event("AdjustStatus", "levelcomplete60", "yes")}, 0, 0},
        {"version 2.1, G 31, passes enough and ads short", 2.1f, 31, 1, 13, 3,
         {event("AdjustStatus", "levelcomplete30", "no"), event("MaybeCheat", "levelcomplete30", "adsnotenough")}, 0, 0},
        {"version 2.1, G 151 (package 4), both short", 2.1f, 1, 4, 0, 0,
         {event("AdjustStatus", "levelcomplete150", "no"), event("MaybeCheat", "levelcomplete150", "NotLevelAndAds")}, 0, 0},
        {"version 2.5, G 751 (package 16), exactly enough", 2.5f, 1, 16, 209, 60,
         {token("tz4ufo"), event("AdjustStatus", "levelcomplete750", "yes")}, 0, 0},
        {"version 2.1, a level that is no milestone: one more pass", 2.1f, 20, 1, 3, 2, {}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.version, c.passes, c.interstitials);
        AttributionMilestones::check(c.level, c.package);
        // Length and order must both match, so an empty list demands that nothing was sent, and a
        // token has to come before its event.
        EXPECT_THAT(sent(), ElementsAreArray(c.sent));
        EXPECT_EQ(core::adCounters().lvPassCount.GetValue(), c.passesAfter);
        EXPECT_EQ(core::adCounters().innerAdCount.GetValue(), c.interstitialsAfter);
    }
}

TEST_F(AttributionMilestonesTest, ADamagedTableIsLoggedAndItsBrokenRowsLeftOut) {
    struct Case {
        const char* name;
        platform::Json table;
        const char* logged;
        std::vector<RecordedCall> sentAt16, sentAt31;
    };
    // A sound row placed after the broken one: its token at level 31 shows that reading goes on
    // past row 0.
    const platform::Json row31 = {{"globalLevel", 31}, {"event", "e31"}, {"token", "t31"}, {"passes", 1}, {"interstitials", 0}};
    const Case cases[] = {
        {"no list", platform::Json::object(), "is no list of milestones", {}, {}},
        {"a row without its token", platform::Json::array({{{"globalLevel", 16}, {"event", "e16"}, {"passes", 1}, {"interstitials", 0}}, row31}),
         "row 0 of \"attribution.milestones\" lacks a member", {}, {token("t31")}},
        {"a level given as text", platform::Json::array({{{"globalLevel", "16"}, {"event", "e16"}, {"token", "t16"}, {"passes", 1}, {"interstitials", 0}}, row31}),
         "row 0 of \"attribution.milestones\" lacks a member", {}, {token("t31")}},
        {"a row that is no object", platform::Json::array({16, row31}), "row 0 of \"attribution.milestones\" lacks a member", {}, {token("t31")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Settings::set(AttributionMilestones::kTableSetting, c.table);
        // Several cases expect the same message, so one left from an earlier case would satisfy
        // the next.
        world.clearLog();
        // Without a version the token goes out whatever the counters hold, so the outcome depends
        // only on which rows were read.
        prepare(std::nullopt, 0, 0);
        AttributionMilestones::check(16, 1);
        EXPECT_THAT(sent(), ElementsAreArray(c.sentAt16));
        // Calls add up in the back end; this keeps those of level 16 out of the list for level 31.
        backEnd->clearCalls();
        AttributionMilestones::check(31, 1);
        EXPECT_THAT(sent(), ElementsAreArray(c.sentAt31));
        EXPECT_TRUE(world.logged(c.logged));
    }
}

// Runs without the fixture, so it makes its own world; reading the table needs the settings but no
// analytics back end.
TEST(AttributionMilestonesRules, TheShippedTableHoldsTheSevenMilestones) {
    platform::test::TestWorld world;
    platform::Settings::load();
    std::vector<std::string> rows;
    for (const Milestone& m : AttributionMilestones::table())
        rows.push_back(std::to_string(m.globalLevel) + " " + m.eventKey + " " + m.token + " " + std::to_string(m.passes) +
                       " " + std::to_string(m.interstitials));
    // Each line holds global level, event key, token, passes and interstitials, in table order.
    // The number in the event key is one below the global level, as in 16 and levelcomplete15.
    EXPECT_THAT(rows, ElementsAreArray({"16 levelcomplete15 hhxbyc 13 2", "31 levelcomplete30 ge5nxo 14 4",
                                        "61 levelcomplete60 kd3rqa 27 8", "151 levelcomplete150 r9tjle 81 23",
                                        "251 levelcomplete250 mq2wib 90 25", "501 levelcomplete500 p7mwen 150 40",
                                        "751 levelcomplete750 tz4ufo 210 60"}));
}

} // namespace
} // namespace picturegame::test
