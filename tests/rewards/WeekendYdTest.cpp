// The weekend introduction from the game's own template: when the home's start-up chain opens it,
// what it asks for, and its play and close buttons.

#include "rewards/WeekendYd.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;

// Sets a date, lets the weekend calendar run and then asks WeekendYd to open. Whether it does
// depends on the day, the language, the quest switch and a mark in Prefs that it has been shown.
// The popup is reached through tanchuang::nowPopup, and the play button's effects are counted by
// two seams.
class WeekendYdTest : public RewardsTest {
protected:
    WeekendYdTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        world.makeObject("zhepanl", world.makeObject("Canvas"))->setActive(false);
        seams().NewCelue_questActive = [] { return true; };
        seams().ReadChapter_read = [this] { ++chapterReads; };
        seams().Theme_start_afterFadeAni = [this] { ++boardEntries; };
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 1915);
        Prefs::setInt("finishnum", 120);
    }
    /// Runs the weekend calendar on a day of December 2026 (26 is a Saturday).
    static void day(int date) {
        // The date comes first, because initWeek decides from it whether a weekend quest is
        // running.
        setNow(2026, 12, date);
        taskInformation::instance().initWeek();
    }
    // Gives null when no popup is open and also when the open one is of another type.
    static WeekendYd* shown() { return dynamic_cast<WeekendYd*>(core::tanchuang::nowPopup()); }

    int chapterReads = 0;
    int boardEntries = 0;
};

TEST_F(WeekendYdTest, OpensOnceOnAWeekendForEnglishPlayersWithQuests) {
    struct Case {
        const char* name;
        int date;
        int language;
        bool quests;
        bool seen;
        bool opens;
    };
    // The first two cases meet every condition; each of the others breaks just one, so a failure
    // points to that condition.
    const Case cases[] = {
        {"a Saturday", 26, 0, true, false, true},       {"a Sunday", 27, 0, true, false, true},
        {"a weekday", 23, 0, true, false, false},       {"a German player", 26, 1, true, false, false},
        {"quests hidden", 26, 0, false, false, false}, {"already seen", 26, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prefs last from one case to the next. Both keys are cleared so that an earlier case
        // cannot decide a later one, and the shown mark is set again only where the case wants it.
        Prefs::deleteKey(WeekendYd::kShownKey);
        Prefs::deleteKey(taskInformation::kWeekendQuestDaily);
        if (c.seen) Prefs::setInt(WeekendYd::kShownKey, 1);
        ShareClass::languenow = c.language;
        ShareClass::isQuest = c.quests;
        day(c.date);
        recordPopups();
        popups.clear();
        // The returned value and the recorded popups have to agree, as the caller sees only the
        // former.
        EXPECT_EQ(WeekendYd::open(), c.opens);
        EXPECT_EQ(popupNames(), c.opens ? std::vector<std::string>{"WeekendYd"} : std::vector<std::string>{});
    }
}

TEST_F(WeekendYdTest, AsksForTheTargetAndItsPlayButtonEntersTheBoardThroughTheHome) {
    day(26);
    ASSERT_TRUE(WeekendYd::open());
    world.step(2);
    WeekendYd* intro = shown();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->content->text(), "Complete 50 levels before Monday 8 am to win the weekend bonus!");
    EXPECT_EQ(Prefs::getInt(WeekendYd::kShownKey), 1);
    // The date is still a Saturday, so only the stored mark can refuse this second opening.
    EXPECT_FALSE(WeekendYd::open()) << "shown once per install";
    intro->Go();
    EXPECT_EQ(chapterReads, 1);
    EXPECT_EQ(boardEntries, 1);
    // Go leaves the popup in existence; tyback closes it, and within 0.5 s both it and the dim
    // panel are gone.
    intro->tyback();
    world.stepSeconds(0.5);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(ShareClass::zhepanl()->activeSelf());
}

} // namespace
} // namespace rewards::test
