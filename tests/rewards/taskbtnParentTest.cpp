// The quest button: who sees it, its red dot and glow, and its press.

#include "rewards/taskbtnParent.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Taskcontrol.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;

// Both children start inactive, so a dot or glow seen later was switched on by the component.
constexpr const char* kButton = R"({"name": "taskbtn", "components": [{"type": "taskbtnParent",
        "ying": "taskbtn/ying", "dian": "taskbtn/dian"}],
    "children": [{"name": "ying", "active": false}, {"name": "dian", "active": false}]})";

class taskbtnParentTest : public RewardsTest {
protected:
    taskbtnParentTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        canvas_ = world.makeObject("Canvas");
        world.makeObject("zhepanl", canvas_)->setActive(false);
        seams().NewCelue_questActive = [] { return true; };
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 1915);
        setNow(2026, 12, 23);
    }
    // Points button_ at the newest button, so shows() and the press refer to that one even when a
    // test makes several.
    platform::GameObject& makeButton() {
        button_ = platform::instantiate(*platform::Template::parse(kButton, "taskbtn"), canvas_);
        world.step();
        return *button_;
    }
    bool shows(const char* child) const { return button_->findChild(child)->activeSelf(); }

    platform::GameObject* canvas_ = nullptr;
    platform::GameObject* button_ = nullptr;
};

TEST_F(taskbtnParentTest, OnlyEnglishPlayersOutsideTheDailyBoardSeeIt) {
    struct Case {
        const char* name;
        int language;
        bool daily;
        bool shown;
    };
    for (const Case& c : {Case{"English", 0, false, true}, Case{"German", 1, false, false}, Case{"the daily board", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // Both statics are set before makeButton, because the button settles its visibility while
        // being created and in the first step.
        ShareClass::languenow = c.language;
        ShareClass::isDayGame = c.daily;
        EXPECT_EQ(makeButton().activeSelf(), c.shown);
    }
}

TEST_F(taskbtnParentTest, TheDotWaitsForThePanelAndTheGlowForAClaimableQuest) {
    makeButton();
    EXPECT_TRUE(shows("dian")) << "fresh quests";
    EXPECT_FALSE(shows("ying"));
    // Thirty finished levels make the level quest claimable. ReceiveForLevel lights the glow on
    // the live button at once, as no frame runs before the check.
    Prefs::setInt("finishnum", 30);
    taskInformation::instance().ReceiveForLevel();
    EXPECT_TRUE(shows("ying"));
    button_->getComponent<taskbtnParent>()->button();
    // The press needs frames before its panel is the current popup. The assertion also guards the
    // dereference of the same cast below.
    world.step(2);
    ASSERT_NE(dynamic_cast<Taskcontrol*>(core::tanchuang::nowPopup()), nullptr);
    // Opening the panel already clears the stored mark, but the dot is checked only after back(),
    // which refreshes the button.
    EXPECT_EQ(Prefs::getInt(taskInformation::kNewQuest), 0);
    // Closing the panel refreshes the button: the dot is gone, the level quest still glows.
    dynamic_cast<Taskcontrol*>(core::tanchuang::nowPopup())->back();
    EXPECT_FALSE(shows("dian"));
    EXPECT_TRUE(shows("ying"));
}

} // namespace
} // namespace rewards::test
