// The normal-level board on scene "Game2": which level is played, the cells growing in, the
// wheel keys, the star word, the stored progress of a half-played level, the end of a level with
// its bookkeeping and the skips. The levels are small English ones filled in by hand.

#include "NormalBoardTest.hpp"
#include "WordWheelTest.hpp"

#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/tuisong.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "core/tanchuang.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/xtthems.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// The levels of these tests.
const LevelTable kLevels{
    {"CATS", "CAT;ACT;CATS"},              // 0: ACT, CAT, CATS
    {"CATS", "CATS;CAT;ACT"},              // 1
    {"ABCDE", "CAB;ACE"},                  // 2: D is in no word
    {"ABCD", "DCBA;AB;ABCD;BA;CAB;ABC"},   // 3: six words, the longest four letters
    {"ABC", "CAB;AB;ABC"},                 // 4: the last level of chapter 0
    {"CATS", "ACT;CAT;CATS"},              // 5: the last level
};

class NormalLevelTest : public NormalBoardTest {
protected:
    NormalLevelTest() : NormalBoardTest(kLevels) {}
};

TEST_F(NormalLevelTest, TheBoardPicksTheStoredLevelAndStaysWithinTheLevelCount) {
    struct Case {
        const char* what;
        int guan, storedNowl, played;
        bool skipCountKept; // the skip offer's count belongs to the stored level
    };
    for (const Case& c : {Case{"chosen level", 2, 0, 2, false}, Case{"stored level", -1, 3, 3, true},
                          Case{"stored level beyond the count", -1, 3000, int(kLevels.size()) - 1, false}}) {
        Prefs::setInt(ShareClass::NOWL(), c.storedNowl);
        Prefs::setInt(gameCtroP::kSkipCountKey, 2);
        open(c.guan);
        EXPECT_EQ(Prefs::hasKey(gameCtroP::kSkipCountKey), c.skipCountKept) << c.what;
        EXPECT_EQ(ShareClass::guan, c.played) << c.what;
        EXPECT_EQ(GameScene::single.get(), board) << c.what;
        EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), c.played) << c.what << ": the level being built is stored";
    }
}

TEST_F(NormalLevelTest, TheLevelCountOfEnglishCapsAStoredLevelBeyondIt) {
    ReadPuzzle::levelletter.assign(ShareClass::MaxEnglishLevel, "CATS");
    ReadPuzzle::levelword.assign(ShareClass::MaxEnglishLevel, "CAT;ACT");
    Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 5000);
    Prefs::setInt(ShareClass::NOWL(), 3000);
    open(-1);
    EXPECT_EQ(ShareClass::guan, 2914);
    EXPECT_EQ(board->vstr, (std::vector<std::string>{"ACT", "CAT"}));
}

TEST_F(NormalLevelTest, OtherModesSwitchTheNormalBoardOff) {
    for (bool cross : {true, false}) {
        ShareClass::isCrossGame = cross;
        ShareClass::isDayGame = !cross;
        open(1);
        EXPECT_FALSE(board->enabled()) << (cross ? "crossword" : "daily");
        EXPECT_EQ(GameScene::single.get(), nullptr) << "the mode's own board owns single";
        EXPECT_TRUE(board->keylist.empty()) << "no level is built";
    }
}

TEST_F(NormalLevelTest, TheLevelIsBuiltFromItsWordsInBoardOrder) {
    open(3);
    EXPECT_EQ(board->vstr, (std::vector<std::string>{"AB", "BA", "ABC", "CAB", "ABCD", "DCBA"}));
    EXPECT_EQ(board->wordLength, (std::vector<int>{2, 2, 3, 3, 4, 4}));
    ASSERT_EQ(board->valuearr.size(), 6u);
    EXPECT_EQ(board->valuearr[5].size(), 4u);
    EXPECT_FALSE(board->sucflag);
    EXPECT_EQ(core::tuisong::tui_word, "AB") << "the reminder names the first word not shown";
}

TEST_F(NormalLevelTest, TheCellsGrowInByAntiDiagonals) {
    struct Case {
        int guan;
        float step;
        int lastDiagonal;
    };
    // Six words: 0.025 s apart; three words of at most three letters: 0.8 / 5 * 0.5 + 0.01 s.
    for (const Case& c : {Case{3, 0.025f, 8}, Case{4, 0.09f, 4}}) {
        open(c.guan);
        const float frame = 0.001f;
        std::map<int, double> started; // diagonal -> first time one of its cells grew
        std::map<const ValueParent*, double> grew;
        const double from = platform::Time::time();
        for (int f = 0; f < 1000; ++f) {
            world.step(1, frame);
            for (std::size_t x = 0; x < board->valuearr.size(); ++x)
                for (std::size_t y = 0; y < board->valuearr[x].size(); ++y) {
                    const ValueParent* cell = board->valuearr[x][y];
                    if (grew.contains(cell) || cell->transform().localScale().x <= 0) continue;
                    grew[cell] = platform::Time::time() - from;
                    const int k = int(x + y);
                    if (!started.contains(k)) started[k] = grew[cell];
                    EXPECT_NEAR(grew[cell], started[k], 1.5 * frame) << "a diagonal grows together";
                }
        }
        ASSERT_EQ(int(started.size()), c.lastDiagonal + 1) << c.guan;
        for (int k = 1; k <= c.lastDiagonal; ++k)
            EXPECT_NEAR(started[k] - started[k - 1], c.step, 1.5 * frame) << c.guan << " diagonal " << k;
        EXPECT_LT(started[0], 0.05) << "the first diagonal starts after one frame";
        for (const auto& word : board->valuearr)
            for (const ValueParent* cell : word) EXPECT_FLOAT_EQ(cell->transform().localScale().x, 1) << c.guan;
    }
}

TEST_F(NormalLevelTest, OnlyWheelLettersUsedByAWordGetAKey) {
    open(2);
    std::vector<std::string> letters;
    for (const auto& key : board->keylist) letters.push_back(key->tvalue());
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "E"}));
    EXPECT_EQ(board->keylist4_6, letters);
    EXPECT_EQ(KeyParent::keynum, 4);
    EXPECT_EQ(board->testkey, "ABCDE");
}

TEST_F(NormalLevelTest, KeysAppearAtOnceOnlyOnTheFirstLevelBeforeTheSwipeTutorial) {
    struct Case {
        const char* what;
        int guan;
        bool tutorialDone, flies;
    };
    for (const Case& c : {Case{"first level", 0, false, false}, Case{"first level after the tutorial", 0, true, true},
                          Case{"later level", 1, false, true}}) {
        if (c.tutorialDone) Prefs::setInt(gameCtroP::kSwipeTutorialKey, 1);
        else Prefs::deleteKey(gameCtroP::kSwipeTutorialKey);
        open(c.guan);
        // The swipe guide holds the traced keys in its own space; closed, it puts them back.
        if (huaciYd::syd) core::tanchuang::nowPopup()->tyback();
        const std::vector<platform::Vec2> slots = Generalfunction::instance().position;
        ASSERT_EQ(slots.size(), board->keylist.size()) << c.what;
        auto at = [&](std::size_t i) { return board->keylist[i]->transform().anchoredPosition(); };
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_TRUE(board->keylist[i]->gameObject().activeSelf()) << c.what;
            expectAt(at(i), c.flies ? platform::Vec2{0, 0} : slots[i], std::string(c.what) + ": at set-up");
            EXPECT_FLOAT_EQ(board->keylist[i]->transform().localScale().x, c.flies ? 0.0f : 1.0f) << c.what;
        }
        world.stepSeconds(0.6);
        if (c.flies) expectAt(at(0), {0, 0}, std::string(c.what) + ": still waiting in the centre");
        world.stepSeconds(1);
        for (std::size_t i = 0; i < slots.size(); ++i) expectAt(at(i), slots[i], std::string(c.what) + ": in its slot");
    }
}

TEST_F(NormalLevelTest, TheStarWordShowsOnlyOnTheFrontierLevelUntilItsCoinsArePaid) {
    struct Case {
        const char* what;
        const char* special;
        int finished, starPaid;
        const char* stars; // per cell of CAT
        int spWnum;
    };
    for (const Case& c : {Case{"one lower-case letter", "cAT", 1, 0, "100", 1},
                          Case{"all capitals", "CAT", 1, 0, "111", 1},
                          Case{"replayed level", "cat", 2, 0, "000", -1},
                          Case{"coins already paid here", "cat", 1, 1, "000", -1},
                          Case{"not a word of the level", "DOG", 1, 0, "000", -1}}) {
        ReadPuzzle::sDic["CATS"] = c.special;
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        Prefs::setInt(ShareClass::SPELEVEL(), c.starPaid);
        open(1);
        ASSERT_EQ(board->vstr[1], "CAT");
        std::string stars;
        for (const ValueParent* cell : board->valuearr[1]) stars += cell->hasStar ? '1' : '0';
        EXPECT_EQ(stars, c.stars) << c.what;
        EXPECT_EQ(board->spWnum, c.spWnum) << c.what;
    }
}

TEST_F(NormalLevelTest, ACellReusedOnTheNextLevelCarriesNoStar) {
    ReadPuzzle::sDic["CATS"] = "CAT";
    ReadPuzzle::sDic["ABCDE"] = "CAB";
    Prefs::setInt(ShareClass::FINISHNUM(), 2);
    open(2);
    ASSERT_EQ(board->spWnum, 1) << "the frontier level stars CAB";
    ShareClass::guan = 1; // replayed: no star word
    board->sucClear();
    for (const auto& word : board->valuearr)
        for (const ValueParent* cell : word) EXPECT_FALSE(cell->hasStar);
}

TEST_F(NormalLevelTest, ProgressIsStoredAfterEveryWordAndMovesOnWhenTheLevelIsSolved) {
    open(0);
    board->jiluJINdu();
    EXPECT_EQ(progress(), ";000,000,0000,") << "nothing found yet";
    judge("CAT");
    EXPECT_EQ(progress(), "CAT;000,,0000,");
    judge("ACT");
    EXPECT_EQ(progress(), "CAT,ACT;,,0000,");
    judge("CATS");
    EXPECT_FALSE(Prefs::hasKey(ShareClass::FINISHWORD())) << "a solved level keeps no progress";
    EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), 1);
}

TEST_F(NormalLevelTest, StoredProgressIsRestoredOnlyOnItsOwnLevel) {
    struct Case {
        const char* what;
        int storedNowl;
        std::vector<std::string> found;
        const char* act;
        const char* cat;
        bool kept;
    };
    for (const Case& c : {Case{"same level", 0, {"CAT"}, "100", "222", true},
                          Case{"another level's progress", 4, {}, "000", "000", false}}) {
        Prefs::setInt(ShareClass::NOWL(), c.storedNowl);
        Prefs::setString(ShareClass::FINISHWORD(), "CAT;A00,,0000,");
        open(0);
        EXPECT_EQ(board->vstrF, c.found) << c.what;
        EXPECT_EQ(board->vfnum, int(c.found.size())) << c.what;
        EXPECT_EQ(states(0), c.act) << c.what << ": ACT";
        EXPECT_EQ(states(1), c.cat) << c.what << ": CAT";
        EXPECT_EQ(Prefs::hasKey(ShareClass::FINISHWORD()), c.kept) << c.what;
        EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), 0) << c.what;
    }
}

TEST_F(NormalLevelTest, AHalfPlayedLevelComesBackAfterARestart) {
    open(0);
    judge("CATS");
    world.stepSeconds(2);
    world.restartStore();
    open(0);
    EXPECT_EQ(board->vstrF, std::vector<std::string>{"CATS"});
    EXPECT_EQ(states(2), "2222");
}

TEST_F(NormalLevelTest, TheFrontierLevelRaisesTheFinishedCountOnceAndAReplayDoesNot) {
    Prefs::setInt(ShareClass::FINISHNUM(), 1);
    open(1);
    solve();
    EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), 2);
    EXPECT_EQ(levelReports, 1);
    EXPECT_TRUE(finishparent::levelCflag);
    EXPECT_EQ(popups, 1) << "the level-complete step opens";
    EXPECT_EQ(board->vstrFLevelDic, (std::vector<std::string>{"CATS", "CAT", "ACT"})) << "last found first";

    ShareClass::guan = 1;
    board->sucClear();
    solve();
    EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), 2) << "the same level again leaves the count";
    EXPECT_EQ(levelReports, 1);
    EXPECT_FALSE(finishparent::levelCflag);
    EXPECT_EQ(popups, 2);
}

TEST_F(NormalLevelTest, TheLastLevelOfAChapterMovesTheChapterOn) {
    for (int guan : {3, 4}) {
        open(guan);
        ShareClass::Pack = 0;
        board->success(true);
        const bool last = guan == 4;
        EXPECT_EQ(finishparent::pageFflag, last) << guan;
        EXPECT_EQ(ShareClass::Pack, last ? 1 : 0) << guan;
        EXPECT_EQ(popups, 0) << "a skip opens no popup";
    }
}

TEST_F(NormalLevelTest, TheKeysBurstBeforeTheLevelCompleteStep) {
    open(0);
    world.stepSeconds(2); // the keys have landed
    const double from = platform::Time::time();
    board->BeforSuccess();
    KeyParent* last = board->keylist.back().get();
    double shrunk = -1, opened = -1;
    float largest = 0;
    for (int f = 0; f < 120 && opened < 0; ++f) {
        world.step();
        largest = std::max(largest, last->transform().localScale().x);
        if (shrunk < 0 && last->transform().localScale().x <= 0.0101f) shrunk = platform::Time::time() - from;
        if (popups > 0) opened = platform::Time::time() - from;
    }
    const double frame = platform::test::TestWorld::kFrame;
    EXPECT_NEAR(largest, 1.05f, 0.01f);
    EXPECT_NEAR(shrunk, 0.3 + frame, 1.5 * frame);
    EXPECT_NEAR(opened - shrunk, 0.5, 1.5 * frame);
    EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), 1) << "success came after the burst";
}

TEST_F(NormalLevelTest, APaidSkipEndsTheLevelAndBuildsTheNextAtOnce) {
    open(1);
    Prefs::setInt(ShareClass::FINISHNUM(), 1);
    judge("CAT");
    board->skiplevel();
    EXPECT_EQ(ShareClass::guan, 2);
    EXPECT_EQ(board->vstr, (std::vector<std::string>{"ACE", "CAB"})) << "the next level is built";
    EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), 2);
    EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), 2);
    EXPECT_FALSE(Prefs::hasKey(ShareClass::FINISHWORD()));
    EXPECT_FALSE(finishparent::levelCflag);
    EXPECT_EQ(popups, 0);
}

TEST_F(NormalLevelTest, ASkipOnTheLastLevelLeavesForTheHome) {
    open(int(kLevels.size()) - 1);
    board->skiplevel();
    EXPECT_EQ(ShareClass::guan, int(kLevels.size()));
    EXPECT_EQ(board->vstr, (std::vector<std::string>{"ACT", "CAT", "CATS"})) << "no level is built past the last";
    canvas = nullptr; // the scene change takes the board with it
    world.step();
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start2");
}

TEST_F(NormalLevelTest, ALevelTheListsLackIsPassedOverToTheNextOne) {
    struct Case {
        const char* what;
        std::vector<int> refused;
        int guan;     // the level asked for; -1: the stored current level, the finished count here
        int finished; // the stored finished count
        int played, finishedAfter, chapter;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"the frontier on a refused level", {2}, -1, 2, 3, 3, 0, "no level 2 in the word lists; level 3 is played instead"},
        {"a replay of a refused level", {2}, 2, 5, 3, 5, 0, "no level 2 in the word lists; level 3 is played instead"},
        {"two refused levels in a row", {2, 3}, -1, 2, 4, 4, 0, "no level 2 to 3 in the word lists; level 4 is played instead"},
        {"a refused last level of a chapter", {4}, -1, 4, 5, 5, 1, "no level 4 in the word lists; level 5 is played instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.clearLog();
        loadLevels(c.refused);
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        Prefs::setInt(ShareClass::NOWL(), c.finished);
        Prefs::setInt(gameCtroP::kSkipCountKey, 2);
        open(c.guan);
        EXPECT_EQ(ShareClass::guan, c.played);
        EXPECT_EQ(board->testkey, kLevels[std::size_t(c.played)].first);
        EXPECT_FALSE(board->valuearr.empty());
        EXPECT_FALSE(board->keylist.empty());
        EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), c.played);
        EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), c.finishedAfter);
        EXPECT_EQ(ShareClass::Pack, c.chapter);
        EXPECT_FALSE(Prefs::hasKey(gameCtroP::kSkipCountKey)) << "the count belonged to the level passed over";
        EXPECT_TRUE(world.logged(std::string("gameCtroP: ") + c.logged));
    }
}

TEST_F(NormalLevelTest, HostileLevelsInTheListsAreRefusedAndTheOthersPlay) {
    platform::test::TempResources resources(world.dataDir());
    platform::Settings::set(ZipCompress::kPasswordSetting, kTestPassword);
    struct Case {
        const char* what;
        std::string line;
    };
    for (const Case& c : {Case{"an unspellable answer", "CATS-ACT;DOG"}, Case{"a 5,000-letter answer", "CATS-ACT;" + std::string(5000, 'A')},
                          Case{"a 20,000-key wheel", std::string(20000, 'A') + "-AA"}}) {
        SCOPED_TRACE(c.what);
        // The hostile level 1 sits between two that play, read through the level reader.
        resources.write("English/en_levelword.zip", zipOf({{"list.txt", "CATS-CAT;ACT\n" + c.line + "\nABC-CAB;ABC\n"}}));
        ReadPuzzle::initEnglish();
        Prefs::setInt(ShareClass::FINISHNUM(), 1);
        Prefs::setInt(ShareClass::NOWL(), 1);
        open(-1);
        EXPECT_EQ(ShareClass::guan, 2);
        EXPECT_EQ(board->vstr, (std::vector<std::string>{"ABC", "CAB"}));
        open(0);
        EXPECT_EQ(board->vstr, (std::vector<std::string>{"ACT", "CAT"}));
    }
}

TEST_F(NormalLevelTest, WithNoLevelLeftToPlayTheBoardGoesBackToTheLaunchScreen) {
    struct Case {
        const char* what;
        std::vector<int> refused;
        std::size_t listed; // the levels the lists hold
        int guan;
        bool solveOneFirst; // the level asked for is played and left with the level-complete step
        const char* logged;
    };
    const std::vector<Case> cases{
        {"a language whose lists are missing or damaged", {}, 0, -1, false, "English has no level to play from level 3 on (its word lists hold 0)"},
        {"refused levels to the end of the list", {4, 5}, kLevels.size(), 4, false, "from level 4 on (its word lists hold 6)"},
        {"a stored level past the end of a short list", {}, 3, -1, false, "from level 3 on (its word lists hold 3)"},
        {"the last playable level solved", {4, 5}, kLevels.size(), 3, true, "from level 4 on (its word lists hold 6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.clearLog();
        loadLevels(c.refused);
        ReadPuzzle::levelletter.resize(c.listed);
        ReadPuzzle::levelword.resize(c.listed);
        Prefs::setInt(ShareClass::NOWL(), 3);
        Prefs::setInt(ShareClass::FINISHNUM(), 3);
        open(c.guan);
        if (c.solveOneFirst) {
            solve();
            // What the level-complete step's Next does.
            ++ShareClass::guan;
            board->sucClear();
        }
        const int stored = Prefs::getInt(ShareClass::NOWL()), finished = Prefs::getInt(ShareClass::FINISHNUM());
        EXPECT_TRUE(world.logged(c.logged));
        EXPECT_TRUE(world.logged("back to the launch screen"));
        EXPECT_TRUE(board->valuearr.empty() && board->keylist.empty()) << "no level is built";
        EXPECT_TRUE(board->sucflag && panel->activeSelf()) << "the board takes no swipe, tap or back key meanwhile";
        world.stepSeconds(core::TransitionCtrl::LoadDelay + 0.1);
        canvas = nullptr; // the scene change takes the board with it
        EXPECT_EQ(platform::SceneManager::activeScene().name(), gameCtroP::kLaunchScene);
        EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), stored) << "leaving changes no progress";
        EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), finished);
    }
}

TEST_F(NormalLevelTest, TheTestNextButtonSkipsOnlyASpellableLevel) {
    open(1);
    Prefs::setInt("has30hintoffnextlevel", 1);
    board->testkey = "CAT";
    board->nextbtn();
    EXPECT_EQ(ShareClass::guan, 1) << "CATS cannot be spelled from CAT";
    EXPECT_FALSE(Prefs::hasKey("has30hintoffnextlevel"));
    board->testkey = "CATS";
    board->nextbtn();
    EXPECT_EQ(ShareClass::guan, 2);
}

TEST_F(NormalLevelTest, TheSwipeTutorialOpensOnAFreshInstallOnly) {
    for (bool done : {false, true}) {
        if (done) Prefs::setInt(gameCtroP::kSwipeTutorialKey, 1);
        open(0);
        EXPECT_EQ(popupsOpened("huaciYd"), 1) << (done ? "after the tutorial" : "fresh install");
    }
}

TEST_F(NormalLevelTest, APaidHintIsReportedAndCounted) {
    open(0);
    board->hintreport(0, 1, 3);
    board->hintreport(1, 0, 3);
    EXPECT_EQ(board->usehint, 2);
    EXPECT_EQ(hintReports, 2);
    board->sucClear();
    EXPECT_EQ(board->usehint, 0) << "a new level starts without hints";
}

TEST_F(NormalLevelTest, TheLetterToolButtonsFollowThePlayersGroups) {
    ReadPuzzle::levelletter.resize(31, "CATS");
    ReadPuzzle::levelword.resize(31, "CAT;ACT");
    Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 31);
    struct Case {
        const char* what;
        int letterCounts, letterHints; // -1: not stored
        bool toolsOffered;
        int guan;
        bool purchaseShown, variantShown, variantPriceShown, variantLockShown, neitherShown;
    };
    for (const Case& c : {Case{"no test group", -1, -1, true, 1, true, false, true, true, false},
                          Case{"letter-hint group, level 29", 0, 1, true, 29, false, true, false, true, false},
                          Case{"letter-hint group, level 30", 0, 1, true, 30, false, true, true, false, false},
                          Case{"letter counts on", 1, 1, true, 30, true, false, true, true, false},
                          Case{"neither tool offered", -1, -1, false, 1, false, false, true, true, true}}) {
        for (const auto& [key, value] : {std::pair{"letterfrequency5_2", c.letterCounts}, std::pair{"letterhintsprice5_2", c.letterHints}}) {
            if (value < 0) Prefs::deleteKey(key);
            else Prefs::setInt(key, value);
        }
        ShareClass::isUseLfAndLH52Vs43 = c.toolsOffered;
        open(c.guan);
        EXPECT_EQ(purchase->activeSelf(), c.purchaseShown) << c.what;
        EXPECT_EQ(variant->activeSelf(), c.variantShown) << c.what;
        EXPECT_EQ(variantPrice->activeSelf(), c.variantPriceShown) << c.what;
        EXPECT_EQ(variantLock->activeSelf(), c.variantLockShown) << c.what;
        EXPECT_EQ(neither->activeSelf(), c.neitherShown) << c.what;
        EXPECT_EQ(board->HintPriceText->text(), "15") << c.what;
    }
}

TEST_F(NormalLevelTest, ThePurchaseButtonShowsItsPriceOnlyFromLevelSixteen) {
    ReadPuzzle::levelletter.resize(21, "CATS");
    ReadPuzzle::levelword.resize(21, "CAT;ACT");
    Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 21);
    struct Case {
        const char* what;
        int guan;
        bool locked, countsOff;
        bool overlayShown, priceShown;
        const char* price;
    };
    for (const Case& c : {Case{"level 12", 12, true, false, true, false, ""}, Case{"level 15", 15, false, false, false, false, ""},
                          Case{"level 20", 20, false, false, false, true, "45"},
                          Case{"level 20 while locked", 20, true, false, true, true, "45"},
                          Case{"level 20 with letter counts off", 20, false, true, false, false, ""}}) {
        if (c.countsOff) Prefs::setInt("letterfrequency5_2", 0);
        else Prefs::deleteKey("letterfrequency5_2");
        open(c.guan);
        board->buykeySet(c.locked);
        EXPECT_EQ(overlay->activeSelf(), c.overlayShown) << c.what;
        EXPECT_EQ(countPrice->activeSelf(), c.priceShown) << c.what;
        EXPECT_EQ(board->LetterFrequencyCoinText->text(), c.price) << c.what;
        if (c.priceShown) {
            EXPECT_FLOAT_EQ(overlay->getComponent<platform::Image>()->color().a, 0.35f) << c.what;
        }
    }
}

TEST_F(NormalLevelTest, TheScenePopupsAreRegisteredAFifthOfASecondAfterWaking) {
    struct Case {
        const char* what;
        int wordTest, purchaseTier;
        std::vector<std::string> registered;
    };
    for (const Case& c : {Case{"free player without definitions", 0, 0, {"DictionaryPanl", "FreePanl", "RemoveAds", "LevelSpecial", "VideoWatch"}},
                          Case{"paying player with definitions", 1, 3, {}}}) {
        Prefs::setInt("wordtest5_1", c.wordTest);
        Prefs::setInt("hsales", c.purchaseTier);
        core::PreLoading::instance()->Scenearr.clear();
        open(0);
        world.stepSeconds(0.1);
        EXPECT_TRUE(core::PreLoading::instance()->Scenearr.empty()) << c.what;
        world.stepSeconds(0.15);
        EXPECT_EQ(core::PreLoading::instance()->Scenearr, c.registered) << c.what;
    }
}

} // namespace
} // namespace wordwheel::test
