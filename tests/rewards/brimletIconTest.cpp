// The cross-promotion icon: hidden after any purchase, and as soon as the ad controller reports one.

#include "rewards/brimletIcon.hpp"

#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using platform::Prefs;

// Hands the icon a purchase event owned by the fixture and checks two things: whether the icon is
// active and how many listeners the event has. The icon should listen only while it is active.
class BrimletIconTest : public RewardsTest {
protected:
    BrimletIconTest() {
        // The icon gets a pointer to the member itself, so a test can raise the event and count
        // its listeners directly.
        seams().AD_OnPurchase = [this] { return &onPurchase; };
    }

    platform::GameObject* makeIcon() {
        platform::GameObject* icon = world.makeObject("brimlet");
        icon->addComponent<brimletIcon>();
        return icon;
    }

    core::DelSendMsg onPurchase;
};

TEST_F(BrimletIconTest, APlayerWhoBoughtNeverSeesTheIcon) {
    // Stored before the icon is made, because the icon checks for a purchase as it comes up.
    Prefs::setInt("hsales", 1);
    platform::GameObject* icon = makeIcon();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(onPurchase.empty());
}

TEST_F(BrimletIconTest, APurchaseHidesTheIconAtOnce) {
    platform::GameObject* icon = makeIcon();
    EXPECT_TRUE(icon->activeSelf());
    // Hiding the icon removes its listener while the event is still being raised, so the event
    // must allow that.
    onPurchase.raise();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(world.logged("remove"));
    EXPECT_TRUE(onPurchase.empty()) << "disabled, it stopped listening";
}

TEST_F(BrimletIconTest, ADisabledIconNoLongerListens) {
    platform::GameObject* icon = makeIcon();
    EXPECT_EQ(onPurchase.size(), 1u);
    icon->setActive(false);
    EXPECT_TRUE(onPurchase.empty());
}

TEST_F(BrimletIconTest, WithoutTheAdControllerTheIconSimplyStays) {
    seams().AD_OnPurchase = nullptr;
    platform::GameObject* icon = makeIcon();
    EXPECT_TRUE(icon->activeSelf());
    // Switching off must also work when there was never an event to leave.
    icon->setActive(false);
}

} // namespace
} // namespace rewards::test
