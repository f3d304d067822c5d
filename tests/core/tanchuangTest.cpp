// The popup framework: opening by name and by template, the name stack and the open list,
// appear and close timings, the level-complete popup's late destroy and resident panels.

#include "core/tanchuang.hpp"

#include "core/CoreTypes.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"


namespace core::test {
namespace {

/// A popup as the subclasses write them: current when enabled, back key closes, callback hides the dim panel.
class TestPopup : public tanchuang {
public:
    // Counts back key presses routed to this popup. Its tyback does not close anything, so a test
    // can press back and still find the popup open.
    int backs = 0;
    int callbacks = 0;
    void tyback() override { ++backs; }
    // Opens the protected close animation to the tests. When it ends, callback hides the dim
    // panel, and that in turn closes the popups under it.
    void close(float delay) { backAction(gameObject(), delay); }
    static void show(platform::GameObject& target, float delay) { appearAction(target, delay); }

protected:
    // Makes this popup the current one, the one that routeBackKey hands the back key to.
    void onEnable() override { nowPopup(this); }
    void callback() override {
        ++callbacks;
        ShareClass::zhepanlset(false);
    }
};

/// A scene-resident panel like the bonus-word panel: only hidden, never destroyed.
class ResidentPopup : public TestPopup {
public:
    // The flag is the whole difference from TestPopup. With it off, hiding neither destroys the
    // object nor takes a name off the stack.
    ResidentPopup() { clearflag = false; }
};

class tanchuangTest : public platform::test::WorldTest {
protected:
    // The types are registered with their base types, so a lookup for TestPopup also finds a
    // ResidentPopup. "finishpanl" gets an ordinary popup, which means its late destroy comes from
    // the name alone and not from the class.
    void SetUp() override {
        registerCoreTypes();
        platform::registerType<TestPopup, tanchuang>("TestPopup");
        platform::registerType<ResidentPopup, TestPopup>("ResidentPopup");
        for (const char* name : {"A", "B", "finishpanl"}) writeTheme(name, "TestPopup");
        writeTheme("Epanl", "ResidentPopup");
        panel_ = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel_->setActive(false);
    }
    // The name goes into both the file name and the object name. The first lets the popup be
    // opened by name, and the second lets popup() find the instance under the dim panel.
    void writeTheme(const std::string& name, const std::string& type) {
        resources_.write("Prefabs/theme/Theme_" + name + ".json",
                         R"({"name": "Theme_)" + name + R"(", "components": [{"type": ")" + type + R"("}]})");
    }
    /// The popup object of a template name under the dim panel, or null.
    TestPopup* popup(const std::string& name) const {
        // An object waiting to be destroyed is still found until the frame ends, so tests step
        // once before they expect null here.
        platform::GameObject* object = panel_->findChild("Theme_" + name);
        return object ? object->getComponent<TestPopup>() : nullptr;
    }
    // Returns a copy, so a list taken earlier does not change when a popup opens or closes.
    static std::vector<std::string> names() { return tanchuang::tcNamelist; }
    static platform::TemplateRef templateOf(const std::string& name) {
        return PreLoading::instance()->gettranForname(name);
    }

    platform::test::TempResources resources_{world.dataDir()};
    platform::GameObject* panel_ = nullptr;
};

TEST_F(tanchuangTest, NothingOpenMeansTheScreenHandlesTheBackKey) {
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
    EXPECT_EQ(tanchuang::tcName(), std::nullopt);
    EXPECT_FALSE(tanchuang::routeBackKey());
    // The same function reads and changes the stack: without an argument it returns the top name,
    // and with nullopt it pops it.
    tanchuang::tcName(std::nullopt); // popping an empty stack does nothing
    EXPECT_TRUE(names().empty());
}

TEST_F(tanchuangTest, SameNameTwiceOpensOnePopupUntilItCloses) {
    tanchuang::CreatPopupForName("A", 0, false);
    // The second call is dropped because "A" is still on the name stack. Once the close has popped
    // the name, the same call opens a popup again.
    tanchuang::CreatPopupForName("A", 0, false);
    EXPECT_EQ(panel_->childCount(), 1);
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_EQ(names(), std::vector<std::string>{"A"});
    EXPECT_EQ(tanchuang::nowPopup(), popup("A"));
    EXPECT_TRUE(tanchuang::routeBackKey());
    EXPECT_EQ(popup("A")->backs, 1);

    popup("A")->close(0);
    // The close animation takes more than 0.25 s and less than 0.35 s, so this wait covers it
    // together with the destroy that follows.
    world.stepSeconds(0.35);
    EXPECT_EQ(panel_->childCount(), 0);
    EXPECT_TRUE(names().empty());
    tanchuang::CreatPopupForName("A", 0, false);
    EXPECT_EQ(panel_->childCount(), 1);
}

// The appear animation overshoots, swings back and settles. The scale is about 1.085 after 0.2 s,
// 0.9925 after 0.45 s and exactly 1 by 0.67 s, all counted from the end of the delay. Without it
// the popup has full size at once.
TEST_F(tanchuangTest, AppearTimings) {
    struct Case {
        bool appear;
        float delay;
    };
    for (const Case c : {Case{false, 0}, Case{true, 0}, Case{true, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "appear " << c.appear << " delay " << c.delay);
        tanchuang::CreatPopupForName("A", c.delay, c.appear);
        platform::GameObject& object = popup("A")->gameObject();
        EXPECT_EQ(object.transform().localPosition().x, 0);
        if (!c.appear) {
            EXPECT_EQ(object.transform().localScale().x, 1);
            EXPECT_EQ(object.transform().localScale().y, 1);
        } else {
            EXPECT_EQ(object.transform().localScale().x, 0);
            if (c.delay > 0) {
                // Stops 0.05 s short of the delay to show that the scale is held at 0. The second
                // step then uses up the rest, so the times below start when the animation does.
                world.stepSeconds(c.delay - 0.05);
                EXPECT_EQ(object.transform().localScale().x, 0);
                world.stepSeconds(0.05);
            }
            world.stepSeconds(0.2);
            EXPECT_NEAR(object.transform().localScale().x, 1.085f, 0.01f);
            world.stepSeconds(0.25);
            EXPECT_NEAR(object.transform().localScale().x, 0.9925f, 0.01f);
            world.stepSeconds(0.22);
            EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
        }
        // Hiding the dim panel closes the popup and the step destroys it. The next round needs
        // this, because an "A" still open would make its open call do nothing. The object
        // reference is dead from here on.
        ShareClass::zhepanlset(false);
        world.step();
        ASSERT_EQ(panel_->childCount(), 0);
    }
}

TEST_F(tanchuangTest, CallbackRunsWhenTheCloseAnimationEnds) {
    for (const float delay : {0.0f, 0.4f}) {
        SCOPED_TRACE(delay);
        tanchuang::CreatPopupForName("A", 0, false);
        TestPopup* a = popup("A");
        a->close(delay);
        // The delay comes before the animation, so at delay + 0.25 s the popup is still shrinking
        // and the callback has not run.
        world.stepSeconds(delay + 0.25);
        EXPECT_EQ(a->callbacks, 0);
        EXPECT_GT(a->gameObject().transform().localScale().x, 0);
        world.stepSeconds(0.1);
        // The hidden dim panel is the sign that callback ran. The popup's own counter is not read
        // here, since the object may already be destroyed.
        EXPECT_FALSE(panel_->activeSelf());
        world.step();
        EXPECT_EQ(panel_->childCount(), 0);
    }
}

// Both popups give up their name at once, so the name can be used again while the finished one is
// still there. That object is seen 0.1 s before its delay ends and is gone 0.05 s after it, while
// "A" goes with the next frame.
TEST_F(tanchuangTest, LevelCompletePopupOutlivesItsClosingByADelay) {
    struct Case {
        std::string name;
        double gone;
    };
    for (const Case& c : {Case{"finishpanl", tanchuang::kFinishDestroyDelay}, Case{"A", 0}}) {
        SCOPED_TRACE(c.name);
        tanchuang::CreatPopupForName(c.name, 0, false);
        ShareClass::zhepanlset(false);
        EXPECT_TRUE(names().empty());
        if (c.gone > 0) {
            world.stepSeconds(c.gone - 0.1);
            EXPECT_NE(popup(c.name), nullptr);
            world.stepSeconds(0.15);
        } else {
            world.step();
        }
        EXPECT_EQ(popup(c.name), nullptr);
    }
}

TEST_F(tanchuangTest, HidingTheDimPanelClosesEveryPopup) {
    tanchuang::CreatPopupForName("A", 0, false);
    tanchuang::CreatPopupForName("B", 0, true);
    EXPECT_EQ(tanchuang::nowList.size(), 2u);
    // The lists are emptied within this call, but the objects stay until the next frame. Code that
    // asks for open popups right after hiding already gets none.
    ShareClass::zhepanlset(false);
    EXPECT_TRUE(tanchuang::nowList.empty());
    EXPECT_TRUE(names().empty());
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    world.step();
    EXPECT_EQ(panel_->childCount(), 0);
}

// A close pops the top name, whichever popup it belongs to. With A and B open, closing A removes
// "B" and leaves "A", although B is the one on screen. Opening A is then ignored until B closes
// and pops that last name.
TEST_F(tanchuangTest, OutOfOrderClosesPopTheTopName) {
    tanchuang::CreatPopupForName("A", 0, false);
    tanchuang::CreatPopupForName("B", 0, false);
    TestPopup* b = popup("B");
    popup("A")->gameObject().setActive(false); // first opened closes first
    EXPECT_EQ(names(), std::vector<std::string>{"A"});
    EXPECT_EQ(tanchuang::nowPopup(), b);
    tanchuang::CreatPopupForName("A", 0, false); // ignored: the stale name is still there
    world.step();
    EXPECT_EQ(panel_->childCount(), 1);
    b->gameObject().setActive(false);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(tanchuang::nowList.empty());
}

// Opening by template adds no name and does not look for an open copy, so the same template gives
// two objects. Closing one still pops the top of the stack, here the "A" of a popup that remains
// open.
TEST_F(tanchuangTest, PopupByTemplateSkipsTheNameStack) {
    tanchuang::CreatPopupForName("A", 0, false);
    platform::GameObject* first = tanchuang::CreatPopupForName(templateOf("B"), 0, false);
    platform::GameObject* second = tanchuang::CreatPopupForName(templateOf("B"), 0, true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(names(), std::vector<std::string>{"A"});
    first->setActive(false); // pops the named popup's name
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(tanchuang::CreatPopupForName(platform::TemplateRef{}, 0, false), nullptr);
}

TEST_F(tanchuangTest, ResidentPanelShowsAndHidesWithoutTouchingTheNames) {
    tanchuang::CreatPopupForName("A", 0, false);
    platform::GameObject* resident = tanchuang::CreatPopupForName(templateOf("Epanl"), 0, false);
    // Several rounds show that nothing builds up: the open list goes from 2 to 1 and back each
    // time, and the name of "A" stays.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        resident->setActive(false);
        world.step(2);
        ASSERT_NE(popup("Epanl"), nullptr);
        EXPECT_EQ(tanchuang::nowList.size(), 1u);
        resident->setActive(true);
        EXPECT_EQ(tanchuang::nowList.size(), 2u);
        EXPECT_EQ(names(), std::vector<std::string>{"A"});
    }
}

TEST_F(tanchuangTest, NameWithoutTemplateLeavesNoStaleName) {
    tanchuang::CreatPopupForName("Missing", 0, true);
    EXPECT_TRUE(world.logged("Missing"));
    EXPECT_TRUE(names().empty());
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    EXPECT_FALSE(panel_->activeSelf());
    // The template is added after the failed open. This shows that the failure is not remembered
    // and that no leftover name blocks the second try.
    writeTheme("Missing", "TestPopup");
    tanchuang::CreatPopupForName("Missing", 0, false);
    EXPECT_EQ(names(), std::vector<std::string>{"Missing"});
}

// ishaveNowPopup looks at the names and nowPopup at what is open, so the two can disagree. Routing
// must follow the open popup, or a name left by a hidden resident panel would swallow the back
// key.
TEST_F(tanchuangTest, NamesWithoutAnOpenPopupLeaveTheBackKeyToTheScreen) {
    tanchuang::CreatPopupForName("Epanl", 0, false); // resident: hiding keeps its name
    ShareClass::zhepanlset(false);
    EXPECT_TRUE(tanchuang::ishaveNowPopup());
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
    EXPECT_FALSE(tanchuang::routeBackKey());
}

TEST_F(tanchuangTest, AppearActionScalesAnyObject) {
    platform::GameObject* target = world.makeObject("Piece");
    TestPopup::show(*target, 0);
    EXPECT_EQ(target->transform().localScale().x, 0);
    // The animation needs 0.67 s, so 0.7 s is past its end. The target has no popup component, so
    // the animation depends on nothing but the transform.
    world.stepSeconds(0.7);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1);
}

} // namespace
} // namespace core::test
