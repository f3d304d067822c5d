// The lifecycle component on the manual clock: the ten-minute refresh chain, the notification plan
// on pause and on close (earlier ones cancelled first, none near the last level), the stored gift
// day it keeps, and the floating view removed on return on Android only.

#include "core/tuisong.hpp"

#include "core/CelueSeams.hpp"
#include "core/CoreTypes.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/device/CallRecorder.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/device/FakeLocalNotifications.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core::test {
namespace {

using platform::DateTime;
using platform::Prefs;
using platform::RecordedCall;

// The expected first call on leaving. Recorded calls are compared by name and arguments, and this
// one has none.
const RecordedCall kCancelAll{"cancelAll", {}};
using Texts = std::vector<std::string>;

/// The player leaves at 21:00 on 2026-03-10.
DateTime leavingTime() { return DateTime::fromParts(2026, 3, 10, 21, 0, 0).value(); }

class tuisongTest : public platform::test::WorldTest {
protected:
    // The wall clock is frozen at the leaving time while engine time runs on. Long waits therefore
    // stay on the same day, and the hours to a notification come out exact. The fakes are
    // installed before any timer exists, so no call can miss them.
    tuisongTest() {
        registerCoreTypes();
        // Without the higher limit a frame of one second could be cut short, and the refreshes
        // would come later than the steps suggest.
        platform::Time::setMaximumDeltaTime(10); // whole-second frames keep ten-minute waits short
        const auto instant = leavingTime().toTimePoint();
        DateTime::setClock([instant] { return instant; });
        platform::Device::installNotifications(notifications);
        platform::Device::installAndroid(phone);
        NewCelue::installPolicySeams();
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 2000); // as the first-launch defaults leave it
    }

    /// A scene object carrying the component, started.
    tuisong* addTimer() {
        // Replaces the object pointer, so a test that adds a second timer must destroy the first
        // one itself. The single frame starts the component and already uses one second of the
        // first ten minutes.
        object = world.makeObject("tuisong");
        tuisong* timer = object->addComponent<tuisong>();
        world.step(1, 1);
        return timer;
    }

    /// An interpreter whose plan sends this text on days 1 and 3.
    void interpreterPlans(const std::string& text) { interpreterWith({item(text, "1,3")}, "1,3"); }

    /// An interpreter with these notification texts and days.
    void interpreterWith(std::vector<NotificationItemBean> content, std::string barDays) {
        interpreter = std::make_unique<NewCelue>();
        // The config is optional and starts empty, so it has to be created before the notification
        // settings are written into it.
        interpreter->config.emplace();
        interpreter->config->Strategies.Notification.Content = std::move(content);
        interpreter->config->Strategies.Notification.BarDays = std::move(barDays);
    }

    /// A notification text (the same in English and German) for these days.
    static NotificationItemBean item(const std::string& text, const std::string& days) {
        NotificationItemBean bean;
        // Both languages get the same text, so a test may switch to German and still expect the
        // same pending texts.
        bean.Sentence.US = text;
        bean.Sentence.DE = text;
        bean.Days = days;
        return bean;
    }

    /// Earlier notifications still pending when the player leaves again.
    void earlierNotificationPending() {
        tuisong::notice(0, 60, "earlier");
        // Clears the record of calls but keeps the notification itself pending. A cancel can then
        // be seen both in the calls and in what is left.
        notifications->clearCalls();
    }

    /// The texts that would still show, in order.
    Texts pendingTexts() const {
        Texts texts;
        // Reads what is still pending and not what was sent, so a cancelled text no longer
        // appears.
        for (const auto& n : notifications->pending()) texts.push_back(n.text);
        return texts;
    }

    std::shared_ptr<platform::FakeLocalNotifications> notifications = std::make_shared<platform::FakeLocalNotifications>();
    std::shared_ptr<platform::FakeAndroidServices> phone = std::make_shared<platform::FakeAndroidServices>();
    std::unique_ptr<NewCelue> interpreter;
    platform::GameObject* object = nullptr;
};

TEST_F(tuisongTest, RefreshesTheBookkeepingThenTheBoxEveryTenMinutesFromStart) {
    std::vector<int> offerAtBoxCheck; // the day's offer variant each box check saw
    // Stores the offer variant at the moment of the box check. A 10 here proves that the
    // bookkeeping had already run, because the variant is still 0 before the first refresh.
    celueSeams().Daily_isdadly = [&] { offerAtBoxCheck.push_back(chelue::buyid); };
    addTimer();

    // With the second spent in addTimer this stops at about 598 s, just short of the refresh. The
    // next four seconds pass it, and the same pair of steps brackets the one at 1200 s.
    world.stepSeconds(597, 1);
    EXPECT_EQ(chelue::buyid, 0) << "the day's offer pick waits ten minutes after start";
    EXPECT_FALSE(Prefs::hasKey("drdata"));
    world.stepSeconds(4, 1);
    EXPECT_EQ(offerAtBoxCheck, std::vector<int>{10}) << "the bookkeeping runs first: day 0 offers variant 10";
    // The default of -1 tells a stored 0 from a missing key. The first run writes 0 and the two
    // later runs of the day raise it to 2.
    EXPECT_EQ(Prefs::getInt("appOpen5_1", -1), 0);
    world.stepSeconds(596, 1);
    EXPECT_EQ(offerAtBoxCheck.size(), 1u);
    world.stepSeconds(4, 1);
    world.stepSeconds(600, 1);
    EXPECT_EQ(offerAtBoxCheck.size(), 3u) << "a refresh at 600, 1200 and 1800 s";
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 2) << "the later runs of the day reload the stored pick";
}

TEST_F(tuisongTest, TheChainGoesOnWhileTheBoxCheckIsNotInstalled) {
    tuisong* timer = addTimer();
    // About 1202 s have passed, enough for two refreshes, so the count is 1. The pending call
    // checked below shows that the missing box check did not end the chain.
    world.stepSeconds(1201, 1);
    EXPECT_EQ(Prefs::getInt("appOpen5_1"), 1);
    EXPECT_TRUE(timer->isInvoking("gengxcelue"));
    EXPECT_TRUE(world.logged("Daily.isdadly is not installed"));
}

// Pausing and destroying the component must lead to the same plan. The three calls are one cancel
// and two sends, and the cancel has to come first or it would wipe out the new plan as well.
TEST_F(tuisongTest, LeavingCancelsTheEarlierNotificationsThenSendsThePlan) {
    const std::vector<std::pair<const char*, std::function<void()>>> leaving{
        {"pause", [] { platform::Engine::setPaused(true); }},
        {"close", [this] { platform::destroyImmediate(std::exchange(object, nullptr)); }},
    };
    for (const auto& [name, leave] : leaving) {
        SCOPED_TRACE(name);
        interpreterPlans("a word waits");
        addTimer();
        earlierNotificationPending();
        leave();
        ASSERT_EQ(notifications->calls().size(), 3u);
        EXPECT_EQ(notifications->calls()[0], kCancelAll);
        EXPECT_EQ(pendingTexts(), Texts({"a word waits", "a word waits"}));
        // Left at 21:00: 20:00 the next day and three days later.
        EXPECT_DOUBLE_EQ(notifications->pending()[0].delaySeconds, 23 * 3600);
        EXPECT_DOUBLE_EQ(notifications->pending()[1].delaySeconds, 71 * 3600);
        for (const platform::Notification& sent : notifications->pending()) {
            EXPECT_EQ(sent.title, "Lettrix");
            EXPECT_EQ(sent.smallIconColor, (platform::Color{0, 0.6f, 1, 1}));
            EXPECT_EQ(sent.icon, platform::NotificationIcon::Default);
        }
        EXPECT_TRUE(Prefs::hasKey(tuisong::kGiftdayKey));
        platform::Engine::setPaused(false);
        // Destroying the timer counts as leaving and plans again. The recorded calls and the gift
        // day are therefore cleared after this and not before.
        if (object) platform::destroyImmediate(object);
        notifications->clearCalls();
        Prefs::deleteKey(tuisong::kGiftdayKey);
    }
}

TEST_F(tuisongTest, ComingBackKeepsThePlannedNotifications) {
    interpreterPlans("a word waits");
    addTimer();
    platform::Engine::setPaused(true);
    // Only the record is emptied, so an empty list afterwards means that the return itself neither
    // cancelled nor sent anything.
    notifications->clearCalls();
    platform::Engine::setPaused(false);
    EXPECT_TRUE(notifications->calls().empty());
    EXPECT_EQ(pendingTexts().size(), 2u);
}

TEST_F(tuisongTest, WithoutAnInterpreterOnlyTheCancelAndTheGiftDayRun) {
    addTimer();
    earlierNotificationPending();
    platform::Engine::setPaused(true);
    // Comparing the whole list shows that the cancel is the sole call. Old notifications go even
    // when there is no plan to replace them.
    EXPECT_EQ(notifications->calls(), std::vector<RecordedCall>{kCancelAll});
    EXPECT_TRUE(Prefs::hasKey(tuisong::kGiftdayKey));
}

// Of 1475 levels, 1471 finished leaves 4 and nothing is planned, while 1470 leaves 5 and the plan
// goes out. In the refused cases the cancel is skipped too, so the earlier notification stays
// pending and no gift day is stored.
TEST_F(tuisongTest, NothingIsScheduledWhenFewerThanFiveLevelsAreLeft) {
    struct Case {
        int finished;
        bool scheduled;
    };
    ShareClass::languenow = 1; // German: 1475 levels
    for (const Case c : {Case{1471, false}, Case{1475, false}, Case{1470, true}}) {
        SCOPED_TRACE(c.finished);
        interpreterPlans("new plan");
        // A plain local timer is enough, since sentNotice is called directly and needs neither a
        // scene nor a started component.
        tuisong timer;
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        earlierNotificationPending();
        timer.sentNotice();
        const Texts expected = c.scheduled ? Texts({"new plan", "new plan"}) : Texts({"earlier"});
        EXPECT_EQ(pendingTexts(), expected);
        EXPECT_EQ(Prefs::hasKey(tuisong::kGiftdayKey), c.scheduled);
        Prefs::deleteKey(tuisong::kGiftdayKey);
        notifications->cancelAll();
    }
}

// The plan has a text for day 1, which moves the gift day to tomorrow, 2026/03/11. With the usual
// span of 7 days it would be 2026/03/17, so the date has to be worked out after the plan has run.
TEST_F(tuisongTest, TheGiftDayFollowsThePlanLoweredByTheInterpreter) {
    interpreterWith({item("come back", "5"), item("find {0}", "6"), item("a gift waits", "1")}, "1"); // a gift tomorrow
    tuisong timer;
    timer.sentNotice();
    EXPECT_EQ(Prefs::getString(tuisong::kGiftdayKey), "2026/03/11");
}

// An existing date only moves forward: 03/12 becomes 03/17, while 04/01 stays. The install version
// matters only when no date is stored. Then 5.0 creates none, while 3.85, 2.1 or no version at all
// does.
TEST_F(tuisongTest, GiftDayRules) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::optional<float> installVersion;
        std::optional<std::string> expected; // none: no "giftday" afterwards
    };
    // Now is 2026-03-10 21:00 and the gift-day span is 7 days: the target is 2026/03/17.
    const std::vector<Case> cases{
        {"absent, version absent", std::nullopt, std::nullopt, "2026/03/17"},
        {"absent, old install", std::nullopt, 2.1f, "2026/03/17"},
        {"absent, last version with gift days", std::nullopt, 3.85f, "2026/03/17"},
        {"absent, newer install", std::nullopt, 5.0f, std::nullopt},
        {"earlier, newer install", "2026/03/12", 5.0f, "2026/03/17"},
        {"same day as the target", "2026/03/17", std::nullopt, "2026/03/17"},
        {"later than the target", "2026/04/01", std::nullopt, "2026/04/01"},
        {"damaged", "soon", std::nullopt, "2026/03/17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty store, because a gift day written by the case before
        // would turn an "absent" case into a stored one.
        Prefs::deleteAll();
        if (c.stored) Prefs::setString(tuisong::kGiftdayKey, *c.stored);
        if (c.installVersion) Prefs::setFloat(tuisong::kInstallVersionKey, *c.installVersion);
        tuisong::genxingGiftday();
        if (c.expected)
            EXPECT_EQ(Prefs::getString(tuisong::kGiftdayKey), *c.expected);
        else
            EXPECT_FALSE(Prefs::hasKey(tuisong::kGiftdayKey));
    }
    EXPECT_TRUE(world.logged("\"giftday\" \"soon\" is not a date"));
}

TEST_F(tuisongTest, AnUnreadableInstallVersionCountsAsAnOldInstall) {
    // Written as text where a float is expected. Read as 5.0 it would count as a newer install and
    // store no gift day, so the stored date shows that the value was treated as unreadable.
    Prefs::setString(tuisong::kInstallVersionKey, "5.0");
    tuisong::genxingGiftday();
    EXPECT_EQ(Prefs::getString(tuisong::kGiftdayKey), "2026/03/17");
    EXPECT_TRUE(world.logged("\"lbanben\" is not a number"));
}

TEST_F(tuisongTest, ComingBackRemovesTheFloatingViewOnAndroidOnly) {
    for (const bool android : {true, false}) {
        SCOPED_TRACE(android);
        phone->setAndroid(android);
        phone->clearCalls();
        addTimer();
        platform::Engine::setPaused(true);
        EXPECT_EQ(phone->count("removeNotificationView"), 0u) << "leaving keeps it";
        platform::Engine::setPaused(false);
        EXPECT_EQ(phone->count("removeNotificationView"), android ? 1u : 0u);
        // The timer must go before the next round, or the one added there would be a second copy
        // and would remove itself.
        platform::destroyImmediate(object);
    }
}

TEST_F(tuisongTest, OneTimerOutlivesSceneLoadsAndALaterCopyGivesWaySilently) {
    int boxChecks = 0;
    celueSeams().Daily_isdadly = [&] { ++boxChecks; };
    interpreterPlans("a word waits");
    tuisong* timer = addTimer();
    ASSERT_TRUE(platform::SceneManager::loadFromText("Game2", R"({"objects": [{"name": "Board"}]})"));
    world.step();
    EXPECT_EQ(tuisong::instance(), timer) << "a scene load keeps the timer";

    // The reference turns empty when its object is destroyed, which makes the check below
    // possible. A plain pointer would be left dangling.
    const platform::Ref<platform::GameObject> copy = world.makeObject("tuisong");
    copy->addComponent<tuisong>();
    world.step(1, 1);
    EXPECT_FALSE(copy) << "the copy destroys its object";
    EXPECT_EQ(tuisong::instance(), timer);
    // Destroying a timer normally sends the plan. The copy must not do so, or it would cancel and
    // send notifications while the game is still being played.
    EXPECT_TRUE(notifications->calls().empty()) << "the copy's end plans nothing";

    // One full interval brings exactly one refresh. A chain left behind by the copy, or a second
    // one started by the scene load, would give two.
    world.stepSeconds(tuisong::kRefreshSeconds, 1);
    EXPECT_EQ(boxChecks, 1) << "one refresh chain";
    platform::Engine::setPaused(true);
    EXPECT_EQ(pendingTexts().size(), 2u);
    platform::Engine::setPaused(false);
}

// The refresh is scheduled by its name as a string, so the compiler does not notice a missing
// registration. Renaming the method without its registered name would stop the chain.
TEST_F(tuisongTest, TheDelayedCallFindsTheRefreshByName) {
    const platform::TypeInfo* type = platform::TypeRegistry::instance().find("tuisong");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->findMethod("gengxcelue"), nullptr);
}

} // namespace
} // namespace core::test
