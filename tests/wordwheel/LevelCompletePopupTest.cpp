// The level-complete popup of "Game2" as it ships (its template): the appear sequence on a first
// completion, a replay, a chapter's end, the language's last level and without a video; leaving
// for the next level once; the chapter gift kept whatever happens after it is stored; each video
// paid once, on the development host and through the ad controllers; the definitions button and
// the effects that come back when a shop closes over the popup.

#include "BoardTest.hpp"

#include "core/CoinPanel.hpp"
#include "core/MySprite.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/chelue.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "picturegame/Seams.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "rewards/Seams.hpp"
#include "rewards/shangcParent.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/theme_finishpanl.hpp"
#include "wordwheel/suye.hpp"
#include "wordwheel/CrossGame.hpp"

#include <map>
#include <optional>
#include <thread>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// A board that counts the levels it sets up.
class CountingBoard : public GameScene {
public:
    // Counts the call and builds nothing, so a test can compare builds with the number complete()
    // noted and learn how often leaving the popup set up a level.
    void initGame() override { ++builds; }
    int builds = 0;
};

/// What the letter-wheel ad controller is: not there (the development host), with a video, without.
enum class Controller { Missing, WithVideo, WithoutVideo };

// Drives the popup through its whole life: complete() writes the state a solved level leaves
// behind and opens it, until() and nextTime() advance frames on a clock that starts at the
// opening, and the test then taps, pays or leaves. Reports, videos and level set-ups are not
// carried out but recorded, through fake seams and the counting board. Much of the state is static
// or stored in preferences, among it the level index, the wallet and the count of offers, so a
// test with several rounds carries it from one popup to the next.
class LevelCompletePopupTest : public BoardTest {
protected:
    LevelCompletePopupTest() {
        platform::registerType<CountingBoard, GameScene>("CountingBoard");
        // Installed before the language set-up and the board, so that pictures requested from here
        // on come from this source; the checks compare them by sprite name.
        platform::SpriteSource::install(sprites);
        core::MySprite::initLangue();
        levels(ShareClass::MaxEnglishLevel);
        const BoardCanvas made = makeBoardCanvas();
        canvas = made.canvas;
        dim = made.panel;
        board = canvas->addComponent<CountingBoard>();
        board->AwakeZhePanel = dim;
        board->xText = made.preview;
        GameObject* bar = world.makeObject("CoinBar", canvas);
        counter = bar->addComponent<core::scjinbi>();
        counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        // Activated only now that the fields of the board and the counter are set, and stepped
        // once below so that both have started before a popup opens.
        canvas->setActive(true);
        GameScene::single = board;
        world.step();
        // Each report goes into one list as a word and its code, so a test checks order and number
        // along with content.
        seams().StasticsReporter_reportVideo = [this](int action) { reports.push_back("video " + std::to_string(action)); };
        seams().StasticsReporter_ReportNewRewardVideoEntryLevelPassReport = [this](int code) {
            reports.push_back("pass " + std::to_string(code));
        };
        seams().StasticsReporter_PassModeReport = [this](int mode) { reports.push_back("mode " + std::to_string(mode)); };
    }
    // The source is installed globally; taking it out keeps the next test from drawing on this
    // fixture's.
    ~LevelCompletePopupTest() override { platform::SpriteSource::install(nullptr); }

    static void levels(int count) { Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, count); }

    /// Installs the letter-wheel ad controller's seams as a fake.
    void controller(Controller kind) {
        rewards::RewardsSeams& s = rewards::seams();
        // With both seams null the popup finds no controller and pays the rewards itself, which
        // the development-host tests rely on.
        if (kind == Controller::Missing) {
            s.AD_Hascash = nullptr;
            s.AD_jili = nullptr;
            return;
        }
        videoReady = kind == Controller::WithVideo;
        // Answers no whenever span is true, and reads videoReady on each call, so a test can take
        // the video away after the popup has opened.
        s.AD_Hascash = [this](bool span) { return !span && videoReady; };
        s.AD_jili = [this] { ++videosStarted; };
    }

    /// The board's success step for a level, then the popup opened; the popup after its first frame.
    finishparent* complete(int guan, int finished, bool first) {
        // The state the popup starts from is written before Open(): level index, stored number of
        // finished levels, chapter position and the two flags. guan counts from 0, so completing
        // the very first level is guan 0 with finished 1. A replay passes first as false and a
        // larger number, such as guan 3 with finished 10.
        ShareClass::guan = guan;
        Prefs::setInt(ShareClass::FINISHNUM(), finished);
        ReadChapter::packNow(guan);
        finishparent::levelCflag = first;
        finishparent::pageFflag = ReadChapter::packFinish(guan);
        if (finishparent::pageFflag) ++ShareClass::Pack;
        // Noted before Open(), so that builds + 1 on the board later means exactly one level set
        // up since.
        builds = board->builds;
        nextSeen = -1;
        finishparent::Open();
        // Zero of the popup's clock, taken before its first frame; the times passed to until()
        // count from here.
        opened = platform::Time::time();
        world.step();
        return finishparent::Instance.get();
    }
    /// Steps until a time after the popup opened, noting when its Next came up.
    void until(double seconds) {
        // The time is absolute, not a duration: after until(6), a call of until(4) steps nothing.
        // The first appearance of Next is recorded once, and the popup is looked up afresh each
        // frame because it may be gone by then.
        while (platform::Time::time() - opened < seconds) {
            world.step();
            const finishparent* popup = finishparent::Instance.get();
            if (nextSeen < 0 && popup && popup->nextflag) nextSeen = platform::Time::time() - opened;
        }
    }
    /// Steps until Next may be used; the time from the opening when it came up.
    double nextTime(finishparent& popup) {
        while (!popup.nextflag && platform::Time::time() - opened < 8) until(platform::Time::time() - opened + 0.01);
        // A time noted earlier is returned unchanged: a replay whose Next came up at 0.8 s, during
        // until(1.0), still gives 0.8. If Next has not appeared 8 s after the opening, the result
        // is -1.
        return nextSeen;
    }
    // Empty when the picture or its sprite is missing, so that a missing picture shows as a
    // mismatch and not as a crash.
    static std::string spriteOf(const platform::Ref<platform::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : std::string();
    }
    static bool shown(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }
    // -1 stands for a missing object, distinct from the 0 of a hidden group and the 1 of a shown
    // one.
    static float scaleOf(const platform::Ref<GameObject>& object) { return object ? object->transform().localScale().x : -1; }
    static GameObject* box(const finishparent& popup) { return popup.chapterPanl->findChild("box"); }
    static std::string giftLabel(const finishparent& popup) { return popup.Newcoin->findChild("Text")->getComponent<platform::Text>()->text(); }

    std::shared_ptr<NamingSource> sprites = std::make_shared<NamingSource>();
    core::NewCelue strategy;
    GameObject* canvas = nullptr;
    GameObject* dim = nullptr;
    CountingBoard* board = nullptr;
    core::scjinbi* counter = nullptr;
    double opened = 0;
    double nextSeen = -1;
    int builds = 0;
    bool videoReady = false;
    int videosStarted = 0;
    std::vector<std::string> reports;
};

// ---- the appear sequence ----

struct TimelineCase {
    const char* name;
    int guan;
    int finished;
    bool first;
    // 0 means the usual full count, so only the last-level row shortens the language.
    int levels;
    Controller controller;
    int turn; // the run's count of offers so far
    const char* title;
    const char* caption;
    const char* buttons;
    // Seconds after the opening, checked to within 0.05.
    double nextAt;
    const char* leaves; // "" when none show
    const char* chapterBefore; // the chapter panel a second in; "" when it does not show
    const char* chapter;
    bool gift;
    bool grows;
};

// The rows vary what decides the buttons. Turn 0 offers the hint discount and turn 1 the double; a
// chapter end offers the double even on turn 0; a replay or an absent video leaves Next alone.
// Level index 4 fills its chapter to 5 / 5 in two of the rows, yet it earns no gift and no chapter
// title when it is also the language's last level.
const TimelineCase kTimelines[] = {
    {"first completion", 0, 1, true, 0, Controller::Missing, 0, "game-finishtitle0-0", "Next", "NextAndHintOff", 2.9, "+2",
     "Chapter 0 / 5", "Chapter 1 / 5", false, true},
    {"first completion on the next turn", 1, 2, true, 0, Controller::WithVideo, 1, "game-finishtitle0-0", "Next",
     "NextAndDouble", 2.9, "+2", "Chapter 1 / 5", "Chapter 2 / 5", false, false},
    {"replay", 3, 10, false, 0, Controller::Missing, 0, "game-finishtitle0-0", "Next", "NextAlone", 0.8, "", "", "", false, false},
    {"chapter end", 4, 5, true, 0, Controller::Missing, 0, "game-finishtitle1-0", "Chapter", "NextAndDouble", 3.9, "+2",
     "Chapter 4 / 5", "Chapter 5 / 5", true, false},
    {"replay of a chapter end", 4, 20, false, 0, Controller::Missing, 0, "game-finishtitle0-0", "Next", "NextAlone", 3.6, "",
     "", "", false, false},
    {"no video", 10, 11, true, 0, Controller::WithoutVideo, 0, "game-finishtitle0-0", "Next", "NextAlone", 1.1, "+3",
     "Chapter 0 / 10", "Chapter 1 / 10", false, false},
    // Last: its Next leaves the board for the letter-wheel home.
    {"language's last level", 4, 5, true, 5, Controller::Missing, 0, "game-finishtitle0-0", "Next", "NextAndHintOff", 2.9, "+2",
     "Chapter 4 / 5", "Chapter 5 / 5", false, false},
};

TEST_F(LevelCompletePopupTest, TheAppearSequenceShowsWhatTheLevelEarned) {
    for (const TimelineCase& c : kTimelines) {
        SCOPED_TRACE(c.name);
        levels(c.levels ? c.levels : ShareClass::MaxEnglishLevel);
        controller(c.controller);
        ShareClass::LevelVedioTypejishu = c.turn;
        // Emptied by taking away its own balance, so the amounts below are the gift alone and not
        // what earlier rows paid.
        core::Wallet::change(-core::Wallet::balance(), "the test");
        finishparent* popup = complete(c.guan, c.finished, c.first);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(spriteOf(popup->title).ends_with(c.title)) << spriteOf(popup->title);
        // The chapter backdrop has to go with the chapter title: both sides are true for a title
        // ending in 1-0 and false for the others.
        EXPECT_EQ(spriteOf(popup->titlebj).ends_with("title-back-chapter"), std::string(c.title).ends_with("1-0"));
        EXPECT_EQ(popup->nextT->text(), c.caption);
        until(1.0);
        EXPECT_FLOAT_EQ(popup->titlebj->transform().localScale().x, 1);
        EXPECT_EQ(popup->AgainText->color().a, c.first ? 0 : 1) << "the replay text";
        // Dereferencing the string reads its first character, so a non-empty text means full scale
        // is expected and an empty one means 0. This group is hidden by its scale, which is why
        // the scale is checked and not the active state.
        EXPECT_EQ(scaleOf(popup->suyenumText->gameObject().parent()), *c.leaves ? 1 : 0);
        if (*c.leaves) {
            EXPECT_EQ(popup->suyenumText->text(), c.leaves);
        }
        // At one second the gift is already in the wallet, well before Next comes up at 3.9 s, so
        // leaving early cannot lose it.
        EXPECT_EQ(core::Wallet::balance(), c.gift ? popup->lastPageGetcoins : 0) << "the gift is stored as the chapter shows";
        if (*c.chapterBefore) {
            EXPECT_EQ(popup->chapterText->text(), c.chapterBefore) << "the bar fills later";
        }
        EXPECT_NEAR(nextTime(*popup), c.nextAt, 0.05);
        // One group of the three has to stand at scale 1 and the other two at 0, so two offers
        // cannot show together.
        for (const platform::Ref<GameObject>* group : {&popup->nextbtn, &popup->nextbtnAndRewardbtn, &popup->nextbtnAndHintOffbtn})
            EXPECT_EQ(scaleOf(*group), (*group)->name() == c.buttons ? 1 : 0) << (*group)->name();
        until(6);
        EXPECT_EQ(scaleOf(popup->chapterPanl), *c.chapter ? 1 : 0);
        if (*c.chapter) {
            EXPECT_EQ(popup->chapterText->text(), c.chapter);
        }
        EXPECT_EQ(shown(popup->heziAnim), c.gift);
        // With a gift, heziAnim takes the place of the box child; without one the box stays
        // active, even on replays where the whole chapter panel is scaled to 0.
        EXPECT_EQ(box(*popup)->activeSelf(), !c.gift);
        if (c.gift) {
            EXPECT_GE(popup->lastPageGetcoins, 90);
            EXPECT_LE(popup->lastPageGetcoins, 99);
            EXPECT_EQ(giftLabel(*popup), "+" + std::to_string(popup->lastPageGetcoins));
            EXPECT_EQ(core::Wallet::balance(), popup->lastPageGetcoins) << "paid once";
        }
        EXPECT_EQ(popup->growc, c.grows);
        EXPECT_EQ(shown(popup->successlizi), c.grows);
        EXPECT_EQ(shown(popup->tongguanlizi), !c.grows);
        // Derives the expected picture from the finished count in three steps: levels to leaves,
        // leaves to stage, stage to picture name. The replay rows go by their stored count too,
        // not by the level just played.
        EXPECT_EQ(spriteOf(popup->Treeimage), "Sprites/tree/" + suye::pictureName(suye::stageOf(suye::leavesFor(c.finished))));
        popup->next();
        // Next was used at about 6 s and a closed popup is destroyed 1.25 s later, so 7.5 s leaves
        // time for it to go before the next row opens its own.
        until(7.5);
    }
}

TEST_F(LevelCompletePopupTest, TheLightBehindTheTitleDimsWhileTheTreeGrows) {
    // Finishing the first level grows the tree and finishing the second does not, so the second
    // round is the control: its light has to stay at full strength.
    for (const auto& [guan, grows] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(grows ? "the tree grows" : "it does not");
        auto* popup = dynamic_cast<theme_finishpanl*>(complete(guan, guan + 1, true));
        ASSERT_NE(popup, nullptr);
        const platform::CanvasGroup* light = popup->zhuan->getComponent<platform::CanvasGroup>();
        until(2.7);
        EXPECT_NEAR(light->alpha(), grows ? 0 : 1, 0.01) << "faded out over two seconds";
        until(3.1);
        EXPECT_NEAR(light->alpha(), grows ? 0 : 1, 0.01) << "out until 3.2 s";
        // Halfway through the return, since 4.2 lies one second into the two between 3.2 and 5.2.
        // The band from 0.2 to 0.95 is wide on purpose of tolerance: it accepts different easing
        // curves but neither end value.
        until(4.2);
        if (grows) {
            EXPECT_GT(light->alpha(), 0.2f) << "coming back until 5.2 s";
            EXPECT_LT(light->alpha(), 0.95f);
        }
        until(5.3);
        EXPECT_NEAR(light->alpha(), 1, 0.01);
        popup->next();
        until(7);
    }
}

TEST_F(LevelCompletePopupTest, FirstCompletionsOfferTheTwoVideosByTurns) {
    std::vector<std::string> offered;
    // Levels 0 to 3 stay short of the chapter end at 4, where the double is offered whatever the
    // turn.
    for (int guan = 0; guan < 4; ++guan) {
        finishparent* popup = complete(guan, guan + 1, true);
        nextTime(*popup);
        offered.push_back(scaleOf(popup->nextbtnAndRewardbtn) == 1 ? "double" : "hint discount");
        popup->next();
        until(4);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"hint discount", "double", "hint discount", "double"}));
}

TEST_F(LevelCompletePopupTest, OpeningStartsTheLevelClocksAfreshAndStartingForgetsTheBonusWords) {
    // Leftovers of a played level, set so that the resets checked below have something to undo.
    Game2Control::LevelTime = 40;
    wordwheel::CrossGame::LevelTime = 30;
    Prefs::setString(ShareClass::EWKEY(), "SAT,TAS");
    Prefs::setInt(ShareClass::HASOPENCROSS(), 1);
    complete(0, 1, true);
    EXPECT_EQ(Game2Control::LevelTime, 0);
    EXPECT_EQ(wordwheel::CrossGame::LevelTime, 0);
    // The level clock has to be zero under its stored key as well as in memory, or a later load
    // could bring the old time back.
    EXPECT_EQ(Prefs::getInt(Game2Control::kLevelTimeKey), 0);
    EXPECT_TRUE(Prefs::hasKey("NewSkipTimeLevelRecordCross"));
    EXPECT_FALSE(Prefs::hasKey(ShareClass::EWKEY()));
    // The 1 stored under HASOPENCROSS comes out as mode 0, and nothing else is reported before
    // Next is used.
    EXPECT_EQ(reports, std::vector<std::string>{"mode 0"}) << "a player of the crossword mode";
}

// ---- leaving ----

TEST_F(LevelCompletePopupTest, NextMovesOnOnceAndTheClosedPopupStaysAway) {
    finishparent* popup = complete(3, 10, false);
    // A Ref goes empty when its object is destroyed, so it can still be asked at the end whether
    // the popup is gone; the raw pointer cannot.
    const platform::Ref<GameObject> closed(&popup->gameObject());
    EXPECT_TRUE(core::tanchuang::routeBackKey());
    EXPECT_EQ(ShareClass::guan, 3) << "the back key does nothing before Next is up";
    nextTime(*popup);
    // Next twice, then nextfunc() and tyback(): after the first call the others have to do
    // nothing, or levels would be skipped.
    popup->next();
    popup->next();
    popup->nextfunc();
    popup->tyback();
    // Next came up at about 0.8 s, so 1.5 s falls between the close and the destruction at about
    // 2.05 s. In that gap the popup may still exist, and it has to stay hidden when the dim panel
    // is switched on again.
    until(1.5);
    EXPECT_EQ(ShareClass::guan, 4) << "a replayed level moves on by one";
    EXPECT_EQ(board->builds, builds + 1) << "the next level is set up once";
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_EQ(reports, std::vector<std::string>{"pass 0"});
    ShareClass::zhepanlset(true); // the next level solved at once
    EXPECT_TRUE(!closed || !closed->activeInHierarchy()) << "the closed popup does not come back with the dim panel";
    ShareClass::zhepanlset(false);
    until(3);
    EXPECT_FALSE(closed) << "destroyed 1.25 s after it closed";
    EXPECT_FALSE(finishparent::levelCflag || finishparent::pageFflag);
}

TEST_F(LevelCompletePopupTest, TheBackKeyActsAsNextOnceItIsUp) {
    finishparent* popup = complete(0, 1, true);
    // Still before the 2.9 s at which Next comes up on a first completion.
    until(2.5);
    core::tanchuang::routeBackKey();
    EXPECT_EQ(ShareClass::guan, 0);
    nextTime(*popup);
    core::tanchuang::routeBackKey();
    EXPECT_EQ(ShareClass::guan, 1);
}

TEST_F(LevelCompletePopupTest, AfterTheLastLevelNextLeadsHomeWithTheLevelAtTheCount) {
    levels(5);
    finishparent* popup = complete(4, 5, true);
    nextTime(*popup);
    popup->next();
    world.step(3);
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start2");
    // The levels are 0 to 4 here, so index 5 is one past the last and equals the count. Code that
    // uses guan as a level index has to allow for this value.
    EXPECT_EQ(ShareClass::guan, 5);
}

// ---- the chapter gift ----

TEST_F(LevelCompletePopupTest, TheGiftIsKeptWhenTheSourceOfItsFlightIsGone) {
    // On "Game2" the coin panel flies the counter's gains; the flight would start from the popup.
    canvas->addComponent<core::CoinPanel>();
    finishparent* popup = complete(4, 5, true);
    until(1);
    // Copied while the popup still exists; its pointer must not be used after the destroy below.
    const int gift = popup->lastPageGetcoins;
    EXPECT_EQ(core::Wallet::balance(), gift) << "stored as the chapter showed";
    platform::destroy(&popup->gameObject()); // the player quits a second in
    until(6);
    EXPECT_EQ(core::Wallet::balance(), gift);
}

TEST_F(LevelCompletePopupTest, NextBeforeTheGiftFliesKeepsIt) {
    finishparent* popup = complete(4, 5, true);
    nextTime(*popup);
    const int gift = popup->lastPageGetcoins;
    popup->next();
    until(7);
    EXPECT_EQ(core::Wallet::balance(), gift);
    // Wallet and counter are checked apart: the first is what is stored, the second what the
    // player sees, and leaving early must not let them differ.
    EXPECT_EQ(counter->jinbitext->text(), std::to_string(gift)) << "the counter landed its coins at once";
}

// ---- the videos, paid once ----

TEST_F(LevelCompletePopupTest, TheDevelopmentHostPaysTheDoubleOnceAndMovesOnAfterIt) {
    // A count of 1 puts the double on offer; with 0 this level would get the hint discount.
    ShareClass::LevelVedioTypejishu = 1;
    finishparent* popup = complete(1, 2, true);
    nextTime(*popup);
    const double tapped = platform::Time::time();
    // The second tap must neither pay again nor bring about a second move to the next level.
    popup->watchDoubleBonusVideo();
    popup->watchDoubleBonusVideo();
    // Read with no frame in between, so the payment has to happen in the tap itself and not with
    // the delayed move.
    EXPECT_EQ(core::Wallet::balance(), core::chelue::freecoin + 5);
    EXPECT_FALSE(popup->VedioBtn->interactable());
    while (platform::Time::time() - tapped < 2.4) world.step();
    EXPECT_EQ(ShareClass::guan, 1) << "Next comes 2.5 s after the double";
    while (platform::Time::time() - tapped < 3.0) world.step();
    EXPECT_EQ(ShareClass::guan, 2);
    EXPECT_EQ(board->builds, builds + 1);
    EXPECT_EQ(core::Wallet::balance(), core::chelue::freecoin + 5);
}

TEST_F(LevelCompletePopupTest, TheDevelopmentHostDoublesTheChapterGift) {
    finishparent* popup = complete(4, 5, true);
    nextTime(*popup);
    popup->watchDoubleBonusVideo();
    // The gift went into the wallet when the chapter showed, so the video adds the same amount
    // once more: a gift of 95 makes 190.
    EXPECT_EQ(core::Wallet::balance(), 2 * popup->lastPageGetcoins);
}

TEST_F(LevelCompletePopupTest, TheDevelopmentHostGrantsTheHintDiscountOnceAndMovesOn) {
    finishparent* popup = complete(0, 1, true);
    nextTime(*popup);
    // Two taps and then Next: the discount still has to be stored as 1, and a single level set up.
    popup->watchHintOffVideo();
    popup->watchHintOffVideo();
    popup->next();
    until(5);
    EXPECT_EQ(Prefs::getInt(finishparent::kHintOffKey), 1);
    EXPECT_EQ(ShareClass::guan, 1);
    EXPECT_EQ(board->builds, builds + 1);
}

TEST_F(LevelCompletePopupTest, WithTheControllerEachButtonPreparesItsRewardAndStartsOneVideo) {
    controller(Controller::WithVideo);
    ShareClass::LevelVedioTypejishu = 1;
    finishparent* popup = complete(1, 2, true);
    nextTime(*popup);
    popup->watchDoubleBonusVideo();
    popup->watchDoubleBonusVideo();
    // The fake only counts starts and pays nothing, so the reward the popup prepared stays
    // readable in ShareClass: its type, its amount and the place its coins start from.
    EXPECT_EQ(videosStarted, 1);
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::Level);
    EXPECT_EQ(ShareClass::DoubleBonusCoins, core::chelue::freecoin + 5);
    EXPECT_EQ(ShareClass::coinTrans.get(), popup->doubleCoinPos.get());
    EXPECT_TRUE(ShareClass::weakLevelCoinCloseFinishPanel);
    EXPECT_EQ(ShareClass::jiliADStartType, 3);
    EXPECT_EQ(reports, std::vector<std::string>{"video 0"});
    EXPECT_EQ(core::Wallet::balance(), 0) << "the controller pays";
    // The controller's dispatch moves the popup on; a second close does nothing.
    finishparent::Instance->nextfunc();
    finishparent::Instance->nextfunc();
    until(5);
    EXPECT_EQ(ShareClass::guan, 2);
    EXPECT_EQ(board->builds, builds + 1);

    // videosStarted goes on from 1, which is why 2 is expected below. The count of offers has
    // moved on as well, so this level has the hint discount where the last one had the double.
    popup = complete(2, 3, true);
    nextTime(*popup);
    popup->watchHintOffVideo();
    popup->watchHintOffVideo();
    EXPECT_EQ(videosStarted, 2);
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::Hint);
    EXPECT_EQ(ShareClass::jiliADStartType, 2);
    EXPECT_FALSE(Prefs::hasKey(finishparent::kHintOffKey)) << "the controller stores the discount when it pays";
    EXPECT_EQ(ShareClass::guan, 2) << "and moves the popup on";
}

TEST_F(LevelCompletePopupTest, AVideoGoneByTheTapStartsNothing) {
    controller(Controller::WithVideo);
    finishparent* popup = complete(0, 1, true);
    nextTime(*popup);
    // The offer came up while a video was ready, so only a fresh check at the tap can notice that
    // it has gone.
    videoReady = false;
    popup->watchHintOffVideo();
    EXPECT_EQ(videosStarted, 0);
    // The type is still Normal, so no hint reward is left prepared for a video that did not start.
    EXPECT_EQ(ShareClass::RewardType, core::RewardType::Normal);
    EXPECT_FALSE(popup->HintOffVedioBtn->interactable());
    EXPECT_TRUE(world.logged("no rewarded video ready"));
}

/// One event of the rewarded listener, as the ad service raises it.
enum class Event { Reward, Dismiss, RewardOnAnotherThread };

struct PlainVideoCase {
    const char* name;
    // False skips WatchVideo(), so the popup hears a reward it did not ask for and must not be
    // paid.
    bool asked;
    std::vector<Event> events;
    int paid;
};

TEST_F(LevelCompletePopupTest, ThePlainVideoPaysOnlyItsOwnFirstReward) {
    canvas->addComponent<core::CoinPanel>();
    // Plays the rewarded listener: handlers are filed under their owner, and the test raises an
    // event by calling the one filed under the popup. at(popup) throws if the popup is not
    // listening.
    std::map<const void*, std::function<void()>> rewards, dismisses;
    seams().rewardListener_addOnFinishWithReward = [&](const void* owner, std::function<void()> h) { rewards[owner] = std::move(h); };
    seams().rewardListener_removeOnFinishWithReward = [&](const void* owner) { rewards.erase(owner); };
    seams().rewardListener_addOnDismiss = [&](const void* owner, std::function<void()> h) { dismisses[owner] = std::move(h); };
    seams().rewardListener_removeOnDismiss = [&](const void* owner) { dismisses.erase(owner); };
    int asked = 0;
    picturegame::PictureGameSeams::get().AdManager_rewardedAdIsLoaded = [] { return true; };
    seams().AdManager_UserChoseToWatchAd = [&](const void*) { ++asked; };
    const PlainVideoCase cases[] = {
        {"reward", true, {Event::Reward}, 15},
        {"reward twice", true, {Event::Reward, Event::Reward}, 15},
        {"dismissed first", true, {Event::Dismiss, Event::Reward}, 0},
        {"not asked", false, {Event::Reward}, 0},
        {"reward on the ad service's thread", true, {Event::RewardOnAnotherThread}, 15},
    };
    for (const PlainVideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::Wallet::change(-core::Wallet::balance(), "the test");
        finishparent* popup = complete(0, 1, true);
        until(1);
        if (c.asked) popup->WatchVideo();
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        // A frame runs after each event, so a reward raised on another thread has one in which to
        // be paid. In the dismissed row the reward arrives second and pays nothing, because the
        // dismissal has already ended the request.
        for (Event e : c.events) {
            if (e == Event::Dismiss) dismisses.at(popup)();
            else if (e == Event::Reward) rewards.at(popup)();
            else std::thread([&] { rewards.at(popup)(); }).join();
            world.step();
        }
        EXPECT_EQ(core::Wallet::balance(), c.paid);
        // The counter is shared by the rows, and each row expects to start from 0.
        asked = 0;
        nextTime(*popup);
        popup->next();
        // Checked straight after Next with no frame in between, so it is the leaving itself that
        // removes the handler and not the later destruction of the popup.
        EXPECT_FALSE(rewards.contains(popup)) << "Next stops listening";
        until(5);
    }
}

// ---- definitions and effects ----

TEST_F(LevelCompletePopupTest, TheDefinitionsButtonShowsInEnglishAndOpensThePager) {
    finishparent* popup = complete(0, 1, true);
    until(0.5);
    EXPECT_TRUE(shown(popup->LevelDictionaryButton));
    EXPECT_EQ(popup->LevelDictionaryButton->transform().anchoredPosition(), (platform::Vec2{60, -60}));
    until(1.0);
    // Drops what was logged up to now, before the opening of the pager is counted.
    world.clearLog();
    popup->ShowFinishDictinaryList();
    EXPECT_EQ(popupsOpened("LevelDictionaryPanel"), 1);
    // Opening the pager has to hide the popup's effects; the check fails if even one of the three
    // is still active.
    EXPECT_FALSE(shown(popup->DownFinishPs) || shown(popup->FinishPs) || shown(popup->successlizi));
    nextTime(*popup);
    popup->next();
    EXPECT_FALSE(shown(popup->LevelDictionaryButton)) << "Next hides it";
}

TEST_F(LevelCompletePopupTest, AShopClosedOverThePopupBringsItsEffectsBack) {
    // Language 0 is the one that has the definitions button; language 1 checks that closing a shop
    // does not bring the button up where it does not belong.
    for (int language : {0, 1}) {
        SCOPED_TRACE(ShareClass::languestr[std::size_t(language)]);
        ShareClass::languenow = language;
        finishparent* popup = complete(3, 10, false);
        until(1);
        // The effect and the button are switched off by hand, so finding them active further down
        // shows that closing the shop brought them back.
        popup->stopDownFinishPs();
        popup->LevelDictionaryButton->setActive(false);
        // closeZhenpanel() returns a reference to a shared flag. False asks the coming close to
        // leave the dim panel on; shopClosed() then puts it back to true, so the request has to be
        // made again before each close.
        rewards::shangcParent::closeZhenpanel() = false;
        rewards::shangcParent::shopClosed();
        EXPECT_TRUE(dim->activeSelf()) << "the dim panel, and the popup, stay";
        EXPECT_TRUE(shown(popup->DownFinishPs));
        EXPECT_TRUE(shown(popup->tongguanlizi));
        EXPECT_EQ(shown(popup->LevelDictionaryButton), language == 0);
        EXPECT_TRUE(rewards::shangcParent::closeZhenpanel()) << "every close asks afresh";
        nextTime(*popup);
        popup->next();
        until(3);
    }
}

} // namespace
} // namespace wordwheel::test
