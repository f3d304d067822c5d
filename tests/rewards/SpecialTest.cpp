// The special-offer button on a screen: its countdown texts on real time, the hide at the end, the
// resume that recomputes from the stored start, the window without a countdown, the kept popup
// template, the dim panel and the tap.

#include "rewards/Special.hpp"

#include "core/CounterSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/shangcParent.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {
namespace {

using platform::Prefs;

// Puts a Special button with its text, image and particle children on a canvas and follows what it
// shows as time passes. Two clocks are at work: the stored window is computed from the wall clock,
// which setNow holds still, while the countdown advances with the world's steps. The seams that
// keep or drop the popup template and open the offer write into calls, so one list shows their
// order. place must come before text, shown or any use of button, and each call points button at
// the new object.
class SpecialTest : public RewardsTest {
protected:
    SpecialTest() {
        seams().chelue_dayanz = [] { return 3; };
        seams().PreLoading_GlobalandTimeAdd = [this](const std::string& name) { calls.push_back("keep " + name); };
        seams().PreLoading_GlobalandTimeRemove = [this](const std::string& name) { calls.push_back("drop " + name); };
        seams().Spesale_open = [this](bool flag) { calls.push_back(flag ? "open offer from button" : "open offer"); };
        setNow(2024, 3, 9, 12, 0, 0);
        canvas = world.makeObject("Canvas");
    }

    /// Puts the button on the screen and lets it start.
    Special& place() {
        platform::GameObject* object = world.makeObject("Special", canvas);
        button = object->addComponent<Special>();
        button->timeText = world.makeObject("time", object)->addComponent<platform::Text>();
        button->Imagetran = world.makeObject("image", object);
        button->lizi = world.makeObject("lizi", object);
        // The component starts in this step, so its child references have to be assigned before
        // it.
        world.step();
        return *button;
    }

    std::string text() const { return button->timeText->text(); }
    bool shown() const { return button->gameObject().activeSelf(); }

    platform::GameObject* canvas = nullptr;
    Special* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SpecialTest, TheCountdownStepsOnRealTimeAndHidesTheButtonAtTheEnd) {
    place();
    EXPECT_EQ(Special::single().get(), button);
    EXPECT_EQ(text(), "01:00:00");
    world.stepSeconds(1);
    EXPECT_EQ(text(), "59:59");
    // 1 + 3598 s are gone, which leaves one second; the next 1.1 s pass the end of the hour.
    world.stepSeconds(3598);
    EXPECT_EQ(text(), "00:01");
    EXPECT_TRUE(shown());
    world.stepSeconds(1.1);
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(button->timerunflag);
    // The template is kept from the start of the countdown and dropped once at its end.
    EXPECT_EQ(calls, (std::vector<std::string>{"keep Spesale", "drop Spesale"}));
}

TEST_F(SpecialTest, AResumeRecomputesTheTimeLeftFromTheStoredStart) {
    place();
    world.stepSeconds(5);
    // The new wall time is 1200 s after the stored start, so 2400 s remain. The 5 s already
    // counted down play no part in the result.
    setNow(2024, 3, 9, 12, 20, 0);
    platform::Lifecycle::broadcastPause(true);
    platform::Lifecycle::broadcastPause(false);
    world.step();
    EXPECT_EQ(text(), "40:00") << "the wall clock moved 20 minutes while the app was away";
    // If the countdown from before the pause were still running, two steps would be taken in this
    // second and the text would skip 39:59.
    world.stepSeconds(1);
    EXPECT_EQ(text(), "39:59") << "one countdown only";
}

TEST_F(SpecialTest, OnTheFirstDayTheButtonShowsFromFourFinishedLevels) {
    seams().chelue_dayanz = [] { return 0; };
    Prefs::setInt(core::ShareClass::FINISHNUM(), 3);
    place();
    EXPECT_FALSE(shown());
    EXPECT_EQ(Prefs::getString("spetime"), "2024-03-09 12:00:00") << "only the short window's mark is stored";
    EXPECT_FALSE(Prefs::hasKey("sctime"));
    // The fourth level permits the first window. The clock has not moved, so the second button
    // starts with the full hour.
    Prefs::setInt(core::ShareClass::FINISHNUM(), 4);
    place();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "01:00:00");
    EXPECT_EQ(Prefs::getString("sctime"), "2024-03-09 12:00:00");
}

TEST_F(SpecialTest, AWindowOfLengthZeroShowsTheButtonWithoutText) {
    // The time left is 0 here as well, but unlike at the end of a countdown the button must stay;
    // it is the text that is hidden.
    shangcParent::SpecialOfferTotalTime() = 0;
    // With 19 the template kept is "SpesaleTwenty"; the countdown test, which leaves buyid alone,
    // gets "Spesale".
    core::chelue::buyid = 19;
    place();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(button->timeText->gameObject().activeSelf());
    EXPECT_FALSE(button->timerunflag);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep SpesaleTwenty"}));
}

TEST_F(SpecialTest, TheDimPanelStopsParticlesAndPulse) {
    place();
    button->zhenpset(true);
    EXPECT_FALSE(button->lizi->activeSelf());
    EXPECT_EQ(button->Imagetran->transform().localScale().x, 0.95f) << "the pulse snaps back to its small scale";
    button->zhenpset(false);
    EXPECT_TRUE(button->lizi->activeSelf());
}

TEST_F(SpecialTest, ATapOpensTheOfferUnlessAWheelKeyIsHeld) {
    place();
    // Placing the button has already recorded a "keep" entry, which would hide whether the tap
    // itself did anything.
    calls.clear();
    bool swiping = true;
    // The fake reads the local at each tap, so changing the variable is enough to release the key.
    core::counterSeams().KeyParent_swiping = [&swiping] { return swiping; };
    button->btn();
    EXPECT_TRUE(calls.empty());
    swiping = false;
    button->btn();
    EXPECT_EQ(calls, (std::vector<std::string>{"open offer from button"}));
}

} // namespace
} // namespace rewards::test
