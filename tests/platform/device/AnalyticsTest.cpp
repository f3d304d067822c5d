// Analytics: nothing is sent before the dependency check completes on its worker thread, and
// what is dropped then is never sent later.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/files/RegularFile.hpp"

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>

namespace platform::test {
namespace {

/// The status a check completed with and the thread it completed on.
struct CheckResult {
    DependencyStatus status;
    std::thread::id thread;
};

/// Starts a check and hands back its outcome through a future.
std::future<CheckResult> startCheck(Analytics& analytics) {
    // A promise cannot be copied, so a lambda holding one directly could not be copied either. The
    // shared pointer makes the lambda copyable and keeps the promise alive after this function has
    // returned.
    auto promise = std::make_shared<std::promise<CheckResult>>();
    analytics.checkDependencies([promise](DependencyStatus status) {
        // The thread id is taken inside the callback, so it names the thread that ran the callback
        // and not the one that started the check. A second call would throw, since a promise takes
        // one value.
        promise->set_value({status, std::this_thread::get_id()});
    });
    return promise->get_future();
}

/// Waits (bounded) for the worker thread's outcome.
CheckResult await(std::future<CheckResult>& result) {
    EXPECT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // get() empties the future, so an outcome can be awaited once; tests that need both fields
    // keep the returned CheckResult.
    return result.get();
}

class DesktopAnalyticsTest : public DeviceTest {
protected:
    // Reads the journal again on each call, so a test must call it after the events it wants to
    // see.
    std::vector<nlohmann::json> records() const { return journal(DesktopAnalytics::kJournal); }
    DesktopAnalytics analytics;
    FileProblem fileProblem;
};

TEST_F(DesktopAnalyticsTest, EventsBeforeReadyOnlyLogAndLaterOnesAreJournalled) {
    analytics.logEvent("Level_Start", "level", "12");
    EXPECT_FALSE(analytics.ready());
    EXPECT_TRUE(world.logged("analytics not ready: event Level_Start dropped"));
    EXPECT_TRUE(records().empty());

    auto check = startCheck(analytics);
    // The event logged further down must come after the check has completed, or it would be
    // dropped like the first one.
    const CheckResult result = await(check);
    EXPECT_EQ(result.status, DependencyStatus::Available);
    EXPECT_NE(result.thread, std::this_thread::get_id());
    EXPECT_TRUE(analytics.ready());

    // The space, colon and capitals must reach the journal unchanged.
    analytics.logEvent("Coins: Given", "day-1", "100 coins");
    analytics.trackAttribution("abc123");
    const auto lines = records();
    // An assertion and not an expectation, because the lines below index both records.
    ASSERT_EQ(lines.size(), 2u) << "the event dropped before ready was sent later";
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "Coins: Given");
    EXPECT_EQ(lines[0]["parameter"], "day-1");
    EXPECT_EQ(lines[0]["value"], "100 coins");
    EXPECT_EQ(lines[1]["kind"], "attribution");
    EXPECT_EQ(lines[1]["token"], "abc123");
    EXPECT_TRUE(world.logged("analytics event \"Coins: Given\""));
}

TEST_F(DesktopAnalyticsTest, TheJournalReadsBackItsEventsInOrderPastDamagedLines) {
    std::string problem;
    // The result is an optional list: a missing journal gives an empty list, while a journal that
    // cannot be read gives no list at all.
    EXPECT_EQ(DesktopAnalytics::journalEvents(problem), std::vector<JournalEvent>{}) << "no journal yet: no events";
    auto check = startCheck(analytics);
    await(check);
    analytics.logEvent("Level Pass", "type", "");
    // Shares the journal with the events, but must not turn up among those read back.
    analytics.trackAttribution("abc123");
    // A crash mid-write, and records someone edited by hand.
    JsonLines::append(DesktopAnalytics::kJournal, {{"kind", 5}, {"name", "x"}});
    RegularFile::write(JsonLines::path(DesktopAnalytics::kJournal), "{\"kind\": \"ev", O_APPEND, fileProblem);
    // Ends the torn record, so that the next append starts on a line of its own and only the
    // fragment is lost.
    RegularFile::write(JsonLines::path(DesktopAnalytics::kJournal), "\n", O_APPEND, fileProblem);
    analytics.logEvent("English", "1_500", "1");

    const auto events = DesktopAnalytics::journalEvents(problem);
    ASSERT_TRUE(events) << problem;
    // Five lines were written: two events, one attribution, one record whose kind is a number, and
    // one fragment. Only the two events come back, in the order they were logged.
    EXPECT_EQ(*events, (std::vector<JournalEvent>{{"Level Pass", "type", ""}, {"English", "1_500", "1"}}));
}

TEST_F(DesktopAnalyticsTest, AJournalThatIsNotAFileIsNotRead) {
    // A folder takes the journal's name, so the path exists but holds nothing that can be read as
    // lines.
    std::filesystem::create_directory(world.dataDir() / DesktopAnalytics::kJournal);
    std::string problem;
    EXPECT_FALSE(DesktopAnalytics::journalEvents(problem));
    EXPECT_NE(problem.find("analytics.jsonl is not a regular file"), std::string::npos) << problem;
}

TEST_F(DesktopAnalyticsTest, AFailedCheckLeavesTheBackEndNotReady) {
    // Set before the check starts, so the result does not depend on when the worker reads it.
    Settings::set("device.analyticsAvailable", false);
    auto check = startCheck(analytics);
    EXPECT_EQ(await(check).status, DependencyStatus::Missing);
    EXPECT_FALSE(analytics.ready());
    analytics.logEvent("Level_Start", "level", "1");
    EXPECT_TRUE(records().empty());
}

TEST_F(DesktopAnalyticsTest, AttributionNeedsNoReadiness) {
    // No check was started here, yet the record is written at once, unlike an event.
    analytics.trackAttribution("milestone7");
    const auto lines = records();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["token"], "milestone7");
}

TEST_F(DeviceTest, FakeBecomesReadyOnlyFromItsWorkerThread) {
    FakeAnalytics fake;
    EXPECT_FALSE(fake.completeCheck(DependencyStatus::Available)) << "no check was started";
    auto check = startCheck(fake);
    fake.logEvent("before", "type", "");
    // A wait of zero only polls. The fake holds its check open until completeCheck, so the outcome
    // cannot have arrived yet.
    EXPECT_EQ(check.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_FALSE(fake.ready());

    EXPECT_TRUE(fake.completeCheck(DependencyStatus::Available));
    const CheckResult result = await(check);
    EXPECT_NE(result.thread, std::this_thread::get_id());
    EXPECT_TRUE(fake.ready());
    fake.logEvent("after", "type", "");
    fake.trackAttribution("tok");
    // The event named "before" is missing from the list: the fake records an event only if it was
    // accepted, so calls() shows what would have been sent.
    EXPECT_EQ(fake.calls(), (std::vector<RecordedCall>{{"checkDependencies", {}},
                                                       {"logEvent", {"after", "type", ""}},
                                                       {"trackAttribution", {"tok"}}}));
    EXPECT_TRUE(world.logged("event before dropped"));
}

TEST_F(DeviceTest, FakeCheckThatFailsKeepsEveryEventOut) {
    FakeAnalytics fake;
    auto check = startCheck(fake);
    // Stops the test if no check was pending, since the await below would then have no outcome to
    // wait for.
    ASSERT_TRUE(fake.completeCheck(DependencyStatus::UpdateRequired));
    EXPECT_EQ(await(check).status, DependencyStatus::UpdateRequired);
    fake.logEvent("e", "k", "v");
    EXPECT_FALSE(fake.ready());
    EXPECT_EQ(fake.count("logEvent"), 0u);
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UpdateRequired), "UpdateRequired");
}

} // namespace
} // namespace platform::test
