// The home's other intro: 5 s after the call the title, the tree and the play button pop in one
// after the other, the sparkles start once the tree is in, and the daily button follows half a
// second later only when it is shown.

#include "wordwheel_front/Theme_startAniControl.hpp"

#include "FrontTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/ParticleEffect.hpp"

namespace wordwheel_front::test {
namespace {

class Theme_startAniControlTest : public FrontTest {
protected:
    /// The intro's targets at scale 0, the daily button shown or hidden.
    Theme_startAniControl* makeIntro(bool dailyShown) {
        platform::GameObject* home = world.makeObject("Home");
        auto* intro = home->addComponent<Theme_startAniControl>();
        for (auto* field : {&intro->title, &intro->tree, &intro->playBtn, &intro->dailyBtn}) {
            platform::GameObject* object = world.makeObject("Target", home);
            object->transform().setLocalScale({0, 0, 1});
            *field = object;
        }
        intro->dailyBtn->setActive(dailyShown);
        intro->Ps = world.makeObject("Sparkles", home)->addComponent<platform::ParticleEffect>();
        return intro;
    }
    static float scale(const platform::Ref<platform::GameObject>& object) { return object->transform().localScale().x; }
};

TEST_F(Theme_startAniControlTest, FiveSecondsAfterTheCallTheTitleTreeAndPlayButtonPopInTurnAndTheDailyButtonOnlyWhenShown) {
    for (bool dailyShown : {true, false}) {
        SCOPED_TRACE(dailyShown ? "daily shown" : "daily hidden");
        Theme_startAniControl* intro = makeIntro(dailyShown);
        world.step();
        intro->Ps->stop(true); // a new effect plays when it wakes
        intro->PlayStartAnimation();
        world.stepSeconds(4.95);
        EXPECT_FLOAT_EQ(scale(intro->title), 0);
        world.stepSeconds(0.45);
        EXPECT_FLOAT_EQ(scale(intro->title), 1);
        EXPECT_LT(scale(intro->tree), 1);
        EXPECT_FALSE(intro->Ps->isEmitting());
        world.stepSeconds(0.4);
        EXPECT_FLOAT_EQ(scale(intro->tree), 1);
        EXPECT_TRUE(intro->Ps->isEmitting()) << "the sparkles start once the tree is in";
        EXPECT_LT(scale(intro->playBtn), 1);
        world.stepSeconds(0.4);
        EXPECT_FLOAT_EQ(scale(intro->playBtn), 1);
        world.stepSeconds(0.45);
        EXPECT_FLOAT_EQ(scale(intro->dailyBtn), 0) << "half a second's pause";
        world.stepSeconds(0.5);
        EXPECT_FLOAT_EQ(scale(intro->dailyBtn), dailyShown ? 1 : 0);
        platform::destroyImmediate(&intro->gameObject());
    }
}

} // namespace
} // namespace wordwheel_front::test
