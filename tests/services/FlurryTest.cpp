// The analytics sink over the recording back end: one back-end event per parameter in insertion
// order, the parameterless form, and nothing sent before the back end is ready or ever after a
// failed check.

#include "services/Flurry.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

namespace services::test {
namespace {

using platform::DependencyStatus;
using platform::RecordedCall;
using ::testing::ElementsAre;

// The tests send events through the static sink and read what reached a fake back end installed on
// the device. The sink opens only after a dependency check has been started and completed with a
// good status, so most tests call becomeReady first; the others leave that out, delay it or let it
// fail. The log is checked too, as it tells a dropped event from one that was never attempted.
class FlurryTest : public platform::test::WorldTest {
protected:
    FlurryTest() { platform::Device::installAnalytics(backEnd); }

    void becomeReady(DependencyStatus status = DependencyStatus::Available) {
        // The check has to be started before it can be completed. A failing ASSERT here leaves
        // only this helper, so the calling test would still run on.
        platform::Device::analytics().checkDependencies();
        ASSERT_TRUE(backEnd->completeCheck(status));
    }
    std::vector<RecordedCall> sent() const { return backEnd->calls("logEvent"); }
    static RecordedCall event(std::string name, std::string key, std::string value) {
        return {"logEvent", {std::move(name), std::move(key), std::move(value)}};
    }

    // Shared with the device, so the fixture can read the calls after installing it. As a member
    // it is built before the constructor body that installs it.
    std::shared_ptr<platform::FakeAnalytics> backEnd = std::make_shared<platform::FakeAnalytics>();
};

TEST_F(FlurryTest, EachParameterIsAnEventOfItsOwnInInsertionOrder) {
    becomeReady();
    // Keys out of alphabetical order: a sorted map would send them the other way round.
    Flurry::LogEvent("English", {{"1_500", "7"}, {"0_test", "x"}, {"b c:d", ""}});
    // An empty value is still sent, and a key with a space and a colon passes through unchanged.
    EXPECT_THAT(sent(), ElementsAre(event("English", "1_500", "7"), event("English", "0_test", "x"),
                                    event("English", "b c:d", "")));
    EXPECT_TRUE(world.logged("FirebaseAnalytics.LogEvent:(English,0_test,x)"));
}

TEST_F(FlurryTest, AnEmptyMapSendsNothingAndTheBareFormSendsAnEmptyType) {
    becomeReady();
    // A map without entries has nothing to send, whereas the form without a map sends one event
    // with the key "type" and an empty value.
    Flurry::LogEvent("Quiet", {});
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(world.logged("FirebaseAnalytics.LogEvent:(Quiet"));
    Flurry::LogEvent("TapWordListButton");
    EXPECT_THAT(sent(), ElementsAre(event("TapWordListButton", "type", "")));
    EXPECT_TRUE(world.logged("FirebaseAnalytics.LogEvent:(TapWordListButton)"));
}

TEST_F(FlurryTest, NothingGoesOutBeforeTheBackEndIsReadyNorLaterForThat) {
    Flurry::LogEvent("Early", {{"k", "v"}});
    Flurry::LogEvent("EarlyBare");
    EXPECT_TRUE(world.logged("Firebase not initialized"));
    // Early events are not queued: once the sink opens, only the one logged afterwards arrives.
    becomeReady();
    Flurry::LogEvent("Late", {{"k", "v"}});
    EXPECT_THAT(sent(), ElementsAre(event("Late", "k", "v")));
}

TEST_F(FlurryTest, AFailedCheckKeepsTheSinkClosed) {
    // The check does complete, but with a bad status, so firebaseInit stays false.
    becomeReady(DependencyStatus::Missing);
    EXPECT_FALSE(Flurry::firebaseInit());
    Flurry::LogEvent("Never", {{"k", "v"}});
    EXPECT_TRUE(sent().empty());
}

TEST_F(FlurryTest, AnEventWithoutANameIsDroppedWithAnError) {
    becomeReady();
    Flurry::LogEvent("", {{"k", "v"}});
    // Both forms refuse an empty name, even with the sink open.
    Flurry::LogEvent("");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(world.logged("an event without a name is dropped"));
}

} // namespace
} // namespace services::test
