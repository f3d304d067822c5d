// The native-ad view bridge: the ad's texts in the view's labels, its areas registered with the
// SDK on the UI thread, the choices badge's untrusted picture and link, and the main-thread queue.

#include "tests/services/AdClientTest.hpp"
#include "tests/platform/net/LoopbackServer.hpp"

#include "services/AdHandler.hpp"
#include "services/UniNativeAdObject.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/device/DesktopAdSdk.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/ui/Canvas.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace services::test {
namespace {

/// A view laid out on a canvas: labels, media and icon areas, a button with a label, a badge.
class NativeAdTest : public AdClientTest {
protected:
    // Builds the whole view by hand because no template is used. The sponsored text is
    // deliberately left out of the ad data, which lets a test see the fallback "Ad". The raw
    // pointers to the view and the badge refer to components owned by their objects in the world.
    NativeAdTest() {
        platform::registerType<UniNativeAdObject>("UniNativeAdObject");
        platform::registerType<AdChoices>("AdChoices");
        platform::registerType<AdHandler>("AdHandler");
        platform::GameObject* canvas = world.makeObject("Canvas");
        canvas->addComponent<platform::Canvas>();
        platform::GameObject* root = world.makeObject("NativeAd", canvas);
        root->transform().setSize({400, 300});
        view = root->addComponent<UniNativeAdObject>();
        view->advertiserName = label("Advertiser", root);
        view->body = label("Body", root);
        view->sponsored = label("Sponsored", root);
        view->headline = label("Headline", root);
        view->socialContext = label("Social", root);
        view->mediaView = world.makeObject("Media", root);
        view->iconImage = world.makeObject("Icon", root);
        platform::GameObject* button = world.makeObject("Cta", root);
        view->callToActionButton = button->addComponent<platform::Button>();
        // The view is given the button but not this label, so it has to find the text beneath the
        // button by itself.
        label("Label", button);
        platform::GameObject* badge = world.makeObject("Choices", root);
        badge->setActive(false); // it wakes with its fields set, as from a file
        choices = badge->addComponent<AdChoices>();
        choices->image = badge->addComponent<platform::Image>();
        choices->canvasGroup = badge->addComponent<platform::CanvasGroup>();
        badge->setActive(true);
        view->adChoices = choices;
        platform::NativeAdData data;
        data.advertiserName = "Studio";
        data.headline = "Words";
        data.body = "A word game";
        data.callToAction = "Install";
        data.socialContext = "4.8";
        data.adChoicesImageUrl = "https://ads.test/choices.png";
        data.adChoicesLinkUrl = "https://ads.test/about";
        fake->setNativeData(data);
        channel = fake->getInstance("Native");
    }
    platform::Text* label(const char* name, platform::GameObject* parent) {
        return world.makeObject(name, parent)->addComponent<platform::Text>();
    }
    // The result of the lookup is used unchecked, so the path must name an object that exists.
    platform::Text* text(const char* path) { return platform::GameObject::find(path)->getComponent<platform::Text>(); }

    // Dangles once its object is destroyed; a test that does so must not touch it afterwards.
    UniNativeAdObject* view = nullptr;
    AdChoices* choices = nullptr;
    std::unique_ptr<platform::AdChannel> channel;
};

// The labels are filled during the call itself, so they are read before the UI thread is drained.
// The SDK registrations are posted to that thread and can be checked only after the drain.
TEST_F(NativeAdTest, TheAdsTextsFillTheViewAndItsAreasAreRegisteredOnTheUiThread) {
    view->LoadResourceAndShowAd(channel->getUniNativeAd("native"));
    EXPECT_EQ(text("Canvas/NativeAd/Advertiser")->text(), "Studio");
    EXPECT_EQ(text("Canvas/NativeAd/Headline")->text(), "Words");
    EXPECT_EQ(text("Canvas/NativeAd/Body")->text(), "A word game");
    EXPECT_EQ(text("Canvas/NativeAd/Sponsored")->text(), "Ad") << "an empty sponsored text becomes \"Ad\"";
    EXPECT_EQ(text("Canvas/NativeAd/Cta/Label")->text(), "Install");
    EXPECT_EQ(choices->linkURL, "https://ads.test/about");
    EXPECT_TRUE(world.logged("Native ad loaded."));
    // The fixture adds no handler, so finding one here shows that the view brought its own
    // main-thread queue.
    EXPECT_NE(view->gameObject().getComponent<AdHandler>(), nullptr);
    drainUiThread();
    std::vector<std::string> calls;
    // Keeps the calls whose name starts with "populate." and joins the thread name to each, so one
    // comparison covers the order and the thread. The root view has to come first and the final
    // populate last, after the areas it uses are set.
    for (const auto& call : fake->calls())
        if (call.call.name.rfind("populate.", 0) == 0) calls.push_back(call.call.name + "@" + call.thread);
    EXPECT_EQ(calls, (std::vector<std::string>{"populate.setRootView@ui", "populate.setMediaView@ui", "populate.setIconView@ui",
                                               "populate.setCtaView@ui", "populate.setHeadlineView@ui", "populate.populate@ui"}));
    EXPECT_EQ(view->getNativeAd()->ToString(), "[NativeAd: AdvertiserName=Studio, Body=A word game");
}

// The wrapper is destroyed before the queue is drained, so work it posted may run after it is
// gone. That work must therefore hold the shared native view and not the wrapper. One entry per
// call also shows that neither was posted twice.
TEST_F(NativeAdTest, HidingAndDestroyingTheViewPostOnlyTheSharedView) {
    view->LoadAd(channel->getUniNativeAd("native"));
    drainUiThread();
    view->HideAd();
    EXPECT_TRUE(view->isHidden());
    platform::destroyImmediate(&view->gameObject()); // the wrapper goes; its removal still runs
    drainUiThread();
    EXPECT_EQ(threadsOf("nativeview.setVisibility"), std::vector<std::string>{"ui"});
    EXPECT_EQ(threadsOf("nativeview.removeAndDestroy"), std::vector<std::string>{"ui"});
}

// A UniNativeAd on its own has no view object to fill. The fixture's ad does carry the advertiser
// "Studio", so an empty name here means the text was refused, not missing.
TEST_F(NativeAdTest, TextsReadBeforeAViewObjectIsRegisteredAreRefused) {
    UniNativeAd ad;
    ad.LoadAd(channel->getUniNativeAd("native"));
    EXPECT_TRUE(world.logged("loaded before its view object was registered"));
    EXPECT_EQ(ad.AdvertiserName, "");
}

TEST_F(NativeAdTest, TheStandInServesANativeAd) {
    // A load time of half a second and a fill rate of 1 make the result predictable: stepping 0.6
    // s passes the load time, and no request goes unfilled.
    platform::Settings::set("ads.desktop.loadSeconds", 0.5);
    platform::Settings::set("ads.desktop.fillRate", 1.0);
    auto sdk = std::make_shared<platform::DesktopAdSdk>(false);
    platform::Device::installAds(sdk);
    auto desktop = sdk->getInstance("Native");
    auto ad = desktop->getUniNativeAd("native");
    ad->load(std::make_shared<UniNativeAdListener>());
    world.stepSeconds(0.6);
    EXPECT_EQ(sdk->state("Native", "native"), "loaded");
    view->LoadAd(ad);
    EXPECT_FALSE(text("Canvas/NativeAd/Headline")->text().empty());
    EXPECT_TRUE(AdChoices::isWebAddress(choices->imageUrl)) << choices->imageUrl;
}

TEST_F(NativeAdTest, OnlyWebAddressesAreUsed) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {{"https://ads.test/a.png", true}, {"http://ads.test", true},   {"HTTPS://ADS.TEST/", true},
                          {"javascript:alert(1)", false},   {"file:///etc/passwd", false}, {"ftp://ads.test/a", false},
                          {"https://", false},              {"http:///a", false},         {"https://ads.test/a b", false},
                          {"intent://scan#Intent;end", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(AdChoices::isWebAddress(c.url), c.web) << c.url;
}

// Two taps but one recorded call: the web link is passed on, while the file address is stopped
// before it reaches the phone's services and leaves a log line instead.
TEST_F(NativeAdTest, TheChoicesLinkIsOpenedByThePhonesServices) {
    auto android = std::make_shared<platform::FakeAndroidServices>();
    platform::Device::installAndroid(android);
    choices->linkURL = "https://ads.test/about";
    choices->AdChoicesTapped();
    choices->linkURL = "file:///data/secret";
    choices->AdChoicesTapped();
    EXPECT_EQ(android->calls("openUrl").size(), 1u);
    EXPECT_EQ(android->calls("openUrl").at(0).args.at(0), "https://ads.test/about");
    EXPECT_TRUE(world.logged("the choices link is not http(s)"));
}

/// The badge's picture from a loopback server.
class ChoicesPictureTest : public NativeAdTest {
protected:
    ChoicesPictureTest() { platform::WebRequests::installHooks(); }
    /// Serves the bytes, loads them into the badge and says whether it became visible.
    bool shows(std::string bytes) {
        // Every picture is served under the same name, so a second call within one test replaces
        // the bytes behind the same address.
        server.serve("choices", std::move(bytes));
        choices->imageUrl = server.url("/files/choices");
        choices->LoadAdChoicesImage();
        // The loopback answer arrives in real time: frames a millisecond apart, ten seconds at most.
        for (int i = 0; i < 10000 && choices->canvasGroup->alpha() == 0 && !world.logged("choices picture"); ++i) {
            // The step lets the finished request be handled on the main thread, and the short
            // sleep gives the server real time to answer. The wait ends early when the badge
            // appears or a line about the choices picture is logged.
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return choices->canvasGroup->alpha() == 1;
    }
    static std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    platform::test::LoopbackServer server;
};

TEST_F(ChoicesPictureTest, ASmallPictureIsShown) {
    // The badge starts out transparent, which the waiting loop relies on: were it already visible,
    // the loop would end before anything was loaded.
    EXPECT_FALSE(choices->canvasGroup->alpha() == 1) << "hidden until its picture is in";
    EXPECT_TRUE(shows(asText(platform::Resources::loadBytes("Keys/A"))));
    EXPECT_NE(choices->image->sprite(), nullptr);
}

TEST_F(ChoicesPictureTest, OversizedOrBrokenPicturesAreRefused) {
    std::string huge = asText(platform::Resources::loadBytes("Keys/A"));
    // Starts from a valid picture and pads it with zeros to one byte past the limit, so its size
    // is the only reason to refuse it.
    huge.resize(AdChoices::kMaxImageBytes + 1, '\0');
    EXPECT_FALSE(shows(huge));
    EXPECT_TRUE(world.logged("larger than"));
    // The waiting loop stops at a logged line about the choices picture. Left in the log, the
    // previous refusal would end the next wait at once, and the test would pass without the new
    // bytes being examined.
    world.clearLog();
    EXPECT_FALSE(shows("<html>not a picture</html>"));
    EXPECT_TRUE(world.logged("not a picture of at most 512 pixels"));
    world.clearLog();
    // A PNG whose header announces 4000 x 10 pixels.
    std::string wide = asText(platform::Resources::loadBytes("Keys/A"));
    // In a PNG, bytes 16 to 19 hold the width with the highest byte first. 0x0F and 0xA0 give 15 *
    // 256 + 160 = 4000, well over the limit of 512.
    wide[16] = 0, wide[17] = 0, wide[18] = char(0x0f), wide[19] = char(0xa0);
    EXPECT_FALSE(shows(wide));
}

// Three actions are queued from another thread, and the middle one throws. The failure must be
// logged without losing the third action, and the order of queuing must be kept.
TEST_F(NativeAdTest, TheHandlersQueueRunsOnTheMainThreadAndSurvivesAFailure) {
    platform::GameObject* holder = world.makeObject("Holder");
    holder->addComponent<AdHandler>();
    std::vector<int> ran;
    std::thread other([&ran] {
        AdHandler::ExecuteOnMainThread([&ran] { ran.push_back(1); });
        AdHandler::ExecuteOnMainThread([] { throw std::runtime_error("broken action"); });
        AdHandler::ExecuteOnMainThread([&ran] { ran.push_back(3); });
    });
    // After the join all three actions are certain to be queued, so the pending count of 3 is
    // exact. The vector needs no lock, because the actions write to it later, during the main
    // thread's step.
    other.join();
    EXPECT_EQ(AdHandler::pending(), 3u);
    world.step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(world.logged("broken action"));
    EXPECT_EQ(AdHandler::pending(), 0u);
}

} // namespace
} // namespace services::test
