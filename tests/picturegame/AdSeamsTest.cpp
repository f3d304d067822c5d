// The picture family's steps for the ad facade's panel route: the sign-in calendar's video
// reaches the calendar through its seams, and an object that carries no panel pays nothing.

#include "tests/picturegame/PictureGameTest.hpp"

#include "services/Seams.hpp"

namespace picturegame::test {
namespace {

using platform::GameObject;

class AdSeamsTest : public PictureGameTest {
protected:
    AdSeamsTest() {
        PictureGameSeams& s = PictureGameSeams::get();
        s.DailyPanel_DoubleDailyReward = [this](GameObject& panel) {
            steps.push_back("double " + panel.name());
            return panel.name() == "Calendar";
        };
        s.DailyPanel_CloseAds = [this](GameObject& panel) { steps.push_back("close " + panel.name()); };
    }

    std::vector<std::string> steps;
};

TEST_F(AdSeamsTest, TheCalendarsVideoDoublesItsDayAndItsCloseGreysTheButton) {
    GameObject* calendar = world.makeObject("Calendar");
    EXPECT_TRUE(services::seams().AdManager_payPanel(*calendar));
    services::seams().AdManager_closePanel(*calendar);
    EXPECT_EQ(steps, (std::vector<std::string>{"double Calendar", "close Calendar"}));
}

TEST_F(AdSeamsTest, AnObjectWithoutAPanelPaysNothingWithOrWithoutTheCalendar) {
    GameObject* other = world.makeObject("Other");
    EXPECT_FALSE(services::seams().AdManager_payPanel(*other));
    PictureGameSeams::get().DailyPanel_DoubleDailyReward = nullptr;
    EXPECT_FALSE(services::seams().AdManager_payPanel(*other));
}

} // namespace
} // namespace picturegame::test
