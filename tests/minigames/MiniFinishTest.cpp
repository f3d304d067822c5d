// The result popup: the result it shows, the video it offers, the coins it pays once whichever
// way the player takes (collect, back key, video, no coins), and the way home.

#include "minigames/MiniFinish.hpp"

#include "MiniGamesTest.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "core/tanchuang.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;
using platform::Text;

// Tests build their result popups through showResult, often several in one test. Such loops
// destroy the old popup or hide the dim panel before the next round, and reset the stored total
// where they check coins.
class MiniFinishTest : public MiniGamesTest {
protected:
    /// A result popup for a game, shown and started.
    MiniFinish* showResult(MiniGameCtrl* game) {
        platform::GameObject* object = popupObject("MiniFinish");
        auto* popup = object->addComponent<MiniFinish>();
        popup->ScoreText = text("Score", object);
        popup->BestText = text("Best", object);
        popup->TimeText = text("Time", object);
        popup->SubheadText = text("Subhead", object);
        popup->CoinText = text("Coins", object);
        popup->CoinRt = world.makeObject("CoinRt", object);
        for (const char* group : {"Collect", "CollectOrDouble", "NoCoin"}) {
            platform::GameObject* g = world.makeObject(group, object);
            // BtnGo is still empty only in the first round, so Collect starts shown and the two
            // others hidden. The order matters: index 0 is Collect, 1 is CollectOrDouble and 2 is
            // NoCoin, and the expected flags in the tests follow it.
            g->setActive(popup->BtnGo.empty()); // the template shows the default group
            popup->BtnGo.push_back(g);
        }
        popup->RewardBtn = world.makeObject("RewardBtn", object)->addComponent<platform::Button>();
        openPopup(object);
        MiniFinish::SetMGC(game);
        world.step(); // starts one frame after opening, with the game set
        return popup;
    }
    Text* text(const std::string& name, platform::GameObject* parent) {
        return world.makeObject(name, parent)->addComponent<Text>();
    }
    // Reads each group's own flag in BtnGo order, whatever the state of its parents.
    static std::vector<bool> groupsShown(const MiniFinish* popup) {
        std::vector<bool> shown;
        for (const auto& group : popup->BtnGo) shown.push_back(group->activeSelf());
        return shown;
    }
};

TEST_F(MiniFinishTest, TheVideoDoublesTheCoinsOfEveryScoreButZero) {
    struct Case {
        MiniGameType type;
        int score, plain, doubled;
    };
    // The plain coins fit score / 20 + 1 in whole numbers for Swipe and score / 10 + 1 for the two
    // other games, with 0 for a score of 0. Swipe 19 gives 0 + 1 = 1, Swipe 50 gives 2 + 1 = 3,
    // LetterSwap 50 gives 5 + 1 = 6. The rows 19 and 20 sit on both sides of a step.
    const Case cases[] = {
        {MiniGameType::Swipe, 0, 0, 0},           {MiniGameType::LetterSwap, 0, 0, 0},
        {MiniGameType::Swipe, 10, 1, 2},          {MiniGameType::Swipe, 19, 1, 2},
        {MiniGameType::Swipe, 20, 2, 4},          {MiniGameType::Swipe, 50, 3, 6},
        {MiniGameType::LetterSwap, 50, 6, 12},    {MiniGameType::MoleAttack, 10, 2, 4},
        {MiniGameType::Swipe, 98760, 4939, 9878}, {MiniGameType::MoleAttack, 123450, 12346, 24692},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(int(c.type)) + ", score " + std::to_string(c.score));
        platform::Prefs::setInt("Total Coin", 0);
        MiniFinish* popup = showResult(makeGame(c.type, c.score));
        EXPECT_EQ(popup->CoinText->text(), "x " + std::to_string(c.plain));

        popup->OnReward();
        world.stepSeconds(0.8); // the coin text's pulse
        EXPECT_EQ(popup->CoinText->text(), "x " + std::to_string(c.doubled));
        EXPECT_EQ(coins(), c.doubled);
        // Removes this popup at once, so the next row starts with a new one.
        platform::destroyImmediate(&popup->gameObject());
    }
}

// The two and a half seconds run from the end of the pulse and not from the reward. Counted from
// the reward, nothing has loaded at 0.8 + 2.3 = 3.1 s, and the scene is there by 3.4 s.
TEST_F(MiniFinishTest, AfterTheVideoPaymentThePlayerGoesHomeTwoAndAHalfSecondsLater) {
    MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, 50));
    popup->OnReward();
    world.stepSeconds(0.8);
    ASSERT_EQ(coins(), 6);
    // All 6 coins are stored by now although the counter has not moved yet.
    EXPECT_EQ(counterShows(), "0") << "the ten coins scatter before they collect";
    world.stepSeconds(2.3);
    EXPECT_TRUE(scenes.empty());
    world.stepSeconds(0.3);
    EXPECT_THAT(scenes, ElementsAre("Start"));
    EXPECT_THAT(reports, ElementsAre("isMiniGame off"));
}

TEST_F(MiniFinishTest, TheResultShowsScoreBestTimeAndTheLevelCompleteSound) {
    // The best score handed in is 40, below the score of 70, so the popup has to show 70 for both.
    // The time of 125 seconds is 2 * 60 + 5.
    MiniFinish* popup = showResult(makeGame(MiniGameType::MoleAttack, 70, 40, 125));
    EXPECT_EQ(popup->SubheadText->text(), "You have scored 70 points!");
    EXPECT_EQ(popup->ScoreText->text(), "70");
    EXPECT_EQ(popup->BestText->text(), "70"); // never below the score just made
    EXPECT_EQ(popup->TimeText->text(), "02:05");
    EXPECT_THAT(sounds, ElementsAre(3));
}

TEST_F(MiniFinishTest, TheVideoIsOfferedOnlyForAScoreWhenAVideoIsReady) {
    struct Case {
        int score;
        bool loaded;
        std::vector<bool> groups;
    };
    // A score of 0 leads to the NoCoin group whether or not a video is ready. With coins to pay,
    // the video decides between CollectOrDouble and plain Collect.
    const Case cases[] = {{0, true, {false, false, true}}, {0, false, {false, false, true}},
                          {10, true, {false, true, false}}, {10, false, {true, false, false}}};
    for (const Case& c : cases) {
        // Set before the popup starts, since the choice of group is checked right after its first
        // frame.
        videoLoaded = c.loaded;
        MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, c.score));
        EXPECT_EQ(groupsShown(popup), c.groups) << "score " << c.score << ", video " << c.loaded;
        platform::destroyImmediate(&popup->gameObject());
    }
}

TEST_F(MiniFinishTest, OnAndroidTheResultAlsoShowsAnInterstitial) {
    auto phone = std::make_shared<platform::FakeAndroidServices>();
    platform::Device::installAndroid(phone);
    // The same services object plays both sides: first it reports no Android and no interstitial
    // may show, then it reports Android and exactly one does.
    phone->setAndroid(false);
    showResult(makeGame(MiniGameType::Swipe, 10));
    EXPECT_EQ(interstitials, 0);
    phone->setAndroid(true);
    showResult(makeGame(MiniGameType::Swipe, 10));
    EXPECT_EQ(interstitials, 1);
}

TEST_F(MiniFinishTest, TheDoubleButtonAsksForAMiniGameVideo) {
    MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, 10));
    // Drops the result's own sound, so only the click of the button is left to check.
    sounds.clear();
    popup->OnRewardBtnClick();
    EXPECT_THAT(sounds, ElementsAre(0));
    EXPECT_FALSE(popup->RewardBtn->interactable());
    EXPECT_EQ(core::ShareClass::RewardType, core::RewardType::MiniGame);
    EXPECT_THAT(reports, ElementsAre("jili double"));
    EXPECT_EQ(videosShown, 1);

    // The handler is called directly, which bypasses the disabled button. The flag alone has to
    // stop a second video.
    popup->isCollected = true; // once the coins are paid the button does nothing
    popup->OnRewardBtnClick();
    EXPECT_EQ(videosShown, 1);
}

// Two rewards arrive together and a third comes after the pulse. The total stays at 6, the doubled
// 3, where paying each time would give 18.
TEST_F(MiniFinishTest, TheCoinsArePaidOnceHoweverOftenTheRewardComes) {
    MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, 50));
    popup->OnRewardBtnClick();
    finishVideoOnTheAdThread();
    finishVideoOnTheAdThread();
    world.stepSeconds(0.8);
    popup->OnReward();
    world.stepSeconds(0.8);
    EXPECT_EQ(coins(), 6);
}

// The popup ignores a reward it did not ask for and stays uncollected, so the plain 3 coins can
// still be taken afterwards.
TEST_F(MiniFinishTest, ALateRewardOfAnEarlierVideoDoesNotDoubleTheResult) {
    MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, 50));
    finishVideoOnTheAdThread(); // this popup never asked
    world.stepSeconds(0.8);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(popup->isCollected);
    popup->OnCollectBtnClick();
    EXPECT_EQ(coins(), 3);
}

// 100 stored coins plus the doubled 3 make 106. Payment and display are split: the total is
// written in the same call as the reward, while the coins start to fly only when the pulse ends.
TEST_F(MiniFinishTest, TheDoubledCoinsAreStoredWhenTheRewardComesAndFlyAfterThePulse) {
    platform::Prefs::setInt("Total Coin", 100);
    MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, 50));
    const std::string before = counterShows();
    popup->OnReward();
    EXPECT_EQ(coins(), 106);
    world.stepSeconds(0.6);
    EXPECT_EQ(counterShows(), before) << "no coin flies during the pulse";
    platform::destroyImmediate(&popup->gameObject()); // gone mid-pulse: nothing is lost
    world.stepSeconds(3.5);
    EXPECT_EQ(coins(), 106);
    // The counter catches up with the stored total even though the popup that began the pulse no
    // longer exists.
    EXPECT_EQ(counterShows(), "106");
}

/// What the player does on the result popup.
enum class Act { Collect, BackKey, Video, NoCoin };

// Whichever action comes first sets the amount and the way out, and later ones change neither.
// Back key then video pays the plain 3 and leaves at once; video then back key pays 6 and leaves
// after the coins have flown.
TEST_F(MiniFinishTest, EveryWayOutPaysOnceAndLeavesOnce) {
    struct Case {
        const char* name;
        int score;
        std::vector<Act> acts;
        int coins;
        // True where the scene is asked for during the actions themselves: after the back key or
        // the no-coin button as first action. Collect and video leave later.
        bool leavesAtOnce;
    };
    const Case cases[] = {
        {"collect", 50, {Act::Collect}, 3, false},
        {"collect then back key", 50, {Act::Collect, Act::BackKey}, 3, false},
        {"collect twice", 50, {Act::Collect, Act::Collect}, 3, false},
        {"back key", 50, {Act::BackKey}, 3, true},
        {"back key then collect", 50, {Act::BackKey, Act::Collect, Act::BackKey}, 3, true},
        {"video", 50, {Act::Video}, 6, false},
        {"video then back key", 50, {Act::Video, Act::BackKey, Act::Collect}, 6, false},
        {"collect then video", 50, {Act::Collect, Act::Video}, 3, false},
        {"back key then video", 50, {Act::BackKey, Act::Video}, 3, true},
        {"no coin", 0, {Act::NoCoin, Act::BackKey}, 0, true},
        {"back key on a score of 0", 0, {Act::BackKey}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs::setInt("Total Coin", 0);
        scenes.clear();
        MiniFinish* popup = showResult(makeGame(MiniGameType::Swipe, c.score));
        for (Act what : c.acts) {
            switch (what) {
            case Act::Collect: popup->OnCollectBtnClick(); break;
            // The popup must take the key even after the coins are paid, so that the key does not
            // fall through to the screen while the popup is leaving.
            case Act::BackKey: EXPECT_TRUE(core::tanchuang::routeBackKey()); break;
            case Act::NoCoin: popup->OnNoCoinBtnClick(); break;
            case Act::Video:
                popup->OnRewardBtnClick();
                finishVideoOnTheAdThread();
                // Delivers the reward that the ad thread handed over; until this frame nothing is
                // doubled.
                world.step();
                break;
            }
        }
        EXPECT_TRUE(popup->isCollected);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(scenes.size(), c.leavesAtOnce ? 1u : 0u);
        // Longer than the slowest way out, the video's, which is done by 3.4 s. A second payment
        // or a second scene load would therefore be seen below.
        world.stepSeconds(3.5);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_THAT(scenes, ElementsAre("Start"));
        // Clears away this row's popup, since the next row opens another over the same dim panel.
        core::ShareClass::zhepanlset(false);
        world.step();
    }
}

TEST_F(MiniFinishTest, TheBackKeyClosesThePopupAndHidesTheDimPanel) {
    showResult(makeGame(MiniGameType::Swipe, 50));
    // The return value says whether a popup took the key. It is true here and false at the end,
    // when the popup has gone.
    ASSERT_TRUE(core::tanchuang::routeBackKey());
    endTheClose();
    EXPECT_THAT(sounds, ElementsAre(3, 0)) << "the result's sound, then one click";
    EXPECT_FALSE(core::ShareClass::zhepanlShown());
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
    EXPECT_FALSE(core::tanchuang::routeBackKey()) << "with no popup the screen handles the key";
}

// A missing game counts as a score of 0: the popup still opens, logs the problem and shows the
// NoCoin group.
TEST_F(MiniFinishTest, WithoutAGameTheResultIsZeroAndOffersNoCoins) {
    MiniFinish* popup = showResult(nullptr);
    EXPECT_EQ(popup->ScoreText->text(), "0");
    EXPECT_EQ(groupsShown(popup), (std::vector<bool>{false, false, true}));
    // With no game to ask, the rate is 10 points per coin.
    EXPECT_EQ(MiniFinish::scoPerCoin(), 10);
    EXPECT_TRUE(world.logged("no finished game"));
}

} // namespace
} // namespace minigames::test
