// The shipped picture level screen "MainGame" in the headless world, over level XML and pictures
// the test writes: levels that cannot make a board go back to "Start" through the curtain with the
// progress keys untouched; broken pictures leave an empty frame on a level that still plays; a
// full wrong board blinks red and plays the fail sound; the back key is the phone's only; the
// picture's full-size view, the pause panel's entry and the test mode's space-key cheat; the
// tiles' rules, the keys' order by tutorial step and the rate prompt's levels; the tutorial's
// levels and steps, its lifted picture and its hand on the first letter's key and slot.

#include "app/GameTypes.hpp"
#include "core/AudioManager.hpp"
#include "core/CutAnim.hpp"
#include "core/GameCommon.hpp"
#include "core/GameData.hpp"
#include "picturegame/GameControl.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "picturegame/HintShower.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/PictrueClick.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/Tutorial.hpp"
#include "picturegame/hand.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace app::test {
namespace {

using picturegame::GameControl;
using picturegame::Letter;
using platform::Prefs;
using platform::SceneManager;

/// One level element of the picture XML.
std::string levelXml(int global, const std::string& word, const std::string& key, const std::string& id) {
    // The element is named after the global level number, as in "Level-57". The arguments go in as
    // they are, without escaping, so a "<" or "&" in them would spoil the document. Left and Right
    // are fillers that no test looks at.
    const std::string name = "Level-" + std::to_string(global);
    return "<" + name + "><Word>" + word + "</Word><Key>" + key + "</Key><Left>l</Left><Right>r</Right><ID>" + id +
           "</ID></" + name + ">";
}

/// The progress keys a visit may move, as stored.
std::map<std::string, int> progressKeys() {
    std::map<std::string, int> stored;
    // A key that is not stored reads as -1, so a comparison before and after a visit also notices
    // a key that the visit created.
    for (const char* key : {"EnglishNow Package", "EnglishNow Level", "EnglishPackage-2", "EnglishReachedPackage",
                            "EnglishReachedLevel", "EnglishAll Level Cleared"})
        stored[key] = Prefs::getInt(key, -1);
    return stored;
}

/// Every sprite path loads as a sprite of that name, so that looks and glyphs tell apart headless.
class NamedSprites : public platform::SpriteSource {
public:
    // Each call makes a new sprite and names it by its full path. Two loads of one path are
    // therefore different objects, and the tests have to compare names, not pointers.
    platform::SpriteRef load(std::string_view path) override {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = std::string(path);
        return sprite;
    }
};

/// The name of the sprite a tile's background shows.
std::string lookOf(const Letter& tile) {
    const platform::Image* image = tile.gameObject().getComponent<platform::Image>();
    return image && image->sprite() ? image->sprite()->name : "<none>";
}

// The looks are written as full paths because NamedSprites uses the path as the sprite's name.
constexpr const char* kRed = "Sprites/picture/tile-red";
constexpr const char* kNormal = "Sprites/picture/tile-normal";
constexpr const char* kGreen = "Sprites/picture/tile-green";

// Fixture for the level screen. A test ships its level file first, then opens the screen with
// openLevel() or, if it wants to play, openPlayableLevel(), and reads the result through
// control(). A test that opens the screen several times must take its curtain listener off between
// the cases.
class PictureControllerTest : public platform::test::WorldTest {
protected:
    /// Level 7 of package 2 is the one the stored keys name.
    static constexpr int kGlobal = 57;
    // The letters A to R, once each: 18 is the fewest a board accepts. A word that needs a letter
    // twice cannot be built from it. Where the order is kept, a letter's place is its index: A is
    // key 0, C is key 2, R is key 17.
    static inline const std::string kGoodKey = "ABCDEFGHIJKLMNOPQR";

    PictureControllerTest() {
        app::registerGameTypes();
        platform::SpriteSource::install(std::make_shared<NamedSprites>());
        platform::Device::installAndroid(android);
        core::GameData::isModeMultiEmoji = false;
        Prefs::setString("Language", "English");
        // The keys agree with each other and with kGlobal: level 7 of package 2 is global level 50
        // + 7 = 57, and it is also the furthest level reached. A test that changes one of them has
        // to think of the others.
        for (const auto& [key, value] : std::map<std::string, int>{{"EnglishNow Package", 2}, {"EnglishNow Level", 7},
                                                                    {"EnglishPackage-2", 7}, {"EnglishReachedPackage", 2},
                                                                    {"EnglishReachedLevel", 7},
                                                                    {"EnglishAll Level Cleared", 0}})
            Prefs::setInt(key, value);
        Prefs::setInt("Sound", 1);
    }
    // Undoes the global state a test may have changed: the test mode, the sprite source and the
    // resource roots. The quiz flag is not among them; the constructor clears it, and tests that
    // set it clear it after each case.
    ~PictureControllerTest() override {
        core::ShareClass::TestMode = false;
        platform::SpriteSource::install(nullptr);
        platform::Resources::setRoot(shipped_, shippedRendered_);
    }

    /// The test's files in front of the shipped resources, which stay readable behind them.
    void ship(const std::string& path, const std::string& text) {
        const std::filesystem::path file = own_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the roots change. Shipping the same path again replaces the old text,
        // which lets a loop give each case its own level file.
        std::ofstream(file, std::ios::binary) << text;
        // The test's folder becomes the first root and the shipped one the second, the place the
        // rendered root had. Rendered pictures are out of reach from here on, unless
        // shipRenderedPicture() copies them.
        platform::Resources::setRoot(own_, shipped_);
    }
    /// A picture the build rendered, copied in front (the rendered root is not read behind the test's files).
    void shipRenderedPicture(const std::string& id) {
        const std::filesystem::path file = "original/" + id + ".webp";
        std::filesystem::create_directories(own_ / "original");
        // Copies from the rendered root remembered at construction, since the current roots may no
        // longer include it. A picture the build did not render makes the copy throw, which fails
        // the test at this point.
        std::filesystem::copy_file(shippedRendered_ / file, own_ / file, std::filesystem::copy_options::overwrite_existing);
        platform::Resources::setRoot(own_, shipped_);
    }
    // Writes a level file holding level 57 alone, so it suits tests that stay on the stored
    // position. The default picture id names no file: the frame stays empty but the level can be
    // played.
    void shipLevel(const std::string& word, const std::string& key, const std::string& id = "nothere") {
        ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(kGlobal, word, key, id) + "</Levels>");
    }

    /// The home (which holds the curtain), then the level screen once its board is built or
    /// refused: the quiz's "Game3" as the home's quiz entrance opens it, else "MainGame".
    void openLevel(bool quiz = false) {
        // Repeated here for tests that have shipped nothing, so that each level screen opens with
        // the same pair of roots.
        platform::Resources::setRoot(own_, shipped_);
        SceneManager::load("Start");
        world.step(2);
        makeSoundPlayer();
        // Added once the home is there and before the level screen loads, so a refusal in its very
        // first frames is recorded. The fixture is the owner of the listener, and loops remove it
        // by that owner after each case.
        core::CutAnim::onEndAnimStart.add(this, [this](std::string name) { curtainTo.push_back(name); });
        core::GameData::isModeMultiEmoji = quiz;
        // Loaded directly and not through the curtain, so a name in curtainTo comes from the level
        // screen and not from this helper.
        SceneManager::load(quiz ? GameControl::kQuizScene : GameControl::kMainScene);
        // Half a second is enough for the board to be built or refused, but not for its pop-in,
        // which the test of the pop-in order relies on.
        world.stepSeconds(0.5);
    }
    /// Stores a package and level as the position the level screen opens.
    static void storePosition(int package, int level) {
        Prefs::setInt("EnglishNow Package", package);
        Prefs::setInt("EnglishNow Level", level);
        Prefs::setInt("EnglishPackage-" + std::to_string(package), level);
    }
    /// The level screen once the tutorial's check has let the new level go (it holds it paused a moment).
    void openPlayableLevel(bool quiz = false) {
        openLevel(quiz);
        world.stepSeconds(picturegame::Tutorial::kCheckDelay);
    }
    /// The picture family's sound player the splash would have made, with a fail clip.
    void makeSoundPlayer() {
        platform::GameObject* object = world.makeObject("PictureSound");
        object->addComponent<platform::AudioSource>()->setPlayOnAwake(false);
        // The object is switched off while the manager is added, so its clips are in place before
        // it becomes active. It is then kept across scene loads, because the level scene is loaded
        // after it was made.
        object->setActive(false);
        core::AudioManager* player = object->addComponent<core::AudioManager>();
        player->fail = platform::AudioClip::load("Audio/Picture/fail");
        player->ins = platform::AudioClip::load("Audio/Picture/ins");
        object->setActive(true);
        platform::dontDestroyOnLoad(object);
    }
    // Asks for the current screen at each call. A reference kept from before a scene load belongs
    // to the old screen, so tests call this again after opening a level.
    static GameControl& control() {
        GameControl* found = GameControl::instance();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    /// Taps the shown key of each letter in turn as the player does, each shrink run out.
    void typeLetters(const std::string& letters) {
        for (char letter : letters) {
            const auto& keys = control().keybtn;
            auto key = std::find_if(keys.begin(), keys.end(), [letter](const platform::Ref<Letter>& tile) {
                return tile && tile->value == char32_t(letter) && tile->gameObject().activeSelf();
            });
            // A missing key ends only this helper and marks the test as failed; the test body goes
            // on, and later expectations may fail as a result.
            ASSERT_NE(key, keys.end()) << letter;
            (*key)->OnClick();
            world.stepSeconds(0.3);
        }
    }
    void press(platform::KeyCode key) {
        platform::Input::injectKey(key, true);
        world.step();
        platform::Input::injectKey(key, false);
        world.stepSeconds(0.5);
    }
    void pressBack() { press(platform::KeyCode::Escape); }
    static platform::GameObject* object(const std::string& path) {
        platform::GameObject* found = SceneManager::activeScene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // Made before the constructor body runs, which installs it; tests keep this handle to change
    // the platform the screen believes it is on.
    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
    platform::AudioRecorder recorder;
    // Scene names the curtain was asked to open, in order. It grows over the whole test, so cases
    // that compare it clear it first.
    std::vector<std::string> curtainTo;

private:
    // The three paths are set before any test body runs and so before ship() changes the roots.
    // They are the only record of the original pair, which the destructor puts back.
    std::filesystem::path shipped_ = platform::Resources::root();
    std::filesystem::path shippedRendered_ = platform::Resources::renderedRoot();
    std::filesystem::path own_ = world.dataDir() / "own-resources";
};

TEST_F(PictureControllerTest, ALevelThatCannotMakeABoardGoesHomeThroughTheCurtainWithTheProgressKept) {
    struct Case {
        const char* name;
        std::string xml;
        const char* logged;
    };
    const auto levels = [](const std::string& level) { return "<?xml version=\"1.0\"?><Levels>" + level + "</Levels>"; };
    // Each case fails at a different check, from the whole file down to single letters. The short
    // key has 17 letters where 18 are needed, and "ABB" is refused although B is among the keys,
    // because the word needs two of them and the key has one.
    const Case cases[] = {
        {"empty resource", "", "no level resource \"English\""},
        {"unparsable", "<Levels><Level-57>", "cannot read XML"},
        {"no Level-57", levels(levelXml(kGlobal + 1, "AB", kGoodKey, "x")), "has no Level-57"},
        {"empty Word", levels(levelXml(kGlobal, "", kGoodKey, "x")), "its Word is empty"},
        {"Key under 18 letters", levels(levelXml(kGlobal, "ABC", "ABCDEFGHIJKLMNOPQ", "x")), "its Key has 17 letters, fewer than 18"},
        {"Key lacking a letter", levels(levelXml(kGlobal, "ABZ", kGoodKey, "x")), "its keys lack the letter \"Z\" of its Word"},
        {"Key holding a needed letter once", levels(levelXml(kGlobal, "ABB", kGoodKey, "x")), "its keys lack the letter \"B\" of its Word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship("English.xml", c.xml);
        // Taken before the visit and compared after the return home, so a key that was moved and
        // not put back shows up.
        const std::map<std::string, int> before = progressKeys();
        curtainTo.clear();
        world.clearLog();
        openLevel();
        EXPECT_FALSE(control().boardReady());
        EXPECT_TRUE(world.logged(c.logged));
        EXPECT_TRUE(world.logged("level 57 of English makes no board"));
        // Read half a second after loading: exactly one change of scene has been asked for by
        // then, and it is still under way. The two seconds that follow let the curtain finish
        // before the active scene is checked.
        EXPECT_EQ(curtainTo, std::vector<std::string>{"Start"});
        world.stepSeconds(2);
        EXPECT_EQ(SceneManager::activeScene().name(), "Start");
        EXPECT_EQ(progressKeys(), before);
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, ABrokenPictureLeavesAnEmptyFrameOnALevelThatStillPlays) {
    struct Case {
        const char* id;
        const char* logged;
    };
    // Three ways to lose a picture: an id that is a path and is refused as a name, a name without
    // a file, and a file that exists but cannot be decoded. All three end in the same general log
    // line and a null sprite.
    const Case cases[] = {
        {"../Config/BeanConfig", "is not a picture name"},
        {"nothere", "Webp is lost or load failed : original/nothere.webp"},
        {"broken", "Webp Load Error : original/broken does not decode"},
    };
    ship("original/broken.webp", "RIFF0000WEBPVP8 not a picture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        shipLevel("CAB", kGoodKey, c.id);
        // The win of the case before moved this key to 8, and the file shipped here has no level
        // 58, so it is put back to 7 before the screen opens.
        Prefs::setInt("EnglishPackage-2", 7);
        world.clearLog();
        curtainTo.clear();
        openPlayableLevel();
        ASSERT_TRUE(control().boardReady());
        EXPECT_TRUE(world.logged(c.logged));
        EXPECT_TRUE(world.logged("获取图片失败:"));
        EXPECT_EQ(control().emoji->sprite(), nullptr);
        typeLetters("CAB");
        EXPECT_TRUE(control().isWin());
        EXPECT_EQ(Prefs::getInt("EnglishPackage-2"), 8);
        // Neither the lost picture nor the win has asked for another scene, so the broken picture
        // did not send the player home.
        EXPECT_TRUE(curtainTo.empty());
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, AFullWrongBoardBlinksRedAndPlaysTheFailSoundUntilASlotIsFreed) {
    shipLevel("CAB", kGoodKey);
    openPlayableLevel();
    ASSERT_TRUE(control().boardReady());
    typeLetters("CA");
    // Counts the fail clips among all one-shot sounds since the test began. The total never falls,
    // so 0 after two letters and 1 after the third show that only the full board was judged.
    const auto failPlayed = [this] {
        const std::vector<std::string> played = recorder.clips(platform::AudioEventKind::OneShot);
        return std::count(played.begin(), played.end(), "fail");
    };
    EXPECT_EQ(failPlayed(), 0);
    typeLetters("D");
    EXPECT_EQ(failPlayed(), 1);
    EXPECT_TRUE(world.logged(" not right !!"));
    EXPECT_FALSE(control().isWin());
    EXPECT_EQ(Prefs::getInt("EnglishPackage-2"), 7);
    // Lets the blinking run out; a slot read in the middle of it could show either look. At rest
    // all slots are red, the correct C and A included, because the word is judged as a whole.
    world.stepSeconds(1);
    Letter& wrong = *control().valuebtn[2];
    for (const auto& slot : control().valuebtn) EXPECT_EQ(lookOf(*slot), kRed);

    // Freeing one slot ends the failed state: the other two turn normal, two letters remain, and
    // nowbtn is 2, the index of the empty slot. C and A stay where they are, so typing B alone
    // wins.
    wrong.OnClick();
    world.stepSeconds(0.5);
    EXPECT_EQ(control().count, 2);
    EXPECT_EQ(control().nowbtn, 2);
    for (int slot : {0, 1}) EXPECT_EQ(lookOf(*control().valuebtn[std::size_t(slot)]), kNormal);
    typeLetters("B");
    EXPECT_TRUE(control().isWin());
}

TEST_F(PictureControllerTest, TheBackKeyPausesOnlyOnThePhone) {
    struct Case {
        const char* name;
        bool android;
        int tutorialStep;
        bool pauses;
    };
    const Case cases[] = {
        {"on the phone after the tutorial", true, -1, true},
        {"on the phone during the tutorial", true, 1, false},
        {"on a desktop that is no phone", false, -1, false},
    };
    // The tutorial runs on the first level only: a check further on ends it.
    ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(1, "CAB", kGoodKey, "x") +
                            levelXml(kGlobal, "CAB", kGoodKey, "x") + "</Levels>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        android->setAndroid(c.android);
        Prefs::setInt("Tutorial Step", c.tutorialStep);
        if (c.tutorialStep >= 0) storePosition(1, 1);
        else storePosition(2, 7);
        openPlayableLevel();
        ASSERT_TRUE(control().boardReady());
        pressBack();
        EXPECT_EQ(control().pausepanel->activeSelf(), c.pauses);
        if (c.pauses) {
            // The same key closes the panel again, which takes longer than the wait inside
            // pressBack(), hence the extra half second.
            pressBack();
            world.stepSeconds(0.5);
            EXPECT_FALSE(control().pausepanel->activeSelf());
        }
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, AReleaseOverThePictureShowsItFullSizeUntilTheViewIsTapped) {
    // A real picture is needed here, because the view must show the same sprite object as the
    // frame and an empty frame would have nothing to compare.
    shipRenderedPicture("black__white");
    shipLevel("CAB", kGoodKey, "black__white");
    openLevel();
    ASSERT_NE(control().emoji->sprite(), nullptr);
    platform::GameObject* picture = &control().emoji->gameObject();
    platform::GameObject* shower = object("Canvas/Shower");
    auto* tap = picture->getComponent<picturegame::PictrueClick>();
    ASSERT_NE(tap, nullptr);
    platform::PointerEventData data;
    tap->onPointerDown(data);
    EXPECT_FALSE(shower->activeSelf());
    // Only the object under the pointer differs between the two releases: the title leaves the
    // view closed, the picture opens it. The press itself opens nothing.
    data.currentRaycast.gameObject = object("Canvas/Title");
    tap->onPointerUp(data);
    EXPECT_FALSE(shower->activeSelf()) << "released away from the picture";
    data.currentRaycast.gameObject = picture;
    tap->onPointerUp(data);
    ASSERT_TRUE(shower->activeSelf());
    EXPECT_EQ(shower->getComponent<platform::Image>()->sprite(), control().emoji->sprite());
    shower->getComponent<platform::Button>()->press();
    EXPECT_FALSE(shower->activeSelf());
}

TEST_F(PictureControllerTest, ThePausePanelsButtonsKnockInTurnAndItsSwitchesShake) {
    shipLevel("CAB", kGoodKey);
    openPlayableLevel();
    control().Pause();
    // 0.18 s lies between the start of the first button at 0.16 s and the third at 0.22 s, so one
    // has left its normal size and the other has not. Changing either delay means choosing this
    // moment anew.
    world.stepSeconds(0.18);
    const auto scaleOf = [](const char* path) { return object(path)->transform().localScale().x; };
    EXPECT_NE(scaleOf("Canvas/PausePanel/Resume"), 1.0f) << "the first button knocks from 0.16 s";
    EXPECT_EQ(scaleOf("Canvas/PausePanel/Close"), 1.0f) << "the third waits until 0.22 s";
    // Now 0.25 s after Pause(), at which point the Sound switch is turned out of its resting
    // angle. Half a second later the buttons must be back at full size and the Music switch at no
    // rotation at all.
    world.stepSeconds(0.07);
    EXPECT_NE(object("Canvas/PausePanel/Sound")->transform().localEulerAngles(), platform::Vec3{});
    world.stepSeconds(0.5);
    for (const char* button : {"Canvas/PausePanel/Resume", "Canvas/PausePanel/HomeButton", "Canvas/PausePanel/Close"})
        EXPECT_FLOAT_EQ(scaleOf(button), 1.0f) << button;
    EXPECT_EQ(object("Canvas/PausePanel/Music")->transform().localEulerAngles(), platform::Vec3{});
}

TEST_F(PictureControllerTest, TheSpaceKeyCheatsOnlyInTestModeAndNotOnAPackagesLastLevel) {
    struct Case {
        const char* name;
        bool testMode;
        int level;
        int levelAfter;
    };
    const Case cases[] = {
        {"test mode", true, 7, 8},
        {"a player's build", false, 7, 7},
        {"a package's last level", true, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::ShareClass::TestMode = c.testMode;
        Prefs::setInt("EnglishPackage-2", c.level);
        // Ships the level and the one after it: 57 and 58 for level 7, 100 and 101 for level 50.
        // The last level of the package thus stays put although a next level exists in the file,
        // so its refusal is not caused by a missing level.
        ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(50 + c.level, "CAB", kGoodKey, "x") +
                                levelXml(51 + c.level, "CAB", kGoodKey, "x") + "</Levels>");
        openPlayableLevel();
        ASSERT_TRUE(control().boardReady());
        EXPECT_EQ(object("Canvas/Fuzhu")->activeSelf(), c.testMode);
        press(platform::KeyCode::Space);
        // Gives the cheat time to fill the word and the screen time to move on, so that both the
        // stored level and the one on screen can be compared.
        world.stepSeconds(2);
        EXPECT_EQ(Prefs::getInt("EnglishPackage-2"), c.levelAfter);
        EXPECT_EQ(control().level, c.levelAfter);
        if (c.levelAfter != c.level) {
            // Past the tutorial the hints are paid: the cheat tops the wallet up to 200 before each one.
            EXPECT_EQ(core::Wallet::balance(), 200 - picturegame::HintShower::kMagnifierPrice);
        }
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, TilesFollowTheirRulesOnTheBoard) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // Each entry runs on a newly opened board and does not rely on the entries before it. None of
    // them completes CAB, so the stored level stays 7 and one shipped file serves them all.
    const Case cases[] = {
        {"an accented letter shows its glyph; a letter without one keeps the old glyph, logged",
         [this] {
             Letter& key = *control().keybtn[0];
             key.InitLetter(U'Á');
             ASSERT_NE(key.letter->sprite(), nullptr);
             EXPECT_EQ(key.letter->sprite()->name, "Keys/A0");
             // The value changes to "#" while the picture stays that of the accented A. After this
             // a tile's glyph and its value disagree, and the log line is the only sign of it.
             key.InitLetter(U'#');
             EXPECT_EQ(key.letter->sprite()->name, "Keys/A0");
             EXPECT_EQ(key.value, U'#');
             EXPECT_TRUE(world.logged("no glyph for \"#\""));
         }},
        {"a hint slot takes no tap and stays green through a red blink and the plain look",
         [this] {
             typeLetters("C");
             Letter& hinted = *control().valuebtn[0];
             // The hint mark is set by hand here. It outranks the other looks: a blink started on
             // the slot and a later call of Normal() both leave it green, and the tap leaves the
             // letter in place.
             hinted.isHint = true;
             hinted.SetGreen();
             hinted.RedBling();
             world.stepSeconds(1);
             hinted.Normal();
             EXPECT_EQ(lookOf(hinted), kGreen);
             hinted.OnClick();
             world.stepSeconds(0.5);
             EXPECT_EQ(control().count, 1);
         }},
        {"on a full board a pressed key does nothing and a pressed slot gives its letter back",
         [this] {
             typeLetters("CAD");
             platform::PointerEventData data;
             Letter* spare = nullptr;
             // Keeps the last key still shown. The three used keys are hidden, so the one found is
             // a key that could be played if a slot were free.
             for (const auto& key : control().keybtn)
                 if (key->gameObject().activeSelf()) spare = key.get();
             ASSERT_NE(spare, nullptr);
             spare->onPointerDown(data);
             world.stepSeconds(0.5);
             EXPECT_EQ(control().count, 3);
             // Frees the middle slot. The count drops from 3 to 2 and nowbtn becomes 1, so the gap
             // is the next place to fill even though slot 2 behind it is taken.
             control().valuebtn[1]->onPointerDown(data);
             world.stepSeconds(0.5);
             EXPECT_EQ(control().count, 2);
             EXPECT_EQ(control().nowbtn, 1);
         }},
        {"a slot tapped while a key shrinks is ignored",
         [this] {
             typeLetters("C");
             control().keybtn[0 + 1]->OnClick(); // the key of "B" goes into slot 1 and shrinks
             // No frame runs between the two taps, so the slot is tapped while the key of B is
             // still shrinking. Had the tap counted, slot 0 would be empty; instead valuebook
             // shows slots 0 and 1 filled and slot 2 free.
             control().valuebtn[0]->OnClick();
             world.stepSeconds(0.5);
             EXPECT_EQ(control().count, 2);
             EXPECT_EQ(control().valuebook, (std::vector<int>{1, 1, 0}));
         }},
    };
    shipLevel("CAB", kGoodKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clearLog();
        openPlayableLevel();
        ASSERT_TRUE(control().boardReady());
        c.run();
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, KeysKeepTheOrderOfKeyOnlyInTheFirstTutorialSteps) {
    // The 18 keys end with K, so L, Z and X must not appear on the board whatever the step.
    const std::string key = "QWERTYUIOPASDFGHJKLZX"; // 21 letters: only the first 18 are keys
    shipLevel("QWE", key);
    for (int step : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(step);
        Prefs::setInt("Tutorial Step", step);
        openLevel();
        ASSERT_TRUE(control().boardReady());
        std::string shown;
        for (const auto& tile : control().keybtn) shown += char(tile->value);
        const std::string first = key.substr(0, 18);
        // Steps 0 to 2 keep the written order, which lets the tutorial tests find a key by its
        // index. Step 3 and the finished tutorial mix the keys, and then only the set of letters
        // is certain, so a test must look a key up by its letter.
        if (step <= 2 && step >= 0) {
            EXPECT_EQ(shown, first);
        } else {
            EXPECT_NE(shown, first);
            EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), first.begin()));
        }
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, TheRatePromptOpensOnceAtLevelsElevenTwentyFiveAndFortyFive) {
    struct Case {
        const char* name;
        int level;
        int alreadyRate;
        bool quiz;
        bool opens;
    };
    // The order of the cases matters: "level 11 again" expects no prompt only because the case
    // before it has already opened one, and the stored keys are kept between cases. The others
    // isolate an earlier rating, an ordinary level and the quiz.
    const Case cases[] = {
        {"level 11", 11, 0, false, true},
        {"level 11 again", 11, 0, false, false},
        {"level 25", 25, 0, false, true},
        {"level 45 once rated", 45, 1, false, false},
        {"level 12", 12, 0, false, false},
        {"the quiz's level 11", 11, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::setInt("EnglishPackage-2", c.level);
        Prefs::setInt("EnglishNow Level", c.level);
        Prefs::setInt("AlreadyRate", c.alreadyRate);
        const std::string level = levelXml(50 + c.level, "CAB", kGoodKey, "x");
        // The quiz reads its own file and its own level number. For level 11 the global number is
        // 50 + 11 = 61 in both the file and SetMMLevel.
        ship(c.quiz ? "English_branch.xml" : "English.xml", "<?xml version=\"1.0\"?><Levels>" + level + "</Levels>");
        if (c.quiz) core::GameData::SetMMLevel(50 + c.level);
        openLevel(c.quiz);
        world.stepSeconds(1);
        const platform::GameObject* canvas = object("Canvas");
        bool opened = false;
        // The prompt is recognised by a direct child of the canvas whose name begins with "Rate",
        // so renaming it or placing it deeper would make this test blind.
        for (int i = 0; i < canvas->childCount(); ++i)
            opened = opened || canvas->child(i)->name().starts_with("Rate");
        EXPECT_EQ(opened, c.opens);
        core::CutAnim::onEndAnimStart.remove(this);
        core::GameData::isModeMultiEmoji = false;
    }
}

TEST_F(PictureControllerTest, TheBoardPopsInKeysFirstThenTheAnswerRow) {
    shipLevel("CAB", kGoodKey);
    // Opened without the tutorial's extra wait, because the first readings depend on being exactly
    // 0.5 s after loading. The next wait brings the time to 1.7 s, when all plates and keys must
    // have full size.
    openLevel();
    ASSERT_TRUE(control().boardReady());
    const auto scale = [](const platform::Ref<platform::GameObject>& piece) { return piece->transform().localScale().x; };
    EXPECT_FLOAT_EQ(scale(control().panels.front()), 1) << "the first key's plate has grown by 0.5 s";
    EXPECT_FLOAT_EQ(scale(control().panels.back()), 0) << "the last key's plate waits until 0.9 s";
    EXPECT_FLOAT_EQ(scale(control().vpanels.front()), 0) << "the slot plates wait until 1.2 s";
    world.stepSeconds(1.2);
    for (const auto& plate : control().panels) EXPECT_FLOAT_EQ(scale(plate), 1);
    for (const auto& plate : control().vpanels) EXPECT_FLOAT_EQ(scale(plate), 1);
    for (const auto& key : control().keybtn) EXPECT_FLOAT_EQ(key->transform().localScale().x, 1);
}

TEST_F(PictureControllerTest, OnlyAWinThatMovesTheFrontierChecksTheMilestones) {
    struct Case {
        const char* name;
        int reachedPackage;
        bool quiz;
        std::vector<platform::RecordedCall> recorded;
    };
    // Level 10 of package 2 is global level 60, and winning it moves the frontier to 61. With
    // package 3 already reached the same win is a replay and reports nothing, and the quiz reports
    // nothing although its keys equal those of the first case.
    const Case cases[] = {
        {"the frontier's level 60 reaches the milestone 61", 2, false, {{"trackAttribution", {"kd3rqa"}}}},
        {"a replay of level 60 behind the frontier", 3, false, {}},
        {"the quiz's level 60", 2, true, {}},
    };
    platform::Settings::load();
    auto analytics = std::make_shared<platform::FakeAnalytics>();
    platform::Device::installAnalytics(analytics);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"EnglishPackage-2", "EnglishNow Level", "EnglishReachedLevel"}) Prefs::setInt(key, 10);
        Prefs::setInt("EnglishReachedPackage", c.reachedPackage);
        const std::string level = levelXml(60, "CAB", kGoodKey, "x");
        ship(c.quiz ? "English_branch.xml" : "English.xml", "<?xml version=\"1.0\"?><Levels>" + level + "</Levels>");
        if (c.quiz) core::GameData::SetMMLevel(60);
        // Drops the calls of earlier cases before the level opens. The comparison below is exact,
        // so an empty expectation means that not a single attribution was recorded.
        analytics->clearCalls();
        openPlayableLevel(c.quiz);
        ASSERT_TRUE(control().boardReady());
        typeLetters("CAB");
        ASSERT_TRUE(control().isWin());
        EXPECT_EQ(analytics->calls("trackAttribution"), c.recorded);
        core::CutAnim::onEndAnimStart.remove(this);
        core::GameData::isModeMultiEmoji = false;
    }
}

TEST_F(PictureControllerTest, TheTutorialRunsOnTheFirstTwoLevelsAtTheirStepsAndEndsFurtherOn) {
    // Stands for a key that is not stored. It must differ from -1, because -1 is a real value here
    // and means that the tutorial is over.
    constexpr int kMissing = -99;
    struct Case {
        const char* name;
        int stored;
        int package;
        int level;
        bool runs;
        int after;
    };
    // Each of the two levels has its own step: 1 for level 1 and 3 for level 2. A mismatch on
    // these levels only keeps the tutorial from running and leaves the step as it was, while any
    // level further on stores -1 and ends it for good.
    const Case cases[] = {
        {"first launch: the home stores step 1", kMissing, 1, 1, true, 1},
        {"step 1 on level 1", 1, 1, 1, true, 1},
        {"level 1 again after it was solved", 3, 1, 1, false, 3},
        {"level 2 before level 1's tutorial", 1, 1, 2, false, 1},
        {"step 3 on level 2", 3, 1, 2, true, 3},
        {"level 3 with the tutorial unfinished", 1, 1, 3, false, -1},
        {"package 2 with the tutorial unfinished", 3, 2, 1, false, -1},
        {"over", -1, 1, 1, false, -1},
    };
    // Global levels 1 to 3 belong to package 1, and 51 is the first level of package 2, since 50 +
    // 1 = 51.
    ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(1, "CAB", kGoodKey, "x") + levelXml(2, "CAB", kGoodKey, "x") +
                            levelXml(3, "CAB", kGoodKey, "x") + levelXml(51, "CAB", kGoodKey, "x") + "</Levels>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored == kMissing) Prefs::deleteKey("Tutorial Step");
        else Prefs::setInt("Tutorial Step", c.stored);
        storePosition(c.package, c.level);
        // The step and the tips may be read only after the tutorial's check, which this call waits
        // for. It also passes through the home, which stores step 1 when the key was deleted
        // above.
        openPlayableLevel();
        ASSERT_TRUE(control().boardReady());
        EXPECT_EQ(object("Canvas/Tips")->activeSelf(), c.runs);
        EXPECT_EQ(Prefs::getInt("Tutorial Step", kMissing), c.after);
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

TEST_F(PictureControllerTest, TheFirstTutorialLiftsThePictureThenPointsAtTheFirstLettersKeyAndItsSlot) {
    // Step 1 also keeps the keys in their written order, which is why C can be addressed below as
    // key 2.
    Prefs::setInt("Tutorial Step", 1);
    storePosition(1, 1);
    ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(1, "CAB", kGoodKey, "x") + "</Levels>");
    openPlayableLevel();
    ASSERT_TRUE(control().boardReady());
    picturegame::Tutorial& tutorial = *picturegame::Tutorial::instance();
    const platform::Canvas& picture = *object("Canvas/PicFrame")->getComponent<platform::Canvas>();
    EXPECT_FALSE(picture.overrideSorting());
    // The test mode is off, so the space key does not cheat here; it moves the tutorial from one
    // text to the next. The first press lifts the picture above the rest and the second puts it
    // back.
    press(platform::KeyCode::Space);
    EXPECT_TRUE(picture.overrideSorting());
    EXPECT_EQ(picture.sortingOrder(), picturegame::Tutorial::kLiftedOrder);
    press(platform::KeyCode::Space);
    EXPECT_FALSE(picture.overrideSorting());

    // C is the third key: only it of the first 12 takes a tap, and the hand points at it.
    ASSERT_NE(tutorial.pointingHand(), nullptr);
    Letter& c = *control().keybtn[2];
    EXPECT_EQ(tutorial.pointingHand()->target.get(), &c.gameObject());
    EXPECT_TRUE(c.tappable());
    EXPECT_FALSE(control().keybtn[0]->tappable());
    c.OnClick();
    // After the shrink, C sits in slot 0. The hand must then have moved from the key to that slot,
    // and the other keys accept taps again.
    world.stepSeconds(0.3);
    EXPECT_EQ(control().valuebook[0], 1);
    ASSERT_NE(tutorial.pointingHand(), nullptr);
    EXPECT_EQ(tutorial.pointingHand()->target.get(), &control().valuebtn[0]->gameObject());
    EXPECT_TRUE(control().keybtn[0]->tappable());
    // Taking the letter back is the last thing the tutorial asks for, and the hand goes away. Slot
    // 0 is empty again, so the whole word has to be typed afterwards, C included.
    control().valuebtn[0]->OnClick();
    world.stepSeconds(0.3);
    EXPECT_EQ(tutorial.pointingHand(), nullptr);
    press(platform::KeyCode::Space); // the closing text
    typeLetters("CAB");
    // The win stores step 3, the one at which the tutorial of level 2 runs.
    EXPECT_EQ(Prefs::getInt("Tutorial Step"), 3);
}

TEST_F(PictureControllerTest, AFirstLetterBeyondTheFirstTwelveKeysGetsNoHandButTheTutorialGoesOn) {
    Prefs::setInt("Tutorial Step", 1);
    storePosition(1, 1);
    // R is key 17, outside the 12 keys that the tutorial locks and points at. The same two presses
    // as in the test above therefore end with no hand, while R can still be tapped.
    ship("English.xml", "<?xml version=\"1.0\"?><Levels>" + levelXml(1, "RAB", kGoodKey, "x") + "</Levels>");
    openPlayableLevel();
    ASSERT_TRUE(control().boardReady());
    press(platform::KeyCode::Space);
    press(platform::KeyCode::Space);
    EXPECT_EQ(picturegame::Tutorial::instance()->pointingHand(), nullptr);
    EXPECT_TRUE(control().keybtn[17]->tappable()); // R, the 18th key, was never locked
    typeLetters("R");
    // The slot part of the tutorial does not depend on the key part: as soon as R lies in slot 0,
    // the hand appears there.
    ASSERT_NE(picturegame::Tutorial::instance()->pointingHand(), nullptr);
    EXPECT_EQ(picturegame::Tutorial::instance()->pointingHand()->target.get(), &control().valuebtn[0]->gameObject());
}

// A plain test without the headless world, because the texts are read through a static function
// and need no scene.
TEST(PictureTutorialTexts, ALanguageWithoutItsOwnTextsShowsTheEnglishOnes) {
    using picturegame::Tutorial;
    EXPECT_EQ(Tutorial::textsOf("Japanese"), Tutorial::textsOf("English"));
    EXPECT_EQ(Tutorial::textsOf("Spanish")[3], "Toque esta letra nuevamente para eliminarla.");
    EXPECT_EQ(Tutorial::textsOf("French")[10], "Great! You have got the rules. Hope you enjoy your game!");
    // Together with the line above this checks two places in the French list: index 10 against the
    // written English sentence and index 2 against the English list itself.
    EXPECT_EQ(Tutorial::textsOf("French")[2], Tutorial::textsOf("English")[2]);
}

} // namespace
} // namespace app::test
