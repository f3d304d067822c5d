// The two hint-button styles and the hint sparkle: the glow loops of both, a paused loop, the
// plain button's sideways shake and the lamp's rocking, each put back when it ends and followed by
// fresh nudge counters, the daily board's price, and a sparkle sized to its cell and gone soon.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/hintBtnshake.hpp"
#include "wordwheel/hintScal.hpp"
#include "wordwheel/theme_hintshake.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;

// Plays the effects of the plain hint button and the themed lamp through their common base
// HintshakeP, then the sparkle shown on a hinted cell. The helper builds a button of either style
// with its glow and price label, and the tests step the world frame by frame to record how far the
// alpha, the position or the angle travels. The nudge counters are static and shared by both
// styles, so a shake of either button resets them for the whole board.
class HintButtonEffectsTest : public BoardTest {
protected:
    /// A hint button of a style with its glow image (at its template's alpha) and price label, started.
    template <class Style>
    Style* makeButton(float glowAlpha = 0) {
        GameObject* button = world.makeObject("Hint");
        // The button is inactive while its glow and label are attached, so the style does not
        // start before it has them.
        button->setActive(false);
        button->transform().setAnchoredPosition({400, -290});
        auto* style = button->addComponent<Style>();
        style->yim = world.makeObject("Glow", button)->addComponent<platform::Image>();
        style->yim->setColor({1, 1, 1, glowAlpha});
        style->hinttext = world.makeObject("Price", button)->addComponent<platform::Text>();
        // A stand-out price that shows whether the style has written its own over it.
        style->hinttext->setText("99");
        button->setActive(true);
        world.step();
        return style;
    }
    /// The glow's alpha over a while, lowest and highest.
    static std::pair<float, float> glowRange(platform::test::TestWorld& world, const platform::Image& glow, double seconds) {
        // The range starts inside out, so the first frame's alpha replaces both ends.
        float low = 1, high = 0;
        for (double t = 0; t < seconds; t += platform::test::TestWorld::kFrame) {
            world.step();
            low = std::min(low, glow.color().a);
            high = std::max(high, glow.color().a);
        }
        return {low, high};
    }
};

TEST_F(HintButtonEffectsTest, BothGlowsPulseWithoutEnd) {
    struct Case {
        const char* what;
        float low, high;
    };
    for (const Case& c : {Case{"plain button", 0, 1}, Case{"themed lamp", 0.3f, 0.8f}}) {
        SCOPED_TRACE(c.what);
        // The low end of the pulse also picks the style and gives the glow its starting alpha. The
        // casts to the common base give both branches one type.
        HintshakeP* style = c.low == 0 ? static_cast<HintshakeP*>(makeButton<hintBtnshake>(c.low))
                                       : static_cast<HintshakeP*>(makeButton<theme_hintshake>(c.low));
        world.stepSeconds(3.2); // past the first round
        // The window has to span a whole round of the pulse, or one of the two ends would be
        // missed.
        const auto [low, high] = glowRange(world, *style->yim, 3.1);
        EXPECT_NEAR(low, c.low, 0.03f);
        EXPECT_NEAR(high, c.high, 0.03f);
        platform::destroyImmediate(&style->gameObject());
    }
}

TEST_F(HintButtonEffectsTest, APopupPausesTheLampDimAndItsCloseRestartsTheLoop) {
    theme_hintshake* lamp = makeButton<theme_hintshake>(theme_hintshake::kGlowDim);
    // The glow is at its brightest 1.5 seconds into the loop, so the drop to the dim value on
    // pausing is a real change.
    world.stepSeconds(1.5);
    lamp->zhenpset(true);
    EXPECT_FLOAT_EQ(lamp->yim->color().a, theme_hintshake::kGlowDim);
    world.stepSeconds(1);
    EXPECT_FLOAT_EQ(lamp->yim->color().a, theme_hintshake::kGlowDim) << "paused";
    lamp->zhenpset(false);
    // The same 1.5 seconds reach the bright end again, which holds only if the loop restarts and
    // does not go on from where it was paused.
    world.stepSeconds(1.5);
    EXPECT_NEAR(lamp->yim->color().a, theme_hintshake::kGlowBright, 0.03f) << "from its beginning again";
}

TEST_F(HintButtonEffectsTest, TheShakesPlayOnceAndPutTheButtonBackWithFreshCounters) {
    hintBtnshake* button = makeButton<hintBtnshake>();
    // Both counters are given used-up values first. The checks after shake() come before any frame
    // is stepped, so the reset belongs to the call itself and not to the animation's end.
    HintshakeP::cuowunum = 4;
    HintshakeP::timenum = 3;
    button->shake();
    EXPECT_EQ(HintshakeP::cuowunum, 0);
    EXPECT_EQ(HintshakeP::timenum, HintshakeP::kIdleSeconds);
    EXPECT_FLOAT_EQ(button->yim->color().a, 1) << "lit while it shakes";
    // Both ends start at the resting x of 400, and the shake should reach 15 to either side, 385
    // and 415.
    float left = 400, right = 400;
    for (int f = 0; f < 60; ++f) {
        world.step();
        left = std::min(left, button->transform().anchoredPosition().x);
        right = std::max(right, button->transform().anchoredPosition().x);
    }
    EXPECT_NEAR(left, 385, 1);
    EXPECT_NEAR(right, 415, 1);
    EXPECT_FLOAT_EQ(button->transform().anchoredPosition().x, 400) << "back where it started";

    theme_hintshake* lamp = makeButton<theme_hintshake>();
    // The part that rocks is set to the lamp itself, so its angle can be read from the lamp's own
    // transform.
    lamp->deng = &lamp->gameObject();
    float lowest = 0, highest = 0;
    lamp->shake();
    for (int f = 0; f < 60; ++f) {
        world.step();
        float z = lamp->transform().localEulerAngles().z;
        // Angles are read from 0 to 360, so a lean of 10 degrees the other way comes back as 350.
        // Taking off 360 gives -10, which the minimum can record.
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -10, 0.5f);
    EXPECT_NEAR(highest, 10, 0.5f);
    EXPECT_FLOAT_EQ(lamp->transform().localEulerAngles().z, 0) << "upright again";
}

TEST_F(HintButtonEffectsTest, TheDailyLampShowsTheHintsPrice) {
    for (bool daily : {false, true}) {
        // The flag is set before the button is built because the style reads it as it starts. On a
        // normal board the label keeps its 99.
        ShareClass::isDayGame = daily;
        theme_hintshake* lamp = makeButton<theme_hintshake>();
        EXPECT_EQ(lamp->hinttext->text(), daily ? std::to_string(GameScene::hintPrice()) : "99");
        platform::destroyImmediate(&lamp->gameObject());
    }
}

TEST_F(HintButtonEffectsTest, TheSparkleTakesItsSizeAndGoesAfterSixTenthsOfASecond) {
    GameObject* sparkle = world.makeObject("Sparkle");
    sparkle->setActive(false);
    auto* effect = sparkle->addComponent<hintScal>();
    effect->lizi1 = world.makeObject("Burst1", sparkle);
    effect->lizi2 = world.makeObject("Burst2", sparkle);
    // The size is set before the sparkle is activated, since the bursts are scaled from it: 166 /
    // 66 makes the second burst about 2.52 times as large.
    effect->size = 166;
    sparkle->setActive(true);
    // This reference turns false once the object is destroyed, so the test can ask about the
    // sparkle after it is gone.
    const platform::Ref<GameObject> held(sparkle);
    world.step();
    EXPECT_FLOAT_EQ(effect->lizi1->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(effect->lizi1->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(effect->lizi2->transform().localScale().z, 166.0f / 66.0f);
    // With the frame already stepped this stays just under 0.6 seconds, and the 0.1 that follows
    // goes past it.
    world.stepSeconds(0.55);
    EXPECT_TRUE(held);
    world.stepSeconds(0.1);
    EXPECT_FALSE(held);
}

} // namespace
} // namespace wordwheel::test
