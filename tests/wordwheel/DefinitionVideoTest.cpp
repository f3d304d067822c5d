// The definition of a fully found word for a video, over the desktop ad network: closing the
// offer with a video ready offers the video, a video watched to its end records the word once
// and leads to its definition, and a video closed early unlocks nothing.

#include "tests/services/AdClientTest.hpp"

#include "core/ConfigClass.hpp"
#include "core/CoreTypes.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/device/DesktopAdSdk.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiModule.hpp"
#include "rewards/AfterVideoWatchGetJieShi.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "services/AD.hpp"
#include "services/ServicesModule.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/WordWheelModule.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// How the player answers the video.
struct VideoCase {
    const char* name;
    const char* answer; // ads.desktop.answer
    const char* bought; // "en_wordbuy" afterwards
    bool unlockedNotice;
};

class DefinitionVideoTest : public services::test::AdClientTest, public ::testing::WithParamInterface<VideoCase> {
protected:
    DefinitionVideoTest() {
        platform::registerUiTypes();
        platform::installUiHooks();
        core::registerCoreTypes();
        registerWordWheelTypes();
        installWordWheelHooks();
        rewards::registerRewardTypes();
        rewards::installRewardHooks();
        platform::registerType<services::AD>("AD");
        services::installServiceHooks();
        DictionaryValue::init();
        DictionaryValue::value.clear();
        DictionaryValue::value["CAT"] = {meanP{"noun", {meanA{{"a small furry animal", "the cat sat"}}}}};
        GameObject* canvas = world.makeObject("Canvas");
        GameObject* dim = world.makeObject("zhepanl", canvas);
        dim->addComponent<platform::Image>();
        dim->setActive(false);
        celue.config = core::ConfigClass{};
        core::NewCelue::single = &celue;
        platform::Settings::set("ads.desktop.loadSeconds", 0.2);
        platform::Settings::set("ads.desktop.fillRate", 1.0);
        // A closing player answers after a second, before the video's reward.
        platform::Settings::set("ads.desktop.rewardSeconds", 2.0);
        platform::Settings::set("ads.desktop.answer", std::string(GetParam().answer));
        // The network reads its settings as it starts.
        sdk = std::make_shared<platform::DesktopAdSdk>(false);
        platform::Device::installAds(sdk);
        controller = world.makeObject("AD")->addComponent<services::AD>();
        controller->ADcover = std::make_shared<platform::Template>(platform::Json{{"name", "ADcover"}}, "test cover");
    }

    ~DefinitionVideoTest() override { core::NewCelue::single = nullptr; }

    /// Frames (the desktop network's callbacks delivered after each) until the condition holds, 20 s at most.
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < int(20 / platform::test::TestWorld::kFrame) && !done(); ++i) {
            drainUiThread();
            world.step();
            sdk->drain();
        }
        return done();
    }

    /// Frames for about this many seconds.
    void runFor(double seconds) {
        const double end = platform::Time::unscaledTime() + seconds;
        runUntil([end] { return platform::Time::unscaledTime() >= end; });
    }

    template <class P>
    static P* current() {
        return dynamic_cast<P*>(core::tanchuang::nowPopup());
    }

    core::NewCelue celue;
    std::shared_ptr<platform::DesktopAdSdk> sdk;
    services::AD* controller = nullptr;
};

TEST_P(DefinitionVideoTest, ClosingTheOfferOfAFullyFoundWordOffersTheVideo) {
    const VideoCase& c = GetParam();
    ASSERT_TRUE(runUntil([this] { return controller->Hascash(false); })) << "the desktop network loads a video";
    DictionaryBuy::Open("CAT", std::vector<int>{1});
    runFor(0.8);
    ASSERT_NE(current<DictionaryBuy>(), nullptr);
    current<DictionaryBuy>()->guanbtn();
    runFor(0.8);
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr) << "with letters to find the close only closes";
    DictionaryBuy::Open("CAT", std::vector<int>{});
    runFor(0.8);
    ASSERT_NE(current<DictionaryBuy>(), nullptr);
    current<DictionaryBuy>()->guanbtn();
    runFor(0.8);
    auto* offer = current<rewards::VideoWatchGetJieShi>();
    ASSERT_NE(offer, nullptr) << "a closed offer of a fully found word offers the video";
    EXPECT_EQ(offer->content->text(), "Look up the meanings of \"CAT\" for free by watching videos!");
    offer->watchbtn();
    runFor(4);
    EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), c.bought);
    auto* notice = current<rewards::AfterVideoWatchGetJieShi>();
    ASSERT_EQ(notice != nullptr, c.unlockedNotice);
    EXPECT_TRUE(ShareClass::needJieShiWord.empty()) << "nothing stays pending";
    if (!notice) return;
    notice->watchbtn();
    runFor(0.8);
    auto* panel = current<DictionaryPanl>();
    ASSERT_NE(panel, nullptr) << "the notice leads to the definition";
    EXPECT_EQ(panel->word->text(), "CAT");
    // The same video's reward seen again (a late duplicate) records nothing more.
    DictionaryBuy::FreeBuy();
    EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), c.bought);
}

const VideoCase kVideoCases[] = {
    {"WatchedToTheEnd", "watch", ",CAT", true},
    {"ClosedEarly", "close", "", false},
};

INSTANTIATE_TEST_SUITE_P(Answers, DefinitionVideoTest, ::testing::ValuesIn(kVideoCases),
                         [](const ::testing::TestParamInfo<VideoCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace wordwheel::test
