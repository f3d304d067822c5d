// The rating popup from its shipped template, popped in over the mask on the manual clock: what
// the rate button does without a star, with none, with three, and while the window shakes.

#include "core/CoreTypes.hpp"
#include "core/GameCommon.hpp"
#include "core/PanelMask.hpp"
#include "core/Rate.hpp"
#include "core/UIAnim.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Prefs;

constexpr float kNear = 1e-3f;

class RateTest : public platform::test::WorldTest {
protected:
    // Builds the scene the popup needs, a canvas with GameCommon and a mask beneath it, then pops
    // the shipped template in and waits 0.3 seconds, so a test starts with the window at rest.
    RateTest() {
        registerCoreTypes();
        platform::Device::installAndroid(android);
        GameObject* canvas = world.makeObject("Canvas");
        common = canvas->addComponent<GameCommon>();
        maskObject = world.makeObject("PanelMask", canvas);
        maskObject->addComponent<PanelMask>();
        maskObject->setActive(false);
        const platform::TemplateRef source = platform::Resources::loadTemplate("Prefabs/picture/Rate");
        // An ASSERT returns from its function and cannot be used in a constructor. A failed load
        // is therefore recorded here, and the early return below leaves rate null for the tests to
        // check.
        EXPECT_NE(source, nullptr);
        copy = source ? platform::instantiate(*source, canvas) : nullptr;
        if (!copy) return;
        // The picture game turns its back key off while the popup is shown.
        common->escape = false;
        UIAnim::PanelIn(*copy, *maskObject);
        world.stepSeconds(0.3);
        rate = copy->getComponentInChildren<Rate>();
    }

    // Closing deactivates the copy and does not destroy it, so the same popup can be shown again
    // with PanelIn.
    bool open() const { return copy->activeSelf(); }
    // The shake is measured on the inner panel, which moves relative to its parent.
    float windowX() const { return rate->panel->transform().localPosition().x; }

    // This initialiser runs before the constructor body, so the fake phone exists when it is
    // installed. The fixture keeps its own pointer to read the recorded calls.
    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
    GameCommon* common = nullptr;
    GameObject* maskObject = nullptr;
    GameObject* copy = nullptr;
    Rate* rate = nullptr;
};

TEST_F(RateTest, TheRateButtonAnswersByTheChosenStars) {
    struct Case {
        std::string name;
        std::function<void(Rate&)> choose;
        bool stored;
        bool storePage;
        bool closed;
    };
    // Five stars store the mark and open the store page, three store it without the page, and zero
    // does neither and keeps the popup open.
    const std::vector<Case> cases{
        {"no star touched: five", [](Rate&) {}, true, true, true},
        {"five stars", [](Rate& r) { r.OnClickStar(5); }, true, true, true},
        {"three stars", [](Rate& r) { r.OnClickStar(3); }, true, false, true},
        {"no star", [](Rate& r) { r.OnClickStar(0); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one popup, so the mark, the recorded calls, the rating and the back key
        // are all put back before each choice.
        Prefs::deleteKey(Rate::kAlreadyRateKey);
        android->clearCalls();
        UIAnim::PanelIn(*copy, *maskObject);
        world.stepSeconds(0.3);
        ASSERT_NE(rate, nullptr);
        // The previous case leaves its own number here, for example 3 after "three stars". The
        // case that touches no star needs the five.
        rate->rate = 5;
        common->escape = false;
        c.choose(*rate);
        rate->OnRateBtnClick();
        world.stepSeconds(0.3);
        EXPECT_EQ(Prefs::hasKey(Rate::kAlreadyRateKey), c.stored);
        EXPECT_EQ(android->count("openStorePage"), c.storePage ? 1u : 0u);
        EXPECT_EQ(open(), !c.closed);
        // The back key returns only when the popup closes; with zero stars it stays off, because
        // the popup is still in front.
        EXPECT_EQ(common->escape, c.closed) << "the back key comes back with the answer";
    }
}

// On the clock, the shake starts at 0, is seen swinging at 0.06 seconds, still blocks the button
// at 0.16 and is over by 0.26.
TEST_F(RateTest, WithoutAChoiceTheWindowShakesAndTapsDuringTheShakeAreIgnored) {
    ASSERT_NE(rate, nullptr);
    const float rest = windowX();
    rate->OnClickStar(0);
    rate->OnRateBtnClick();
    EXPECT_TRUE(rate->isBounce);
    world.stepSeconds(0.06);
    EXPECT_GT(std::abs(windowX() - rest), 1) << "swinging";
    EXPECT_LE(std::abs(windowX() - rest), Rate::kShakeUnits + kNear);
    // The star choice itself is taken during the shake and only the rate button is ignored: the
    // last press below succeeds without another choice, which it could not do with zero stars.
    rate->OnClickStar(3);
    rate->OnRateBtnClick();
    world.stepSeconds(0.1);
    EXPECT_FALSE(Prefs::hasKey(Rate::kAlreadyRateKey)) << "the tap during the shake is ignored";
    EXPECT_TRUE(open());
    world.stepSeconds(0.1);
    EXPECT_FALSE(rate->isBounce);
    EXPECT_NEAR(windowX(), rest, kNear) << "back where it was";
    rate->OnRateBtnClick();
    world.stepSeconds(0.3);
    EXPECT_EQ(Prefs::getInt(Rate::kAlreadyRateKey), 1);
    EXPECT_FALSE(open());
}

TEST_F(RateTest, ChosenStarsLightAndPopTheOthersGoOut) {
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->stars.size(), 5u);
    for (const auto& star : rate->stars) EXPECT_FLOAT_EQ(star->color().a, 0) << "no star when shown";
    // Three stars light indices 0 to 2. Alpha 1 means lit and 0 means out, while the scale only
    // serves the pop and ends at 1 for all five.
    rate->OnClickStar(3);
    EXPECT_FLOAT_EQ(rate->stars[0]->transform().localScale().x, 0) << "a star that was off pops";
    world.stepSeconds(0.2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(rate->stars[std::size_t(i)]->color().a, i < 3 ? 1 : 0) << i;
        EXPECT_NEAR(rate->stars[std::size_t(i)]->transform().localScale().x, 1, kNear) << i;
    }
    rate->OnClickStar(4);
    // Checked with no step in between: a pop would have put the scale at 0 at this moment, so star
    // 0 was not animated again.
    EXPECT_NEAR(rate->stars[0]->transform().localScale().x, 1, kNear) << "a lit star stays";
    rate->OnClickStar(1);
    EXPECT_FLOAT_EQ(rate->stars[3]->color().a, 0);
}

TEST_F(RateTest, TheMaskCannotCloseThePopupUntilItHasPoppedIn) {
    ASSERT_NE(rate, nullptr);
    // Hiding the popup first makes PanelIn start over, and the single step below leaves it in the
    // middle of its entrance.
    copy->setActive(false);
    UIAnim::PanelIn(*copy, *maskObject);
    world.step();
    PanelMask::instance()->ClosePanel(false);
    // Long enough for a close to have finished if the mask's request had been accepted.
    world.stepSeconds(0.4);
    EXPECT_TRUE(open());
    rate->CloseRatePanel();
    world.stepSeconds(0.3);
    EXPECT_FALSE(open());
    EXPECT_FALSE(maskObject->activeSelf());
}

} // namespace
} // namespace core::test
