// The watch-a-video icon: when its button shows (the availability table), what a tap does, and
// the two reward popups: the letter-wheel one through the popup kit and the coin counter, and the
// picture family's one laid over the screen and paid through the coin panel.

#include "picturegame/WacthAds.hpp"

#include "core/CoinPanel.hpp"
#include "core/scjinbi.hpp"
#include "core/GameCommon.hpp"
#include "minigames/EmojigameCtrl.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "picturegame/rewardpanel.hpp"
#include "tests/picturegame/PictureGameTest.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace picturegame::test {
namespace {

const std::string kRewardTemplate = "Prefabs/shop/rewardpanel";

/// The screen the icon sits on.
enum class Screen { Picture, LetterWheel, WordToEmoji, Other };
/// What the ad facade reports.
enum class Video { NoFacade, Loaded, NotLoaded };

// The seams set here read the fixture's fields when they are called, not when they are set, so a
// test can change the screen, the level or the video in mid-run and the icon's next check sees it.
class WacthAdsTest : public PictureGameTest {
protected:
    WacthAdsTest() {
        PictureGameSeams& s = PictureGameSeams::get();
        s.AdManager_UserChoseToWatchAd = [this](platform::GameObject* asking) { askedBy.push_back(asking); };
        s.FlurryMsg_OnRewardedAdPlayed = [this](int source) { reports.emplace_back("played", source); };
        s.FlurryMsg_OnRewardedAdTest = [this](int source) { reports.emplace_back("test", source); };
        s.FlurryMsg_OnRewardedAdDailyTest = [this](int source) { reports.emplace_back("daily", source); };
        s.GameScene_sucflag = [this] { return screen == Screen::LetterWheel && levelOver; };
        s.GameControl_level = [this] { return level; };
        s.GameControl_package = [this] { return package; };
        core::pictureSeams().GameControl_exists = [this] { return screen == Screen::Picture; };
        // This win answer is the same whatever the screen; the seam before it tells whether the
        // picture screen is up, while the letter-wheel seam checks its screen itself.
        core::pictureSeams().GameControl_isWin = [this] { return levelOver; };
        setVideo(Video::Loaded);
    }
    void setVideo(Video state) {
        video = state;
        PictureGameSeams::get().AdManager_exists = [this] { return video != Video::NoFacade; };
        auto& loaded = PictureGameSeams::get().AdManager_rewardedAdIsLoaded;
        // Without a facade the query itself is emptied, so the icon has to find that out before
        // calling it. The two other states share one lambda that reads video at the call.
        if (state == Video::NoFacade) loaded = nullptr;
        else loaded = [this] { return video == Video::Loaded; };
    }
    /// The icon under a bar of the screen, with its button as a child, started and grown in.
    WacthAds& placeIcon(bool buttonShown = true) {
        // The board copies levelOver here, so a test has to set screen and levelOver before it
        // places the icon; later changes reach the other screens through their seams but not this
        // one.
        if (screen == Screen::WordToEmoji) {
            emoji = world.makeObject("emojigame")->addComponent<minigames::EmojigameCtrl>();
            emoji->isWin = levelOver;
        }
        platform::GameObject* bar = world.makeObject("Bar", canvas);
        platform::GameObject* iconObject = world.makeObject("WatchIcon", bar);
        buttonObject = world.makeObject("Button", iconObject);
        buttonObject->addComponent<platform::Button>();
        buttonObject->setActive(buttonShown);
        WacthAds* icon = iconObject->addComponent<WacthAds>();
        world.step();
        return *icon;
    }

    Screen screen = Screen::Other;
    bool levelOver = false;
    int package = 1;
    int level = 5;
    Video video = Video::Loaded;
    minigames::EmojigameCtrl* emoji = nullptr;
    platform::GameObject* buttonObject = nullptr;
    std::vector<platform::GameObject*> askedBy;
    std::vector<std::pair<std::string, int>> reports;
};

// ---- Availability ----------------------------------------------------------------------------

struct AvailabilityCase {
    const char* situation;
    Screen screen;
    int package;
    int level;
    bool levelOver;
    Video video;
    bool shownBefore;
    bool shownAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the situation of a failed row
// instead of its raw bytes.
void PrintTo(const AvailabilityCase& c, std::ostream* os) { *os << c.situation; }

class AvailabilityTest : public WacthAdsTest, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(AvailabilityTest, TheFirstCheckSetsTheButtonByTheFirstRowThatApplies) {
    const AvailabilityCase& c = GetParam();
    screen = c.screen;
    package = c.package;
    level = c.level;
    levelOver = c.levelOver;
    setVideo(c.video);
    placeIcon(c.shownBefore);
    // The first check is due at 0.3 s: 0.25 s falls before it, and the 0.1 s added further down
    // brings the clock past it to 0.35 s.
    world.stepSeconds(0.25);
    EXPECT_EQ(buttonObject->activeSelf(), c.shownBefore) << "no check before 0.3 s";
    world.stepSeconds(0.1);
    EXPECT_EQ(buttonObject->activeSelf(), c.shownAfter);
}

// In the rows that keep the button, the video state is the one that would flip it: a loaded video
// with a hidden button, or none with a shown one, so a check that acted would fail the row.
// Package 2 level 1 counts as 50 + 1 = 51, past the first two levels, which are left alone. A
// missing facade hides the button on the picture screen but shows it on the Other screen.
INSTANTIATE_TEST_SUITE_P(
    Rows, AvailabilityTest,
    ::testing::Values(
        AvailabilityCase{"picture package 1 level 1 keeps a hidden button", Screen::Picture, 1, 1, false, Video::Loaded, false, false},
        AvailabilityCase{"picture package 1 level 2 keeps a shown button", Screen::Picture, 1, 2, false, Video::NotLoaded, true, true},
        AvailabilityCase{"picture level 3 shows with a video", Screen::Picture, 1, 3, false, Video::Loaded, false, true},
        AvailabilityCase{"picture level 3 hides without a video", Screen::Picture, 1, 3, false, Video::NotLoaded, true, false},
        AvailabilityCase{"picture level 3 hides without a facade", Screen::Picture, 1, 3, false, Video::NoFacade, true, false},
        AvailabilityCase{"picture package 2 level 1 is global level 51", Screen::Picture, 2, 1, false, Video::Loaded, false, true},
        AvailabilityCase{"won picture level keeps the button", Screen::Picture, 2, 1, true, Video::NotLoaded, true, true},
        AvailabilityCase{"solved letter-wheel level keeps the button", Screen::LetterWheel, 1, 1, true, Video::NotLoaded, true, true},
        AvailabilityCase{"letter-wheel level hides without a video", Screen::LetterWheel, 1, 1, false, Video::NotLoaded, true, false},
        AvailabilityCase{"won word-to-emoji level keeps the button", Screen::WordToEmoji, 1, 1, true, Video::NotLoaded, true, true},
        AvailabilityCase{"word-to-emoji level shows with a video", Screen::WordToEmoji, 1, 1, false, Video::Loaded, false, true},
        AvailabilityCase{"elsewhere, no facade shows the button", Screen::Other, 1, 1, false, Video::NoFacade, false, true},
        AvailabilityCase{"elsewhere, no video hides the button", Screen::Other, 1, 1, false, Video::NotLoaded, true, false}));

TEST_F(WacthAdsTest, ChecksAgainEverySecondUntilTheIconIsSwitchedOff) {
    setVideo(Video::NotLoaded);
    WacthAds& icon = placeIcon(true);
    world.stepSeconds(0.35);
    EXPECT_FALSE(buttonObject->activeSelf());
    setVideo(Video::Loaded);
    // The checks fall at about 0.3 s and 1.3 s. The clock stands at 1.25 s after this wait and at
    // 1.35 s after the next, one on each side of the second check.
    world.stepSeconds(0.9);
    EXPECT_FALSE(buttonObject->activeSelf()) << "the next check is a second later";
    world.stepSeconds(0.1);
    EXPECT_TRUE(buttonObject->activeSelf());
    icon.gameObject().setActive(false);
    // With no video, a check that still ran would hide the button, and 2.5 s leave room for two of
    // them. Staying shown proves that switching the icon back on does not restart the checks.
    setVideo(Video::NotLoaded);
    icon.gameObject().setActive(true);
    world.stepSeconds(2.5);
    EXPECT_TRUE(buttonObject->activeSelf()) << "the checks ended with the switch-off";
}

// ---- The tap -----------------------------------------------------------------------------------

TEST_F(WacthAdsTest, ATapPlaysTheIconsVideoAndHidesTheButton) {
    WacthAds& icon = placeIcon(true);
    icon.OnClick();
    EXPECT_EQ(askedBy, std::vector<platform::GameObject*>{&icon.gameObject()});
    EXPECT_FALSE(buttonObject->activeSelf());
    // Each of the three reports is expected once, in this order and with the same source number.
    const std::vector<std::pair<std::string, int>> expected{{"played", 2}, {"test", 2}, {"daily", 2}};
    EXPECT_EQ(reports, expected);
}

TEST_F(WacthAdsTest, ATapDoesNothingOnceTheLevelIsOverOrWithoutAVideo) {
    const std::vector<std::tuple<const char*, Screen, bool, Video>> cases{
        {"won picture level", Screen::Picture, true, Video::Loaded},
        {"solved letter-wheel level", Screen::LetterWheel, true, Video::Loaded},
        {"won word-to-emoji level", Screen::WordToEmoji, true, Video::Loaded},
        {"no video loaded", Screen::Other, false, Video::NotLoaded},
        {"no ad facade", Screen::Other, false, Video::NoFacade},
    };
    for (const auto& [situation, where, over, state] : cases) {
        SCOPED_TRACE(situation);
        screen = where;
        levelOver = over;
        setVideo(state);
        WacthAds& icon = placeIcon(true);
        // The tap comes before the first check at 0.3 s, so the button still shows even where no
        // video is there; the refusal has to come from OnClick() itself. The two lists are not
        // cleared between rounds, so they must stay empty through all five.
        icon.OnClick();
        EXPECT_TRUE(askedBy.empty());
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(buttonObject->activeSelf());
        // A won board left in the world could still count as a finished level in the rounds after
        // it. The step lets the destruction take effect before the next icon is placed.
        if (emoji) platform::destroy(&emoji->gameObject());
        emoji = nullptr;
        world.step();
    }
}

// ---- The letter-wheel reward popup ----------------------------------------------------------------

class LetterWheelRewardTest : public WacthAdsTest {
protected:
    LetterWheelRewardTest() {
        screen = Screen::LetterWheel;
        PictureGameSeams::get().FlurryMsg_isWordFind = [] { return true; };
    }
    /// The popups made from the reward template under the dim panel.
    platform::GameObject* popup() const { return dimPanel->childCount() > 0 ? dimPanel->child(0) : nullptr; }
    platform::Button& popupButton() const { return buttonOf(popup()->findChild("Get")); }
};

TEST_F(LetterWheelRewardTest, TheTapPaysFifteenThroughTheCounterAndClosesLater) {
    platform::GameObject* bar = world.makeObject("CoinBar", canvas);
    core::scjinbi* counter = bar->addComponent<core::scjinbi>();
    counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
    WacthAds& icon = placeIcon();
    icon.rewardpanel = shipped(kRewardTemplate);
    icon.RewardPanelIn();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(dimPanel->activeSelf());
    EXPECT_NE(popup()->getComponent<rewardpanel>(), nullptr);
    world.stepSeconds(0.7);

    popupButton().press();
    // The second press has to be ignored: paying twice would give 30.
    popupButton().press();
    EXPECT_EQ(coins(), 15) << "paid once";
    EXPECT_EQ(platform::Prefs::getInt(core::scjinbi::kCoinsGivenKey), 15) << "flown in by the counter";
    EXPECT_FALSE(popupButton().interactable());
    // After the press the popup waits 1.45 s: 1.4 s finds the dim panel still up, and 1.8 s finds
    // it gone.
    world.stepSeconds(1.4);
    EXPECT_TRUE(dimPanel->activeSelf()) << "waits 1.45 s";
    world.stepSeconds(0.4);
    EXPECT_FALSE(dimPanel->activeSelf());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(LetterWheelRewardTest, WithoutTheCounterTheCoinsStillReachTheWallet) {
    // Starting at 7 shows that the reward is added to the wallet, 7 + 15 = 22, and does not
    // replace it.
    setCoins(7);
    WacthAds& icon = placeIcon();
    icon.rewardpanel = shipped(kRewardTemplate);
    icon.RewardPanelIn();
    world.stepSeconds(0.7);
    popupButton().press();
    EXPECT_EQ(coins(), 22);
}

// ---- The picture family's reward popup ------------------------------------------------------------

class PictureRewardTest : public WacthAdsTest {
protected:
    PictureRewardTest() {
        screen = Screen::Picture;
        common = world.makeObject("GameCommon")->addComponent<core::GameCommon>();
        world.makeObject("CoinPanel", canvas)->addComponent<core::CoinPanel>();
    }
    WacthAds& iconWithTemplates() {
        WacthAds& icon = placeIcon();
        icon.rewardpanel = shipped(kRewardTemplate);
        // A bare template with a name is enough for the mask, since copies() looks for it by that
        // name.
        icon.mask = std::make_shared<platform::Template>(platform::Json{{"name", "Mask"}}, "test mask");
        return icon;
    }
    /// The mask and reward popup copies laid under the icon's grandparent (the canvas), in order.
    std::vector<platform::GameObject*> copies() const {
        std::vector<platform::GameObject*> found;
        // The canvas also holds the icon's bar and the coin panel, so the names pick out the
        // copies. Child order is kept: the mask comes first and the popup last, which is why the
        // tests take back() as the popup.
        for (int i = 0; i < canvas->childCount(); ++i) {
            const std::string& name = canvas->child(i)->name();
            if (name == "Mask" || name == "rewardpanel") found.push_back(canvas->child(i));
        }
        return found;
    }

    core::GameCommon* common = nullptr;
};

TEST_F(PictureRewardTest, TheBackKeyWaitsForTheTapWhichPaysFifteen) {
    setCoins(30);
    WacthAds& icon = iconWithTemplates();
    icon.RewardPanelIn();
    ASSERT_EQ(copies().size(), 2u) << "mask and popup";
    platform::GameObject* popup = copies().back();
    EXPECT_FALSE(common->escape);
    EXPECT_EQ(popup->transform().localPosition().y, -1.0f);
    EXPECT_EQ(icon.cointrans.get(), popup);
    world.stepSeconds(1);
    EXPECT_EQ(coins(), 30) << "nothing before the tap";

    buttonOf(popup->findChild("Get")).press();
    EXPECT_EQ(coins(), 45);
    EXPECT_TRUE(common->escape);
    EXPECT_TRUE(world.logged("on click"));
    // The popup stays 2.1 s after the press, so it is still there at 2.0 s and gone at 2.5 s. The
    // final count checks that closing does not pay again.
    world.stepSeconds(2.0);
    EXPECT_EQ(copies().size(), 2u) << "shown for 2.1 s";
    world.stepSeconds(0.5);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(coins(), 45);
}

TEST_F(PictureRewardTest, AWatchedVideoIsPaidEvenWhenTheIconIsGoneBeforeTheTap) {
    setCoins(30);
    WacthAds& icon = iconWithTemplates();
    icon.RewardPanelIn();
    ASSERT_EQ(copies().size(), 2u);
    platform::GameObject* popup = copies().back();
    // The icon goes at once, and its reference must not be used from here on. The popup survives
    // because it lies under the canvas, not under the icon, so its tap has to pay and free the
    // back key without the icon.
    platform::destroyImmediate(&icon.gameObject());
    buttonOf(popup->findChild("Get")).press();
    EXPECT_EQ(coins(), 45);
    EXPECT_TRUE(common->escape);
    world.stepSeconds(2.5);
    EXPECT_TRUE(copies().empty());
}

TEST_F(PictureRewardTest, WithoutTemplatesNothingIsPaidAndTheBackKeyComesBack) {
    setCoins(30);
    WacthAds& icon = placeIcon();
    // With neither template set, the call gives the back key back before it returns. The 3 s below
    // outlast the 2.1 s of a normal popup, so a late payment would show.
    icon.RewardPanelIn();
    EXPECT_TRUE(world.logged("闪退！"));
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(common->escape);
    world.stepSeconds(3);
    EXPECT_EQ(coins(), 30);
}

} // namespace
} // namespace picturegame::test
