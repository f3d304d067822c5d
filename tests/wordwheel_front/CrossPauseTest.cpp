// The letter-wheel pause popup and its help popup: opening them, the switches, the ways out to the
// launch home and the level list, and the help that opens only once the pause popup is gone.

#include "wordwheel_front/CrossPause.hpp"

#include "FrontTest.hpp"

#include "core/CoreTypes.hpp"
#include "core/PlaySound.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"

#include <filesystem>
#include <fstream>

namespace wordwheel_front::test {
namespace {

using core::ShareClass;

// Drives the pause popup in a headless world and observes it through recorded popup names,
// recorded sounds, stored preferences and the active scene. The constructor prepares scenes and a
// fake popup opener; makePause then builds the canvas, dim panel and popup and runs one frame.
// Tests call the button handlers directly and step the clock to see what happens during and after
// the closing animation. Preferences and static flags that the popup should find must be set
// before makePause.
class CrossPauseTest : public FrontTest {
protected:
    CrossPauseTest() {
        core::registerCoreTypes();
        const auto root = world.dataDir() / "resources";
        // The folder has to exist first, because ofstream creates files but no directories.
        std::filesystem::create_directories(root / "Scenes");
        // These are the two destinations the exit tests expect: Start for quit() and Guan2 for
        // chapter().
        for (const char* scene : {"Start", "Guan2"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": [{"name": "Screen"}]})";
        platform::Resources::setRoot(root);
        seams.tanchuang_CreatPopupForName = [this](const std::string& name, float, bool) {
            opened.push_back(name);
            // Closing the pause popup hides the dim panel, so the fake shows it again; the help
            // test checks the panel after this call.
            ShareClass::zhepanlset(true);
        };
    }

    /// The pause popup opened over the board's dim panel.
    CrossPause* makePause() {
        platform::GameObject* canvas = world.makeObject("Canvas");
        panel = world.makeObject("zhepanl", canvas);
        // Hands the panel to ShareClass, through which the fake opener's zhepanlset call reaches
        // it.
        ShareClass::zhepanl(panel);
        platform::GameObject* object = world.makeObject("Theme_CrossPause", panel);
        auto* pause = object->addComponent<CrossPause>();
        // One frame lets the new component start before a test calls its handlers.
        world.step();
        return pause;
    }
    // Gives an empty name until a scene has been loaded, which the level list test uses to show
    // that the load is still pending.
    static std::string scene() { return platform::SceneManager::activeScene().name(); }

    platform::GameObject* panel = nullptr;
    std::vector<std::string> opened;
};

TEST_F(CrossPauseTest, OpenbtnOpensThePauseTemplateAtOnceWithTheAppearAnimation) {
    std::vector<std::string> calls;
    seams.tanchuang_CreatPopupForName = [&calls](const std::string& name, float delay, bool appear) {
        calls.push_back(name + " " + std::to_string(delay) + (appear ? " appear" : " still"));
    };
    CrossPause::openbtn();
    ASSERT_EQ(calls.size(), 1u);
    // std::to_string prints a float with six decimals, so a zero delay reads "0.000000".
    EXPECT_EQ(calls[0], "CrossPause 0.000000 appear");
}

TEST_F(CrossPauseTest, WithoutThePopupFrameworkThePauseIsDroppedAndLoggedOnce) {
    // Removes the fake installed by the constructor, leaving the seam empty.
    seams.tanchuang_CreatPopupForName = nullptr;
    CrossPause::openbtn();
    CrossPause::openbtn();
    int dropped = 0;
    for (const auto& line : world.logLines())
        if (line.text.find("\"CrossPause\" is not shown") != std::string::npos) ++dropped;
    EXPECT_EQ(dropped, 1);
}

TEST_F(CrossPauseTest, TheHelpOpensOnlyOnceThePausePopupHasScaledOutAndIsMarkedSeen) {
    CrossPause* pause = makePause();
    // Taken before the popup closes; the object is read again afterwards, so closing must
    // deactivate it and not destroy it.
    platform::GameObject& object = pause->gameObject();
    pause->helpbtn();
    // Halfway through the wait the closing animation is still running, so a help popup opened now
    // would overlap it.
    world.stepSeconds(0.2);
    EXPECT_TRUE(opened.empty()) << "never both at once";
    world.stepSeconds(0.2);
    EXPECT_EQ(opened, std::vector<std::string>{"CrossHp"});
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(panel->activeSelf()) << "the dim panel shows again for the help";
    EXPECT_EQ(platform::Prefs::getInt(ShareClass::DAILYHELP), 1);
}

TEST_F(CrossPauseTest, TheBackKeyClosesThePausePopupWithoutTheHelp) {
    CrossPause* pause = makePause();
    platform::GameObject& object = pause->gameObject();
    pause->tyback();
    // Longer than the 0.4 seconds in which the help test sees its popup open, so an empty list
    // here means that no help was queued.
    world.stepSeconds(0.5);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(platform::Prefs::hasKey(ShareClass::DAILYHELP));
}

TEST_F(CrossPauseTest, TheSwitchesStartAsStoredAndFlipTheStoreAndTheMusicAtOnce) {
    platform::GameObject* player = world.makeObject("PlaySound");
    auto* source = player->addComponent<platform::AudioSource>();
    // The clip has a length but no samples; the test needs only the playing state of the source.
    source->setClip(std::make_shared<platform::AudioClip>("bgm", 4.0, std::vector<std::uint8_t>{}));
    auto* sound = player->addComponent<core::PlaySound>();
    sound->AS = source;
    // Stored before makePause, because the popup takes over both values as it starts.
    platform::Prefs::setInt(CrossPause::kSoundKey, 1);
    platform::Prefs::setInt(CrossPause::kMusicKey, 1);
    CrossPause* pause = makePause();
    EXPECT_EQ(pause->type, 1);
    EXPECT_EQ(pause->musicType, 1);
    source->play();

    pause->music();
    // No frame passes between the tap and this check, so a fade would still be playing.
    EXPECT_FALSE(source->isPlaying()) << "stopped at once, not faded";
    EXPECT_EQ(platform::Prefs::getInt(CrossPause::kMusicKey), 0);
    pause->music();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(platform::Prefs::getInt(CrossPause::kMusicKey), 1);

    pause->sound();
    EXPECT_EQ(pause->type, 0);
    EXPECT_EQ(platform::Prefs::getInt(CrossPause::kSoundKey), 0);
    pause->sound();
    EXPECT_EQ(platform::Prefs::getInt(CrossPause::kSoundKey), 1);
}

TEST_F(CrossPauseTest, TheHomeButtonLeadsToTheLaunchHomeOnceAndTheBackKeyNoLongerResumes) {
    CrossPause* pause = makePause();
    pause->quit();
    pause->quit();
    pause->tyback();
    // One click sound for two taps shows that the second quit() was ignored.
    EXPECT_EQ(sounds, std::vector<int>{0});
    world.step(3);
    EXPECT_EQ(scene(), "Start") << "the launch home, not the letter-wheel home";
}

TEST_F(CrossPauseTest, TheLevelListButtonLeavesADailyBoardForTheLevelListBehindTheCurtain) {
    ShareClass::isDayGame = true;
    CrossPause* pause = makePause();
    pause->chapter();
    pause->chapter();
    // The daily flag is already cleared while the old screen is still up, before the scene
    // changes.
    EXPECT_FALSE(ShareClass::isDayGame);
    EXPECT_EQ(sounds, std::vector<int>{0});
    // The load falls between 1.4 and about 1.6 seconds: still no scene here, Guan2 after the next
    // 0.2 seconds and two frames.
    world.stepSeconds(1.4);
    EXPECT_EQ(scene(), "");
    world.stepSeconds(0.2);
    world.step(2);
    EXPECT_EQ(scene(), "Guan2");
}

} // namespace
} // namespace wordwheel_front::test
