// The free-coins claim popup from the game's template: the coins are paid once whatever is
// pressed and however often, the claim-and-watch button follows the loaded video, and closing
// without a claim pays nothing.

#include "rewards/jilijiangli.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/tanchuang.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {
namespace {

using core::ShareClass;

// Opens the claim popup and presses its buttons in different orders, comparing the wallet with the
// list of calls made to the ad and statistics seams. press() goes through the button and so
// respects a disabled one; calling getjilicoin or claimAndwatch on the popup goes past it and
// tests the popup's own guard. Both routes must end in a single payment of 20 coins.
class jilijiangliTest : public RewardsTest {
protected:
    jilijiangliTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel->setActive(false);
        // Answered from the member at each call, so a test sets loaded before it opens the popup.
        seams().AD_isRewardLoaded = [this] { return loaded; };
        seams().AD_jili = [this] { calls.push_back("jili"); };
        seams().StasticsReporter_IncentiveRewardClaimOrWatchReport = [this](int choice) {
            calls.push_back(choice == 0 ? "report claim" : "report watch");
        };
        seams().StasticsReporter_reportVideo = [this](int action) { calls.push_back("reportVideo " + std::to_string(action)); };
    }

    /// Opens the popup as the ad layer does after a paid video and lets it appear.
    jilijiangli& open() {
        jilijiangli::Open();
        // The popup needs this time to appear; the tests press its buttons only afterwards.
        world.stepSeconds(0.7);
        platform::GameObject* object = platform::GameObject::find("Canvas/zhepanl/Theme_jianglipanl");
        EXPECT_NE(object, nullptr);
        popup = object ? object->getComponent<jilijiangli>() : nullptr;
        return *popup;
    }
    void press(const std::string& button) const {
        platform::GameObject* object = platform::GameObject::find("Canvas/zhepanl/Theme_jianglipanl/" + button);
        // ASSERT leaves only this helper, not the test that called it; it prevents the use of a
        // null object below.
        ASSERT_NE(object, nullptr) << button;
        object->getComponent<platform::Button>()->press();
    }
    static int wallet() { return platform::Prefs::getInt(core::Wallet::kKey, 0); }
    // True for as long as the object exists, so a popup that is fading out still counts as open.
    bool isOpen() const { return platform::GameObject::find("Canvas/zhepanl/Theme_jianglipanl") != nullptr; }

    platform::GameObject* panel = nullptr;
    jilijiangli* popup = nullptr;
    bool loaded = true;
    std::vector<std::string> calls;
};

TEST_F(jilijiangliTest, ItShowsTheCoinsAVideoPaysAndOffersAnotherOnlyWithOneLoaded) {
    loaded = false;
    open();
    EXPECT_EQ(popup->cointext->text(), "20");
    EXPECT_FALSE(popup->claimAndWatch->interactable());
    // loaded is still false here, so it is the event itself that switches the button on.
    ShareClass::RewardVideoOnSccess();
    world.step();
    EXPECT_TRUE(popup->claimAndWatch->interactable()) << "a video loaded meanwhile";
}

TEST_F(jilijiangliTest, AClaimThenClaimAndWatchPaysOnceAndStartsOneVideo) {
    open();
    press("Claim");
    press("Claim");
    EXPECT_EQ(wallet(), 20);
    popup->getjilicoin(); // a second tap in the same frame, past the disabled button
    // The first call may still start a video although the claim is spent, but pays nothing; the
    // second call does nothing at all.
    popup->claimAndwatch();
    popup->claimAndwatch();
    EXPECT_EQ(wallet(), 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"report claim", "reportVideo 0", "jili"}))
        << "the watch is not reported once the claim button is spent";
    EXPECT_FALSE(panel->activeSelf()) << "the popup is removed with the dim panel";
    // Gives anything still scheduled by the claim time to run; the wallet must stay at 20.
    world.stepSeconds(2);
    EXPECT_EQ(wallet(), 20);
}

TEST_F(jilijiangliTest, ClaimAndWatchAloneAddsTheCoinsAtOnce) {
    open();
    press("ClaimAndWatch");
    // Checked before any frame has run, so the payment cannot depend on an animation or on the
    // video's end.
    EXPECT_EQ(wallet(), 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"report watch", "reportVideo 0", "jili"}));
}

TEST_F(jilijiangliTest, AClaimClosesThePopupAfterItsCoinsAndTapsDuringTheFadePayNothing) {
    open();
    press("Claim");
    // The popup closes itself kCloseAfterClaim seconds after a claim; 0.1 s more lands in the
    // middle of the fade.
    world.stepSeconds(jilijiangli::kCloseAfterClaim + 0.1);
    ASSERT_TRUE(isOpen()) << "fading out";
    popup->claimAndwatch();
    // The back key is still taken by the fading popup, so it does not reach anything behind it.
    EXPECT_TRUE(core::tanchuang::routeBackKey());
    world.stepSeconds(0.5);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(wallet(), 20);
    // No "jili" in the list: the call made during the fade started no video.
    EXPECT_EQ(calls, std::vector<std::string>{"report claim"});
}

TEST_F(jilijiangliTest, ClosingWithoutAClaimPaysNothing) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        open();
        if (backKey) EXPECT_TRUE(core::tanchuang::routeBackKey());
        else press("Close");
        // The popup is already closing but its button can still be found, so this late press must
        // pay nothing.
        press("Claim");
        world.stepSeconds(0.5);
        EXPECT_FALSE(isOpen());
        // The dim panel has to be off again before the second round opens the popup anew.
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(wallet(), 0);
    }
}

} // namespace
} // namespace rewards::test
