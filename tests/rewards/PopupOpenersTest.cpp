// The popup openers: the exact template names they ask the popup framework for, the coin shop the
// letter-wheel shop opener opens for now, and the video checks of the two video offers.

#include "rewards/AfterVideoWatchGetJieShi.hpp"
#include "rewards/VideoWatch.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "rewards/jilijiangli.hpp"
#include "rewards/shangcParent.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Template.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using platform::Prefs;

// Drives the static popup openers and checks what they ask of the popup framework and the ad
// controller. The fixture's fakes answer from the members cached and loaded, note the flag of each
// cache question in spans and count load requests in cacheCalls, so a test sets members, calls an
// opener and reads the records. The shop opener takes another way, through the coin bar, and its
// test looks for the popup object under the dim panel instead of in the recorder.
class PopupOpenersTest : public RewardsTest {
protected:
    PopupOpenersTest() {
        recordPopups();
        // Reads cached at the time of the call, so a test can change the answer between two opens
        // without a new fake.
        seams().AD_Hascash = [this](bool span) {
            spans.push_back(span);
            return cached;
        };
        seams().AD_cache = [this] { ++cacheCalls; };
        seams().AdManager_rewardedAdIsLoaded = [this] { return loaded; };
    }

    bool cached = true;
    bool loaded = true;
    int cacheCalls = 0;
    std::vector<bool> spans;
};

TEST_F(PopupOpenersTest, PlainOpenersAskForTheirTemplateAtOnceWithTheAppearAnimation) {
    jilijiangli::Open();
    AfterVideoWatchGetJieShi::Open();
    EXPECT_EQ(popups, (std::vector<OpenedPopup>{{"jianglipanl", 0, true}, {"AfterVideoWatchGetJieShi", 0, true}}));
}

TEST_F(PopupOpenersTest, TheLetterWheelShopOpenerOpensTheCoinBarsShop) {
    // The shop template below names the component type "tanchuang", which has to be registered
    // before the template can be built.
    core::registerCoreTypes();
    platform::GameObject* dimPanel = world.makeObject("zhepanl", world.makeObject("Canvas"));
    dimPanel->setActive(false);
    core::ShareClass::zhepanl(dimPanel);
    // No coin bar exists yet, so this call can do no more than log; the later call succeeds
    // because a bar with a shop template has been added.
    shangcParent::shangcbtn(0);
    EXPECT_TRUE(world.logged("no coin bar on this screen; the coin shop does not open"));
    auto* bar = world.makeObject("CoinBar")->addComponent<core::scjinbi>();
    bar->shoppingPanel = platform::Template::parse(R"({"name": "Shop", "components": [{"type": "tanchuang"}]})", "Prefabs/shop/ShoppingPanel");
    shangcParent::shangcbtn(7);
    ASSERT_EQ(dimPanel->childCount(), 1);
    EXPECT_EQ(dimPanel->child(0)->name(), "Shop");
    EXPECT_TRUE(popups.empty()) << "nothing is asked for by the name \"Shangc\" yet";
}

TEST_F(PopupOpenersTest, ShopStaticsStartAtTheirDefaults) {
    EXPECT_TRUE(shangcParent::closeZhenpanel());
    EXPECT_EQ(shangcParent::SpecialOfferTotalTime(), 3600);
    // Both accessors return references, so assigning to the call writes the shared static itself,
    // and the next read sees the new value.
    shangcParent::closeZhenpanel() = false;
    shangcParent::SpecialOfferTotalTime() = 0;
    EXPECT_FALSE(shangcParent::closeZhenpanel());
    EXPECT_EQ(shangcParent::SpecialOfferTotalTime(), 0);
}

TEST_F(PopupOpenersTest, VideoWatchAsksForAVideoAndOpensWhileTheFreeCoinsButtonMayShow) {
    struct Case {
        const char* name;
        bool cached, loaded;
        double freetimeAhead; // seconds; 0: none stored
        int cacheCalls;
        bool opens;
    };
    // The two ad answers have separate roles: cached decides whether a load is asked for, loaded
    // whether the offer opens. A stored time 1800 s ahead still lets it open, while 7200 s ahead
    // does not, being further off than the cool-down accounts for.
    const std::vector<Case> cases{
        {"video ready", true, true, 0, 0, true},
        {"nothing cached: a load is asked for, the offer still opens", false, true, 0, 1, true},
        {"nothing loaded anywhere", false, false, 0, 1, false},
        {"within the cool-down", true, true, 1800, 0, true},
        {"clock set back", true, true, 7200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        spans.clear();
        cacheCalls = 0;
        cached = c.cached;
        loaded = c.loaded;
        // A row with 0 must find no stored time, so whatever an earlier row stored is removed
        // first.
        Prefs::deleteKey("Freetime");
        if (c.freetimeAhead > 0)
            Prefs::setString("Freetime", platform::DateFormat::sortable().format(platform::DateTime::now().addSeconds(c.freetimeAhead)));
        VideoWatch::Open();
        EXPECT_EQ(spans, std::vector<bool>{false}) << "the daily limit counts";
        EXPECT_EQ(cacheCalls, c.cacheCalls);
        const std::vector<std::string> expected = c.opens ? std::vector<std::string>{"VideoWatch"} : std::vector<std::string>();
        EXPECT_EQ(popupNames(), expected);
    }
}

TEST_F(PopupOpenersTest, MeaningOfferWithAVideoKeepsTheWordAndOpens) {
    VideoWatchGetJieShi::Open("ORBIT", {0, 3});
    EXPECT_EQ(spans, std::vector<bool>{false});
    EXPECT_EQ(popups, (std::vector<OpenedPopup>{{"VideoWatchGetJieShi", 0, true}}));
    EXPECT_EQ(VideoWatchGetJieShi::str(), "ORBIT");
    EXPECT_EQ(VideoWatchGetJieShi::Alist(), (std::vector<int>{0, 3}));
    EXPECT_EQ(cacheCalls, 0);
}

TEST_F(PopupOpenersTest, MeaningOfferWithoutAVideoOnlyAsksForOne) {
    VideoWatchGetJieShi::Open("ORBIT", {0, 3});
    cached = false;
    // With cached now false this call stops after asking for a load. The one popup counted below
    // is from the first call, and neither "LUNAR" nor its list replaces the stored pair.
    VideoWatchGetJieShi::Open("LUNAR", {1});
    EXPECT_EQ(cacheCalls, 1);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(VideoWatchGetJieShi::str(), "ORBIT") << "the word of an offer not shown is not kept";
    EXPECT_EQ(VideoWatchGetJieShi::Alist(), (std::vector<int>{0, 3}));
}

TEST_F(PopupOpenersTest, WithoutTheAdControllerNoVideoOfferOpens) {
    // Both ad seams are emptied. Open has to take a missing cache question as "no video" and must
    // not call the missing load function either.
    seams().AD_Hascash = nullptr;
    seams().AD_cache = nullptr;
    VideoWatchGetJieShi::Open("ORBIT", {0});
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(VideoWatchGetJieShi::str(), "");
}

TEST_F(PopupOpenersTest, WithoutThePopupFrameworkTheMissingServiceIsLoggedOnce) {
    seams().tanchuang_CreatPopupForName = nullptr;
    jilijiangli::Open();
    jilijiangli::Open();
    shangcParent::shangcbtn(0);
    // Adds 1 for each log line that names the missing service. Two dropped popups and a shop call
    // lead to a sum of 1, so repeated opens do not fill the log with the same warning.
    int missing = 0;
    for (const auto& line : world.logLines())
        missing += line.text.find("tanchuang_CreatPopupForName is not installed") != std::string::npos;
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(world.logged("\"jianglipanl\" not shown")); // the first dropped popup is named
}

} // namespace
} // namespace rewards::test
