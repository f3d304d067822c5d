// The letter-wheel home: the chapter names handed to the chapter reader at start and on every
// language change, the held board load that the play buttons release behind the curtain, the
// tree's intro, the crossword unlock and the back key.

#include "wordwheel_front/Theme_start.hpp"

#include "FrontTest.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Text.hpp"
#include "core/MySprite.hpp"

#include <fstream>
#include <gmock/gmock.h>

namespace wordwheel_front::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Builds the home by hand in a simulated world and drives it through its buttons, the back key,
// language changes and pauses. Small scene and chapter files in a temporary resource root give the
// real loading code something to load, while function seams stand in for the neighbouring modules
// and record what the home asks of them. Mode flags, stored preferences and the language are
// global, so the table tests reset what matters before each case and destroy the home after it.
// Time moves only through the world's step calls, which is why waits are written as pairs just
// before and just after a deadline.
class Theme_startTest : public FrontTest {
protected:
    Theme_startTest() {
        const auto root = world.dataDir() / "resources";
        std::filesystem::create_directories(root / "English");
        std::filesystem::create_directories(root / "Italy");
        std::ofstream(root / "English" / "English_chapter.txt") << "Page 1;Pack A,Pack B";
        std::ofstream(root / "Italy" / "it_chapters.txt") << "Pagina 1;Gruppo A";
        // Opening the stream and dropping it at once leaves a file of zero bytes, a different case
        // from the German file, which is never written.
        std::ofstream(root / "Italy" / "empty.txt");
        std::filesystem::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / "Game2.json") << R"({"objects": [{"name": "Board"}, {"name": "Wheel"}]})";
        std::ofstream(root / "Scenes" / "Page2.json") << R"({"objects": [{"name": "Packs"}]})";
        std::ofstream(root / "Scenes" / "Vocabulary.json") << R"({"objects": [{"name": "Words"}]})";
        std::ofstream(root / "Scenes" / "Start2.json") << R"({"objects": [{"name": "Home"}]})";
        platform::Resources::setRoot(root);
        seams.ReadChapter_Langue = [this](int language) { return paths.at(std::size_t(language)); };
        // An empty optional is kept as an entry of its own, so a test can tell a call without text
        // from no call at all.
        seams.ReadChapter_sr = [this](std::optional<std::string> text) { kept.push_back(std::move(text)); };
    }

    /// The home as the scene file lays it out: dim panel, tree, play and crossword buttons.
    Theme_start* makeHome() {
        platform::GameObject* canvas = world.makeObject("Canvas");
        auto* home = canvas->addComponent<Theme_start>();
        home->zhepanl = world.makeObject("zhepanl", canvas);
        home->tree = world.makeObject("Tree", canvas);
        home->playBtn = world.makeObject("Play", canvas);
        home->crossEntryBtn = world.makeObject("Cross", canvas);
        home->sujdText = world.makeObject("Progress", home->tree.get())->addComponent<platform::Text>();
        return home;
    }
    // Empty until a scene has been entered, which the tests use to show that a load is still being
    // held.
    static std::string scene() { return platform::SceneManager::activeScene().name(); }
    /// The home with its eleven side buttons, each 200 units right of its place.
    Theme_start* makeHomeWithSideButtons() {
        Theme_start* home = makeHome();
        for (int i = 0; i < 11; ++i) {
            platform::GameObject* button = world.makeObject("Side" + std::to_string(i), &home->gameObject());
            button->transform().setAnchoredPosition({200, 0});
            // The position in this list is the button's identity: the home picks side buttons by
            // index, so the order of creation matters.
            home->btnRt.emplace_back(button);
        }
        return home;
    }
    static float x(const platform::Ref<platform::GameObject>& object) { return object->transform().anchoredPosition().x; }

    // Indexed by language number: 0 has text, 1 names a file that does not exist, 2 an empty file,
    // 3 the Italian text. The lookup uses at(), so a language above 3 throws unless the test
    // replaces the seam.
    std::vector<std::string> paths{"English/English_chapter", "German/de_chapters", "Italy/empty", "Italy/it_chapters"};
    std::vector<std::optional<std::string>> kept;
};

TEST_F(Theme_startTest, StartAndEveryLanguageChangeHandTheChapterTextToTheReader) {
    platform::GameObject* home = world.makeObject("Theme_start");
    home->addComponent<Theme_start>();
    world.step();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_THAT(kept[0], Optional(std::string("Page 1;Pack A,Pack B")));

    // Changing the language through this call reaches the home by itself; the test never calls
    // languageChange.
    core::ShareClass::languageNow(3);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_THAT(kept[1], Optional(std::string("Pagina 1;Gruppo A")));

    // A destroyed home must have stopped listening, otherwise this change would add a third entry
    // or call into a dead object.
    platform::destroyImmediate(home);
    core::ShareClass::languageNow(0);
    EXPECT_EQ(kept.size(), 2u);
}

TEST_F(Theme_startTest, AMissingOrEmptyChapterTextLeavesTheReaderWithoutOne) {
    // The old language's names must not stay behind for the new language.
    auto* home = world.makeObject("Theme_start")->addComponent<Theme_start>();
    // Assigning the variable directly does not notify the home, so the handler is called by hand
    // and each language yields exactly one entry.
    core::ShareClass::languenow = 1;
    home->languageChange();
    core::ShareClass::languenow = 2;
    home->languageChange();
    EXPECT_THAT(kept, ElementsAre(std::nullopt, std::nullopt));
}

TEST_F(Theme_startTest, WithoutTheChapterReaderNothingIsLoaded) {
    // Without the path lookup there is no resource to load, yet the reader is still called once,
    // with no text, so that it drops what it held.
    seams.ReadChapter_Langue = nullptr;
    auto* home = world.makeObject("Theme_start")->addComponent<Theme_start>();
    home->languageChange();
    EXPECT_THAT(kept, ElementsAre(std::nullopt));
    EXPECT_TRUE(world.logged("no chapter-name resource for language 0"));
}

TEST_F(Theme_startTest, PlayReleasesTheHeldBoardOnceTheCurtainHadItsTimeAndASecondTapDoesNothing) {
    Theme_start* home = makeHome();
    world.step(10);
    ASSERT_TRUE(home->async);
    // A load whose activation is held stops at 0.9 and reaches 1 only when released, so this value
    // means ready but not entered.
    EXPECT_FLOAT_EQ(home->async->progress(), 0.9f) << "built and held while the home is shown";
    EXPECT_EQ(scene(), "");

    home->play();
    // The single recorded sound shows that the second tap is dropped before it has any effect.
    home->play();
    EXPECT_EQ(sounds, std::vector<int>{0});
    world.stepSeconds(1.4);
    EXPECT_EQ(scene(), "") << "the curtain closes first";
    // This brings the wait to 1.6 s, past the curtain's time; the two frames after it let the
    // released load finish and become the active scene.
    world.stepSeconds(0.2);
    world.step(2);
    EXPECT_EQ(scene(), "Game2");
    EXPECT_FALSE(core::ShareClass::isCrossGame);
    EXPECT_EQ(core::ShareClass::guan, -1) << "the board opens the stored current level";
}

TEST_F(Theme_startTest, PlayNewLevelMakesTheStoredMarkTheCurrentLevelOnlyOnTheFirstTap) {
    platform::Prefs::setInt(Theme_start::kNewLevelKey, 12);
    // The stored level starts at 30, so reading 12 after the tap proves it was overwritten with
    // the mark, even though that moves it backwards.
    platform::Prefs::setInt(core::ShareClass::NOWL(), 30);
    Theme_start* home = makeHome();
    world.step(3);
    home->playNewLevel();
    EXPECT_EQ(platform::Prefs::getInt(core::ShareClass::NOWL()), 12);
    // A new mark makes a second write visible: were the repeated tap to go through, the current
    // level would become 40 instead of staying 12.
    platform::Prefs::setInt(Theme_start::kNewLevelKey, 40);
    home->playNewLevel();
    EXPECT_EQ(platform::Prefs::getInt(core::ShareClass::NOWL()), 12) << "the board is already being entered";
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(scene(), "Game2");
}

TEST_F(Theme_startTest, TheCrosswordButtonEntersTheBoardInCrosswordModeAndAFinishedModeGoesToThePackList) {
    // Leftovers of an earlier crossword visit, which the home has to clear when it starts.
    core::ShareClass::isCrossGame = true;
    core::ShareClass::guan = 4;
    Theme_start* home = makeHome();
    world.step(3);
    EXPECT_FALSE(core::ShareClass::isCrossGame) << "the home clears the mode flags";
    EXPECT_EQ(core::ShareClass::guan, -1);
    // Reports the mode as finished only while the crossword flag is set, so reaching the pack list
    // also proves that playCross sets the flag before this question is asked.
    seams.Generalfunction_isfinishPlay = [] { return core::ShareClass::isCrossGame; };
    home->playCross();
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(scene(), "Page2");
    EXPECT_TRUE(core::ShareClass::isCrossGame);
}

TEST_F(Theme_startTest, TheFirstVisitOfAProcessPopsTheTreeInAQuarterSecondLateLaterVisitsAtOnce) {
    // False marks the first visit of the process; the home sets it to true once its intro has run,
    // and the second home below relies on that.
    core::ShareClass::usefadeShowInStartSecne = false;
    Theme_start* first = makeHome();
    // At 0.2 s the quarter-second delay is still running, so the tree has not begun to grow.
    world.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(first->tree->transform().localScale().x, 0);
    world.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(first->tree->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(first->playBtn->transform().localScale().x, 1);
    EXPECT_TRUE(core::ShareClass::usefadeShowInStartSecne);

    platform::destroyImmediate(&first->gameObject());
    Theme_start* later = makeHome();
    // A tenth of a second is less than the first visit's delay, so any growth by now shows that
    // the delay was skipped.
    world.stepSeconds(0.1);
    EXPECT_GT(later->tree->transform().localScale().x, 0);
}

TEST_F(Theme_startTest, CrosswordModeOpensAfterTenNormalLevelsWhereTheLanguageHasCrosswordLevels) {
    struct Case {
        int language;
        int finished;
        bool tableCovers;
        bool opens;
    };
    // Languages 14 and 15 lie beyond the fixture's path list, whose lookup would throw, so here
    // each language gets an empty path.
    seams.ReadChapter_Langue = [](int) { return std::string(); };
    // The refused cases each miss one condition: 9 levels instead of 10, a language without the
    // mode (0 and 14, even with 40 levels), or a table that does not cover the crossword.
    const Case cases[] = {{3, 10, true, true},  {3, 9, true, false},  {0, 40, true, false},
                          {14, 40, true, false}, {3, 10, false, false}, {15, 10, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + ", " + std::to_string(c.finished) + " levels");
        // Opening the mode stores a key, which would make the next case look opened already if it
        // were left in place.
        platform::Prefs::deleteAll();
        core::ShareClass::languageNow(c.language);
        platform::Prefs::setInt(core::ShareClass::FINISHNUM(), c.finished);
        seams.ReadPuzzle_coversCross = [&c] { return c.tableCovers; };
        Theme_start* home = makeHome();
        world.step();
        EXPECT_EQ(platform::Prefs::hasKey(core::ShareClass::HASOPENCROSS()), c.opens);
        EXPECT_EQ(home->crossEntryBtn->activeSelf(), c.opens);
        platform::destroyImmediate(&home->gameObject());
    }
}

TEST_F(Theme_startTest, TheBackKeyRunsTheCurrentPopupsBackActionElseOpensTheQuitPromptAndWaitsForTheCurtain) {
    std::vector<std::string> opened;
    // No value means that no popup is showing.
    std::optional<std::string> current;
    int backs = 0;
    seams.tanchuang_CreatPopupForName = [&opened](const std::string& name, float, bool) { opened.push_back(name); };
    seams.tanchuang_nowPopupName = [&current] { return current; };
    seams.tanchuang_tyback = [&backs] { ++backs; };
    int curtain = 0;
    seams.TransitionCtrl_state = [&curtain] { return curtain; };
    makeHome();
    world.step();
    auto back = [this] {
        // The key goes down for one frame and up for the next, so each call counts as a fresh
        // press and not as one long hold.
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        world.step();
    };
    back();
    EXPECT_EQ(opened, std::vector<std::string>{"quit"});
    current = "quit";
    back();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(opened.size(), 1u);
    // The popup is cleared as well, so the moving curtain is the only thing left that can hold
    // back the quit prompt. The counts stay at one prompt and one back action.
    curtain = 1;
    current.reset();
    back();
    EXPECT_EQ(opened.size(), 1u) << "nothing while the curtain moves";
    EXPECT_EQ(backs, 1);
}

TEST_F(Theme_startTest, TheStartUpChainStopsAtTheFirstStepThatOpensAPopup) {
    // Which steps open their popup, by the order of the chain: forced update, daily gift,
    // level-complete tip, level offer, update reminder, weekend-quest introduction.
    struct Case {
        std::vector<bool> opens;
        std::vector<std::string> asked;
    };
    const std::vector<std::string> heads{"update", "gift", "tip", "offer"};
    // The discount has no entry in the flags, since it reports through its event and not through a
    // return value. In the fourth case the first four steps decline, the discount is asked and
    // raises its event, and the reminder then opens, so the weekend step is not reached.
    const Case cases[] = {
        {{true, true, true, true, true, true}, {"update"}},
        {{false, true, true, true, true, true}, {"update", "gift"}},
        {{false, false, false, true, true, true}, {"update", "gift", "tip", "offer"}},
        {{false, false, false, false, true, true}, {"update", "gift", "tip", "offer", "discount", "reminder"}},
        {{false, false, false, false, false, true},
         {"update", "gift", "tip", "offer", "discount", "reminder", "weekend"}},
    };
    // Declared outside the loop because it has to outlive every home that subscribes to it; its
    // listener count is checked at the end.
    core::DelSendMsg backevent;
    seams.Discount_backevent = [&backevent] { return &backevent; };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        auto step = [&asked, &c](std::size_t i, std::string name) {
            // The index and name are copied because they are parameters of the outer lambda, gone
            // by the time the home calls the hook.
            return [&asked, &c, i, name] {
                asked.push_back(name);
                return bool(c.opens[i]);
            };
        };
        seams.gengxpanl_ForcedUpdate = step(0, "update");
        seams.giftPanl_giftday = step(1, "gift");
        seams.finishtishi_open = step(2, "tip");
        seams.LevelSpecial_Open = step(3, "offer");
        seams.gengxpanl_gxts = step(4, "reminder");
        seams.WeekendYd_open = step(5, "weekend");
        // Raising the event from inside the call acts as a discount that closes at once; the
        // reminder and the weekend step are reached only after it.
        seams.Discount_Isopen = [&asked, &backevent] {
            asked.push_back("discount");
            backevent.raise();
        };
        Theme_start* home = makeHome();
        world.step();
        EXPECT_EQ(asked, c.asked);
        platform::destroyImmediate(&home->gameObject());
    }
    EXPECT_EQ(backevent.size(), 0u) << "a home that is gone no longer listens";
}

TEST_F(Theme_startTest, WithoutItsStepsTheChainOpensNothingAndAResumeRunsItsTailAgain) {
    int discounts = 0;
    // No other step gets a hook in this test, and the chain must pass over those gaps and still
    // arrive at the discount.
    seams.Discount_Isopen = [&discounts] { ++discounts; };
    makeHome();
    world.step();
    EXPECT_EQ(discounts, 1);
    platform::Engine::setPaused(true);
    // Going into the pause runs nothing; the second request comes with the resume.
    EXPECT_EQ(discounts, 1);
    platform::Engine::setPaused(false);
    EXPECT_EQ(discounts, 2);
    // With this pause type in force, the same pause and resume must leave the count at 2.
    seams.AD_pauseType = [] { return 1; };
    platform::Engine::setPaused(true);
    platform::Engine::setPaused(false);
    EXPECT_EQ(discounts, 2) << "back from the store page the chain stays quiet";
}

TEST_F(Theme_startTest, TheTreeShowsItsProgressInTheStageOrMaxWhenFullGrownAndNothingWithoutTheTree) {
    struct Case {
        int stage, done, size;
        std::string shown;
    };
    // The label is the finished count over the stage's size, as in 30 / 96. At stage 19 the two
    // are equal at 35000, and MAX takes the place of the numbers.
    const Case cases[] = {{1, 1, 2, "1 / 2"}, {7, 30, 96, "30 / 96"}, {19, 35000, 35000, "MAX"}};
    for (const Case& c : cases) {
        seams.suye_progress = [&c] { return TreeProgress{c.stage, c.done, c.size, nullptr}; };
        Theme_start* home = makeHome();
        world.step();
        EXPECT_EQ(home->sujdText->text(), c.shown);
        platform::destroyImmediate(&home->gameObject());
    }
    seams.suye_progress = nullptr;
    Theme_start* home = makeHome();
    // A marker text: if it survives the first frame, the home left the label alone rather than
    // blanking it.
    home->sujdText->setText("before");
    world.step();
    EXPECT_EQ(home->sujdText->text(), "before");
}

TEST_F(Theme_startTest, APlayTapHidesTheSparklesAndReportsTheModeWhereThePlayerHadAChoice) {
    struct Case {
        int language;
        bool crossOpened, crossword, reported;
    };
    // A report needs both a language with crosswords and the mode already opened. Language 0 stays
    // silent even with the opened key stored, and language 3 stays silent without it.
    const Case cases[] = {{3, true, false, true}, {3, true, true, true}, {3, false, false, false}, {0, true, false, false}};
    auto analytics = std::make_shared<platform::FakeAnalytics>();
    platform::Device::installAnalytics(analytics);
    // The dependency check is started and then completed as available before any home exists, so
    // that the events can be reported from the first case on.
    platform::Device::analytics().checkDependencies();
    analytics->completeCheck(platform::DependencyStatus::Available);
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + (c.crossword ? ", crossword" : ", normal"));
        // The log collects across cases, and an old GameModeTap line would otherwise satisfy or
        // spoil the checks of the next one.
        world.clearLog();
        platform::Prefs::deleteAll();
        core::ShareClass::languenow = c.language;
        if (c.crossOpened) platform::Prefs::setInt(core::ShareClass::HASOPENCROSS(), 1);
        Theme_start* home = makeHome();
        home->liziPs = world.makeObject("LiziPs", &home->gameObject())->addComponent<platform::ParticleEffect>();
        world.step();
        if (c.crossword) home->playCross();
        else home->play();
        EXPECT_FALSE(home->liziPs->gameObject().activeSelf());
        const std::string report = std::string("LogEvent:(GameModeTap,Italy,") + (c.crossword ? "cross)" : "connect)");
        EXPECT_EQ(world.logged(report), c.reported);
        // The exact text above names Italy, so it could not notice a wrong report made under
        // another language; this looser search does.
        EXPECT_EQ(world.logged("GameModeTap"), c.reported);
        platform::destroyImmediate(&home->gameObject());
    }
}

TEST_F(Theme_startTest, TheSideButtonsSlideInOnceThePlayButtonIsIn) {
    // Treated as a later visit, so the first visit's extra quarter second does not shift the
    // timings below.
    core::ShareClass::usefadeShowInStartSecne = true;
    Theme_start* home = makeHomeWithSideButtons();
    world.stepSeconds(0.7);
    EXPECT_FLOAT_EQ(x(home->btnRt[0]), 200) << "the play button is still popping in";
    world.stepSeconds(0.5);
    // Pairs of button index and expected x after 1.2 s. All began at 200: 0 and 1 end at their
    // place, 5 and 8 at -91, 10 at 91, while 2 and 7 have not moved.
    const std::pair<int, float> slid[] = {{0, 0}, {1, 0}, {5, -91}, {8, -91}, {10, 91}, {2, 200}, {7, 200}};
    for (const auto& [index, at] : slid) EXPECT_FLOAT_EQ(x(home->btnRt[std::size_t(index)]), at) << "side button " << index;
}

TEST_F(Theme_startTest, TheWordListQuestAndMiniGameButtonsShowByLanguageAndStoredKeys) {
    struct Case {
        int language;
        bool finishedKey;
        int miniGameUser;
        bool wordList, miniGame, quest;
    };
    // The word list follows the finished key alone. The mini-game shows only in the case that
    // joins language 0, the finished key and a user mark of 1, and the quest shows only for
    // language 0.
    const Case cases[] = {
        {0, false, 0, false, false, true}, {0, true, 0, true, false, true}, {0, true, 1, true, true, true},
        {1, true, 1, true, false, false},  {3, false, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        platform::Prefs::deleteAll();
        core::ShareClass::languenow = c.language;
        // Stored with the value 0 on purpose: the button depends on the key being present, not on
        // how many levels it counts.
        if (c.finishedKey) platform::Prefs::setInt(core::ShareClass::FINISHNUM(), 0);
        platform::Prefs::setInt(Theme_start::kMiniGameUserKey, c.miniGameUser);
        // The plain home has an empty side-button list, and the indexed lookups below need all
        // eleven entries.
        Theme_start* home = makeHomeWithSideButtons();
        home->Taskbtn = world.makeObject("Quest", &home->gameObject());
        world.step();
        EXPECT_EQ(home->btnRt[Theme_start::kWordListButton]->activeSelf(), c.wordList);
        EXPECT_EQ(home->btnRt[Theme_start::kMiniGameButton]->activeSelf(), c.miniGame);
        EXPECT_EQ(home->Taskbtn->activeSelf(), c.quest);
        platform::destroyImmediate(&home->gameObject());
    }
}

TEST_F(Theme_startTest, TheWordListButtonLoadsTheWordListBehindTheCurtainOnce) {
    Theme_start* home = makeHome();
    world.step(3);
    home->OnVocabularyBtnClick();
    home->OnVocabularyBtnClick();
    // Play is tried as well because both ways out share one lock: the board load that was already
    // held must not be released once the word list has been chosen.
    home->play();
    EXPECT_EQ(sounds, std::vector<int>{0});
    world.stepSeconds(1.4);
    EXPECT_EQ(scene(), "");
    world.stepSeconds(0.2);
    world.step(2);
    EXPECT_EQ(scene(), "Vocabulary");
}

TEST_F(Theme_startTest, TheHiddenTestButtonShowsTheMiniGameIconAndTheChooserWaitsForItsOwner) {
    Theme_start* home = makeHome();
    home->MiniGameIcon = world.makeObject("MiniGame", &home->gameObject());
    home->MiniGameIcon->setActive(false);
    world.step();
    home->OnMiniGameTestBtnClick();
    EXPECT_TRUE(home->MiniGameIcon->activeSelf());
    EXPECT_EQ(platform::Prefs::getInt(Theme_start::kMiniGameUserKey), 1);
    // The chooser has no hook yet, so the click only logs. The hook is set afterwards on the same
    // home and the next click finds it, so it is looked up at click time.
    home->OnMiniGameBtnClick();
    EXPECT_TRUE(world.logged("the mini-game chooser is not shown"));
    int opened = 0;
    seams.MiniGameSelect_Open = [&opened] { ++opened; };
    home->OnMiniGameBtnClick();
    EXPECT_EQ(opened, 1);
}

TEST_F(Theme_startTest, TheSparklesHideUnderADimPanelAndComeBackWithIt) {
    Theme_start* home = makeHome();
    home->lizi = world.makeObject("Lizi", &home->gameObject());
    home->liziPs = world.makeObject("LiziPs", &home->gameObject())->addComponent<platform::ParticleEffect>();
    home->AdsLizi = world.makeObject("AdsLizi", &home->gameObject())->addComponent<platform::ParticleEffect>();
    world.step();
    core::ShareClass::zhepanlEvent.raise(true);
    EXPECT_FALSE(home->lizi->activeSelf());
    EXPECT_FALSE(home->AdsLizi->gameObject().activeSelf());
    // Stopped by hand while the panel is dim, so that emitting afterwards proves the effect was
    // started again and had not simply kept playing.
    home->liziPs->stop(true);
    core::ShareClass::zhepanlEvent.raise(false);
    EXPECT_TRUE(home->lizi->activeSelf());
    EXPECT_TRUE(home->AdsLizi->gameObject().activeSelf());
    EXPECT_TRUE(home->liziPs->isEmitting());
}

TEST_F(Theme_startTest, ThePlayButtonShowsThePicturesOfTheCurrentLanguage) {
    // The suffix -0 is the normal picture and -1 serves as both the pressed and the disabled one.
    // The names go into the shared sprite table before the home's first frame, when it first looks
    // them up.
    for (int language : {0, 1, 3})
        for (const char* state : {"-0", "-1"}) {
            const std::string name = "shouye-play" + std::to_string(language) + state;
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = name;
            core::MySprite::LangueSpritedir[name] = sprite;
        }
    Theme_start* home = makeHome();
    auto* picture = home->playBtn->addComponent<platform::Image>();
    home->playbtn = home->playBtn->addComponent<platform::Button>();
    // The button swaps its state pictures on this graphic, which is why the checks read the image
    // and not the button.
    home->playbtn->setTargetGraphic(picture);
    world.step();
    EXPECT_EQ(picture->sprite()->name, "shouye-play0-0");
    core::ShareClass::languageNow(3);
    EXPECT_EQ(picture->sprite()->name, "shouye-play3-0");
    EXPECT_EQ(home->playbtn->spriteState().pressedSprite->name, "shouye-play3-1");
    EXPECT_EQ(home->playbtn->spriteState().disabledSprite->name, "shouye-play3-1");
    // Disabling the button must change the visible picture, which shows that the state sprites are
    // really in use and not just stored.
    home->playbtn->setInteractable(false);
    EXPECT_EQ(picture->sprite()->name, "shouye-play3-1");
}

TEST_F(Theme_startTest, TheDailyEntriesStayHiddenUntilTheDailyChallengeRunsAndAWonDayGoesHome) {
    platform::Prefs::setString(core::ShareClass::DAILYDATE, "2026-12-28");
    Theme_start* home = makeHome();
    home->dailybtnobj = world.makeObject("Daily", &home->gameObject());
    world.step(3);
    EXPECT_FALSE(home->dailybtnobj->activeSelf()) << "nothing switches the daily challenge on";

    seams.DailySave_GetDayNow = [] { return 3; };
    home->DailyPlayBtn();
    // Two frames are enough here, with no curtain time to wait for, unlike the entry into a day
    // still to be played.
    world.step(2);
    EXPECT_EQ(scene(), "Start2") << "all three of today's stars are won";
    EXPECT_FALSE(core::ShareClass::isDayGame);
}

TEST_F(Theme_startTest, ADayStillToPlayEntersTheDailyBoardBehindTheCurtain) {
    Theme_start* home = makeHome();
    world.step(3);
    // Two stars are one short of the three that count as won, so the same button now leads to the
    // board with the daily flag set.
    seams.DailySave_GetDayNow = [] { return 2; };
    home->DailyPlayBtn();
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(scene(), "Game2");
    EXPECT_TRUE(core::ShareClass::isDayGame);
}

} // namespace
} // namespace wordwheel_front::test
