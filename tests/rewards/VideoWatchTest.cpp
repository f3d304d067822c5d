// The free-coins offer from the game's template: during the cool-down its watch button is off and
// counts down in the running text; once it is over the button offers the video, and watching
// records the start and plays it.

#include "rewards/VideoWatch.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Adbtn.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {
namespace {

using core::ShareClass;

// Opens the offer from the game's template and reads its button, label and running text as the
// clock moves on. The cool-down reaches the popup through Prefs, as an end time that open() stores
// before calling VideoWatch::Open. Calls to the ad and statistics seams are written to calls in
// the order they happen. The accessors read popup, so they work only after open().
class VideoWatchTest : public RewardsTest {
protected:
    VideoWatchTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel->setActive(false);
        setNow(2024, 5, 6, 12);
        seams().AdManager_rewardedAdIsLoaded = [] { return true; };
        seams().AD_Hascash = [](bool) { return true; };
        // The position is recorded at the moment of the call, which shows that it was set before
        // the video was started.
        seams().AD_jili = [this] { calls.push_back("jili at " + std::to_string(ShareClass::videoposion)); };
        seams().StasticsReporter_reportVideo = [this](int action) {
            calls.push_back("reportVideo " + std::to_string(action) + " from " + std::to_string(ShareClass::jiliADStartType));
        };
    }

    /// Opens the offer with this many seconds of cool-down left.
    VideoWatch& open(int seconds) {
        // At noon, 3600 seconds stores an end time of 13:00. With 0 nothing is stored and the
        // offer is ready at once.
        if (seconds > 0) {
            platform::Prefs::setString(Adbtn::kFreetimeKey,
                                       platform::DateFormat::sortable().format(platform::DateTime::now().addSeconds(seconds)));
        }
        VideoWatch::Open();
        world.step();
        platform::GameObject* object = platform::GameObject::find("Canvas/zhepanl/Theme_VideoWatch");
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(object, nullptr);
        popup = object ? object->getComponent<VideoWatch>() : nullptr;
        return *popup;
    }
    std::string content() const { return popup->content->text(); }
    std::string label() const { return popup->Freet->text(); }
    bool watchable() const { return popup->jilibtn->interactable(); }

    platform::GameObject* panel = nullptr;
    VideoWatch* popup = nullptr;
    std::vector<std::string> calls;
};

TEST_F(VideoWatchTest, DuringTheCooldownTheWatchButtonIsOffAndCountsDown) {
    open(3600);
    EXPECT_FALSE(watchable());
    EXPECT_EQ(label(), "60:00");
    EXPECT_EQ(content(), "Next video in 60:00.");
    world.stepSeconds(1);
    EXPECT_EQ(label(), "59:59");
    // One second has already passed, so this step ends one second after the cool-down's 3600.
    world.stepSeconds(3600, 1.0f);
    EXPECT_TRUE(watchable());
    EXPECT_EQ(label(), "Get It");
    EXPECT_EQ(content(), "Watch a video to get 20 free coins!");
}

TEST_F(VideoWatchTest, OnceReadyWatchingClosesTheOfferAndPlaysTheVideo) {
    open(0);
    EXPECT_TRUE(watchable());
    EXPECT_EQ(content(), "Watch a video to get 20 free coins!");
    popup->watchbtn();
    // The report comes before the video, and the position has changed to 1 by the time the video
    // starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"reportVideo 0 from 0", "jili at 1"}));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(VideoWatchTest, WithoutALoadedVideoTheOfferAsksForOneAndDoesNotOpen) {
    // Both questions about a ready video must be answered with no; the offer then asks for one to
    // be cached, once, and creates no popup.
    seams().AdManager_rewardedAdIsLoaded = [] { return false; };
    seams().AD_Hascash = [](bool) { return false; };
    seams().AD_cache = [this] { calls.push_back("cache"); };
    VideoWatch::Open();
    world.step();
    EXPECT_EQ(platform::GameObject::find("Canvas/zhepanl/Theme_VideoWatch"), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"cache"});
}

} // namespace
} // namespace rewards::test
