// Opening the letter-wheel pause popup, and its two ways out.

#include "wordwheel_front/CrossPause.hpp"

#include "FrontTest.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Scene.hpp"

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

TEST_F(CrossPauseTest, LeavingForTheHomeIgnoresFurtherTapsAndTheBackKey) {
    core::registerCoreTypes();
    platform::GameObject* canvas = world.makeObject("Canvas");
    platform::GameObject* panel = world.makeObject("zhepanl", canvas);
    platform::GameObject* object = world.makeObject("Theme_CrossPause", panel);
    auto* pause = object->addComponent<CrossPause>();
    world.step();
    pause->Home();
    pause->Home();
    pause->tyback();
    world.stepSeconds(0.5);
    EXPECT_TRUE(object->activeSelf()) << "the back key does not resume a board being left";
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);
    world.stepSeconds(1.2);
    world.step(3);
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Start2");
}

} // namespace
} // namespace wordwheel_front::test
