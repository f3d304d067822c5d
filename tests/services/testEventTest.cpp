// The test-mode event log and its overlay: nothing kept outside test mode, every line kept in it
// and shown by the overlay (the earlier ones joined when it opens, a line from another thread a
// frame later), the expand and clear buttons, the shared state's test-log hook, and the objects
// that exist only in test mode.

#include "tests/services/OverlayTest.hpp"

#include "services/cheshiEvent.hpp"
#include "services/testEvent.hpp"
#include "services/testobj.hpp"

#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace services::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using Lines = std::vector<std::string>;

class testEventTest : public OverlayTest {
protected:
    static constexpr const char* kOverlay = "DebugOverlays/TestEvents/cheshiEvent";

    /// The shown lines of the live overlay.
    static std::string shown() {
        auto* content = at<platform::Text>(std::string(kOverlay) + "/Panel/Content");
        return content ? content->text() : "(no overlay panel)";
    }
    /// Opens the overlay's panel with its expand button.
    static void expand() { at<platform::Button>(std::string(kOverlay) + "/Expand")->press(); }
};

TEST_F(testEventTest, NothingIsKeptOutsideTestModeNorShownWhenItStartsLater) {
    testEvent::Gaevent("Get json");
    ShareClass::hooks.testLog("contry:gb");
    EXPECT_TRUE(testEvent::strlist.empty());
    openDebugObject(true, true);
    ASSERT_TRUE(testEvent::single);
    expand();
    EXPECT_EQ(shown(), "");
}

TEST_F(testEventTest, TheOverlayShowsTheLinesSoFarThenEachNewOne) {
    ShareClass::TestMode = true;
    testEvent::Gaevent("Get json");
    ShareClass::hooks.testLog("contry:gb"); // the shared state's hook is the event log
    openDebugObject(true, true);
    expand();
    EXPECT_EQ(shown(), "Get json\ncontry:gb");
    testEvent::Gaevent("touchCount:1");
    EXPECT_EQ(shown(), "Get json\ncontry:gb\ntouchCount:1");
    EXPECT_EQ(testEvent::strlist, (Lines{"Get json", "contry:gb", "touchCount:1"}));
}

TEST_F(testEventTest, ALineFromAnotherThreadJoinsInTheNextFrame) {
    openDebugObject(true, true);
    std::thread adThread([] { testEvent::Gaevent("Reward Over"); });
    adThread.join();
    EXPECT_TRUE(testEvent::strlist.empty());
    world.step();
    EXPECT_EQ(testEvent::strlist, Lines{"Reward Over"});
}

TEST_F(testEventTest, TheExpandButtonOpensAndClosesThePanel) {
    openDebugObject(true, true);
    auto* view = at<cheshiEvent>(kOverlay);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->panl->activeSelf());
    expand();
    EXPECT_TRUE(view->zhankf);
    EXPECT_TRUE(view->panl->activeSelf());
    EXPECT_EQ(view->zk->text(), "关闭");
    expand();
    EXPECT_FALSE(view->panl->activeSelf());
    EXPECT_EQ(view->zk->text(), "展开");
}

TEST_F(testEventTest, ClearShowsTheSkipCountAndEmptiesTheList) {
    openDebugObject(true, true);
    testEvent::Gaevent("first");
    platform::Prefs::setInt(cheshiEvent::kSkipCountKey, 4);
    expand();
    at<platform::Button>(std::string(kOverlay) + "/Panel/ClearButton")->press();
    EXPECT_EQ(shown(), "slipping num:4");
    EXPECT_TRUE(testEvent::strlist.empty());
    testEvent::Gaevent("next");
    EXPECT_EQ(shown(), "slipping num:4\nnext");
}

TEST_F(testEventTest, OutsideTestModeTheOverlayIsNeverMade) {
    openDebugObject(true, false);
    EXPECT_FALSE(testEvent::single);
    EXPECT_EQ(GameObject::find(kOverlay), nullptr);
    auto* owner = at<testEvent>("DebugOverlays/TestEvents");
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(owner->enabled());
}

TEST_F(testEventTest, AnOverlayOutsideTestModeHidesItself) {
    GameObject* object = world.makeObject("cheshiEvent");
    object->addComponent<cheshiEvent>();
    world.step();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(testEventTest, ATestOnlyObjectExistsExactlyInTestMode) {
    for (bool testMode : {false, true}) {
        ShareClass::TestMode = testMode;
        GameObject* object = GameObject::create("TestPanel");
        object->setActive(false);
        object->addComponent<testobj>();
        object->setActive(true);
        EXPECT_EQ(object->activeSelf(), testMode);
    }
}

} // namespace
} // namespace services::test
