// Purchases: outcomes always arrive on the main thread in a later frame, never inside startPurchase.

#include "tests/platform/device/DeviceTest.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopPurchases.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakePurchases.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace platform::test {
namespace {

/// One outcome as a listener heard it.
struct Outcome {
    std::string product;
    bool bought = false;
    // The frame count at the moment the listener ran, to be compared with the count noted before
    // the purchase started.
    long frame = 0;
    // Compared with the test's own thread, which is the one that steps the frames.
    std::thread::id thread;
};

/// Listens to a purchase service and remembers each outcome with its frame and thread.
class PurchasesTest : public DeviceTest {
protected:
    // The fixture is the owner key of the handler and also holds the list it fills, so one test
    // can listen to several services in turn and gather their outcomes in one place.
    void listen(Purchases& purchases) {
        purchases.finished().add(this, [this](const std::string& product, bool bought) {
            outcomes.push_back({product, bought, Time::frameCount(), std::this_thread::get_id()});
        });
    }
    /// Starts a purchase and checks that nothing was heard during the call.
    void start(Purchases& purchases, std::string_view product) {
        // Compares counts instead of asking for an empty list, because earlier outcomes may
        // already be there: in the fake's test one has arrived before coins_pack_3 starts.
        const std::size_t before = outcomes.size();
        purchases.startPurchase(product);
        EXPECT_EQ(outcomes.size(), before) << "an outcome arrived inside startPurchase";
    }

    std::vector<Outcome> outcomes;
};

TEST_F(PurchasesTest, HeadlessDesktopAnswersFromTheSettingInTheNextFrame) {
    struct Case {
        const char* answer;  // nullptr: the setting is absent
        bool bought;
        bool warning;
    };
    // Of these answers only buy leads to a purchase. An absent setting and cancel both fail
    // quietly, while the unknown yes fails too but with a warning that names the setting.
    const Case cases[] = {{nullptr, false, false}, {"buy", true, false}, {"cancel", false, false}, {"yes", false, true}};
    // With SDL video running, an absent setting would send the question to the store sheet, so the
    // first row depends on there being none.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    DesktopPurchases purchases;
    listen(purchases);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(absent)");
        outcomes.clear();
        world.clearLog();
        // The absent row has to come first. Nothing in the loop removes the setting again; each
        // later row just overwrites the value of the row before.
        if (c.answer) Settings::set("device.purchaseAnswer", c.answer);
        const long startFrame = Time::frameCount();
        start(purchases, "coins_pack_1");
        world.step();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].product, "coins_pack_1");
        EXPECT_EQ(outcomes[0].bought, c.bought);
        // The purchase starts between two frames, so a single step is enough: started at frame n,
        // heard at n + 1.
        EXPECT_EQ(outcomes[0].frame, startFrame + 1);
        EXPECT_EQ(outcomes[0].thread, std::this_thread::get_id());
        EXPECT_EQ(warned("device.purchaseAnswer"), c.warning);
    }
}

TEST_F(PurchasesTest, APurchaseStartedInsideAFrameIsAnsweredInALaterOne) {
    Settings::set("device.purchaseAnswer", "buy");
    DesktopPurchases purchases;
    listen(purchases);
    // Here the purchase starts from work that the first step is already running. An outcome that
    // joined the same batch would be heard in that frame; the empty list after the first step
    // shows that it waits for the second.
    Engine::post([&] { start(purchases, "remove_ads"); });
    world.step();
    EXPECT_TRUE(outcomes.empty());
    world.step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].bought);
}

TEST_F(PurchasesTest, MalformedProductIdentifiersFail) {
    Settings::set("device.purchaseAnswer", "buy");
    DesktopPurchases purchases;
    listen(purchases);
    // Empty, with a blank, with a line break, and 151 characters long. The setting says buy, so a
    // failed outcome comes from the identifier and not from the answer.
    for (const std::string& bad : {std::string(), std::string("coins pack"), std::string("coins\n"), std::string(151, 'a')})
        start(purchases, bad);
    world.step();
    // A refused purchase still gets its outcome, so a caller waiting for one is not left hanging.
    // All four arrive in the same step.
    ASSERT_EQ(outcomes.size(), 4u);
    for (const Outcome& o : outcomes) EXPECT_FALSE(o.bought);
    EXPECT_EQ(world.logLines(LogLevel::Warning).size(), 4u);
}

/// SDL video on the dummy driver: a "window system" exists, so the desktop asks its store sheet.
class WindowedPurchasesTest : public PurchasesTest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The environment variable must be set before this call, because SDL picks its video
        // driver while the subsystem starts. Skipping here keeps the test body from running
        // without a window system.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    }
    void TearDown() override {
        // Balances the start in SetUp. Left running, video would break the headless test, which
        // asserts that it is not initialised.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ::unsetenv("SDL_VIDEODRIVER");
    }

    // Builds a sheet that notes the product and the frame it was asked in, then gives a fixed
    // answer. It captures the fixture, so a service that uses it must not call it once the fixture
    // is gone.
    DesktopPurchases::StoreSheet sheet(std::optional<bool> answer) {
        return [this, answer](const std::string& product) {
            asked.push_back({product, Time::frameCount()});
            return answer;
        };
    }
    std::vector<std::pair<std::string, long>> asked;
};

TEST_F(WindowedPurchasesTest, TheSheetIsShownFromTheQueueAndItsAnswerPosted) {
    struct Case {
        std::optional<bool> answer;  // nullopt: the sheet could not be shown
        bool bought;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}, Case{std::nullopt, false}}) {
        asked.clear();
        outcomes.clear();
        // This test sets no device.purchaseAnswer, so the decision is left to the sheet. A new
        // service for each row carries that row's answer.
        DesktopPurchases purchases(sheet(c.answer));
        listen(purchases);
        const long startFrame = Time::frameCount();
        start(purchases, "coins_pack_2");
        EXPECT_TRUE(asked.empty()) << "the modal sheet blocked startPurchase";
        // The sheet path passes through the queue twice: started at frame n, the sheet is asked in
        // n + 1, and the answer posted from there is heard in n + 2. The setting path needs one
        // step only.
        world.step(2);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], (std::pair<std::string, long>{"coins_pack_2", startFrame + 1}));
        ASSERT_EQ(outcomes.size(), 1u);
        // A sheet that could not be shown counts as not bought, so the listener hears an outcome
        // in that case too.
        EXPECT_EQ(outcomes[0].bought, c.bought);
        EXPECT_EQ(outcomes[0].frame, startFrame + 2);
    }
}

TEST_F(WindowedPurchasesTest, TheSettingAnswersEvenWithAWindow) {
    Settings::set("device.purchaseAnswer", "buy");
    // The sheet would refuse and the setting says buy, so a completed purchase tells which of the
    // two was used.
    DesktopPurchases purchases(sheet(false));
    listen(purchases);
    start(purchases, "coins_pack_3");
    world.step();
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].bought);
}

TEST_F(PurchasesTest, FakeWaitsForTheTestsAnswer) {
    auto fake = std::make_shared<FakePurchases>();
    Device::installPurchases(fake);
    listen(Device::purchases());
    start(Device::purchases(), "coins_pack_1");
    start(Device::purchases(), "coins_pack_2");
    world.step();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(fake->waiting(), (std::vector<std::string>{"coins_pack_1", "coins_pack_2"}));
    // An answer for a product nobody started returns false and queues nothing; after the next step
    // there is one outcome, not two.
    EXPECT_FALSE(fake->answer("coins_pack_9", true));
    // Answers go by product, not by age: the second purchase is settled while the first stays in
    // the waiting list.
    EXPECT_TRUE(fake->answer("coins_pack_2", true));
    EXPECT_TRUE(outcomes.empty()) << "the fake answered inside answer()";
    world.step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].product, "coins_pack_2");
    EXPECT_TRUE(outcomes[0].bought);

    // False means that purchases are answered as not bought, not that automatic answers are off.
    // It applies to purchases started from here on, so coins_pack_1 is still waiting at the end.
    fake->setAutoAnswer(false);
    start(*fake, "coins_pack_3");
    world.step();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1].bought);
    EXPECT_EQ(fake->count("startPurchase"), 3u);
    EXPECT_EQ(fake->waiting(), std::vector<std::string>{"coins_pack_1"});
}

TEST_F(PurchasesTest, AnOutcomeStillQueuedWhenTheServiceIsReplacedReachesItsListeners) {
    // This fake is not installed in Device, so the test's pointer is the only owner and the
    // reset() below destroys the service.
    auto fake = std::make_shared<FakePurchases>();
    fake->setAutoAnswer(true);
    listen(*fake);
    fake->startPurchase("coins_pack_1");
    fake.reset(); // the queued outcome must not touch the destroyed service
    world.step();
    // The listener hears the outcome although its service is gone, so the queued work must reach
    // the handlers without going through the service object.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].bought);
}

} // namespace
} // namespace platform::test
