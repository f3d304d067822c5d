// The shared state of the letter-wheel family: every stored-key name letter for letter, the
// mode getters and level counts, the events and their threads, the language switch and the
// scene's dim panel.

#include "core/ShareClass.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace core::test {
namespace {

using platform::Prefs;

// The class adds no set-up of its own to WorldTest, whose `world` the tests step and search for
// log lines. ShareClass keeps its flags, hooks and events as static members, so what one test
// assigns outlives the test body unless something resets it. ProcessStartValues depends on such a
// reset when the tests share a process: it expects language 0 although others assign 10 or 16.
// Listeners are registered under `this` and capture locals by reference, so none may be raised
// once its test has ended.
class ShareClassTest : public platform::test::WorldTest {};

/// The stored key names of one language row, in table order.
struct KeyRow {
    // Used as the index into each key table, so a row is matched by this number and not by its
    // position in `kKeyRows`.
    int language;
    // One name per key table, in the same order as `tables` in the first test; the five "Cross_"
    // names fill positions 9 to 13. The names can't be built from a language prefix: row 1 has
    // "GermanNowL" but row 2 "FrenchnowL", and row 5 has "HollandadsL" followed by
    // "HollanBounsCollectedNum".
    std::array<const char*, 14> keys;
};

// Written out by hand from the stored format: a key spelled otherwise finds no saved progress.
const std::vector<KeyRow> kKeyRows{
        {0, {"finishnum", "nowL", "RateL", "FinishWord", "Ewkey", "spelevel", "adsL", "BounsCollectedNum", "BounsRewardStage", "Cross_Finishnum", "Cross_NowL", "Cross_Spelevel", "Cross_FinishWord", "Cross_HasOpen"}},
        {1, {"Germanfinishnum", "GermanNowL", "GermanRateL", "GermanFinishWord", "GermanEwkey", "Germanspelevel", "GermanadsL", "GermanBounsCollectedNum", "GermanBounsRewardStage", "Cross_GermanFinishnum", "Cross_GermanNowL", "Cross_GermanSpelevel", "Cross_GermanFinishWord", "Cross_GermanHasOpen"}},
        {2, {"Frenchfinishnum", "FrenchnowL", "FrenchRateL", "FrenchFinishWord", "FrenchEwkey", "Frenchspelevel", "FrenchadsL", "FrenchBounsCollectedNum", "FrenchBounsRewardStage", "Cross_FrenchFinishnum", "Cross_FrenchNowL", "Cross_FrenchSpelevel", "Cross_FrenchFinishWord", "Cross_FrenchHasOpen"}},
        {3, {"Italyfinishnum", "ItalyNowL", "ItalyRateL", "ItalyFinishWord", "ItalyEwkey", "Italyspelevel", "ItalyadsL", "ItalyBounsCollectedNum", "ItalyBounsRewardStage", "Cross_ItalyFinishnum", "Cross_ItalyNowL", "Cross_ItalySpelevel", "Cross_ItalyFinishWord", "Cross_ItalyHasOpen"}},
        {4, {"Spainfinishnum", "SpainNowL", "SpainRateL", "SpainFinishWord", "SpainEwkey", "Spainspelevel", "SpainadsL", "SpainBounsCollectedNum", "SpainBounsRewardStage", "Cross_SpainFinishnum", "Cross_SpainNowL", "Cross_SpainSpelevel", "Cross_SpainFinishWord", "Cross_SpainHasOpen"}},
        {5, {"Hollandfinishnum", "HollandNowL", "HollandRateL", "HollandFinishWord", "HollandEwkey", "Hollandspelevel", "HollandadsL", "HollanBounsCollectedNum", "HollanBounsRewardStage", "Cross_HollandFinishnum", "Cross_HollandNowL", "Cross_HollandSpelevel", "Cross_HollandFinishWord", "Cross_HollandHasOpen"}},
        {6, {"Denmarkfinishnum", "DenmarkNowL", "DenmarkRateL", "DenmarkFinishWord", "DenmarkEwkey", "Denmarkspelevel", "DenmarkadsL", "DenmarkBounsCollectedNum", "DenmarkBounsRewardStage", "Cross_DenmarkFinishnum", "Cross_DenmarkNowL", "Cross_DenmarkSpelevel", "Cross_DenmarkFinishWord", "Cross_DenmarkHasOpen"}},
        {7, {"Portuguesafinishnum", "PortuguesaNowL", "PortuguesaRateL", "PortuguesaFinishWord", "PortuguesaEwkey", "Portuguesaspelevel", "PortuguesaadsL", "PortuguesaBounsCollectedNum", "PortuguesaBounsRewardStage", "Cross_PortuguesaFinishnum", "Cross_PortuguesaNowL", "Cross_PortuguesaSpelevel", "Cross_PortuguesaFinishWord", "Cross_PortuguesaHasOpen"}},
        {8, {"Polishfinishnum", "PolishNowL", "PolishRateL", "PolishFinishWord", "PolishEwkey", "Polishspelevel", "PolishadsL", "PolishBounsCollectedNum", "PolishBounsRewardStage", "Cross_PolishFinishnum", "Cross_PolishNowL", "Cross_PolishSpelevel", "Cross_PolishFinishWord", "Cross_PolishHasOpen"}},
        {9, {"Svenskafinishnum", "SvenskaNowL", "SvenskaRateL", "SvenskaFinishWord", "SvenskaEwkey", "Svenskaspelevel", "SvenskaadsL", "SvenskaBounsCollectedNum", "SvenskaBounsRewardStage", "Cross_SvenskaFinishnum", "Cross_SvenskaNowL", "Cross_SvenskaSpelevel", "Cross_SvenskaFinishWord", "Cross_SvenskaHasOpen"}},
        {10, {"Hungrayfinishnum", "HungrayNowL", "HungrayRateL", "HungrayFinishWord", "HungrayEwkey", "Hungrayspelevel", "HungrayadsL", "HungrayBounsCollectedNum", "HungrayBounsRewardStage", "Cross_HungrayFinishnum", "Cross_HungrayNowL", "Cross_HungraySpelevel", "Cross_HungrayFinishWord", "Cross_HungrayHasOpen"}},
        {11, {"Czechfinishnum", "CzechNowL", "CzechRateL", "CzechFinishWord", "CzechEwkey", "Czechspelevel", "CzechadsL", "CzechBounsCollectedNum", "CzechBounsRewardStage", "Cross_CzechFinishnum", "Cross_CzechNowL", "Cross_CzechSpelevel", "Cross_CzechFinishWord", "Cross_CzechHasOpen"}},
        {12, {"Norgefinishnum", "NorgeNowL", "NorgeRateL", "NorgeFinishWord", "NorgeEwkey", "Norgespelevel", "NorgeadsL", "NorgeBounsCollectedNum", "NorgeBounsRewardStage", "Cross_NorgeFinishnum", "Cross_NorgeNowL", "Cross_NorgeSpelevel", "Cross_NorgeFinishWord", "Cross_NorgeHasOpen"}},
        {13, {"Finlandfinishnum", "FinlandNowL", "FinlandRateL", "FinlandFinishWord", "FinlandEwkey", "Finlandspelevel", "FinlandadsL", "FinlandBounsCollectedNum", "FinlandBounsRewardStage", "Cross_FinlandFinishnum", "Cross_FinlandNowL", "Cross_FinlandSpelevel", "Cross_FinlandFinishWord", "Cross_FinlandHasOpen"}},
        {14, {"Japanesefinishnum", "JapaneseNowL", "JapaneseRateL", "JapaneseFinishWord", "JapaneseEwkey", "Japanesespelevel", "JapaneseadsL", "JanpaneseBounsCollectedNum", "JanpaneseBounsRewardStage", "Cross_JapaneseFinishnum", "Cross_JapaneseNowL", "Cross_JapaneseSpelevel", "Cross_JapaneseFinishWord", "Cross_JapaneseHasOpen"}},
        {15, {"Russianfinishnum", "RussianNowL", "RussianRateL", "RussianFinishWord", "RussianEwkey", "Russianspelevel", "RussianadsL", "RussianBounsCollectedNum", "RussianBounsRewardStage", "Cross_RussianFinishnum", "Cross_RussianNowL", "Cross_RussianSpelevel", "Cross_RussianFinishWord", "Cross_RussianHasOpen"}},
        {16, {"Thailandfinishnum", "ThailandNowL", "ThailandRateL", "ThailandFinishWord", "ThailandEwkey", "Thailandspelevel", "ThailandadsL", "ThailandBounsCollectedNum", "ThailandBounsRewardStage", "Cross_ThailandFinishnum", "Cross_ThailandNowL", "Cross_ThailandSpelevel", "Cross_ThailandFinishWord", "Cross_ThailandHasOpen"}},
};

TEST_F(ShareClassTest, EveryKeyTableNamesTheStoredKeysLetterForLetter) {
    // Position is the only link between a table and its expected name: `tables[7]` is compared
    // with `keys[7]`. A table added or moved here needs the same change in all rows of `kKeyRows`,
    // otherwise right names are compared with the wrong table.
    const std::array<const KeyTable*, 14> tables{
        &ShareClass::FinishnumArr,      &ShareClass::NowlArr,          &ShareClass::RateLArr,
        &ShareClass::FinishWarr,        &ShareClass::EwkeyArr,         &ShareClass::SpeLevelArr,
        &ShareClass::AdsLArr,           &ShareClass::BonusCollectedArr, &ShareClass::BonusRewardStage,
        &ShareClass::Cross_FinishnumArr, &ShareClass::Cross_NowlArr,    &ShareClass::Cross_SpeLevelArr,
        &ShareClass::Cross_FinishWarr,  &ShareClass::HasOpenCrossMode};
    // A language added to ShareClass without a row here stops the test at this point, instead of
    // leaving its keys unchecked.
    ASSERT_EQ(kKeyRows.size(), std::size_t(ShareClass::kLanguageCount));
    // Seventeen rows times fourteen tables give 238 comparisons. They use EXPECT, so one run lists
    // each differing name with its language and table number.
    for (const KeyRow& row : kKeyRows)
        for (std::size_t table = 0; table < tables.size(); ++table)
            EXPECT_EQ((*tables[table])[std::size_t(row.language)], row.keys[table])
                << "language " << row.language << ", table " << table;
}

// Finish number, current level, special level and finish word come from the normal or the
// crossword table depending on `isCrossGame`. The `EWKEY` and `COLLECTEDBONUS` names have no
// crossword variant and stay the same in that mode.
TEST_F(ShareClassTest, GettersFollowTheLanguageAndTheModeFlags) {
    struct Case {
        int language;
        bool cross, day;
        const char *finishnum, *nowl, *spelevel, *finishword, *ewkey, *collected;
    };
    // French appears in both modes because its two names differ by more than the prefix:
    // "FrenchnowL" becomes "Cross_FrenchNowL", with a capital N. A getter that merely put "Cross_"
    // in front of the normal key would fail here. No case sets both flags, so their combination is
    // left open.
    const std::vector<Case> cases{
        {0, false, false, "finishnum", "nowL", "spelevel", "FinishWord", "Ewkey", "BounsCollectedNum"},
        {5, true, false, "Cross_HollandFinishnum", "Cross_HollandNowL", "Cross_HollandSpelevel", "Cross_HollandFinishWord",
         "HollandEwkey", "HollanBounsCollectedNum"},
        {2, false, false, "Frenchfinishnum", "FrenchnowL", "Frenchspelevel", "FrenchFinishWord", "FrenchEwkey",
         "FrenchBounsCollectedNum"},
        {2, true, false, "Cross_FrenchFinishnum", "Cross_FrenchNowL", "Cross_FrenchSpelevel", "Cross_FrenchFinishWord",
         "FrenchEwkey", "FrenchBounsCollectedNum"},
        // The daily flag switches only the bonus key, in every language.
        {14, false, true, "Japanesefinishnum", "JapaneseNowL", "Japanesespelevel", "JapaneseFinishWord", "EnglishBonusW",
         "JanpaneseBounsCollectedNum"},
        {10, false, true, "Hungrayfinishnum", "HungrayNowL", "Hungrayspelevel", "HungrayFinishWord", "EnglishBonusW",
         "HungrayBounsCollectedNum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " cross " << c.cross << " day " << c.day);
        // All three values are assigned on each pass, since the statics would otherwise carry a
        // flag over from the previous case.
        ShareClass::languenow = c.language;
        ShareClass::isCrossGame = c.cross;
        ShareClass::isDayGame = c.day;
        EXPECT_EQ(ShareClass::FINISHNUM(), c.finishnum);
        EXPECT_EQ(ShareClass::NOWL(), c.nowl);
        EXPECT_EQ(ShareClass::SPELEVEL(), c.spelevel);
        EXPECT_EQ(ShareClass::FINISHWORD(), c.finishword);
        EXPECT_EQ(ShareClass::EWKEY(), c.ewkey);
        EXPECT_EQ(ShareClass::COLLECTEDBONUS(), c.collected);
        // `CROSSFINISHW` reads the crossword table whatever the mode flag says, so the same
        // expectation holds for the cases with `cross` false.
        EXPECT_EQ(ShareClass::CROSSFINISHW(), ShareClass::Cross_FinishWarr[std::size_t(c.language)]);
    }
}

TEST_F(ShareClassTest, LevelAndChapterCountsOfEveryLanguageAndMode) {
    // Indexed by language. The zero for English is only a filler that keeps the other indexes
    // aligned: the loop starts at 1, because the English counts depend on a stored value and have
    // their own test.
    const std::array<int, 17> levels{0, 1475, 1235, 995, 935, 995, 995, 995, 875, 935, 995, 995, 935, 935, 1325, 485, 635};
    // The chapter counts fit the level counts above: a thirtieth of the levels, rounded down, plus
    // 15. For language 1 that is 1475 / 30 = 49, plus 15 = 64; for language 15 it is 485 / 30 =
    // 16, plus 15 = 31. When one array changes, the other should be checked against it.
    const std::array<int, 17> chapters{0, 64, 56, 48, 46, 48, 48, 48, 44, 46, 48, 48, 46, 46, 59, 31, 36};
    for (int language = 1; language < ShareClass::kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        ShareClass::languenow = language;
        ShareClass::isCrossGame = false;
        EXPECT_EQ(ShareClass::Guannum(), levels[std::size_t(language)]);
        EXPECT_EQ(ShareClass::Packnum(), chapters[std::size_t(language)]);
        // The crossword mode keeps the counts of languages 1 to 13 and gives every other the last row's.
        ShareClass::isCrossGame = true;
        // Language 14 drops from 1325 levels to 485 and language 16 from 635 to 485. Language 15
        // has 485 in both modes, so it can't tell the fallback from its own row.
        EXPECT_EQ(ShareClass::Guannum(), language <= 13 ? levels[std::size_t(language)] : 485);
        EXPECT_EQ(ShareClass::Packnum(), language <= 13 ? chapters[std::size_t(language)] : 31);
    }
}

// The level count is the stored number, held to at most 2915, so 5000 gives 2915. With no stored
// number it is 0, yet 27 chapters remain. The three expected pairs fit 27 plus a fortieth of the
// levels, rounded down: 1915 / 40 = 47, plus 27 = 74, and 2915 / 40 = 72, plus 27 = 99.
TEST_F(ShareClassTest, EnglishCountsFollowTheStoredCap) {
    struct Case {
        std::optional<int> stored;
        int levels, chapters;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, 0, 27}, {1915, 1915, 74}, {5000, 2915, 99}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        // A missing key is a case of its own, so it has to be deleted: a value stored by an
        // earlier pass or test would otherwise be read instead.
        if (c.stored) Prefs::setInt("MaxEnglishLevels_5_3", *c.stored);
        else Prefs::deleteKey("MaxEnglishLevels_5_3");
        ShareClass::languenow = 0;
        ShareClass::isCrossGame = false;
        EXPECT_EQ(ShareClass::Guannum(), c.levels);
        EXPECT_EQ(ShareClass::Packnum(), c.chapters);
        ShareClass::isCrossGame = true; // English has no crossword mode of its own: the last row's counts
        EXPECT_EQ(ShareClass::Guannum(), 485);
        EXPECT_EQ(ShareClass::Packnum(), 31);
    }
}

TEST_F(ShareClassTest, CrosswordModeExistsForAllButEnglishJapaneseAndThai) {
    // Being allowed and having counts are separate matters: for languages 0, 14 and 16 `Guannum`
    // and `Packnum` still answer in crossword mode, with the fallback of 485 and 31. Callers have
    // to ask `isAllowCross` to learn whether the mode is offered.
    for (int language = 0; language < ShareClass::kLanguageCount; ++language) {
        ShareClass::languenow = language;
        EXPECT_EQ(ShareClass::isAllowCross(), language != 0 && language != 14 && language != 16) << language;
    }
}

// The order matters to listeners: a screen that redraws on the change event must already find the
// new texts and sprites. The setter doesn't compare with the current index, so choosing the same
// language again repeats all three steps.
TEST_F(ShareClassTest, SettingTheLanguageSwitchesTextsAndSpritesThenRaisesEvenForTheSameIndex) {
    std::vector<std::string> calls;
    ShareClass::hooks.switchTexts = [&](const std::string& name) { calls.push_back("texts " + name); };
    ShareClass::hooks.reloadSprites = [&] { calls.push_back("sprites"); };
    // The listener reads the language back while the event is being raised, so "changed 10" also
    // shows that the index is assigned before listeners run.
    ShareClass::changeEvent.add(this, [&] { calls.push_back("changed " + std::to_string(ShareClass::languageNow())); });
    ShareClass::languageNow(10);
    ShareClass::languageNow(10);
    const std::vector<std::string> expected{"texts Hungary", "sprites", "changed 10", "texts Hungary", "sprites", "changed 10"};
    EXPECT_EQ(calls, expected);
    // The display name is "Hungary" while the stored keys of language 10 begin with "Hungray". The
    // two spellings are separate data, and neither may be derived from the other.
    EXPECT_EQ(ShareClass::Getlanguage(), "Hungary");
    EXPECT_FALSE(Prefs::hasKey("language")); // the caller stores the choice
}

TEST_F(ShareClassTest, EventsWithoutListenersDoNothingAndRemovedListenersStayQuiet) {
    ShareClass::RewardVideo();
    ShareClass::BonusCollected();
    ShareClass::AdBtnClick();
    ShareClass::adevent();
    ShareClass::fbbtnPosition();
    ShareClass::zhepanlEvent.raise(true);
    // `BonusCollected` is raised once before the listener is added, once while it is registered
    // and once after its removal. Only the middle call may count, hence the expected 1.
    int heard = 0;
    ShareClass::bonusCollectEvent.add(this, [&] { ++heard; });
    ShareClass::BonusCollected();
    ShareClass::bonusCollectEvent.remove(this);
    ShareClass::BonusCollected();
    EXPECT_EQ(heard, 1);
}

TEST_F(ShareClassTest, CloudSaveButtonsHearBothEventsInOrder) {
    std::string order;
    // The listeners are added in the reverse of the expected order. "Fb,JD" can therefore only
    // come from the order in which `fbbtnPosition` raises its two events, not from the order of
    // registration.
    ShareClass::FbbtnEventJD.add(this, [&] { order += "JD"; });
    ShareClass::FbbtnEvent.add(this, [&] { order += "Fb,"; });
    ShareClass::fbbtnPosition();
    EXPECT_EQ(order, "Fb,JD");
}

// The calls made on the other thread only leave work behind; the listeners run in the next
// `world.step()`, in the order of the calls. This lets listeners touch scene objects and plain
// data such as `heard` without locks.
TEST_F(ShareClassTest, VideoEventsFromTheSdkThreadReachTheirListenersOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    // Starts true and can only turn false, so a single handler run on another thread is remembered
    // to the end.
    bool onMain = true;
    ShareClass::RewardVideoOnSccessEvent.add(this, [&] {
        heard.push_back("ready");
        onMain = onMain && std::this_thread::get_id() == mainThread;
    });
    ShareClass::RewardVideoDismissEvent.add(this, [&] {
        heard.push_back("dismissed");
        onMain = onMain && std::this_thread::get_id() == mainThread;
    });
    std::thread sdk([] {
        ShareClass::RewardVideoOnSccess();
        ShareClass::RewardVideoDismiss();
    });
    // Joining first makes the next check meaningful: both calls have returned, so an empty `heard`
    // means they were deferred and not merely late. It also orders the threads' memory accesses
    // before `heard` is read.
    sdk.join();
    EXPECT_TRUE(heard.empty()); // nothing runs on the SDK's thread
    world.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "dismissed"}));
    EXPECT_TRUE(onMain);
}

// Unlike the video events, this event calls its listeners directly on the raising thread: the
// world is never stepped here, yet the wait for the first call ends. Removal therefore has to cope
// with a handler that is running at that moment.
TEST_F(ShareClassTest, AListenerMayLeaveWhileAnotherThreadRaises) {
    std::atomic<int> calls = 0;
    std::atomic<bool> running = true;
    ShareClass::AdBtnClickEvent.add(this, [&] { ++calls; });
    std::thread raiser([&] {
        while (running) ShareClass::AdBtnClick();
    });
    while (calls == 0) std::this_thread::yield();
    // The wait above makes sure that the other thread is already raising. `remove` must return
    // only after a running handler has finished; otherwise that handler could add one more to
    // `calls` after the value is copied on the next line.
    ShareClass::AdBtnClickEvent.remove(this);
    const int afterRemoval = calls;
    // The yields give the other thread many chances to raise the event again while it is still
    // running, so a late call would show up in the comparison.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    running = false;
    raiser.join();
    EXPECT_EQ(calls, afterRemoval); // once removal returned, the handler never ran again
}

TEST_F(ShareClassTest, TheDimPanelIsFoundInEachSceneAndHidingItIsHeard) {
    // ASSERT_TRUE needs a function without a return value and leaves only this lambda when it
    // fails, which is why the pointers are asserted again after each load. The panel is stored
    // inactive, so the lookup has to find inactive objects too.
    const auto sceneWithPanel = [&](const std::string& name) {
        ASSERT_TRUE(platform::SceneManager::loadFromText(
            name, R"({"objects":[{"name":"Canvas","children":[{"name":"zhepanl","active":false}]}]})"));
    };
    sceneWithPanel("First");
    platform::GameObject* first = ShareClass::zhepanl();
    ASSERT_NE(first, nullptr);
    std::vector<bool> heard;
    ShareClass::zhepanlEvent.add(this, [&](bool shown) { heard.push_back(shown); });
    ShareClass::zhepanlset(true);
    EXPECT_TRUE(first->activeSelf());
    // `first` isn't used from here on, because its scene has been replaced. The panel kept from
    // the first scene must be dropped and looked up again, which the comparison of `scene()` with
    // the active scene confirms.
    sceneWithPanel("Second");
    world.step();
    platform::GameObject* second = ShareClass::zhepanl();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scene(), &platform::SceneManager::activeScene());
    ShareClass::zhepanlset(false);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The event is raised only when a panel was really switched. Listeners can thus take it as a
// statement about the screen, and without a panel they hear nothing.
TEST_F(ShareClassTest, ASceneWithoutADimPanelMakesShowingItALoggedNoOp) {
    ASSERT_TRUE(platform::SceneManager::loadFromText("Bare", R"({"objects":[{"name":"Canvas"}]})"));
    bool heard = false;
    ShareClass::zhepanlEvent.add(this, [&](bool) { heard = true; });
    EXPECT_EQ(ShareClass::zhepanl(), nullptr);
    ShareClass::zhepanlset(true);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(world.logged("no dim panel"));
    // A scene that stores its own panel is served that one.
    platform::GameObject* own = world.makeObject("OwnPanel");
    // The overload with an argument stores the panel, and the stored one is then returned although
    // the earlier lookup in this scene found nothing.
    ShareClass::zhepanl(own);
    EXPECT_EQ(ShareClass::zhepanl(), own);
}

// The quest hook comes first because screens re-read their data on the change event; in the other
// order they would show quest values from before the restore.
TEST_F(ShareClassTest, CloudRestoreRecomputesQuestsBeforeScreensReread) {
    std::string order;
    ShareClass::hooks.refreshQuestsAfterRestore = [&] { order += "quests,"; };
    ShareClass::changeEvent.add(this, [&] { order += "screens"; });
    ShareClass::loginGx();
    EXPECT_EQ(order, "quests,screens");
}

TEST_F(ShareClassTest, ResettingTheRewardTypeAlsoDropsTheTripleDailyReward) {
    // Both fields are moved away from their resting values first, so the checks can't pass on
    // values that were already there.
    ShareClass::RewardType = RewardType::DailyLevel;
    ShareClass::isTribleDailyLevelReward = true;
    ShareClass::resetRewardVideoType();
    EXPECT_EQ(ShareClass::RewardType, RewardType::Normal);
    EXPECT_FALSE(ShareClass::isTribleDailyLevelReward);
}

// These are the values in force before any screen or saved setting has changed them. A `guan` of
// -1 can't be mistaken for index 0, and 2915 is the same limit that cuts a stored 5000 in the
// English count test.
TEST_F(ShareClassTest, ProcessStartValues) {
    EXPECT_EQ(ShareClass::guan, -1);
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_TRUE(ShareClass::isQuest);
    EXPECT_TRUE(ShareClass::isUseLfAndLH52Vs43);
    EXPECT_FALSE(ShareClass::DailyGame());
    EXPECT_EQ(ShareClass::COUNTRY5_2VS4_3GA, "country5_2vs4_3ga");
    EXPECT_EQ(ShareClass::MaxEnglishLevel, 2915);
}

} // namespace
} // namespace core::test
