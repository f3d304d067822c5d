// The free-coins button: its readiness (a loaded video and the cool-down stored in "Freetime"),
// its countdown on real time, its press, and its showing and hiding with the videos.

#include "rewards/Adbtn.hpp"

#include "core/CounterSeams.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rewards::test {
namespace {

using platform::DateFormat;
using platform::DateTime;
using platform::Prefs;

// Starts at noon on 6 May 2024 with a video reported as loaded. Tests vary readiness through the
// `loaded` flag and the stored end of the cool-down.
class AdbtnTest : public RewardsTest {
protected:
    AdbtnTest() {
        setNow(2024, 5, 6, 12);
        // Reads the flag at each call, so a test can change it later without installing the seam
        // again.
        seams().AdManager_rewardedAdIsLoaded = [this] { return loaded; };
    }

    /// "Freetime" written the way the ad layer writes it, some seconds from now.
    static std::string inSeconds(double seconds) { return DateFormat::sortable().format(DateTime::now().addSeconds(seconds)); }

    bool loaded = true;
};

// One stored end and what a check must make of it: the answer, the seconds left, and whether the
// stored text is replaced by a fresh full cool-down.
struct Case {
    const char* name;
    std::optional<std::string> stored; // none: the key is absent
    std::optional<int> freetime;       // none: the strategy has not set it (60 minutes)
    bool ready;
    int jilitime;
    bool rewritten;
};

TEST_F(AdbtnTest, AboutJiliFollowsTheStoredCooldown) {
    // A true answer means that the button may show, not that the wait is over: 1800 s left under a
    // 3600 s cool-down is still true. More time left than the cool-down gives false. Four hours
    // ahead is left as stored, while five hours ahead is taken for a changed clock and rewritten.
    // The last row reads as 1 June, 26 days less 12 hours away; read month-first it would be 6
    // January, long over.
    const std::vector<Case> cases{
        {"never watched", std::nullopt, std::nullopt, true, 0, false},
        {"empty text", "", std::nullopt, true, 0, false},
        {"cool-down over", inSeconds(-600), std::nullopt, true, 0, false},
        {"within the cool-down", inSeconds(1800), std::nullopt, true, 1800, false},
        {"a whole cool-down ahead", inSeconds(3600), std::nullopt, true, 3600, false},
        {"a second more than the cool-down", inSeconds(3601), std::nullopt, false, 3601, false},
        {"4 h ahead", inSeconds(4 * 3600), std::nullopt, false, 4 * 3600, false},
        {"5 h ahead: the clock went back", inSeconds(5 * 3600), std::nullopt, false, 5 * 3600, true},
        {"a shorter configured cool-down", inSeconds(1800), 10, false, 1800, false},
        {"a shorter cool-down, 5 h ahead", inSeconds(5 * 3600), 10, false, 5 * 3600, true},
        {"unreadable text", "soon", std::nullopt, true, 0, false},
        {"date only, day-first", "01/06/2024", std::nullopt, false, 26 * 24 * 3600 - 12 * 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Key and seam are both reset for each row, so that neither the stored text nor the
        // configured minutes of the row before carry over.
        Prefs::deleteKey(Adbtn::kFreetimeKey);
        if (c.stored) Prefs::setString(Adbtn::kFreetimeKey, *c.stored);
        seams().chelue_freetime = nullptr;
        if (c.freetime) seams().chelue_freetime = [m = *c.freetime] { return m; };
        // A value no row expects, so that an expected 0 proves the check wrote it.
        Adbtn::jilitime() = -99;
        EXPECT_EQ(Adbtn::AboutJili(), c.ready);
        EXPECT_EQ(Adbtn::jilitime(), c.jilitime);
        // A repaired end lies one configured cool-down from now: 3600 s by default, 600 s for the
        // rows with 10 minutes. Otherwise the text must be untouched, and an absent key reads as
        // empty.
        const std::string expected = c.rewritten ? inSeconds(c.freetime.value_or(60) * 60.0) : c.stored.value_or("");
        EXPECT_EQ(Prefs::getString(Adbtn::kFreetimeKey), expected);
    }
}

TEST_F(AdbtnTest, NoLoadedVideoHidesTheButtonWithoutReadingTheCooldown) {
    // An end five hours ahead would be rewritten if it were read, and 42 would be overwritten.
    // Both surviving shows that the check stops at the missing video.
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(5 * 3600));
    Adbtn::jilitime() = 42;
    loaded = false;
    EXPECT_FALSE(Adbtn::AboutJili());
    // A seam that is not installed counts as no video loaded.
    seams().AdManager_rewardedAdIsLoaded = nullptr;
    EXPECT_FALSE(Adbtn::AboutJili());
    EXPECT_EQ(Adbtn::jilitime(), 42);
    EXPECT_EQ(Prefs::getString(Adbtn::kFreetimeKey), inSeconds(5 * 3600)) << "nothing repaired";
}

TEST_F(AdbtnTest, ARepairedCooldownCountsDownFromItsFullLength) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(6 * 3600));
    // The call that repairs the end still answers from the old one, six hours away. The next call
    // finds exactly 3600 s left, which is within the cool-down.
    EXPECT_FALSE(Adbtn::AboutJili());
    EXPECT_TRUE(Adbtn::AboutJili());
    EXPECT_EQ(Adbtn::jilitime(), 3600);
}

/// The button on a screen, with the calls it makes recorded.
class AdbtnButtonTest : public AdbtnTest {
protected:
    // Sound, report, video and popup all write to one list, so a test checks their order as well
    // as their number.
    AdbtnButtonTest() {
        using core::ShareClass;
        ShareClass::hooks.playSound = [this](int index) { calls.push_back("sound " + std::to_string(index)); };
        // The start type is read at the moment of the call, so the entry shows whether it was set
        // before the report went out.
        seams().StasticsReporter_reportVideo = [this](int action) {
            calls.push_back("reportVideo " + std::to_string(action) + " from " + std::to_string(ShareClass::jiliADStartType));
        };
        seams().AD_jili = [this] { calls.push_back("jili at " + std::to_string(ShareClass::videoposion)); };
        seams().AD_Hascash = [](bool) { return true; };
        seams().tanchuang_CreatPopupForName = [this](const std::string& name, float, bool) { calls.push_back("open " + name); };
    }

    /// Places the button as the layout does, its object active.
    Adbtn& place() {
        // Kept inactive until the label is assigned, so that the button does not wake without it.
        // The step then lets it start.
        platform::GameObject* object = world.makeObject("Adbtn");
        object->setActive(false);
        button = object->addComponent<Adbtn>();
        button->timetext = world.makeObject("Time", object)->addComponent<platform::Text>();
        object->setActive(true);
        world.step();
        return *button;
    }
    std::string text() const { return button->timetext->text(); }
    bool shown() const { return button->gameObject().activeSelf(); }

    // Null until place() has run; text() and shown() need it set.
    Adbtn* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AdbtnButtonTest, AfterAPayoutTheButtonCountsTheHourDownOnRealTimeThenOffersTheVideo) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(3600));
    place();
    EXPECT_TRUE(shown());
    // Shown but not ready: while the hour runs the button stays on screen as a countdown.
    EXPECT_FALSE(button->adzt());
    EXPECT_EQ(text(), "60:00");
    world.stepSeconds(1);
    EXPECT_EQ(text(), "59:59");
    // 1 + 3598 = 3599 seconds have passed, which leaves one. The step after it goes slightly
    // beyond the end, so that rounding cannot leave the label at zero.
    world.stepSeconds(3600 - 2, 1.0f);
    EXPECT_EQ(text(), "00:01");
    EXPECT_FALSE(button->adzt());
    world.stepSeconds(1.1);
    EXPECT_EQ(text(), "Free Coins");
    EXPECT_TRUE(button->adzt());
}

TEST_F(AdbtnButtonTest, AReadyPressRecordsTheStartHidesTheButtonAndStartsTheVideo) {
    place();
    EXPECT_TRUE(button->adzt()) << "never watched: ready at once";
    EXPECT_EQ(text(), "Free Coins");
    button->jili();
    // The start type 5 and the position 2 are in these entries because jili() sets them before it
    // reports and before it starts the video.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "reportVideo 0 from 5", "jili at 2"}));
    EXPECT_FALSE(shown());
    // Readiness is dropped together with the button, so the same offer does not stay open for a
    // second press.
    EXPECT_FALSE(button->adzt());
}

TEST_F(AdbtnButtonTest, APressWhileCountingOpensTheOfferAndAPressDuringASwipeNothing) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(600));
    place();
    // Captured by reference below, so the swipe can end without a new seam.
    bool swiping = true;
    core::counterSeams().KeyParent_swiping = [&swiping] { return swiping; };
    button->jili();
    // A press during a swipe is ignored entirely; not even the click sound plays.
    EXPECT_TRUE(calls.empty());
    swiping = false;
    button->jili();
    // While counting, the press leads to the popup alone: no sound, no report and no video, and
    // the button stays.
    EXPECT_EQ(calls, std::vector<std::string>{"open VideoWatch"});
    EXPECT_TRUE(shown());
    // The lambda refers to a local variable, and the seam lives on after this function, so it must
    // be removed before the return.
    core::counterSeams().KeyParent_swiping = nullptr;
}

TEST_F(AdbtnButtonTest, TheButtonHidesWhileAVideoPlaysAndShowsOnceOneHasLoaded) {
    loaded = false;
    place();
    EXPECT_FALSE(shown()) << "no video loaded";
    loaded = true;
    // Reports the loaded video; the button is checked one step later. Hiding through AdBtnClick()
    // below takes effect within the call.
    core::ShareClass::RewardVideoOnSccess();
    world.step();
    EXPECT_TRUE(shown());
    core::ShareClass::AdBtnClick();
    EXPECT_FALSE(shown());
    // Back from the video an hour of cool-down runs: the loaded video shows it counting.
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(3600));
    core::ShareClass::RewardVideoOnSccess();
    world.step();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "60:00");
}

TEST_F(AdbtnButtonTest, AReturnToTheAppRecountsFromTheStoredEnd) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(3600));
    place();
    // Counting on from here would show 59:55. The clock then moves to 12:40 while the stored end
    // is 13:00, so 20:00 proves that the return reads the stored end again.
    world.stepSeconds(5);
    setNow(2024, 5, 6, 12, 40, 0);
    platform::Lifecycle::broadcastPause(true);
    platform::Lifecycle::broadcastPause(false);
    EXPECT_EQ(text(), "20:00");
}

} // namespace
} // namespace rewards::test
