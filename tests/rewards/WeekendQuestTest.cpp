// The weekend banner: what it shows when it starts and when it slides in at a level start.

#include "rewards/WeekendQuest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;

// Builds the banner from this small template and checks its texts, bar and height, first after its
// start and then after MoveAction. Progress is the number of finished levels now minus the number
// when the weekend began. A test therefore calls weekendFrom first, raises "finishnum" afterwards
// and lets the banner read both. Whether the banner slides also depends on ShareClass::guan and on
// the last shown level, which is kept in Prefs. The field paths in the template begin with the
// root's own name.
constexpr const char* kBanner = R"({"name": "weekGame", "components": [{"type": "WeekendQuest",
        "jindutext": "weekGame/jindu", "jiduim": "weekGame/bar", "GradeText": "weekGame/grade", "content": "weekGame/content"}],
    "children": [{"name": "jindu", "components": [{"type": "Text"}]},
                 {"name": "bar", "components": [{"type": "Image", "fillAmount": 0}]},
                 {"name": "grade", "components": [{"type": "Text"}]},
                 {"name": "content", "components": [{"type": "Text"}]}]})";

// Supplies an active quest, a way to begin a weekend and a started banner; text, bar and y need
// makeBanner to have run.
class WeekendQuestTest : public RewardsTest {
protected:
    WeekendQuestTest() {
        seams().NewCelue_questActive = [] { return true; };
        // With 1915 levels in the game and 120 finished, the weekend's target comes out at 50, the
        // number most checks here build on.
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 1915);
    }

    /// A weekend quest that started at this many finished levels.
    static void weekendFrom(int finished) {
        // The count is stored before the quest is fetched, because it becomes the starting point
        // for progress: 120 here and 131 later means 11 levels done.
        Prefs::setInt("finishnum", finished);
        taskInformation::instance().weekflag(true);
        taskInformation::instance().getTaskWeek();
    }

    /// The banner as the board places it: under "Canvas" at y 400, started by one frame.
    WeekendQuest& makeBanner() {
        platform::GameObject* canvas = world.makeObject("Canvas");
        banner = platform::instantiate(*platform::Template::parse(kBanner, "weekGame"), canvas);
        // The height is set before the first frame, since the banner takes its resting place from
        // it when it starts.
        banner->transform().setAnchoredPosition({0, 400});
        world.step();
        return *banner->getComponent<WeekendQuest>();
    }

    std::string text(const char* child) const { return banner->findChild(child)->getComponent<platform::Text>()->text(); }
    float bar() const { return banner->findChild("bar")->getComponent<platform::Image>()->fillAmount(); }
    float y() const { return banner->transform().localPosition().y; }

    platform::GameObject* banner = nullptr;
};

TEST_F(WeekendQuestTest, StartShowsTheTargetTheCompletedFifthsAndTheGrade) {
    weekendFrom(120);
    Prefs::setInt("finishnum", 131);
    Prefs::setInt(taskInformation::kWeekendQuestsClaimed, 2);
    WeekendQuest& quest = makeBanner();
    EXPECT_EQ(quest.total, 50);
    // A fifth of 50 is 10. The 11 levels done make one completed fifth, so the bar shows 0.2 and
    // not 11/50 = 0.22.
    EXPECT_EQ(quest.stept, 10);
    EXPECT_EQ(text("content"), "Complete 50 levels before Monday");
    EXPECT_FLOAT_EQ(bar(), 0.2f);
    EXPECT_EQ(text("grade"), "Lv.2");
    EXPECT_FLOAT_EQ(quest.finishy, 400);
    EXPECT_FLOAT_EQ(quest.starty, -20);
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(WeekendQuestTest, ATargetOfThirtyFillsInStepsOfSix) {
    Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 2000);
    weekendFrom(600);
    Prefs::setInt("finishnum", 611);
    WeekendQuest& quest = makeBanner();
    // A fifth of 30 is 6. Again 11 levels complete only one fifth, so the bar is at 0.2 rather
    // than 11/30.
    EXPECT_EQ(quest.stept, 6);
    EXPECT_FLOAT_EQ(bar(), 0.2f);
}

TEST_F(WeekendQuestTest, WithoutQuestsTheBannerHidesButStillReadsItsTarget) {
    ShareClass::isQuest = false;
    weekendFrom(120);
    WeekendQuest& quest = makeBanner();
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(quest.total, 50);
}

TEST_F(WeekendQuestTest, WithoutAWeekendQuestTheBannerDoesNothing) {
    WeekendQuest& quest = makeBanner();
    // A total of -1 means that there is no weekend quest, and MoveAction then leaves the banner
    // where it is.
    EXPECT_EQ(quest.total, -1);
    EXPECT_EQ(text("content"), "");
    quest.MoveAction();
    // A slide is fully in after 0.35 s, so a banner still at 400 after 0.5 s never started one.
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(y(), 400);
}

TEST_F(WeekendQuestTest, MoveActionSlidesInOncePerFifthAndHigherLevel) {
    weekendFrom(120);
    WeekendQuest& quest = makeBanner();
    struct Step {
        int progress, level;
        bool slides;
    };
    // A slide needs progress on a fifth not yet shown and a level above the last one shown.
    // Progress 10 at level 4 fails because level 5 was shown before; since that fifth was not used
    // up, progress 10 at level 7 still slides. Going from 10 to 40 skips fifths and slides once.
    const std::vector<Step> steps{
        {0, 5, true},    // the first level of the weekend
        {0, 5, false},   // the same level again
        {5, 6, false},   // not a new fifth
        {10, 4, false},  // a new fifth, replaying a lower level
        {10, 7, true},
        {40, 30, true},
        {50, 31, false}, // reached: the banner no longer moves
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "progress " << s.progress << " level " << s.level);
        Prefs::setInt("finishnum", 120 + s.progress);
        ShareClass::guan = s.level;
        quest.MoveAction();
        // After 0.35 s the banner stands at its lower place, and 2 s later it is back at 400, so
        // every row begins from rest.
        world.stepSeconds(0.35);
        EXPECT_FLOAT_EQ(y(), s.slides ? -20.0f : 400.0f);
        world.stepSeconds(2.0);
        EXPECT_FLOAT_EQ(y(), 400);
    }
    // Only a slide stores its level: 30 stays because the banner did not move at level 31.
    EXPECT_EQ(Prefs::getInt(WeekendQuest::kShownLevelKey), 30);
}

TEST_F(WeekendQuestTest, TheSlideShowsTheProgressAndGrowsTheBar) {
    weekendFrom(120);
    WeekendQuest& quest = makeBanner();
    // Raised after the banner has started, so the bar begins at 0 and has the full 20/50 = 0.4 to
    // grow.
    Prefs::setInt("finishnum", 140);
    ShareClass::guan = 9;
    quest.MoveAction();
    // The text changes within MoveAction itself, before any frame has run.
    EXPECT_EQ(text("jindu"), "20/50");
    world.stepSeconds(0.25);
    EXPECT_FLOAT_EQ(bar(), 0.0f) << "the bar waits for the slide";
    world.stepSeconds(1.1);
    EXPECT_FLOAT_EQ(bar(), 0.4f);
}

TEST_F(WeekendQuestTest, AClaimedWeekendQuestStopsTheBanner) {
    weekendFrom(120);
    WeekendQuest& quest = makeBanner();
    // The quest ends after the banner has started, so MoveAction has to look at the flag again.
    // Progress 0 at a first level would otherwise slide and store level 3.
    taskInformation::instance().weekflag(false);
    ShareClass::guan = 3;
    quest.MoveAction();
    EXPECT_FALSE(Prefs::hasKey(WeekendQuest::kShownLevelKey));
}

} // namespace
} // namespace rewards::test
