/*
 * Drives the event system with injected pointer input and checks which objects are hit and which
 * events they receive, in what order. The tests build canvases, images and colliders, step the
 * world once so that the scene is ready, and then either list raycast hits by name or tap and
 * drag. Objects passed to probe() record what reaches them in the shared events list as
 * "event:Object", so an object without a probe can cover others but leaves no trace of its own.
 * Points are given relative to the canvas centre and converted with screenAt().
 */
#include "UiTest.hpp"

#include "platform/ui/CanvasGroup.hpp"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the raycast results, since most checks here are about which hit comes first.
std::vector<std::string> hitNames(Vec2 screen) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::raycastAll(screen)) names.push_back(r.gameObject->name());
    return names;
}

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, RaycastListsEveryHitTopmostFirst) {
    GameObject* back = makeCanvas("Back", 0);
    GameObject* front = makeCanvas("Front", 5);
    makeImage("BackPanel", back, {0, 0}, {400, 400});
    GameObject* low = makeImage("Low", front, {0, 0}, {300, 300});
    makeImage("LowChild", low, {0, 0}, {100, 100});
    // High is centred at x = 50 and 300 wide, so it spans -100 to 200 and still covers the tested
    // point at 0.
    makeImage("High", front, {50, 0}, {300, 300});
    makeImage("Elsewhere", front, {400, 400}, {50, 50});
    GameObject* key = world.makeObject("Key", back);
    key->addComponent<BoxCollider2D>()->setSize({100, 100});
    world.step();

    // Front canvas first (higher sorting order), last drawn first inside it; colliders last.
    EXPECT_THAT(hitNames(screenAt({0, 0})), ElementsAre("High", "LowChild", "Low", "BackPanel", "Key"));
    EXPECT_THAT(hitNames(screenAt({-700, 0})), IsEmpty());
}

// The same kind of overlap as above, but the camera's setting turns the order round and the
// collider comes ahead of the panel.
TEST_F(EventSystemTest, CameraCanPutCollidersBeforeCanvases) {
    GameObject* cameraObject = world.makeObject("Main Camera");
    auto* camera = cameraObject->addComponent<Camera2D>();
    camera->setCollidersOverCanvases(true);
    GameObject* canvas = makeCanvas("Canvas");
    makeImage("Panel", canvas, {0, 0}, {400, 400});
    world.makeObject("Key", canvas)->addComponent<BoxCollider2D>()->setSize({100, 100});
    world.step();
    EXPECT_THAT(hitNames(screenAt({0, 0})), ElementsAre("Key", "Panel"));
}

TEST_F(EventSystemTest, RaycastsIgnoreCollapsedAndNonTargetGraphics) {
    GameObject* canvas = makeCanvas("Canvas");
    // Without its zero scale this image would cover both tested points, and so would the
    // decoration if it were still a raycast target.
    makeImage("Collapsed", canvas, {0, 0}, {400, 400})->transform().setLocalScale({0, 0, 1});
    makeImage("Decoration", canvas, {0, 0}, {400, 400})->getComponent<Image>()->setRaycastTarget(false);
    GameObject* rotated = makeImage("Rotated", canvas, {0, 0}, {400, 40});
    // Turned by 90 degrees, the 400 x 40 image reaches 200 up and down but only 20 to each side.
    // So (0, 150) hits and (150, 0) misses, the opposite of the unrotated rectangle.
    rotated->transform().setLocalEulerAngles({0, 0, 90});
    world.step();
    EXPECT_THAT(hitNames(screenAt({0, 150})), ElementsAre("Rotated"));
    EXPECT_THAT(hitNames(screenAt({150, 0})), IsEmpty());
}

TEST_F(EventSystemTest, FullScreenBlockerStopsWhatLiesBehindIt) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* button = makeImage("Button", canvas, {0, 0}, {200, 100});
    probe(button);
    // Dim has no probe and is a sibling of Button, not its child. The tap lands on Dim, and
    // nothing is passed on to the button it covers.
    GameObject* dim = makeImage("Dim", canvas, {0, 0}, {1080, 1920});
    // As a child of Dim this button is drawn above it and stays reachable. It spans y from 250 to
    // 350, well away from the first button.
    GameObject* popupButton = makeImage("PopupButton", dim, {0, 300}, {200, 100});
    probe(popupButton);
    world.step();

    tap(screenAt({0, 0}));
    EXPECT_THAT(events, IsEmpty());
    tap(screenAt({0, 300}));
    EXPECT_THAT(events, ElementsAre("enter:PopupButton", "down:PopupButton", "up:PopupButton", "click:PopupButton",
                                    "exit:PopupButton"));

    // The earlier events are cleared so that the exact list below belongs to this tap alone.
    events.clear();
    dim->setActive(false);
    tap(screenAt({0, 0}));
    EXPECT_THAT(events, ElementsAre("enter:Button", "down:Button", "up:Button", "click:Button", "exit:Button"));
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockRemovesItsSubtree) {
    GameObject* canvas = makeCanvas("Canvas");
    probe(makeImage("Button", canvas, {0, 0}, {200, 100}));
    GameObject* overlay = makeImage("Overlay", canvas, {0, 0}, {1080, 1920});
    makeImage("OverlayChild", overlay, {0, 0}, {300, 300});
    auto* group = overlay->addComponent<CanvasGroup>();
    // The setting covers the image that carries the group as well as its child, so both vanish
    // from the hits.
    group->setBlocksRaycasts(false);
    world.step();

    EXPECT_THAT(hitNames(screenAt({0, 0})), ElementsAre("Button"));
    tap(screenAt({0, 0}));
    EXPECT_THAT(events, testing::Contains("click:Button"));

    // A group below that ignores its parents brings its own subtree back.
    GameObject* island = makeImage("Island", overlay, {0, 0}, {100, 100});
    auto* own = island->addComponent<CanvasGroup>();
    // The new group blocks raycasts by default, but without this flag the parent's setting would
    // still rule it out. The raycast below sees the change with no step in between.
    own->setIgnoreParentGroups(true);
    EXPECT_THAT(hitNames(screenAt({0, 0})), ElementsAre("Island", "Button"));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* button = makeImage("Button", canvas, {0, 0}, {300, 100});
    probe(button);
    // The label lies on top and takes the hit, but it has no handler. The whole sequence goes to
    // its parent, and each event arrives once.
    makeImage("Label", button, {0, 0}, {200, 50});
    world.step();
    tap(screenAt({0, 0}));
    EXPECT_THAT(events, ElementsAre("enter:Button", "down:Button", "up:Button", "click:Button", "exit:Button"));
}

// The swipe over the letter wheel: press on one key, slide over the next two.
TEST_F(EventSystemTest, EnterFiresWhileHeldAcrossColliders) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* wheel = world.makeObject("Wheel", canvas);
    // The keys are 150 wide and 200 apart: A spans -275 to -125, B -75 to 75 and C 125 to 275.
    for (auto [name, x] : {std::pair{"A", -200.0f}, {"B", 0.0f}, {"C", 200.0f}}) {
        GameObject* key = world.makeObject(name, wheel);
        key->transform().setAnchoredPosition({x, 0});
        key->addComponent<BoxCollider2D>()->setSize({150, 150});
        probe(key);
    }
    world.step();

    Input::injectPointerDown(0, screenAt({-200, 0}));
    world.step();
    // The points at -100 and 100 fall in the gaps between keys, so each key is left before the
    // next is entered.
    for (float x : {-100.0f, 0.0f, 100.0f, 200.0f}) {
        Input::injectPointerMove(0, screenAt({x, 0}));
        world.step();
    }
    Input::injectPointerUp(0, screenAt({200, 0}));
    world.step();
    // The release goes to A, where the press began, although the pointer is over C by then. No key
    // gets a click, because press and release were on different keys.
    EXPECT_THAT(events, ElementsAre("enter:A", "down:A", "exit:A", "enter:B", "exit:B", "enter:C", "up:A", "exit:C"));
}

struct ClickCase {
    const char* name;
    std::vector<Vec2> path; // press at the first point, move through the rest, release at the last
    bool clicks;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class ClickTest : public EventSystemTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    GameObject* canvas = makeCanvas("Canvas");
    // The longest leg of the paths, from (-200, 0) to (0, 500), is about 539 units. The high
    // threshold keeps such moves from counting as drags, so only the press and release objects
    // decide the click.
    eventObject->getComponent<EventSystem>()->setDragThreshold(1000);
    probe(makeImage("A", canvas, {-200, 0}, {150, 150}));
    probe(makeImage("B", canvas, {200, 0}, {150, 150}));
    world.step();
    const auto& path = GetParam().path;
    Input::injectPointerDown(0, screenAt(path.front()));
    world.step();
    // Starts at the second point because the press already used the first; a path with one point
    // makes no move.
    for (std::size_t i = 1; i < path.size(); ++i) {
        Input::injectPointerMove(0, screenAt(path[i]));
        world.step();
    }
    Input::injectPointerUp(0, screenAt(path.back()));
    world.step();
    const bool clicked = std::find(events.begin(), events.end(), "click:A") != events.end();
    EXPECT_EQ(clicked, GetParam().clicks);
    // The pressed object hears of the release exactly once, wherever the pointer is let go. B
    // never clicks, even when the release is on top of it.
    EXPECT_EQ(std::count(events.begin(), events.end(), "up:A"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:B"), 0);
}

// The last path leaves A and returns to another point inside it, which still clicks: what happens
// between press and release does not matter.
INSTANTIATE_TEST_SUITE_P(Paths, ClickTest,
                         testing::Values(ClickCase{"SamePoint", {{-200, 0}}, true},
                                         ClickCase{"ReleasedOnOther", {{-200, 0}, {200, 0}}, false},
                                         ClickCase{"ReleasedOnNothing", {{-200, 0}, {0, 500}}, false},
                                         ClickCase{"LeftAndCameBack", {{-200, 0}, {200, 0}, {-190, 10}}, true}),
                         CaseName());

TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClick) {
    GameObject* canvas = makeCanvas("Canvas");
    probe(makeImage("A", canvas, {0, 0}, {150, 150}));
    world.step();
    // Press and release are both queued before the world steps, so neither may be lost or
    // overwrite the other. The exact list also rules out a repeat in the second step.
    Input::injectPointerDown(0, screenAt({0, 0}));
    Input::injectPointerUp(0, screenAt({0, 0}));
    world.step(2);
    EXPECT_THAT(events, ElementsAre("enter:A", "down:A", "up:A", "click:A", "exit:A"));
}

TEST_F(EventSystemTest, InactiveEventSystemObjectStopsAllPointerEvents) {
    GameObject* canvas = makeCanvas("Canvas");
    probe(makeImage("A", canvas, {0, 0}, {150, 150}));
    world.step();
    eventObject->setActive(false);
    // Checked straight after the object is switched off, with no step in between.
    EXPECT_EQ(EventSystem::current(), nullptr);
    tap(screenAt({0, 0}));
    EXPECT_THAT(events, IsEmpty());

    eventObject->setActive(true);
    tap(screenAt({0, 0}));
    EXPECT_THAT(events, testing::Contains("click:A"));
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffMidPressDropsThePress) {
    GameObject* canvas = makeCanvas("Canvas");
    probe(makeImage("A", canvas, {0, 0}, {150, 150}));
    world.step();
    Input::injectPointerDown(0, screenAt({0, 0}));
    world.step();
    eventObject->setActive(false);
    // This release arrives while the event system is off. After it is switched back on, the old
    // press must yield no late up, click or exit.
    Input::injectPointerUp(0, screenAt({0, 0}));
    world.step();
    eventObject->setActive(true);
    world.step();
    EXPECT_THAT(events, ElementsAre("enter:A", "down:A"));
}

TEST_F(EventSystemTest, WithoutMultitouchOnlyTheFirstFingerCounts) {
    Input::setMultiTouchEnabled(false);
    GameObject* canvas = makeCanvas("Canvas");
    probe(makeImage("A", canvas, {-200, 0}, {150, 150}));
    probe(makeImage("B", canvas, {200, 0}, {150, 150}));
    world.step();
    Input::injectPointerDown(0, screenAt({-200, 0}));
    // The second finger lands on a different button, so anything it caused would show up as an
    // event for B.
    Input::injectPointerDown(1, screenAt({200, 0}));
    world.step();
    Input::injectPointerUp(1, screenAt({200, 0}));
    Input::injectPointerUp(0, screenAt({-200, 0}));
    world.step();
    // Finger 0 still counts as a touch in the frame that handles its release, while finger 1 was
    // never counted.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_THAT(events, ElementsAre("enter:A", "down:A", "up:A", "click:A", "exit:A"));
}

TEST_F(EventSystemTest, CameraCanvasMapsPointersThroughTheCamera) {
    GameObject* cameraObject = world.makeObject("Main Camera");
    cameraObject->transform().setPosition({3, 2, -10});
    // Points at the centre of the screen map to the camera's own position, whatever this size is,
    // which is why (3, 2) is expected below.
    cameraObject->addComponent<Camera2D>()->setOrthographicSize(9.6f);
    GameObject* canvas = makeCanvas("Canvas");
    canvas->getComponent<Canvas>()->setRenderMode(RenderMode::ScreenSpaceCamera);
    auto* scaler = canvas->addComponent<CanvasScaler>();
    // Half the screen's 1080 x 1920 gives a scale of 2, so the image covers x from 690 to 790
    // pixels. Without the scaling it would end at 690, and the tap at 740 would miss.
    scaler->setReferenceResolution({540, 960});
    probe(makeImage("A", canvas, {100, 0}, {100, 100}));
    world.step();
    // The canvas is 540 x 960 units over 1080 x 1920 pixels: 100 units right of centre is 200 px.
    tap({540 + 200, 960});
    EXPECT_THAT(events, testing::Contains("click:A"));
    const Vec2 world3 = canvas->getComponent<Canvas>()->screenToWorld({540, 960});
    EXPECT_NEAR(world3.x, 3, 1e-4);
    EXPECT_NEAR(world3.y, 2, 1e-4);
}

} // namespace
} // namespace platform::test
