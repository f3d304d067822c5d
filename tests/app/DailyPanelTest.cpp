// The sign-in calendar on the shipped "MainGame" and "Start": Sign pays today's coins once and
// lays out the next level; the day after a sign-in ticks the days before and pays the next; the video doubles them only when it was watched, and only before Sign;
// without a facade the video button is hidden and Sign stands centred; after the language's last
// package Sign goes home without laying out a level; the home opens the calendar once a day.

#include "app/GameTypes.hpp"
#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/Wallet.hpp"
#include "picturegame/DailyPanel.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Seams.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "services/Seams.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::test {
namespace {

using picturegame::DailyPanel;
using picturegame::GameControl;
using platform::GameObject;
using platform::Prefs;
using platform::SceneManager;

// The balance each case starts from; the expected payments are added to it.
constexpr int kCoins = 100;

DailyPanel& calendar() {
    DailyPanel* panel = DailyPanel::inScene();
    EXPECT_NE(panel, nullptr);
    return *panel;
}

bool calendarShown() { return calendar().gameObject().activeSelf(); }

platform::Button& buttonOf(const platform::Ref<GameObject>& object) { return *object->getComponent<platform::Button>(); }

// Days count from 0. Only the tile's direct children are searched, and a missing tile or name
// gives null.
GameObject* partOfDay(int day, const std::string& name) {
    GameObject* tile = calendar().daily[std::size_t(day)].get();
    for (int i = 0; tile && i < tile->childCount(); ++i)
        if (tile->child(i)->name() == name) return tile->child(i);
    return nullptr;
}

/// Sets the wall clock to noon of a day of March 2026.
void setNoonOf(int day) {
    // The clock returns this one captured instant, so it stands still while the world steps and
    // the stored date can be compared to the second.
    const auto at = platform::DateTime::fromParts(2026, 3, day, 12)->toTimePoint();
    platform::DateTime::setClock([at] { return at; });
}

std::string amountOnDay(int day) {
    const GameObject* tile = calendar().daily[std::size_t(day)].get();
    for (int i = 0; tile && i < tile->childCount(); ++i)
        if (tile->child(i)->name() == "reward") return tile->child(i)->getComponent<platform::Text>()->text();
    return "<no amount>";
}

class DailyPanelTest : public platform::test::WorldTest {
protected:
    DailyPanelTest() {
        app::registerGameTypes();
        core::GameData::isModeMultiEmoji = false;
        Prefs::setString("Language", "English");
        Prefs::setInt("FirstTime", 1);
        Prefs::setInt("EnglishNow Package", 1);
        Prefs::setInt("EnglishPackage-1", 3);
        core::Wallet::open();
        // Adds the difference, so the balance ends at kCoins whatever it was: from 30 the change
        // is +70.
        core::Wallet::change(kCoins - core::Wallet::balance(), "test balance");
    }
    /// The fakes capture the test; the world's shutdown must not reach them once it is gone.
    ~DailyPanelTest() override {
        picturegame::PictureGameSeams::get() = picturegame::PictureGameSeams{};
        core::CutAnim::onEndAnimStart.remove(this);
    }

    /// The home (which holds the curtain) while the tutorial runs, then the level screen as the
    /// tutorial's end leaves it, where Next opens the calendar.
    void openCalendarOnTheLevel() {
        Prefs::setInt("Tutorial Step", 1);
        SceneManager::load(GameControl::kHomeScene);
        world.stepSeconds(1);
        // Added after the home has loaded, so curtainTo records only the curtain runs from here
        // on.
        core::CutAnim::onEndAnimStart.add(this, [this](std::string name) { curtainTo.push_back(name); });
        Prefs::setInt("Tutorial Step", -1);
        Prefs::setInt("dailypanel", 1);
        SceneManager::load(GameControl::kMainScene);
        world.stepSeconds(2);
        GameControl::instance()->NextLevel();
        world.stepSeconds(0.5);
    }
    /// A video that reports a load, and remembers the panel that asks for one.
    void fakeLoadedVideo() {
        picturegame::PictureGameSeams& seams = picturegame::PictureGameSeams::get();
        seams.AdManager_rewardedAdIsLoaded = [] { return true; };
        // The fake neither pays nor closes by itself. The test does both through the service
        // seams, which lets it choose how often the reward comes and when.
        seams.AdManager_UserChoseToWatchAd = [this](GameObject* panel) { asker = panel; };
    }
    void sign() {
        buttonOf(calendar().signbtn).press();
        world.stepSeconds(3);
    }

    GameObject* asker = nullptr;
    // The names passed to the curtain's callback, in the order they came.
    std::vector<std::string> curtainTo;
};

// The first of the seven days pays 25 coins, so the balance must go from 100 to 125 and no
// further.
TEST_F(DailyPanelTest, SignPaysTodaysCoinsOnceAndLaysOutTheNextLevel) {
    openCalendarOnTheLevel();
    ASSERT_TRUE(calendarShown());
    EXPECT_EQ(calendar().n, 0);
    EXPECT_EQ(amountOnDay(0), "x25");
    EXPECT_EQ(amountOnDay(6), "x100");
    // With the log emptied here, the save path line checked below must come from this sign-in and
    // not from the level laid out while opening.
    world.clearLog();
    buttonOf(calendar().signbtn).press();
    buttonOf(calendar().signbtn).press();
    // Called directly as well, so the guard against paying twice has to hold in SignIn itself and
    // not only in the button.
    calendar().SignIn();
    world.stepSeconds(3);
    EXPECT_EQ(core::Wallet::balance(), kCoins + 25);
    // The stored day counts from 0. The default of -1 tells a missing key from the first day.
    EXPECT_EQ(Prefs::getInt("Sign Days", -1), 0);
    EXPECT_TRUE(Prefs::hasKey("Date"));
    EXPECT_EQ(Prefs::getInt("dailypanel", -1), 0);
    EXPECT_FALSE(calendarShown());
    EXPECT_FALSE(GameControl::instance()->mask->activeSelf());
    EXPECT_TRUE(world.logged("GameControl: save path"));
    EXPECT_TRUE(GameControl::instance()->boardReady());
}

TEST_F(DailyPanelTest, TheDayAfterASignInTicksTheDaysBeforeAndPaysTheNext) {
    // The clock is set before each use: the sign-in is recorded on the 13th, and the calendar
    // opens on the 14th.
    setNoonOf(13);
    picturegame::SignInCalendar::recordSignIn(1);
    setNoonOf(14);
    openCalendarOnTheLevel();
    ASSERT_TRUE(calendarShown());
    // Day 1 was signed yesterday, so today is day 2, the third tile.
    ASSERT_EQ(calendar().n, 2);
    for (int day : {0, 1}) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(partOfDay(day, "gou")->activeSelf());
        EXPECT_FALSE(partOfDay(day, "coin")->activeSelf());
        EXPECT_FALSE(partOfDay(day, "reward")->activeSelf());
        EXPECT_EQ(calendar().daily[std::size_t(day)]->getComponent<platform::Image>()->color().r, DailyPanel::kSignedShade);
    }
    // Today's tile has no tick yet, and its "Text" part is hidden while the amount stays readable.
    EXPECT_FALSE(partOfDay(2, "gou")->activeSelf());
    EXPECT_FALSE(partOfDay(2, "Text")->activeSelf());
    EXPECT_EQ(calendar().daily[2]->getComponent<platform::Image>()->sprite(), calendar().today[2]);
    EXPECT_EQ(amountOnDay(2), "x50");
    sign();
    EXPECT_EQ(core::Wallet::balance(), kCoins + 50);
    EXPECT_EQ(Prefs::getInt("Sign Days", -1), 2);
    // The date is the clock's noon of the 14th, not that of the sign-in recorded before.
    EXPECT_EQ(Prefs::getString("Date"), "03/14/2026 12:00:00");
}

// Each case opens the calendar anew on day 0, worth 25 coins, and plays the video's reward and
// close by hand. A reward heard twice must still pay 50, not 75 or 100.
TEST_F(DailyPanelTest, TheVideoDoublesTodaysCoinsOnlyWhenWatchedAndOnlyBeforeSign) {
    struct Case {
        const char* name;
        int rewards;          // the video's reward heard this often before Sign
        bool rewardAfterSign; // and once more after it
        int paid;
    };
    const Case cases[] = {
        {"watched to its end", 1, false, 50},
        {"its reward heard twice", 2, false, 50},
        {"closed early", 0, false, 25},
        {"paid only after Sign", 0, true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the stored date the previous case's sign-in no longer counts, so the calendar
        // opens again at day 0.
        Prefs::deleteKey("Date");
        core::Wallet::change(kCoins - core::Wallet::balance(), "test balance");
        fakeLoadedVideo();
        openCalendarOnTheLevel();
        ASSERT_TRUE(calendar().doublebtn->activeSelf());
        buttonOf(calendar().doublebtn).press();
        // The calendar must name its own object as the asker, because the reward and the close are
        // sent back to that object.
        ASSERT_EQ(asker, &calendar().gameObject());
        for (int i = 0; i < c.rewards; ++i) services::seams().AdManager_payPanel(*asker);
        services::seams().AdManager_closePanel(*asker);
        world.stepSeconds(1);
        // The button is spent after one video, even when it was closed early and paid nothing.
        EXPECT_FALSE(buttonOf(calendar().doublebtn).interactable());
        EXPECT_EQ(amountOnDay(0), c.rewards > 0 ? "x50" : "x25");
        sign();
        if (c.rewardAfterSign) services::seams().AdManager_payPanel(*asker);
        EXPECT_EQ(core::Wallet::balance(), kCoins + c.paid);
        // A reward that comes after Sign must not leave the doubling set for a later sign-in.
        EXPECT_FALSE(calendar().dailyDouble);
    }
}

// No video fake is installed here, so the seams keep their defaults and the calendar has nothing
// to offer but Sign.
TEST_F(DailyPanelTest, WithoutAFacadeTheVideoButtonIsHiddenAndSignStandsCentred) {
    openCalendarOnTheLevel();
    ASSERT_TRUE(calendarShown());
    EXPECT_FALSE(calendar().doublebtn->activeSelf());
    EXPECT_EQ(calendar().signbtn->transform().localPosition().x, 0);
    EXPECT_EQ(calendar().signbtn->getComponent<platform::Image>()->sprite(), calendar().signsp);
    sign();
    EXPECT_EQ(core::Wallet::balance(), kCoins + 25);
}

// Both cases mark all levels as cleared and differ only in the package number, so that number
// alone decides between the home and a new level. The day's 25 coins are paid either way.
TEST_F(DailyPanelTest, AfterTheLanguagesLastPackageSignGoesHomeWithoutALevel) {
    struct Case {
        const char* name;
        int nowPackage;
        bool home;
    };
    // English has ten packages: an eleventh is past its last.
    const Case cases[] = {{"past the last package", 11, true}, {"on the last package", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteKey("Date");
        curtainTo.clear();
        openCalendarOnTheLevel();
        // Written while the calendar is already open, so these are the values in the store when
        // Sign is pressed.
        Prefs::setInt("EnglishAll Level Cleared", 1);
        Prefs::setInt("EnglishNow Package", c.nowPackage);
        world.clearLog();
        buttonOf(calendar().signbtn).press();
        world.stepSeconds(2.3);
        // Going home shows as a single curtain run to "Start"; staying shows as none, with the
        // save path line in the log instead.
        EXPECT_EQ(curtainTo, c.home ? std::vector<std::string>{"Start"} : std::vector<std::string>{});
        EXPECT_EQ(world.logged("GameControl: save path"), !c.home);
        EXPECT_EQ(core::Wallet::balance() - kCoins, 25);
        core::Wallet::change(kCoins - core::Wallet::balance(), "test balance");
        // The next case adds this listener again, so it is taken off here to keep each curtain run
        // from being recorded twice.
        core::CutAnim::onEndAnimStart.remove(this);
    }
}

// With the tutorial over, the home opens the calendar without a press.
TEST_F(DailyPanelTest, TheHomeOpensTheCalendarOnceADay) {
    Prefs::setInt("Tutorial Step", -1);
    SceneManager::load(GameControl::kHomeScene);
    world.stepSeconds(4);
    ASSERT_TRUE(calendarShown());
    sign();
    EXPECT_EQ(core::Wallet::balance(), kCoins + 25);
    EXPECT_FALSE(calendarShown());
    EXPECT_FALSE(SceneManager::activeScene().find("Canvas/PanelMask")->activeSelf());
    // A second visit on the same day must neither open the calendar nor pay, so the balance stays
    // at 125.
    SceneManager::load(GameControl::kHomeScene);
    world.stepSeconds(4);
    EXPECT_FALSE(calendarShown());
    EXPECT_EQ(core::Wallet::balance(), kCoins + 25);
}

} // namespace
} // namespace app::test
