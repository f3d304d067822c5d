// The facade: desktop stand-ins by default, fakes when installed, defaults again after a reset.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/DesktopAndroidServices.hpp"
#include "platform/device/DesktopAppInfo.hpp"
#include "platform/device/DesktopLocalNotifications.hpp"
#include "platform/device/DesktopPurchases.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/device/FakeLocalNotifications.hpp"
#include "platform/device/FakePurchases.hpp"
#include "platform/engine/Statics.hpp"

namespace platform::test {
namespace {

// Checks which implementation of the five device services Device hands out, by testing the dynamic
// type behind the returned reference. The first test goes from the desktop classes to installed
// fakes and back again in three ways: a statics reset, installDesktop and installing null. The
// second shows that calls made through Device land in the very fake the test still holds. The
// third shows that a reset does not return while a dependency check is still on its way.
template <class Expected, class Service>
bool is(Service& service) {
    // The pointer form of dynamic_cast yields null on a mismatch; the reference form would throw
    // and end the test before the other services are checked.
    return dynamic_cast<Expected*>(&service) != nullptr;
}

void expectDesktop() {
    EXPECT_TRUE(is<DesktopAndroidServices>(Device::android()));
    EXPECT_TRUE(is<DesktopLocalNotifications>(Device::notifications()));
    EXPECT_TRUE(is<DesktopPurchases>(Device::purchases()));
    EXPECT_TRUE(is<DesktopAnalytics>(Device::analytics()));
    EXPECT_TRUE(is<DesktopAppInfo>(Device::app()));
}

void installFakes() {
    Device::installAndroid(std::make_shared<FakeAndroidServices>());
    Device::installNotifications(std::make_shared<FakeLocalNotifications>());
    Device::installPurchases(std::make_shared<FakePurchases>());
    Device::installAnalytics(std::make_shared<FakeAnalytics>());
    Device::installApp(std::make_shared<FakeAppInfo>());
}

TEST_F(DeviceTest, DesktopByDefaultFakesWhenInstalledAndDesktopAgainAfterAReset) {
    expectDesktop();
    installFakes();
    EXPECT_TRUE(is<FakeAndroidServices>(Device::android()));
    EXPECT_TRUE(is<FakeLocalNotifications>(Device::notifications()));
    EXPECT_TRUE(is<FakePurchases>(Device::purchases()));
    EXPECT_TRUE(is<FakeAnalytics>(Device::analytics()));
    EXPECT_TRUE(is<FakeAppInfo>(Device::app()));
    resetStatics();
    expectDesktop();
    // The reset has already dropped the first set of fakes, so a new set goes in to give
    // installDesktop something to replace.
    installFakes();
    Device::installDesktop();
    expectDesktop();
    Device::installAndroid(std::make_shared<FakeAndroidServices>());
    // Null selects the default: the fake installed one line above gives way to the desktop class.
    Device::installAndroid(nullptr);
    EXPECT_TRUE(is<DesktopAndroidServices>(Device::android()));
}

TEST_F(DeviceTest, TheGameReachesTheInstalledFake) {
    // The test keeps its own shared pointer, so it can set up the fake and read its recorded calls
    // while the calls themselves go through Device.
    auto fake = std::make_shared<FakeAndroidServices>();
    fake->setAndroid(false);
    fake->setInstalled("com.example.sibling");
    Device::installAndroid(fake);
    EXPECT_FALSE(Device::android().isAndroid());
    EXPECT_TRUE(Device::android().isPackageInstalled("com.example.sibling"));
    EXPECT_FALSE(Device::android().isPackageInstalled("com.example.other"));
    Device::android().openStorePage("com.example.sibling");
    Device::android().shareImage("/tmp/board.png", "t", "x", "Help!");
    EXPECT_EQ(fake->calls("openStorePage"), (std::vector<RecordedCall>{{"openStorePage", {"com.example.sibling"}}}));
    EXPECT_EQ(fake->calls("shareImage")[0].args,
              (std::vector<std::string>{"/tmp/board.png", "t", "x", "Help!"}));
    // Queries are recorded like actions, whatever they answer: one true and one false answer make
    // 2.
    EXPECT_EQ(fake->count("isPackageInstalled"), 2u);
    EXPECT_TRUE(openedUrls.empty()); // the fake opens nothing
}

TEST_F(DeviceTest, AResetWhileADesktopCheckRunsWaitsForIt) {
    std::atomic<bool> heard{false};
    // The callback writes to a local of this test, so it must not run after the test returns. The
    // flag is atomic because the writer may be another thread.
    Device::analytics().checkDependencies([&heard](DependencyStatus) { heard = true; });
    resetStatics(); // destroys the stand-in, which must join its worker first
    // No frame is stepped after the reset, so the callback must have run by the time
    // resetStatics() returned.
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace platform::test
