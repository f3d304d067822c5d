// The shipped scenes as a player goes through them, on the manual clock: the splash, the launch
// screen, the letter-wheel board. The one lifecycle timer woken in the splash plans the
// notifications when the player leaves from the board, naming a word of the level, and runs the
// daily bookkeeping there; the play-time counter woken there too runs the board's level clocks;
// opening the splash again makes no second timer, counter or start-up service.

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/tuisong.hpp"
#include "services/FPSLimiter.hpp"
#include "services/FiebaseInit.hpp"
#include "services/jiluActivetime.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/CrossGame.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeLocalNotifications.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace app::test {
namespace {

using core::ShareClass;
using core::tuisong;
using platform::Prefs;
using platform::SceneManager;

class LifecycleAcrossScenesTest : public platform::test::WorldTest {
protected:
    /// Frames a scene change may take (the splash waits for a refused download, on its own thread).
    static constexpr int kPatienceFrames = 3000;

    LifecycleAcrossScenesTest() {
        app::registerGameTypes();
        platform::Device::installNotifications(notifications);
        // Port 9 on the loopback refuses at once: the splash takes the built-in configuration.
        platform::Settings::set("server.host", "http://127.0.0.1:9");
    }

    /// Steps frames, a little real time apart, until the scene is active; whether it became so.
    bool stepUntilScene(const std::string& name) {
        for (int frame = 0; frame < kPatienceFrames && SceneManager::activeScene().name() != name; ++frame) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return SceneManager::activeScene().name() == name;
    }

    /// The splash up to the launch screen, then the board on the stored level, as its button opens it.
    void openTheBoard() {
        SceneManager::load("Splash");
        ASSERT_TRUE(stepUntilScene("Start"));
        ShareClass::guan = -1;
        SceneManager::load("Game2");
        ASSERT_TRUE(stepUntilScene("Game2"));
        world.step(2);
    }

    /// The components of a type in the active and the persistent scene.
    template <class T>
    static int copies() {
        int count = 0;
        for (platform::Scene* scene : {&SceneManager::activeScene(), &SceneManager::persistentScene()})
            for (int i = 0; i < scene->rootCount(); ++i)
                count += int(scene->root(i)->getComponentsInChildren<T>(true).size());
        return count;
    }
    /// The lifecycle timers, the counters and the start-up services, in one list.
    static std::vector<int> processServices() {
        return {copies<tuisong>(), copies<services::jiluActivetime>(), copies<services::FiebaseInit>(),
                copies<services::FPSLimiter>()};
    }

    std::shared_ptr<platform::FakeLocalNotifications> notifications = std::make_shared<platform::FakeLocalNotifications>();
};

TEST_F(LifecycleAcrossScenesTest, LeavingFromTheBoardPlansTheNotificationsWithTheLevelsWord) {
    openTheBoard();
    const std::string word = tuisong::tui_word;
    ASSERT_FALSE(word.empty()) << "the board names the first word not found yet";
    notifications->cancelAll();

    platform::Engine::setPaused(true);
    bool named = false;
    for (const platform::Notification& sent : notifications->pending())
        named = named || sent.text.find(word) != std::string::npos;
    EXPECT_EQ(notifications->pending().size(), 4u) << "one per configured day";
    EXPECT_TRUE(named) << "the day-3 reminder names " << word;
    platform::Engine::setPaused(false);
}

TEST_F(LifecycleAcrossScenesTest, TenMinutesOnTheBoardRunTheDailyBookkeeping) {
    platform::Time::setMaximumDeltaTime(10); // whole-second frames keep ten minutes short
    openTheBoard();
    EXPECT_FALSE(Prefs::hasKey("appOpen5_1"));
    world.stepSeconds(core::tuisong::kRefreshSeconds, 1);
    ASSERT_EQ(SceneManager::activeScene().name(), "Game2");
    EXPECT_EQ(Prefs::getInt("appOpen5_1", -1), 0) << "the first refresh runs 600 s after the splash";
    EXPECT_EQ(core::chelue::buyid, 10) << "day 0 offers variant 10";
}

TEST_F(LifecycleAcrossScenesTest, TheSplashStartsTheWordToEmojiProgressOfBothLanguagesAtLevelOne) {
    Prefs::setInt("SpanishEmojigame_level", 9);
    SceneManager::load("Splash");
    ASSERT_TRUE(stepUntilScene("Start"));
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_level", -1), 1);
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_Bonus", -1), 0);
    EXPECT_EQ(Prefs::getInt("SpanishEmojigame_level"), 9) << "a language that has its level keeps it";
}

TEST_F(LifecycleAcrossScenesTest, TheSplashOpenedAgainMakesNoSecondTimerCounterOrStartUpService) {
    const std::vector<int> one{1, 1, 1, 1};
    openTheBoard();
    EXPECT_EQ(processServices(), one);
    SceneManager::load("Splash"); // the splash again: its copies give way to the running ones
    world.step(2);
    EXPECT_EQ(processServices(), one);
    ASSERT_TRUE(stepUntilScene("Start"));
    EXPECT_EQ(processServices(), one);
    EXPECT_EQ(tuisong::instance()->gameObject().scene(), &SceneManager::persistentScene());
    EXPECT_EQ(services::jiluActivetime::instance()->gameObject().scene(), &SceneManager::persistentScene());
}

TEST_F(LifecycleAcrossScenesTest, OnTheBoardInGermanTheLevelClocksRunAndTheEnglishTotalStays) {
    Prefs::setInt("language", 1);
    openTheBoard();
    ASSERT_EQ(ShareClass::languenow, 1);
    const int total = services::jiluActivetime::totaltime;
    const int normalClock = wordwheel::Game2Control::LevelTime;
    const int crosswordClock = wordwheel::CrossGame::LevelTime;
    world.stepSeconds(90);
    EXPECT_EQ(services::jiluActivetime::totaltime, total);
    EXPECT_EQ(wordwheel::Game2Control::LevelTime, normalClock + 90);
    EXPECT_EQ(wordwheel::CrossGame::LevelTime, crosswordClock + 90);
}

} // namespace
} // namespace app::test
