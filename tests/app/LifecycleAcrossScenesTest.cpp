// The shipped scenes as a player goes through them, on the manual clock: the splash, the launch
// screen, the letter-wheel board. The one lifecycle timer woken in the splash plans the
// notifications when the player leaves from the board, naming a word of the level, and runs the
// daily bookkeeping there; opening the splash again makes no second timer.

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/tuisong.hpp"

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

    /// The lifecycle timers in the active and the persistent scene.
    static int timers() {
        int count = 0;
        for (platform::Scene* scene : {&SceneManager::activeScene(), &SceneManager::persistentScene()})
            for (int i = 0; i < scene->rootCount(); ++i)
                count += int(scene->root(i)->getComponentsInChildren<tuisong>(true).size());
        return count;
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

TEST_F(LifecycleAcrossScenesTest, TheSplashOpenedAgainMakesNoSecondTimer) {
    openTheBoard();
    EXPECT_EQ(timers(), 1);
    SceneManager::load("Splash"); // the splash again: its copy gives way to the running timer
    world.step(2);
    EXPECT_EQ(timers(), 1);
    ASSERT_TRUE(stepUntilScene("Start"));
    EXPECT_EQ(timers(), 1);
    EXPECT_EQ(tuisong::instance()->gameObject().scene(), &SceneManager::persistentScene());
}

} // namespace
} // namespace app::test
