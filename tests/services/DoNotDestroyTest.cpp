// The persistent component: one per process, its first-launch routine storing the version and
// reporting the screen once, and its generic events.

#include "services/DoNotDestroy.hpp"

#include "ReporterTest.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Screen.hpp"

#include <functional>
#include <optional>

namespace services::test {
namespace {

using platform::Prefs;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// The tests share one component, made in the fixture's constructor on a fake app and a fixed
// screen size. They call its methods directly and read the outcome from the stored preferences,
// the log and the recorded events in sent(). Calling InvokeToDo again on the same component stands
// for another launch, because what it does depends on the stored flags. A test that needs fresh
// conditions therefore has to clear or set those flags first.
class DoNotDestroyTest : public ReporterTest {
protected:
    DoNotDestroyTest() {
        platform::Device::installApp(app);
        // The first-launch test expects this size back as the text "720*1280".
        platform::Screen::setSize(720, 1280);
        first = world.makeObject("DoNotDestroy")->addComponent<DoNotDestroy>();
    }

    std::shared_ptr<platform::FakeAppInfo> app = std::make_shared<platform::FakeAppInfo>();
    DoNotDestroy* first = nullptr;
};

TEST_F(DoNotDestroyTest, TheFirstOutlivesSceneLoadsAndALaterCopyGivesWay) {
    ASSERT_TRUE(platform::SceneManager::loadFromText("Game2", R"({"objects": [{"name": "Board"}]})"));
    world.step();
    EXPECT_EQ(DoNotDestroy::instance(), first);
    // A Ref rather than a raw pointer, since it is read after the object is gone: it turns false
    // once the copy is destroyed.
    const platform::Ref<platform::GameObject> copy = world.makeObject("DoNotDestroy");
    copy->addComponent<DoNotDestroy>();
    world.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(DoNotDestroy::instance(), first);
}

TEST_F(DoNotDestroyTest, TheFirstLaunchStoresTheVersionAndReportsTheScreenOnce) {
    app->facts().version = "2.3.4";
    first->InvokeToDo();
    // Only the first two numbers of "2.3.4" reach the stored float, so the patch number is lost.
    EXPECT_THAT(Prefs::getFloat(DoNotDestroy::kVersionKey), FloatEq(2.3f));
    EXPECT_EQ(Prefs::getInt(DoNotDestroy::kFirstEnterScreenKey), 1);
    EXPECT_THAT(sent(), ElementsAre(Sent{"Screen", "screen", "720*1280"}, Sent{"NewGame", "", ""}));

    // The screen flag is now 1, so the second run sends nothing. The load flag was never set, so
    // this run overwrites 2.3 with 2.0.
    clearSent();
    first->InvokeToDo();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(Prefs::getFloat(DoNotDestroy::kVersionKey), FloatEq(2.0f)) << "a later launch without a recorded load";
}

TEST_F(DoNotDestroyTest, TheVersionFollowsTheRecordedFirstLoad) {
    struct Case {
        bool firstLaunch;
        bool loadRecorded;
        std::optional<float> version;
    };
    app->facts().version = "1.7";
    // The app's own version is stored when exactly one condition holds: a first launch, or a
    // recorded load. With both nothing is written, and with neither the fixed 2.0 is.
    for (const Case& c : {Case{true, true, std::nullopt}, Case{true, false, 1.7f}, Case{false, true, 1.7f}, Case{false, false, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.firstLaunch << c.loadRecorded);
        // Each InvokeToDo leaves its flags and version behind, which would otherwise decide the
        // next case.
        Prefs::deleteAll();
        if (!c.firstLaunch) Prefs::setInt(DoNotDestroy::kFirstEnterScreenKey, 1);
        if (c.loadRecorded) Prefs::setInt(DoNotDestroy::kFirstEnterLoadKey, 1);
        first->InvokeToDo();
        EXPECT_EQ(Prefs::hasKey(DoNotDestroy::kVersionKey), c.version.has_value());
        if (c.version) {
            EXPECT_THAT(Prefs::getFloat(DoNotDestroy::kVersionKey), FloatEq(*c.version));
        }
    }
}

TEST_F(DoNotDestroyTest, AnUnreadableAppVersionStoresNoVersion) {
    app->facts().version = "dev";
    first->InvokeToDo();
    EXPECT_FALSE(Prefs::hasKey(DoNotDestroy::kVersionKey));
    // A version that cannot be parsed skips only its own key; the rest of the first-launch routine
    // still runs.
    EXPECT_EQ(Prefs::getInt(DoNotDestroy::kFirstEnterScreenKey), 1);
    EXPECT_TRUE(world.logged("the app version \"dev\" is not a version"));
}

TEST_F(DoNotDestroyTest, TheGenericEventsGoOutAsBuilt) {
    first->EventFullAds();
    // This call sends two events, so seven calls give eight entries below. Passed and started
    // levels use the pack name as the parameter key, while boosters and revivals join pack and
    // level into one value, "Forest-13".
    first->EventVideoAds("shop");
    first->EventPassed("Forest", 12);
    first->EventLvIn("Forest", 13);
    first->EventLvBoost("Forest", 13, "Hint");
    first->EventReborn("video", "Forest", 13);
    first->EventComic("pack2");
    EXPECT_THAT(sent(), ElementsAre(Sent{"FullAdsShow", "", ""}, Sent{"VideoAdsShow", "", ""}, Sent{"RewardAD", "RewardAD", "shop"},
                                    Sent{"LevelPass", "Forest", "12"}, Sent{"LevelStart", "Forest", "13"},
                                    Sent{"Power", "Hint", "Forest-13"}, Sent{"Continue", "video", "Forest-13"},
                                    Sent{"ShopGem", "Comic", "pack2"}));
}

} // namespace
} // namespace services::test
