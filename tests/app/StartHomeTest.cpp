// The shipped launch home "Start" in the headless world, wired as the binary wires it: the first
// start's keys, the intro's timing, the back key's order, the entrances with and without their
// modes, the start-up popups, the coin bar, the mini-game chooser, the language list and the shop.

#include "app/GameTypes.hpp"
#include "core/AudioManager.hpp"
#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/PanelMask.hpp"
#include "core/PictureSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/StartGame.hpp"
#include "core/UIAnim.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace app::test {
namespace {

using core::PictureSeams;
using core::StartGame;
using platform::GameObject;
using platform::Prefs;
using platform::SceneManager;

// Tolerance for scales, positions and alphas read after an animation has ended.
constexpr float kNear = 1e-3f;

// Reads x alone, which is enough as long as an object is scaled evenly.
float scaleOf(const GameObject& object) { return object.transform().localScale().x; }

class StartHomeTest : public platform::test::WorldTest {
protected:
    StartHomeTest() { app::registerGameTypes(); }
    // The seams are global and hold lambdas that capture a test's local variables by reference, so
    // they must not outlive the test.
    ~StartHomeTest() override { core::pictureSeams() = PictureSeams{}; }

    /// Steps until the named scene is active (the splash waits on its own thread for a refused download).
    bool stepUntilScene(const std::string& name) {
        // The short real sleep gives the splash's thread wall-clock time; simulated frames alone
        // could run out before it answers. The 3000 frames bound the wait when the scene never
        // arrives.
        for (int frame = 0; frame < 3000 && SceneManager::activeScene().name() != name; ++frame) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return SceneManager::activeScene().name() == name;
    }

    /// "Start" opened on the stored keys; the home's first frame has run.
    StartGame& openHome() {
        SceneManager::load("Start");
        world.step(2);
        StartGame* home = StartGame::instance();
        EXPECT_NE(home, nullptr);
        return *home;
    }
    /// The home past its intro, every button popped in.
    StartGame& openHomeAfterTheIntro() {
        // Three seconds reach well past the moment, about 1.8 seconds in, when the buttons start
        // to grow.
        StartGame& home = openHome();
        world.stepSeconds(3);
        return home;
    }

    // Finds shown objects only and records a failure for a hidden one; anyObject() is the way to
    // reach those.
    static GameObject* object(const std::string& nameOrPath) {
        GameObject* found = GameObject::find(nameOrPath);
        EXPECT_NE(found, nullptr) << nameOrPath;
        return found;
    }
    /// An object of the home by its path, shown or not.
    static GameObject* anyObject(const std::string& path) {
        GameObject* found = SceneManager::activeScene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // An object switched off and one removed both give false here. A test that must tell them
    // apart needs a handle of its own.
    static bool shown(const std::string& path) { return GameObject::find(path) != nullptr; }
    // Presses the button directly and runs one frame, so an animation it starts has barely begun
    // on return. A failed ASSERT leaves this helper, not the calling test.
    void tap(const std::string& name) {
        GameObject* found = object(name);
        platform::Button* button = found ? found->getComponent<platform::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->press();
        world.step();
    }
    // The key is held for one frame and then released; the rest of the time lets a panel finish
    // opening or closing.
    void pressBack() {
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        world.stepSeconds(0.45);
    }
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    int linesSaying(const std::string& text) const {
        int count = 0;
        for (const auto& line : world.logLines(platform::LogLevel::Info)) count += line.text.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(StartHomeTest, AFirstStartThroughTheSplashStoresBothFamiliesKeysAndShowsNoCoins) {
    // Points the download at the local machine, where it is refused, so the test does not depend
    // on a network.
    platform::Settings::set("server.host", "http://127.0.0.1:9");
    SceneManager::load("Splash");
    ASSERT_TRUE(stepUntilScene("Start"));
    world.stepSeconds(3);
    EXPECT_EQ(Prefs::getString("Language"), "English");
    EXPECT_EQ(Prefs::getString("StartVersion"), "2.1.0");
    // Only the shape is checked, because the value comes from the clock.
    EXPECT_TRUE(std::regex_match(Prefs::getString("StartDay"), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << Prefs::getString("StartDay");
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(Prefs::getInt("EnglishPackage-" + std::to_string(p)), 1) << p;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(Prefs::getInt("SpanishPackage-" + std::to_string(p)), 1) << p;
    // The Spanish keys must end at four, where the English ones go on to ten.
    EXPECT_FALSE(Prefs::hasKey("SpanishPackage-5"));
    EXPECT_EQ(Prefs::getInt("Tutorial Step"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::getInt("Total Coin", -1), 0);
    EXPECT_EQ(Prefs::getInt("launch"), 1);
    EXPECT_FALSE(core::GameData::isModeMultiEmoji) << "the home starts outside the quiz";
    // Asserted first, because object() returns null for a hidden counter and the next line reads
    // through it.
    ASSERT_TRUE(shown("Canvas/Shopping/Count"));
    EXPECT_EQ(object("Canvas/Shopping/Count")->getComponent<platform::Text>()->text(), "0");
}

TEST_F(StartHomeTest, TheHomePlaysOneMusicItsOwnAndTheSoundManagersStaysQuiet) {
    platform::Settings::set("server.host", "http://127.0.0.1:9");
    SceneManager::load("Splash");
    ASSERT_TRUE(stepUntilScene("Start"));
    world.stepSeconds(1);
    // Music has to be on, or the manager's silence below would prove nothing.
    ASSERT_EQ(Prefs::getInt("Music"), 1);
    const auto* scene = object("Bgm")->getComponent<platform::AudioSource>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isPlaying());
    const core::AudioManager* manager = core::AudioManager::instance();
    // The manager must exist and hold a player before its silence means anything.
    ASSERT_TRUE(manager && manager->nowbgm);
    EXPECT_FALSE(manager->nowbgm->isPlaying()) << "two players would sound the loop twice";
}

TEST_F(StartHomeTest, TheIntroPopsTheButtonsInAbout1Point8SecondsAfterTheStart) {
    StartGame& home = openHome();
    // The two lists run in parallel: scale[i] is the size at which things[i] comes to rest,
    // compared at the end.
    ASSERT_EQ(home.things.size(), home.scale.size());
    world.stepSeconds(0.45);
    EXPECT_NEAR(scaleOf(*home.round), 1, kNear) << "the badge has bounced in";
    world.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(home.ribbon->fillAmount(), 1);
    EXPECT_GT(home.particals[0]->particleCount(), 0) << "the first letter's sparks";
    // The time each of the first two buttons starts to grow.
    double elapsed = 0.75, first = 0, second = 0;
    // The clock starts at 0.75 because 0.45 and 0.3 seconds have already been stepped. The loop
    // ends when the second button grows or at 3 seconds; a button that never starts keeps its 0
    // and fails the checks below.
    while (elapsed < 3 && second == 0) {
        world.step();
        elapsed += platform::test::TestWorld::kFrame;
        // A button waits at scale 0, so the first frame above 0 is its start.
        if (first == 0 && scaleOf(*home.things[0]) > 0) first = elapsed;
        if (second == 0 && scaleOf(*home.things[1]) > 0) second = elapsed;
        // The book is checked only until the first button starts, since from then on it may be
        // fading in.
        if (first == 0) {
            EXPECT_LT(home.book->color().a, 0.5f) << "the book fades in as the buttons start";
        }
    }
    EXPECT_NEAR(first, 1.8, 0.1);
    // The tolerance is tighter than for the start itself, because this is the gap between
    // neighbouring buttons.
    EXPECT_NEAR(second - first, StartGame::kButtonGap, 0.04);
    world.stepSeconds(1);
    for (std::size_t i = 0; i < home.things.size(); ++i)
        EXPECT_NEAR(scaleOf(*home.things[i]), home.scale[i], kNear) << home.things[i]->name();
    EXPECT_NEAR(home.book->color().a, 1, kNear);
    for (const auto& letter : home.alpImg) EXPECT_NEAR(letter->transform().localPosition().y, 0, kNear);
}

TEST_F(StartHomeTest, TheBackKeyClosesTheQuizPanelThenTheMasksPanelElseOpensTheQuitPanel) {
    struct Case {
        std::string name;
        // Runs on a home whose intro is over. A chest set here therefore comes too late for the
        // start-up popups and affects the back key alone.
        std::function<void(StartGame&)> arrange;
        bool settingsShownAfter;
        bool quitShownAfter;
        bool quizShownAfter;
    };
    const std::vector<Case> cases{
        {"nothing open: the quit panel", [](StartGame&) {}, false, true, false},
        {"the settings open: they close", [this](StartGame&) { tap("OnSettingBtnClick"); }, false, false, false},
        {"the quiz-finished panel first",
         [this](StartGame& home) {
             // Opens the settings under the quiz panel, so that one press has two panels to choose
             // from. It must take the quiz panel and leave the settings.
             tap("OnSettingBtnClick");
             // Made under the Canvas, so the path checked below finds it, and handed to the home,
             // which closes it through this field.
             home.Quizfinish = world.makeObject("Quizfinish", object("Canvas"));
         },
         true, false, false},
        {"a chest still to claim: nothing",
         [](StartGame&) { core::pictureSeams().CoinBox_PanelIn = [] {}; }, false, false, false},
        {"the chest claimed", [](StartGame&) {
             // The same chest as in the case before; the stored key alone makes the difference
             // between no reaction and the quit panel.
             core::pictureSeams().CoinBox_PanelIn = [] {};
             Prefs::setInt(StartGame::kFirstTimeKey, 1);
         }, false, true, false},
        {"the key turned off: nothing", [](StartGame& home) { home.escape = false; }, false, false, false},
        {"during a curtain change: nothing", [](StartGame&) { core::CutAnim::isLoading = true; }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seams, key and curtain flag outlive a home, so each case has to clear what the one
        // before arranged. The escape flag needs no reset, as it belongs to the home being
        // replaced.
        core::pictureSeams() = PictureSeams{};
        Prefs::deleteKey(StartGame::kFirstTimeKey);
        core::CutAnim::isLoading = false;
        StartGame& home = openHomeAfterTheIntro();
        c.arrange(home);
        // Lets the arranged panel finish popping in before the key is pressed.
        world.stepSeconds(0.5);
        pressBack();
        EXPECT_EQ(shown("Canvas/Setting"), c.settingsShownAfter);
        EXPECT_EQ(shown("Canvas/Quit"), c.quitShownAfter);
        EXPECT_EQ(shown("Canvas/Quizfinish"), c.quizShownAfter);
    }
    // The last case leaves the flag set, and it is static: later tests would start as if a curtain
    // were still moving.
    core::CutAnim::isLoading = false;
}

TEST_F(StartHomeTest, TheLetterWheelEntranceOpensANormalLevelWhateverTheLastBoardLeft) {
    openHomeAfterTheIntro();
    // Left by a crossword level through its pause popup, or by the daily board.
    core::ShareClass::isCrossGame = true;
    // Set after the home has opened, so it has to be the entrance that clears them, not the
    // opening.
    core::ShareClass::isDayGame = true;
    core::ShareClass::guan = 7;
    tap("LoadGame2");
    EXPECT_FALSE(core::ShareClass::isCrossGame);
    EXPECT_FALSE(core::ShareClass::isDayGame);
    EXPECT_EQ(core::ShareClass::guan, -1);
    EXPECT_TRUE(core::CutAnim::isLoading) << "behind the strip curtain";
    ASSERT_TRUE(stepUntilScene("Game2"));
}

TEST_F(StartHomeTest, AnEntranceWhoseModeIsNotBuiltLogsOnceAndTheHomeStays) {
    struct Case {
        std::string button;
        std::string logged;
    };
    openHomeAfterTheIntro();
    // Remembered before the taps, to show at the end that a refused entrance does not move the
    // player to another package.
    const int nowPackage = Prefs::getInt("EnglishNow Package");
    // The picture game, its quiz and its package list are built: their entrances are the next case's.
    core::pictureSeams().GameControl_LoadMainGame = nullptr;
    core::pictureSeams().GameControl_LoadGame3 = nullptr;
    core::pictureSeams().PackageManager_Load = nullptr;
    for (const Case& c : {Case{"LoadGame", "the picture game is not built yet"},
                          Case{"LoadPackage", "the package list is not built yet"},
                          Case{"LoadModeMultiEmoji", "the multi-emoji quiz is not built yet"},
                          Case{"LoadModeEmoji2Word", "the word-to-emoji mode is not built yet"}}) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        // The second tap has to stay silent: one line is expected for both.
        tap(c.button);
        world.stepSeconds(1);
        EXPECT_EQ(linesSaying(c.logged), 1);
        EXPECT_FALSE(core::CutAnim::isLoading) << "no curtain";
        EXPECT_EQ(SceneManager::activeScene().name(), "Start");
    }
    // A refused entrance must leave no trace, or the next board would open in quiz mode.
    EXPECT_FALSE(core::GameData::isModeMultiEmoji);
    EXPECT_EQ(Prefs::getInt("EnglishNow Package"), nowPackage);
}

TEST_F(StartHomeTest, AnEntranceWhoseModeIsBuiltPreparesItsKeysAndEntersIt) {
    std::vector<std::string> entered;
    PictureSeams& seams = core::pictureSeams();
    seams.GameControl_LoadMainGame = [&entered] { entered.push_back("MainGame"); };
    seams.PackageManager_Load = [&entered] { entered.push_back("Package"); };
    seams.GameControl_LoadGame3 = [&entered] { entered.push_back("Game3"); };
    seams.EmojigameCtrl_Load = [&entered] { entered.push_back("emojigame"); };
    bool emojiAllPlayed = true;
    // Captured by reference, so flipping the variable later changes the answer without setting the
    // seam again.
    seams.EmojigameData_allPlayed = [&emojiAllPlayed] { return emojiAllPlayed; };
    StartGame& home = openHomeAfterTheIntro();

    // The furthest package, 3, has to be copied into the current one before the game is entered.
    Prefs::setInt("EnglishReachedPackage", 3);
    home.LoadGame();
    EXPECT_EQ(Prefs::getInt("EnglishNow Package"), 3) << "the play button plays the furthest package";
    Prefs::setInt("EnglishNow Package", 2);
    Prefs::setInt("EnglishAll Level Cleared", 1);
    home.LoadGame();
    EXPECT_EQ(Prefs::getInt("EnglishNow Package"), 2) << "every level played: the package list, the package kept";
    // The value 2 adds no entry: the list checked at the end holds a single "Package", from the
    // call with 1.
    Prefs::setInt("EnglishAll Level Cleared", 2);
    home.LoadGame();

    // 101 is past the last quiz level: the mode stays off and nothing is entered. 100 below is
    // still playable.
    Prefs::setInt("MM_English_Level", 101);
    home.LoadModeMultiEmoji();
    EXPECT_FALSE(core::GameData::isModeMultiEmoji);
    EXPECT_EQ(linesSaying("the quiz-finished panel is not built yet"), 1);
    Prefs::setInt("MM_English_Level", 100);
    home.LoadModeMultiEmoji();
    EXPECT_TRUE(core::GameData::isModeMultiEmoji);
    // Enters nothing while every emoji level counts as played; the repeated call after the flip is
    // the one recorded.
    home.LoadModeEmoji2Word();
    emojiAllPlayed = false;
    home.LoadModeEmoji2Word();
    // Seven calls but four entries, which shows that the three others entered nothing.
    EXPECT_EQ(entered, (std::vector<std::string>{"MainGame", "Package", "Game3", "emojigame"}));
}

TEST_F(StartHomeTest, AfterThePopInTheChestThenTheReminderOrTheCalendarWhenTheTutorialIsOver) {
    struct Case {
        // No value means the key is deleted, which is a different case from a stored 0.
        std::optional<int> tutorialStep;
        bool reminderDue;
        std::vector<std::string> opened;
    };
    // Steps 0 and 3 stop after the chest, as a missing key does; 4 and -1 go on to the calendar. A
    // reminder that is due takes the calendar's place.
    const std::vector<Case> cases{
        {std::nullopt, false, {"chest"}},   {0, false, {"chest"}},           {3, false, {"chest"}},
        {4, false, {"chest", "calendar"}},  {-1, false, {"chest", "calendar"}}, {-1, true, {"chest", "reminder"}},
    };
    for (const Case& c : cases) {
        // 99 only labels the case without a key in a failure message.
        SCOPED_TRACE(std::to_string(c.tutorialStep.value_or(99)) + (c.reminderDue ? " with a reminder" : ""));
        std::vector<std::string> opened;
        PictureSeams& seams = core::pictureSeams();
        // Drops the lambdas of the previous round, whose "opened" list no longer exists.
        seams = PictureSeams{};
        seams.CoinBox_PanelIn = [&opened] {
            opened.push_back("chest");
            // The chest pops in over the mask, which the home then keeps from closing it.
            core::UIAnim::PanelIn(*anyObject("Canvas/NoConnect"), *anyObject("Canvas/PanelMask"));
        };
        seams.UpdatePanl_needsReminder = [&c] { return c.reminderDue; };
        seams.UpdatePanl_InitUpdate = [&opened] { opened.push_back("reminder"); };
        // A reward is waiting in each case, so a calendar that stays away does so because of the
        // step or the reminder.
        seams.DailyPanel_GetReward = [] { return true; };
        seams.DailyPanel_PanelIn = [&opened] { opened.push_back("calendar"); };
        openHome();
        // Set after the home has opened, so nothing it stores on opening can replace the value,
        // and before the pop-in ends, when the popups are chosen.
        if (c.tutorialStep) Prefs::setInt("Tutorial Step", *c.tutorialStep);
        else Prefs::deleteKey("Tutorial Step");
        world.stepSeconds(3);
        EXPECT_EQ(opened, c.opened);
        ASSERT_NE(core::PanelMask::instance(), nullptr);
        // Without a target the mask has no panel to close, so a tap beside the chest does not
        // dismiss it.
        EXPECT_EQ(core::PanelMask::instance()->targetPanel.get(), nullptr) << "the chest closes itself";
        EXPECT_EQ(object("Canvas/Shopping")->siblingIndex(), StartGame::kLoweredBarIndex);
    }
}

TEST_F(StartHomeTest, TheCoinBarRisesAboveThePanelsWhileCoinsFlyAndThenGoesBack) {
    openHomeAfterTheIntro();
    // Opens the shop first, so that there is a panel and a mask for the bar to rise above.
    tap("Shopping");
    world.stepSeconds(0.5);
    GameObject* bar = object("Canvas/Shopping");
    ASSERT_NE(bar, nullptr);
    core::pictureSeams().StartGame_ShowCoinPanel();
    // Later siblings are drawn over earlier ones, so the last index is the top.
    EXPECT_EQ(bar->siblingIndex(), object("Canvas")->childCount() - 1) << "above the shop and the mask";
    // While raised, the bar must not act as the shop's button.
    EXPECT_FALSE(bar->getComponent<platform::Button>()->interactable());
    core::pictureSeams().StartGame_HideCoinPanel();
    EXPECT_EQ(bar->siblingIndex(), StartGame::kLoweredBarIndex);
    EXPECT_TRUE(bar->getComponent<platform::Button>()->interactable());
}

TEST_F(StartHomeTest, TheShopPopsInOnceAndIsKeptWhenItCloses) {
    openHomeAfterTheIntro();
    tap("Shopping");
    world.stepSeconds(0.5);
    ASSERT_TRUE(shown("Canvas/ShoppingPanel"));
    // The tap runs a single frame. A restarted pop-in would still be far from full size then, so a
    // scale of 1 shows that none began.
    tap("Shopping");
    EXPECT_NEAR(scaleOf(*object("Canvas/ShoppingPanel")), 1, kNear) << "no second pop-in";
    tap("Canvas/ShoppingPanel/Close");
    world.stepSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/ShoppingPanel"));
    // The mask has to go with the shop, or it would keep covering the home.
    EXPECT_FALSE(shown("Canvas/PanelMask"));
    tap("Shopping");
    world.stepSeconds(0.5);
    EXPECT_TRUE(shown("Canvas/ShoppingPanel")) << "the same shop again";
}

TEST_F(StartHomeTest, TheMiniGameChooserPopsInAndAGameNotBuiltReopensTheCurtain) {
    // Level 26 is enough to enter the letter swap but below the 41 that mole attack asks for, so
    // one game is open and the other locked.
    Prefs::setInt("EnglishPackage-1", 26);
    Prefs::setInt(StartGame::kFirstTimeKey, 1); // a returning player: the back key is the home's
    openHomeAfterTheIntro();
    tap("OpenMiniGameEnter");
    world.stepSeconds(0.5);
    ASSERT_TRUE(shown("Canvas/MiniGameEnter"));
    EXPECT_TRUE(shown("Canvas/MiniGameEnter/MoleAttack/Lock")) << "mole attack opens at 41";
    tap("Canvas/MiniGameEnter/LetterSwap");
    // Long enough for the curtain to close, the load to fail and the curtain to open again.
    world.stepSeconds(1.5);
    EXPECT_TRUE(world.logged("scene \"LetterSwap\" cannot be loaded; the curtain opens again"));
    EXPECT_EQ(SceneManager::activeScene().name(), "Start");
    EXPECT_FALSE(shown("CutAnim/Blocker")) << "the player is not left behind the curtain";
    // The back key does nothing during a curtain change, so the chooser closing also shows that
    // the change has ended.
    pressBack();
    EXPECT_FALSE(shown("Canvas/MiniGameEnter"));
}

TEST_F(StartHomeTest, TheLanguageListIsAFreshCopyInPlaceOfTheSettingsAndTheBackKeyRemovesIt) {
    Prefs::setInt(StartGame::kFirstTimeKey, 1); // a returning player: the back key is the home's
    openHomeAfterTheIntro();
    tap("OnSettingBtnClick");
    world.stepSeconds(0.5);
    tap("Canvas/Setting/Language");
    world.stepSeconds(0.5);
    // The handle turns false once the object is destroyed, which shown() cannot tell from an
    // object merely hidden.
    platform::Ref<GameObject> list(GameObject::find("Canvas/Language"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->transform().localPosition().y, StartGame::kLanguageListPosition.y);
    EXPECT_FALSE(shown("Canvas/Setting"));
    pressBack();
    // One more frame, so that a removal requested during the last one has taken effect.
    world.step();
    EXPECT_FALSE(list) << "the copy is removed, not kept hidden";
    EXPECT_FALSE(shown("Canvas/PanelMask"));
}

} // namespace
} // namespace app::test
