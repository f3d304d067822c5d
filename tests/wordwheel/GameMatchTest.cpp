// The board canvas's screen fit: the canvas match, the panel split on tall phones and the
// usable answer area the layouts read.

#include "BoardTest.hpp"

#include "core/ShellSeams.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/support/TempResources.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/Generalfunction.hpp"

namespace wordwheel::test {
namespace {

using platform::GameObject;

// Wakes a GameMatch on canvases of several shapes and reads back what it writes: the scaler's
// match, the two panel heights, its own vpanlSize and the static Generalfunction::panx and pany.
// The canvas size reaches it through the static GameMatch::canvasSize, so a test stores that
// before waking the canvas. The fitting is done by the time the canvas is active, while the swipe
// trail needs later frames. The last tests leave out the template, the stored size or the panels
// and check the logged text.
class GameMatchTest : public BoardTest {
protected:
    /// A board canvas on a screen, its answer panel 900 high and its key panel 1000 high.
    GameMatch* wake(int width, int height) {
        platform::Screen::setSize(width, height);
        GameObject* canvas = world.makeObject("Canvas");
        // The canvas stays inactive while its parts are added, so GameMatch wakes with its panels
        // and margins already set.
        canvas->setActive(false);
        scaler = canvas->addComponent<platform::CanvasScaler>();
        answers = world.makeObject("ValueP", canvas);
        answers->transform().setSize({1080, 900});
        keys = world.makeObject("KeyP", canvas);
        keys->transform().setSize({1080, 1000});
        auto* fit = canvas->addComponent<GameMatch>();
        fit->valueP = answers;
        fit->keyP = keys;
        fit->vhight = 1000;
        // This goes in as the margins and comes back as the usable area: a canvas width of 1080
        // less 100 leaves 980.
        fit->vpanlSize = {100, 50};
        canvas->setActive(true);
        return fit;
    }
    // These three point at the objects of the latest wake() call, so a second call in one test
    // replaces them.
    platform::CanvasScaler* scaler = nullptr;
    GameObject* answers = nullptr;
    GameObject* keys = nullptr;
};

TEST_F(GameMatchTest, TheCanvasFitterStoresTheBoardCanvasSize) {
    // The hook is asserted first because the next line calls it.
    ASSERT_TRUE(core::shellSeams().GameMatch_canvasSize);
    core::shellSeams().GameMatch_canvasSize({1080, 2400});
    EXPECT_EQ(GameMatch::canvasSize, (platform::Vec2{1080, 2400}));
}

TEST_F(GameMatchTest, ScreensFitByTheirShape) {
    struct Case {
        int width, height;
        platform::Vec2 canvas;
        float match, answersHeight, keysHeight;
    };
    // Tall (0.45): the answers get 1000 / 1920 of the canvas height and the keys the rest.
    // 9:16 (0.5625): the panels keep their editor heights.
    for (const Case& c : {Case{1080, 2400, {1080, 2400}, 0.25f, 1250, 1150}, Case{1080, 1920, {1080, 1920}, 1.0f, 900, 1000}}) {
        // The size must be stored before wake(), which fits the panels from it. For the tall case,
        // 2400 * 1000 / 1920 gives the answers 1250 and leaves the keys 1150.
        GameMatch::canvasSize = c.canvas;
        GameMatch* fit = wake(c.width, c.height);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.height;
        EXPECT_NEAR(answers->transform().size().y, c.answersHeight, 0.01f) << c.height;
        EXPECT_NEAR(keys->transform().size().y, c.keysHeight, 0.01f) << c.height;
        // The usable area is the canvas width and the answer height less the margins, less the panel margin.
        EXPECT_NEAR(fit->vpanlSize.x, 980, 0.01f) << c.height;
        EXPECT_NEAR(fit->vpanlSize.y, c.answersHeight - 50, 0.01f) << c.height;
        // The layouts' area is 110 smaller than vpanlSize each way: 980 - 110 is 870, and for the
        // tall screen 1200 - 110 is 1090.
        EXPECT_NEAR(Generalfunction::panx, 870, 0.01f) << c.height;
        EXPECT_NEAR(Generalfunction::pany, c.answersHeight - 160, 0.01f) << c.height;
    }
}

TEST_F(GameMatchTest, TheSwipeTrailIsMadeAFrameLaterInFrontOfTheWheelCentre) {
    platform::test::TempResources files{world.dataDir()};
    files.write("Prefabs/BezierPath.json", R"({"name": "BezierPath", "components": [{"type": "GUIBezierPath"}]})");
    GameObject* camera = world.makeObject("Main Camera");
    auto* lens = camera->addComponent<platform::Camera2D>();
    GameMatch::canvasSize = {1080, 1920};
    GameMatch* fit = wake(1080, 1920);
    GameObject* centre = world.makeObject("Wheel", keys);
    centre->transform().setAnchoredPosition({0, -120});
    // The centre can be set after waking because the trail is made on a later frame. The child
    // count of 1 below is the wheel alone.
    fit->keypanl = centre;
    EXPECT_EQ(keys->childCount(), 1);
    world.step(2);
    ASSERT_EQ(keys->childCount(), 2);
    auto* trail = keys->child(0)->getComponent<GUIBezierPath>();
    ASSERT_NE(trail, nullptr) << "the trail is the key panel's first child";
    EXPECT_EQ(trail->cam.get(), lens);
    EXPECT_EQ(trail->targetRect.get(), centre);
    const platform::Vec3 at = trail->transform().localPosition();
    EXPECT_NEAR(at.y, -120, 0.01f);
    EXPECT_FLOAT_EQ(at.z, -9000);
}

TEST_F(GameMatchTest, AMissingTrailTemplateIsLoggedAndTheBoardGoesOn) {
    // No template is written here, so the trail cannot be made and the wheel stays the key panel's
    // one child.
    platform::test::TempResources files{world.dataDir()};
    GameMatch::canvasSize = {1080, 1920};
    GameMatch* fit = wake(1080, 1920);
    fit->keypanl = world.makeObject("Wheel", keys);
    world.step(2);
    EXPECT_TRUE(world.logged("no swipe trail"));
    EXPECT_EQ(keys->childCount(), 1);
}

TEST_F(GameMatchTest, AFirstScreenMeasuresItsOwnCanvas) {
    // Both axes are half the reference resolution, so the scale is 0.5 whichever axis is matched,
    // and 540 / 0.5 gives a canvas 1080 wide. No canvas size may be stored when this test wakes
    // its canvas.
    platform::Screen::setSize(540, 960);
    GameObject* canvas = world.makeObject("Canvas");
    canvas->setActive(false);
    canvas->addComponent<platform::Canvas>();
    canvas->addComponent<platform::CanvasScaler>()->setReferenceResolution({1080, 1920});
    GameObject* panel = world.makeObject("ValueP", canvas);
    panel->transform().setSize({1080, 900});
    auto* fit = canvas->addComponent<GameMatch>();
    fit->valueP = panel;
    canvas->setActive(true);
    EXPECT_EQ(GameMatch::canvasSize, (platform::Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(fit->vpanlSize.x, 1080);
    EXPECT_TRUE(world.logged("no canvas size stored yet"));
}

TEST_F(GameMatchTest, AnAnswerPanelThatIsMissingLeavesTheAreaAlone) {
    GameMatch::canvasSize = {1080, 2400};
    // An arbitrary value that must survive, showing that without an answer panel the shared area
    // is not written.
    Generalfunction::panx = 321;
    platform::Screen::setSize(1080, 2400);
    GameObject* canvas = world.makeObject("Bare");
    // The canvas is already active here, so the component wakes as it is added, with no panels
    // set.
    canvas->addComponent<GameMatch>();
    EXPECT_FLOAT_EQ(Generalfunction::panx, 321);
    EXPECT_TRUE(world.logged("no answer panel"));
    EXPECT_TRUE(world.logged("no canvas scaler"));
}

} // namespace
} // namespace wordwheel::test
