// The rate-or-free-coins choice after a coin shop closes, and the rate popup's payment.

#include "rewards/Freepanl.hpp"

#include "core/CoreTypes.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rewards::test {
namespace {

using platform::Prefs;

// Checks which popup the rate question opens and what the rate button pays. The fixture records
// popups by name and answers both ad questions with yes, so when the rating is not asked the video
// offer can open and the recorder sees "VideoWatch" instead. The first test runs isRate over a
// table of stored progress. The second replaces the recorder with the installed hooks, builds the
// real popup and presses its button.
class FreepanlTest : public RewardsTest {
protected:
    FreepanlTest() {
        recordPopups();
        seams().AdManager_rewardedAdIsLoaded = [] { return true; };
        seams().AD_Hascash = [](bool) { return true; };
    }
};

struct RateCase {
    const char* name;
    int finished;
    bool rated;
    bool countryAsked; // the country is not in the strategy's rating list
    std::optional<int> shown;
    const char* opened;
    // Count expected under kShownKey after the call. Empty means the key must still be missing, so
    // a call that ends in the video offer may not create it, not even with 0.
    std::optional<int> shownAfter;
};

TEST_F(FreepanlTest, IsRateAsksPlayersPastLevel75UpToFiveTimes) {
    // The 74 and 75 rows bracket the level limit, and the stored counts 4 and 5 bracket the ask
    // limit: at 4 the question opens and stores 5, at 5 the video offer opens and the count stays.
    const std::vector<RateCase> cases{
        {"70 levels", 70, false, true, std::nullopt, "VideoWatch", std::nullopt},
        {"74 levels", 74, false, true, 2, "VideoWatch", 2},
        {"75 levels, first time", 75, false, true, std::nullopt, "FreePanl", 1},
        {"80 levels, second time", 80, false, true, 1, "FreePanl", 2},
        {"fifth time", 80, false, true, 4, "FreePanl", 5},
        {"after five times", 80, false, true, 5, "VideoWatch", 5},
        {"sent to rate before", 80, true, true, 1, "VideoWatch", 1},
        {"a country not asked", 80, false, false, std::nullopt, "VideoWatch", std::nullopt},
    };
    core::NewCelue celue;
    core::NewCelue::single = &celue;
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        Prefs::setInt(core::ShareClass::FINISHNUM(), c.finished);
        Prefs::deleteKey(Freepanl::kRatedKey);
        if (c.rated) Prefs::setInt(Freepanl::kRatedKey, 1);
        // Inverted on purpose: RateA false is the state in which the question may be asked.
        celue.RateA = !c.countryAsked;
        Prefs::deleteKey(Freepanl::kShownKey);
        if (c.shown) Prefs::setInt(Freepanl::kShownKey, *c.shown);
        Freepanl::isRate();
        EXPECT_EQ(popupNames(), std::vector<std::string>{c.opened});
        EXPECT_EQ(Prefs::hasKey(Freepanl::kShownKey), c.shownAfter.has_value());
        if (c.shownAfter) {
            EXPECT_EQ(Prefs::getInt(Freepanl::kShownKey), *c.shownAfter);
        }
    }
    // celue lives on this test's stack, so the static pointer has to be cleared before the object
    // goes.
    core::NewCelue::single = nullptr;
}

TEST_F(FreepanlTest, RatingPays200CoinsAndCountsThemAsGiven) {
    core::registerCoreTypes();
    core::installCoreHooks();
    installRewardHooks(); // the popup framework itself, not the recorder
    world.makeObject("zhepanl", world.makeObject("Canvas"))->setActive(false);
    // Starts at 50 so that the 250 below proves the 200 coins are added to the given total and do
    // not replace it.
    Prefs::setInt(Freepanl::kGivenKey, 50);
    Freepanl::chuangj();
    world.stepSeconds(0.7);
    platform::GameObject* rate = platform::GameObject::find("Canvas/zhepanl/Theme_FreePanl/Rate");
    ASSERT_NE(rate, nullptr);
    rate->getComponent<platform::Button>()->press();
    EXPECT_EQ(Prefs::getInt(core::Wallet::kKey, 0), 200);
    EXPECT_EQ(Prefs::getInt(Freepanl::kGivenKey), 250);
    EXPECT_EQ(Prefs::getInt(Freepanl::kRatedKey), 1);
    world.stepSeconds(0.5);
    EXPECT_EQ(platform::GameObject::find("Canvas/zhepanl/Theme_FreePanl"), nullptr);
}

} // namespace
} // namespace rewards::test
