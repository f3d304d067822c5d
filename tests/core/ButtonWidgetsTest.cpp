// The pointer-event buttons: the five events raised through the real pointer path and wired in
// files, the press feedback of the quest, shine and shop buttons, and the picture family's
// press scale.

#include "core/ButtonAnim.hpp"
#include "core/CoreTypes.hpp"
#include "core/Saoguangbtn.hpp"
#include "core/ShareClass.hpp"
#include "core/btnOnclick.hpp"
#include "core/questbutton.hpp"
#include "core/scbtn.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "tests/platform/ui/UiTest.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Input;
using platform::Tweens;
using ::testing::ElementsAre;
using ::testing::FloatNear;

/// Notes the names that bound calls hand it.
class CallLog : public platform::Component {
public:
    // Names stand in the order in which the calls arrived, so a test can compare the whole
    // sequence at once. Nothing empties the list between two taps; a test that wants a fresh round
    // clears it itself.
    std::vector<std::string> calls;
    void note(std::string name) { calls.push_back(std::move(name)); }
    // Scene files name the method by text, so the binding {"target": "Log", "method": "note"}
    // depends on this entry.
    static void bind(platform::TypeBuilder<CallLog>& b) { b.method("note", &CallLog::note); }
};

// Shared ground for the button tests: a canvas, a record of the sounds asked for, and helpers that
// send pointer 0 through the input system. Buttons come either from makeButton, which adds the
// component in code, or from loadWired, which reads it from scene text together with its bindings.
class ButtonWidgetsTest : public platform::test::UiTest {
protected:
    ButtonWidgetsTest() {
        // Scene texts name components by string, so the types are registered before a test can
        // load one. CallLog belongs to this test program and needs its own entry.
        registerCoreTypes();
        platform::registerType<CallLog>("CallLog");
        // The hook is static, so each fixture puts its own lambda over what an earlier test left
        // there, such as the null hook of the missing sound player test.
        ShareClass::hooks.playSound = [this](int sound) { sounds.push_back(sound); };
        canvas = makeCanvas("Canvas");
    }

    /// A 200 x 100 image at the canvas centre carrying a component of type T.
    template <class T>
    T* makeButton(const std::string& name) {
        // Centred on {0, 0}, the image spans x -100 to 100 and y -50 to 50, so press() and
        // release() hit it. The 50 wide icons that some tests place at x 300 begin at 275 and stay
        // clear of the pointer.
        GameObject* object = makeImage(name, canvas, {0, 0}, {200, 100});
        return object->addComponent<T>();
    }
    // Pointer 0 goes down and stays down until a pointer-up is injected. The step lets the event
    // be handled, so callers can check its effects as soon as this returns.
    void press() {
        Input::injectPointerDown(0, screenAt({0, 0}));
        world.step();
    }
    // Lifts the pointer on the spot where press() put it down, so the pointer has not left the
    // button in between.
    void release() {
        Input::injectPointerUp(0, screenAt({0, 0}));
        world.step();
    }
    /// Loads a scene whose "Canvas/Btn" carries a Button and `type`, with down and up wired to the
    /// pointer events as the editor wires them.
    GameObject* loadWired(const std::string& type) {
        // The type name is spliced between two raw string pieces. The named component must expose
        // methods called "down" and "up", because the bindings find the object by its path and the
        // method by its text.
        const std::string text = R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Btn", "transform": {"sizeDelta": [200, 100]}, "components": [
                    {"type": "Image"}, {"type": "Button"},
                    {"type": ")" + type + R"(",
                     "onPointerDown": [{"target": "Canvas/Btn", "method": "down"}],
                     "onPointerUp": [{"target": "Canvas/Btn", "method": "up"}]}]}]}]})";
        // ASSERT_TRUE needs a function that returns void, so a failed load is merely recorded
        // here. A caller that must not go on with a missing object checks the returned pointer
        // itself.
        EXPECT_TRUE(platform::SceneManager::loadFromText("Wired", text));
        world.step();
        return GameObject::find("Canvas/Btn");
    }
    // Reads x to stand for the scale as a whole; tests that care about z look at it separately.
    static float scaleOf(const GameObject& object) { return object.transform().localScale().x; }

    GameObject* canvas = nullptr;
    // Ids handed to the sound hook, in order. Comparing the whole list checks both which sound was
    // asked for and how often.
    std::vector<int> sounds;
};

// Puts two kinds of listener on the same events: bindings read from the scene text, which fill the
// log, and listeners added in code, which raise the counter. ClearEvent must drop the second kind
// and leave the first, so after it the log still fills while the counter stands still.
TEST_F(ButtonWidgetsTest, PointerEventsRaiseTheFiveEventsAndClearEventKeepsFileBindings) {
    ASSERT_TRUE(platform::SceneManager::loadFromText("Events", R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Log", "components": [{"type": "CallLog"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Btn", "transform": {"sizeDelta": [200, 100]}, "components": [
                {"type": "Image"},
                {"type": "btnOnclick",
                 "onPointerDown": [{"target": "Log", "method": "note", "arg": "down"}],
                 "onPointerUp": [{"target": "Log", "method": "note", "arg": "up"}],
                 "onPointerEnter": [{"target": "Log", "method": "note", "arg": "enter"}],
                 "onPointerClick": [{"target": "Log", "method": "note", "arg": "click"}],
                 "onPointerExit": [{"target": "Log", "method": "note", "arg": "exit"}]}]}]}]})"));
    world.step();
    auto* button = GameObject::find("Canvas/Btn")->getComponent<btnOnclick>();
    auto* log = GameObject::find("Log")->getComponent<CallLog>();
    ASSERT_NE(button, nullptr);
    int heard = 0;
    // One counter serves all five events. A tap raises each of them once, which brings it to 5,
    // and it must still be 5 after the tap that follows ClearEvent.
    for (platform::BoundEvent<>* event : {&button->onPointerDown, &button->onPointerUp, &button->onPointerEnter,
                                          &button->onPointerClick, &button->onPointerExit})
        event->addListener(this, [&heard] { ++heard; });

    tap(screenAt({0, 0}));
    // A tap is a whole visit of the pointer: it enters before it goes down, the click follows the
    // release, and the exit comes last.
    EXPECT_THAT(log->calls, ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_EQ(heard, 5);

    // Emptied so that the second tap is compared on its own and not as the tail of ten entries.
    log->calls.clear();
    // Called by its name, which also shows that the method can be reached from a file binding.
    ASSERT_TRUE(button->callMethod("ClearEvent"));
    tap(screenAt({0, 0}));
    EXPECT_EQ(heard, 5);
    EXPECT_THAT(log->calls, ElementsAre("enter", "down", "up", "click", "exit"));
}

/// A subclass that overrides one handler and keeps the base for the others.
class LoudDown : public buttonevent {
public:
    int downs = 0;

protected:
    // The handler is protected, so the test cannot call it directly; a count of 1 has to come from
    // the dispatch of a real pointer event.
    void OnPointerDown(platform::PointerEventData& data) override {
        ++downs;
        buttonevent::OnPointerDown(data);
    }
};

// One handler is overridden and the others are left alone. downs shows that the dispatch reaches
// the subclass, and ups shows that a handler it did not touch still raises its event.
TEST_F(ButtonWidgetsTest, SubclassOverridesReachTheRealPointerPath) {
    platform::registerType<LoudDown, buttonevent>("LoudDown");
    auto* button = makeButton<LoudDown>("Btn");
    int ups = 0;
    button->onPointerUp.addListener(this, [&ups] { ++ups; });
    world.step();
    tap(screenAt({0, 0}));
    EXPECT_EQ(button->downs, 1);
    EXPECT_EQ(ups, 1);
}

// Takes one button through a press, the pulse after the release, a press in the middle of the
// pulse, and a pulse killed from outside. The sound belongs to the press: two presses give two
// entries, and the release between them adds none.
TEST_F(ButtonWidgetsTest, QuestButtonGrowsWhilePressedAndPulsesAfterRelease) {
    GameObject* object = loadWired("questbutton");
    ASSERT_NE(object, nullptr);

    press();
    EXPECT_THAT(sounds, ElementsAre(0));
    EXPECT_FLOAT_EQ(scaleOf(*object), 1.04f);
    // z stays at 1 while x goes to 1.04, so the press does not scale all three axes alike.
    EXPECT_FLOAT_EQ(object->transform().localScale().z, 1);

    release();
    EXPECT_TRUE(Tweens::isTweening(object));
    // The pulse climbs from 1 to 1.02 in half a second and comes back in the next half. Frames of
    // 0.01 s keep the sample close to the turning point, and the tolerance of 0.002 takes up the
    // frame that falls beside it.
    world.stepSeconds(0.5, 0.01f);
    EXPECT_THAT(scaleOf(*object), FloatNear(1.02f, 0.002f));
    world.stepSeconds(0.5, 0.01f);
    EXPECT_THAT(scaleOf(*object), FloatNear(1.0f, 0.002f)); // yoyo: back down
    world.stepSeconds(0.25, 0.01f);
    EXPECT_GT(scaleOf(*object), 1.0f); // still going

    // Pressing while it pulses stops the pulse and shows the pressed scale, not the pulse's rest.
    press();
    EXPECT_FALSE(Tweens::isTweening(object));
    EXPECT_FLOAT_EQ(scaleOf(*object), 1.04f);
    // Looks again after 0.3 s, because a leftover tween would not show at the moment of the press
    // but would move the scale during these frames.
    world.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(scaleOf(*object), 1.04f);
    EXPECT_THAT(sounds, ElementsAre(0, 0));

    // A pulse stopped from elsewhere (a screen killing the object's tweens) leaves it at rest.
    release();
    world.stepSeconds(0.3);
    // The scale has to be away from 1 here, or the check after the kill would pass without
    // anything having been reset.
    ASSERT_GT(scaleOf(*object), 1.0f);
    // No step follows before the check, so the return to 1 must happen inside the kill and not in
    // a later frame.
    Tweens::kill(object);
    EXPECT_FLOAT_EQ(scaleOf(*object), 1);
}

TEST_F(ButtonWidgetsTest, QuestButtonReleasedWhileNotInteractableRestsWithoutPulse) {
    GameObject* object = loadWired("questbutton");
    ASSERT_NE(object, nullptr);
    object->getComponent<platform::Button>()->setInteractable(false);
    press();
    release();
    EXPECT_FLOAT_EQ(scaleOf(*object), 1);
    EXPECT_FALSE(Tweens::isTweening(object));
    // A pulse peaks 0.5 s after it starts, so one begun by mistake would be well above 1 at 0.4 s.
    world.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(scaleOf(*object), 1);
}

TEST_F(ButtonWidgetsTest, QuestButtonWithoutSoundPlayerStillAnimatesAndSaysSoOnce) {
    // Takes away the lambda set by the constructor, so the button has no sound hook to call when
    // it is pressed.
    ShareClass::hooks.playSound = nullptr;
    GameObject* object = loadWired("questbutton");
    tap(screenAt({0, 0}));
    tap(screenAt({0, 0}));
    EXPECT_TRUE(Tweens::isTweening(object));
    // Two taps miss the sound twice, yet one log line is expected: the notice is not repeated for
    // each press.
    int lines = 0;
    for (const auto& line : world.logLines())
        if (line.text.find("button click sound") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// One row of the shine test. interactable is read when withButton is true, so it has no effect in
// the row without a Button.
struct ShineCase {
    std::string name;
    bool withButton;
    bool interactable;
    bool shownAfterRelease;
};

class ShineButtonTest : public ButtonWidgetsTest, public ::testing::WithParamInterface<ShineCase> {};

TEST_P(ShineButtonTest, ShineHidesOnPressAndComesBackOnlyForAUsableButton) {
    const ShineCase& c = GetParam();
    GameObject* shine = world.makeObject("Shine");
    auto* button = makeButton<Saoguangbtn>("Btn");
    button->shaoguang = shine;
    // The release looks for a Button on the same object. If there is none, the shine stays hidden,
    // just as it does when the Button is switched off.
    if (c.withButton) button->gameObject().addComponent<platform::Button>()->setInteractable(c.interactable);
    // Does in code what loadWired does with bindings: the component raises its pointer event and
    // is called back on its own down() or up().
    button->onPointerDown.addListener(this, [button] { button->down(); });
    button->onPointerUp.addListener(this, [button] { button->up(); });
    world.step();

    press();
    EXPECT_FALSE(shine->activeSelf());
    release();
    EXPECT_EQ(shine->activeSelf(), c.shownAfterRelease);
}

// The three rows all hide the shine on the press; they differ in whether the release brings it
// back.
INSTANTIATE_TEST_SUITE_P(Cases, ShineButtonTest,
                         ::testing::Values(ShineCase{"Interactable", true, true, true},
                                           ShineCase{"NotInteractable", true, false, false},
                                           ShineCase{"NoButton", false, true, false}),
                         platform::test::CaseName{});

// One row of the shop button test. pressedAlpha is what the button's own image shows while it is
// held: 200 / 255, about 0.78, with page set, and full 1 without it.
struct ShopCase {
    std::string name;
    bool page;
    float pressedAlpha;
};

class ShopButtonTest : public ButtonWidgetsTest, public ::testing::WithParamInterface<ShopCase> {};

// Two images are in play. The icon on another object changes its sprite, while the image on the
// button itself keeps its white and changes in alpha.
TEST_P(ShopButtonTest, PressSwapsTheSpriteAndBrightensItsOwnImage) {
    const ShopCase& c = GetParam();
    GameObject* iconObject = makeImage("Icon", canvas, {300, 0}, {50, 50});
    auto* button = makeButton<scbtn>("Tab");
    // Two empty sprites are enough, because the checks compare which sprite object the image holds
    // and not what it shows.
    auto released = std::make_shared<platform::Sprite>();
    auto pressed = std::make_shared<platform::Sprite>();
    button->btn = iconObject->getComponent<platform::Image>();
    // Index 0 is the sprite at rest, index 1 the one shown while pressed.
    button->btnspr = {released, pressed};
    button->page = c.page;
    button->onPointerDown.addListener(this, [button] { button->down(); });
    button->onPointerUp.addListener(this, [button] { button->up(); });
    world.step();
    auto* own = button->gameObject().getComponent<platform::Image>();

    press();
    EXPECT_EQ(iconObject->getComponent<platform::Image>()->sprite(), pressed);
    EXPECT_EQ(own->color(), (platform::Color{1, 1, 1, c.pressedAlpha}));
    release();
    EXPECT_EQ(iconObject->getComponent<platform::Image>()->sprite(), released);
    // Both rows come back to an almost invisible 0.01, so page makes a difference only while the
    // button is held.
    EXPECT_EQ(own->color(), (platform::Color{1, 1, 1, 0.01f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopButtonTest,
                         ::testing::Values(ShopCase{"PageTab", true, 200.0f / 255.0f},
                                           ShopCase{"PackButton", false, 1.0f}),
                         platform::test::CaseName{});

// btn is set but btnspr is left empty, so down() and up() have an image and no sprite to give it.
// They are called directly, since the pointer path is not what is tested here.
TEST_F(ButtonWidgetsTest, ShopButtonWithoutItsSpritesKeepsWorkingAndLogs) {
    auto* button = makeButton<scbtn>("Tab");
    GameObject* iconObject = makeImage("Icon", canvas, {300, 0}, {50, 50});
    button->btn = iconObject->getComponent<platform::Image>();
    button->a = {1, 1, 1, 0.5f};
    world.step();
    button->down();
    button->up();
    // The own image still ends at alpha 0.5, so the missing sprites do not cut the colour change
    // short.
    EXPECT_EQ(button->gameObject().getComponent<platform::Image>()->color(), (platform::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(world.logged("no sprite"));
}

TEST_F(ButtonWidgetsTest, PictureButtonScalesItsTargetAroundTheRestScale) {
    GameObject* target = makeImage("Target", canvas, {300, 0}, {50, 50});
    // A rest scale other than 1 tells a relative press from an absolute one: 2 x 0.95 = 1.9, where
    // an absolute press would end at 0.95.
    target->transform().setLocalScale({2, 2, 2});
    auto* anim = makeButton<ButtonAnim>("Btn");
    anim->target = target;
    world.step();
    EXPECT_FLOAT_EQ(anim->s0, 2);

    press();
    world.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(scaleOf(*target), 1.9f);
    // Here z follows the press, unlike the quest button, which leaves z at 1.
    EXPECT_FLOAT_EQ(target->transform().localScale().z, 1.9f);
    release();
    world.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(scaleOf(*target), 2);

    // Pressed, then dragged off the button: the exit brings it back.
    press();
    // y 400 is far beyond the button's half height of 50, so the pointer leaves it while still
    // held down.
    Input::injectPointerMove(0, screenAt({0, 400}));
    world.step();
    world.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(scaleOf(*target), 2);
    // Lifted after the check, so the return to 2 seen above is due to the exit and not to a
    // release.
    Input::injectPointerUp(0, screenAt({0, 400}));
    world.step();
}

TEST_F(ButtonWidgetsTest, PictureButtonHiddenAtZeroWhenItStartedTakesItsRestScaleAtTheFirstPress) {
    auto* anim = makeButton<ButtonAnim>("Btn");
    GameObject* object = &anim->gameObject();
    // Set before the first step, so the component starts while hidden. A rest scale fixed at that
    // moment would be 0, and every press and release would then leave the button invisible.
    object->transform().setLocalScale({0, 0, 0});
    world.step();
    EXPECT_EQ(anim->target.get(), object); // its own object when not set
    EXPECT_FLOAT_EQ(anim->s0, 0);

    object->transform().setLocalScale({1, 1, 1}); // the screen pops it in
    press();
    world.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(anim->s0, 1);
    // 1 x 0.95: the press works from the scale the object had when it was pressed, not from the 0
    // it started with.
    EXPECT_FLOAT_EQ(scaleOf(*object), 0.95f);
    release();
    world.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(scaleOf(*object), 1);
}

} // namespace
} // namespace core::test
