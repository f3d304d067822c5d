// Opening the letter-wheel pause popup.

#include "wordwheel_front/CrossPause.hpp"

#include "FrontTest.hpp"

namespace wordwheel_front::test {
namespace {

using CrossPauseTest = FrontTest;

TEST_F(CrossPauseTest, OpenbtnOpensThePauseTemplateAtOnceWithTheAppearAnimation) {
    std::vector<std::string> opened;
    seams.tanchuang_CreatPopupForName = [&opened](const std::string& name, float delay, bool appear) {
        opened.push_back(name + " " + std::to_string(delay) + (appear ? " appear" : " still"));
    };
    CrossPause::openbtn();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "CrossPause 0.000000 appear");
}

TEST_F(CrossPauseTest, WithoutThePopupFrameworkThePauseIsDroppedAndLoggedOnce) {
    CrossPause::openbtn();
    CrossPause::openbtn();
    const auto lines = world.logLines();
    int dropped = 0;
    for (const auto& line : lines)
        if (line.text.find("\"CrossPause\" is not shown") != std::string::npos) ++dropped;
    EXPECT_EQ(dropped, 1);
}

} // namespace
} // namespace wordwheel_front::test
