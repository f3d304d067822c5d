// The picture family's popup mask and pop-ins on the manual clock: the three pop-in forms, the
// guards that keep a close from acting, the close itself (hidden or removed, mask hidden), a
// second close during the shrink, and the hint button's shrink.

#include "core/CoreTypes.hpp"
#include "core/GameCommon.hpp"
#include "core/PanelMask.hpp"
#include "core/UIAnim.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;

// Tolerance for scales and colours read after an animation has ended, where float steps may not
// land exactly on the final value.
constexpr float kNear = 1e-3f;

/// Stands in for the picture game's sign-in calendar, which the mask never closes.
class Calendar : public platform::Component {
public:
    static void bind(platform::TypeBuilder<Calendar>&) {}
};

// Reads x only, so the checks built on it say nothing about y or z.
float scaleOf(const GameObject& object) { return object.transform().localScale().x; }

/// A screen with a hidden mask and two hidden panels.
class PanelMaskTest : public platform::test::WorldTest {
protected:
    PanelMaskTest() {
        registerCoreTypes();
        // Registered under the type name that the mask itself publishes, so a panel carrying this
        // empty component counts as the calendar in the close guard.
        platform::registerType<Calendar>(PanelMask::kCalendarType);
        canvas = world.makeObject("Canvas");
        world.makeObject("Background", canvas);
        maskObject = world.makeObject("PanelMask", canvas);
        maskObject->addComponent<platform::Image>();
        maskObject->addComponent<PanelMask>();
        // Starts hidden, so finding the mask active later proves that a pop-in showed it.
        maskObject->setActive(false);
        panel = hiddenPanel("Settings");
        other = hiddenPanel("Quit");
    }

    GameObject* hiddenPanel(const std::string& name) {
        GameObject* made = world.makeObject(name, canvas);
        made->setActive(false);
        return made;
    }

    /// The mask, once it has been shown (it registers when it first wakes).
    PanelMask& mask() {
        PanelMask* registered = PanelMask::instance();
        EXPECT_NE(registered, nullptr);
        return *registered;
    }

    /// The two-argument pop-in, grown in fully.
    void popIn(GameObject& shown) {
        // The wait has to outlast the growth: until it ends isopening is true and interact is
        // false, and either one makes ClosePanel do nothing.
        UIAnim::PanelIn(shown, *maskObject);
        world.stepSeconds(0.3);
    }

    GameObject* canvas = nullptr;
    GameObject* maskObject = nullptr;
    GameObject* panel = nullptr;
    GameObject* other = nullptr;
};

TEST_F(PanelMaskTest, TheThreePopInForms) {
    struct Form {
        std::string name;
        std::function<void()> start;
        // True for the form that is a routine: the panel is still inactive right after the start
        // and becomes active within the next step. The other two forms activate it before they
        // return.
        bool waitsForTheFrameEnd;
        float seconds;
        float scale;
        bool overTheMask;
    };
    // The three-argument form has to be started on a component, while the other two are plain
    // static calls.
    UIAnim* runner = canvas->addComponent<UIAnim>();
    const std::vector<Form> forms{
        {"three arguments", [&] { runner->startRoutine(UIAnim::PanelIn(panel, maskObject, nullptr)); }, true,
         UIAnim::kFrameEndSeconds, 1, true},
        {"two arguments", [&] { UIAnim::PanelIn(*panel, *maskObject); }, false, UIAnim::kPopSeconds, 1, true},
        {"to a scale", [&] { UIAnim::PanelIn(*panel, 2.0f); }, false, UIAnim::kPopSeconds, 2, false},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        // Undoes the previous form's result, otherwise the activeSelf check right after the start
        // would see the old state.
        panel->setActive(false);
        maskObject->setActive(true); // registers the mask, which the scale form leaves as it is
        PanelMask& m = mask();
        // A target other than the panel under test makes the later check tell the cases apart: the
        // mask forms must replace it with panel, and the scale form must leave other in place.
        m.SetTarget(other);
        maskObject->setActive(false);
        form.start();
        EXPECT_EQ(panel->activeSelf(), !form.waitsForTheFrameEnd);
        world.step();
        ASSERT_TRUE(panel->activeSelf());
        EXPECT_EQ(panel->siblingIndex(), canvas->childCount() - 1) << "drawn on top";
        EXPECT_EQ(maskObject->activeSelf(), form.overTheMask);
        EXPECT_EQ(m.targetPanel.get(), form.overTheMask ? panel : other);
        EXPECT_TRUE(m.isopening);
        EXPECT_FALSE(m.interact);
        // Stops about 0.05 s before the end of the growth, and the 0.1 s step below then crosses
        // it. Both flags must flip inside that window.
        world.stepSeconds(form.seconds - 0.05);
        EXPECT_TRUE(m.isopening) << "still growing";
        EXPECT_GT(scaleOf(*panel), form.scale) << "the back-out ease overshoots";
        world.stepSeconds(0.1);
        EXPECT_NEAR(scaleOf(*panel), form.scale, kNear);
        EXPECT_FALSE(m.isopening);
        EXPECT_TRUE(m.interact);
    }
}

TEST_F(PanelMaskTest, ACloseActsOnlyOnAFullyGrownTargetThatIsNoCalendar) {
    struct Guard {
        std::string name;
        std::function<void(PanelMask&, GameObject&)> arrange;
    };
    const std::vector<Guard> guards{
        {"while the pop-in runs", [](PanelMask& m, GameObject&) { m.isopening = true; }},
        {"while closes are held", [](PanelMask& m, GameObject&) { m.interact = false; }},
        {"without a target", [](PanelMask& m, GameObject&) { m.SetTarget(nullptr); }},
        {"on the sign-in calendar", [](PanelMask&, GameObject& p) { p.addComponent<Calendar>(); }},
    };
    for (const Guard& guard : guards) {
        SCOPED_TRACE(guard.name);
        // A fresh panel for each guard, since the Calendar added by the last one stays on its
        // object. The pop-in also resets target, isopening and interact, so no guard inherits the
        // state set by the one before.
        GameObject* shown = hiddenPanel("Panel " + guard.name);
        popIn(*shown);
        // Applied to a fully grown panel that could otherwise be closed, so only the arranged
        // condition can be what stops the close.
        guard.arrange(mask(), *shown);
        mask().ClosePanel(false);
        // Longer than the 0.3 s within which a real close finishes, so a shrink started by mistake
        // would show.
        world.stepSeconds(0.5);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_NEAR(scaleOf(*shown), 1, kNear);
        EXPECT_TRUE(maskObject->activeSelf());
    }
}

TEST_F(PanelMaskTest, ACloseShrinksTheTargetThenHidesOrRemovesItAndTheMask) {
    // A Ref tests false once its object is gone, which lets the removal be checked after the loop
    // without touching a dead pointer.
    platform::Ref<GameObject> copy(hiddenPanel("Language"));
    GameCommon* common = canvas->addComponent<GameCommon>();
    for (const bool isdestroy : {false, true}) {
        SCOPED_TRACE(isdestroy ? "removed" : "hidden");
        GameObject* shown = isdestroy ? copy.get() : panel;
        popIn(*shown);
        // Set before each close so that finding it false afterwards shows the close cleared it.
        common->pause = true;
        mask().ClosePanel(isdestroy);
        world.stepSeconds(0.2);
        EXPECT_TRUE(shown->activeSelf()) << "still shrinking";
        EXPECT_LT(scaleOf(*shown), 1);
        // Brings the total to 0.3 s, so the shrink must end between 0.2 s and 0.3 s.
        world.stepSeconds(0.1);
        EXPECT_FALSE(maskObject->activeSelf());
        EXPECT_EQ(mask().targetPanel.get(), nullptr);
        EXPECT_FALSE(common->pause);
        if (!isdestroy) {
            EXPECT_FALSE(panel->activeSelf());
        }
    }
    // One more step lets the removal take effect before the Ref is tested.
    world.step();
    EXPECT_FALSE(copy) << "the copy is removed";
    // The close left this panel shrunk, so the pop-in has to bring the scale back to 1 as well as
    // activate it.
    popIn(*panel);
    EXPECT_NEAR(scaleOf(*panel), 1, kNear) << "a hidden panel pops in again";
}

TEST_F(PanelMaskTest, ASecondCloseDuringTheShrinkDoesNothingAndAPanelPoppedInMeanwhileKeepsTheMask) {
    const platform::Ref<GameObject> closed(panel);
    popIn(*panel);
    mask().ClosePanel(false);
    world.stepSeconds(0.1);
    // Passes true where the first close passed false: had this call acted, the panel would be
    // removed and the Ref below would be empty.
    mask().ClosePanel(true);
    UIAnim::PanelIn(*other, *maskObject);
    // At 0.4 s after the first close its shrink has ended and the other panel is fully grown. The
    // ending shrink must hide its own panel but leave the mask, whose target is now other.
    world.stepSeconds(0.3);
    ASSERT_TRUE(closed) << "hidden, not removed by the second close";
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(maskObject->activeSelf());
    EXPECT_EQ(mask().targetPanel.get(), other);
    // The mask must still accept a close for its new target after the overlapping one.
    mask().ClosePanel(false);
    world.stepSeconds(0.3);
    EXPECT_FALSE(maskObject->activeSelf());
}

TEST_F(PanelMaskTest, TheMaskFadesInWhenShown) {
    maskObject->setActive(true);
    auto* image = maskObject->getComponent<platform::Image>();
    EXPECT_FLOAT_EQ(image->color().a, 0);
    world.stepSeconds(PanelMask::kFadeSeconds + 0.02);
    EXPECT_NEAR(image->color().a, PanelMask::kShownColor.a, kNear);
    EXPECT_NEAR(image->color().r, 1, kNear);
}

TEST_F(PanelMaskTest, AHintButtonShrinksAwayOnlyWhenItsHintIsUsedUp) {
    GameObject* button = world.makeObject("Hint", canvas);
    // Both calls pass null for the same two arguments, so the last flag alone decides whether the
    // button shrinks.
    UIAnim::GetHint(nullptr, *button, nullptr, true);
    // Longer than the 0.35 s allowed for the shrink below, so a button still at full scale was
    // never shrinking.
    world.stepSeconds(0.4);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_NEAR(scaleOf(*button), 1, kNear);
    UIAnim::GetHint(nullptr, *button, nullptr, false);
    world.stepSeconds(0.2);
    EXPECT_TRUE(button->activeSelf());
    world.stepSeconds(0.15);
    EXPECT_FALSE(button->activeSelf());
}

} // namespace
} // namespace core::test
