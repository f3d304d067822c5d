// Local notifications: the desktop journal and the recording fake.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/device/DesktopLocalNotifications.hpp"
#include "platform/device/FakeLocalNotifications.hpp"

#include <chrono>
#include <limits>

namespace platform::test {
namespace {

// Sends sample notifications to two services and reads back what each kept. The desktop class
// writes a journal file, which the fixture parses into one JSON record per send or cancel; the
// fake holds its pending list and its recorded calls in memory. The desktop tests also read the
// world's log, where the text of a notification and the warnings about bad delays show up.
Notification reminder(double delay, std::string text = "Come back!") {
    return {delay, "Duoglyph", std::move(text), Color{0, 0.6f, 1, 1}, NotificationIcon::Default};
}

double now() {
    using namespace std::chrono;
    // Fractional seconds since the epoch, the same scale as the journal's due field.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TEST_F(DeviceTest, DesktopNotificationsAreJournalled) {
    DesktopLocalNotifications notifications;
    notifications.cancelAll();
    notifications.send(reminder(86400));
    Notification alert = reminder(3600.5, "Your gift is ready");
    alert.icon = NotificationIcon::Alert;
    notifications.send(alert);

    const auto records = journal(DesktopLocalNotifications::kJournal);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "cancelAll");
    EXPECT_EQ(records[1]["kind"], "send");
    EXPECT_EQ(records[1]["title"], "Duoglyph");
    EXPECT_EQ(records[1]["text"], "Come back!");
    EXPECT_EQ(records[1]["delaySeconds"], 86400.0);
    EXPECT_EQ(records[1]["icon"], "default");
    ASSERT_EQ(records[1]["color"].size(), 4u);
    // Index 1 is the second component of the sample colour. 0.6 has no exact binary form, so the
    // value is read back as a float and compared with a tolerance.
    EXPECT_FLOAT_EQ(records[1]["color"][1].get<float>(), 0.6f);
    // The due moment is the time of sending plus the delay. The clock is read again here, after
    // the send, hence the margin of 60 seconds.
    EXPECT_NEAR(records[1]["due"].get<double>(), now() + 86400, 60);
    EXPECT_EQ(records[2]["icon"], "alert");
    EXPECT_EQ(records[2]["delaySeconds"], 3600.5);
    EXPECT_TRUE(world.logged("Your gift is ready"));
}

TEST_F(DeviceTest, DesktopNotificationWithAnUnusableDelayShowsAtOnce) {
    DesktopLocalNotifications notifications;
    // A plain check for a delay below zero would catch only the first value: NaN compares false
    // with every number, and infinity is positive but gives no moment to show at.
    for (double delay : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        notifications.send(reminder(delay));
    const auto records = journal(DesktopLocalNotifications::kJournal);
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records) EXPECT_EQ(record["delaySeconds"], 0.0);
    EXPECT_EQ(world.logLines(LogLevel::Warning).size(), 3u);
}

TEST(FakeNotificationsTest, KeepsWhatWouldStillShow) {
    FakeLocalNotifications fake;
    fake.send(reminder(60, "first"));
    fake.cancelAll();
    fake.send(reminder(120, "second"));
    fake.send(reminder(240, "third"));
    // Three sends, but the cancel came after the first, so only the later two are still pending.
    ASSERT_EQ(fake.pending().size(), 2u);
    EXPECT_EQ(fake.pending()[0].text, "second");
    EXPECT_EQ(fake.pending()[1].delaySeconds, 240);
    EXPECT_EQ(fake.count("send"), 3u);
    // Cancelling empties the pending list but not the record of calls, where the cancel sits at
    // index 1 between the first and second send.
    EXPECT_EQ(fake.calls()[1], (RecordedCall{"cancelAll", {}}));
    EXPECT_EQ(fake.calls("send")[0].args[1], "first");
}

} // namespace
} // namespace platform::test
