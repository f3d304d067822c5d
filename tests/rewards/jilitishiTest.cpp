// The cool-down popup: its countdown in the text and on the watch button, which only closes while
// the countdown runs and starts the video after it.

#include "rewards/jilitishi.hpp"

#include "core/ShareClass.hpp"
#include "platform/ui/Button.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;

// Checks the cool-down popup by recording, in one ordered list, the sounds, seam calls and
// dim-panel events that its button sets off. The fixture puts a popup under a dim panel and
// replaces the video report, the ad call and the closing step with lambdas that append to that
// list, so a test compares the whole sequence and not just the end state. The seconds left are
// static, reached through jilitishi::time(), so the tests that press OKbtn set them first.
class JilitishiTest : public RewardsTest {
protected:
    JilitishiTest() {
        platform::GameObject* canvas = world.makeObject("Canvas");
        dim = world.makeObject("zhepanl", canvas);
        popup = world.makeObject("jilitishi", dim)->addComponent<jilitishi>();
        ShareClass::zhepanlEvent.add(this, [this](bool shown) { calls.push_back(shown ? "dim shown" : "dim hidden"); });
        ShareClass::hooks.playSound = [this](int index) { calls.push_back("sound " + std::to_string(index)); };
        RewardsSeams& s = seams();
        s.StasticsReporter_reportVideo = [this](int a) {
            calls.push_back("videoposion " + std::to_string(ShareClass::videoposion));
            calls.push_back("reportVideo " + std::to_string(a));
        };
        s.AD_jili = [this] { calls.push_back("jili"); };
        // Runs the callback at once instead of after the delay, so the hiding of the dim panel
        // lands in the list during the same call.
        s.tanchuang_backAction = [this](platform::GameObject& closing, float delay, std::function<void()> callback) {
            calls.push_back("close " + closing.name() + " after " + std::to_string(int(delay)));
            callback();
        };
    }

    platform::GameObject* dim = nullptr;
    jilitishi* popup = nullptr;
    std::vector<std::string> calls;
};

TEST_F(JilitishiTest, WhileTheCountdownRunsTheButtonOnlyCloses) {
    // Zero still counts as running: the countdown is over only below zero, which the next test
    // sets up with -1.
    for (int left : {0, 30}) {
        calls.clear();
        jilitishi::time() = left;
        popup->OKbtn();
        EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "close jilitishi after 0", "dim hidden"})) << left;
    }
}

TEST_F(JilitishiTest, OnceTheCountdownIsOverTheButtonStartsTheVideo) {
    jilitishi::time() = -1;
    popup->OKbtn();
    // The position is read inside the report lambda, so "videoposion 2" proves that it was set
    // before the report was sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "dim hidden", "videoposion 2", "reportVideo 0", "jili"}));
    EXPECT_FALSE(dim->activeSelf());
}

TEST_F(JilitishiTest, WithoutThePopupFrameworkClosingHidesTheDimPanelAtOnce) {
    seams().tanchuang_backAction = nullptr;
    popup->backbtn();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "dim hidden"}));
}

TEST_F(JilitishiTest, TheCountdownStartsAtZero) { EXPECT_EQ(jilitishi::time(), 0); }

TEST_F(JilitishiTest, TheCountdownRunsInTheTextAndOnTheButtonWhichComesOnAfterIt) {
    popup->gameObject().setActive(false); // one popup counts the shared seconds
    platform::GameObject* object = world.makeObject("cooldown", dim);
    // Kept inactive until its text fields and button are in place, so the component first becomes
    // active with everything it needs.
    object->setActive(false);
    jilitishi* timed = object->addComponent<jilitishi>();
    timed->content = world.makeObject("content", object)->addComponent<platform::Text>();
    platform::GameObject* watch = world.makeObject("watch", object);
    platform::Button* button = watch->addComponent<platform::Button>();
    timed->btntext = world.makeObject("label", watch)->addComponent<platform::Text>();
    jilitishi::time() = 2;
    object->setActive(true);
    world.step();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(timed->btntext->text(), "00:02");
    EXPECT_EQ(timed->content->text(), "Watch a video to get 20 free coins! Next video in 00:02.");
    // Two seconds take the count from 2 to 0, and the extra 0.05 keeps the check off the tick
    // itself. The button stays off at 00:00 and needs one more second, down to -1.
    world.stepSeconds(2.05);
    EXPECT_EQ(timed->btntext->text(), "00:00");
    EXPECT_FALSE(button->interactable());
    world.stepSeconds(1);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(timed->btntext->text(), "Get It");
    EXPECT_EQ(timed->content->text(), "Watch a video to get 20 free coins!");
    EXPECT_EQ(jilitishi::time(), -1);
}

} // namespace
} // namespace rewards::test
