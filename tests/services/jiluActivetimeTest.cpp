// The play-time counter on the manual clock: English seconds add to the stored total, every
// second advances the level clocks, the total is stored on pause and at the close before the
// store's last save, and a copy that wakes later neither counts nor reloads.

#include "services/jiluActivetime.hpp"
#include "services/ServicesModule.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace services::test {
namespace {

using core::ShareClass;
using platform::Prefs;

class jiluActivetimeTest : public platform::test::WorldTest {
protected:
    jiluActivetimeTest() {
        registerServiceTypes();
        jiluActivetime::secondCounted().add(this, [this] { ++levelClock; });
    }
    ~jiluActivetimeTest() override { jiluActivetime::secondCounted().remove(this); }

    /// The counter on a new object, woken and started.
    void wakeCounter() {
        world.makeObject("jiluActivetime")->addComponent<jiluActivetime>();
        world.step();
    }

    int levelClock = 0; ///< seconds the level clocks heard
};

struct PlayCase {
    const char* name;
    int language;     ///< the letter-wheel language index
    int totalGrowth;  ///< what 90 s add to the English total
};

class PlayedSeconds : public jiluActivetimeTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayedSeconds, OnlyEnglishSecondsAddToTheTotalAndEverySecondToTheLevelClocks) {
    Prefs::setInt(jiluActivetime::kStoredKey, 500);
    ShareClass::languenow = GetParam().language;
    wakeCounter();
    EXPECT_EQ(jiluActivetime::totaltime, 500) << "the stored total is read at start";
    world.stepSeconds(90);
    EXPECT_EQ(jiluActivetime::totaltime, 500 + GetParam().totalGrowth);
    EXPECT_EQ(levelClock, 90);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayedSeconds, ::testing::Values(PlayCase{"English", 0, 90}, PlayCase{"German", 1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(jiluActivetimeTest, FramesThatDoNotDivideASecondStillCountEverySecond) {
    wakeCounter();
    world.stepSeconds(90, 0.07f); // a one-second wait from each count would end at 1.05 s
    EXPECT_EQ(jiluActivetime::totaltime, 90);
}

TEST_F(jiluActivetimeTest, APauseStoresTheTotalAndTheReturnDoesNotReadItBack) {
    wakeCounter();
    world.stepSeconds(5);
    platform::Engine::setPaused(true);
    EXPECT_EQ(Prefs::getInt(jiluActivetime::kStoredKey, -1), 5);
    Prefs::setInt(jiluActivetime::kStoredKey, 1000);
    platform::Engine::setPaused(false);
    world.stepSeconds(2);
    EXPECT_EQ(jiluActivetime::totaltime, 7);
}

TEST_F(jiluActivetimeTest, TheCloseStoresTheTotalBeforeTheStoresLastSave) {
    wakeCounter();
    world.stepSeconds(12);
    EXPECT_FALSE(Prefs::hasKey(jiluActivetime::kStoredKey)) << "nothing is stored between pauses";
    platform::Engine::shutdown();
    EXPECT_EQ(Prefs::getInt(jiluActivetime::kStoredKey, -1), 12);
    EXPECT_FALSE(Prefs::dirty()) << "the save at the close wrote it";
}

TEST_F(jiluActivetimeTest, ALaterCopyNeitherCountsNorReadsTheStoreAgain) {
    wakeCounter();
    world.stepSeconds(5);
    const platform::Ref<platform::GameObject> copy = world.makeObject("jiluActivetime");
    copy->addComponent<jiluActivetime>();
    world.step(2);
    EXPECT_FALSE(copy) << "the copy destroys its object";
    EXPECT_EQ(jiluActivetime::totaltime, 5) << "the seconds since the last save stay counted";
    EXPECT_FALSE(Prefs::hasKey(jiluActivetime::kStoredKey)) << "the copy's end stores nothing";
    world.stepSeconds(3);
    EXPECT_EQ(jiluActivetime::totaltime, 8);
    EXPECT_EQ(levelClock, 8);
}

TEST_F(jiluActivetimeTest, AStoredTotalAtTheLargestIntStaysThere) {
    Prefs::setInt(jiluActivetime::kStoredKey, std::numeric_limits<int>::max());
    wakeCounter();
    world.stepSeconds(3);
    EXPECT_EQ(jiluActivetime::totaltime, std::numeric_limits<int>::max());
    EXPECT_EQ(levelClock, 3);
}

} // namespace
} // namespace services::test
