/*
 * Drives the UI widgets through a simulated world: a test builds objects in code or from scene
 * text, steps the world so that they start, sends pointer input or advances time, and then reads
 * the widget's state, its recorded calls or its generated mesh. ClickCounter is the receiving end
 * of bindings written in scene text, so the lookup of methods by name can be seen from its fields.
 * Later tests leave input behind and check geometry: particle and line vertices, collider hits
 * under rotation and scale, and the order in which canvases are drawn and hit.
 */
#include "UiTest.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/AnimationPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace platform::test {
namespace {

using ::testing::ElementsAre;

/// A component a scene file binds button calls to.
class ClickCounter : public Component {
public:
    // One field for each way a binding can call: without an argument, with a number and with a
    // string. A wrong conversion or a second call therefore shows up in its own field.
    int plain = 0;
    int total = 0;
    std::string lastName;

    void count() { ++plain; }
    void add(int amount) { total += amount; }
    void named(std::string name) { lastName = std::move(name); }

    // The strings given here are the ones scene text uses in "method" and "endMethod"; renaming
    // one breaks the scenes in the tests below, not the build.
    static void bind(TypeBuilder<ClickCounter>& b) {
        b.method("count", &ClickCounter::count).method("add", &ClickCounter::add).method("named", &ClickCounter::named);
    }
};

class WidgetTest : public UiTest {
protected:
    // Registered before a test body runs, because the scene texts name this component by its
    // string.
    WidgetTest() { registerType<ClickCounter>("ClickCounter"); }
};

TEST_F(WidgetTest, ButtonFromASceneFileCallsMethodsByName) {
    // The three bindings cover three cases: the first names no component, the second names one and
    // passes a fixed argument, and the third points at an object that is not in the scene.
    ASSERT_TRUE(SceneManager::loadFromText("Menu", R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Counter", "components": [{"type": "ClickCounter"}]},
            {"name": "Play", "transform": {"sizeDelta": [200, 100]}, "components": [
                {"type": "Image", "color": "#ff0000"},
                {"type": "Button", "onClick": [
                    {"target": "Canvas/Counter", "method": "count"},
                    {"target": "Canvas/Counter", "component": "ClickCounter", "method": "add", "arg": 5},
                    {"target": "Canvas/Missing", "method": "count"}]}]}]}]})"));
    world.step();
    GameObject* counterObject = GameObject::find("Canvas/Counter");
    ASSERT_NE(counterObject, nullptr);
    auto* counter = counterObject->getComponent<ClickCounter>();
    int listened = 0;
    // A listener added in code runs beside the bindings from the scene, so one tap must reach
    // both.
    GameObject::find("Canvas/Play")->getComponent<Button>()->onClick().addListener(this, [&listened] { ++listened; });

    tap(screenAt({0, 0}));
    EXPECT_EQ(counter->plain, 1);
    EXPECT_EQ(counter->total, 5);
    EXPECT_EQ(listened, 1);
    // The binding without a target is reported in the log and does not keep the other two, or the
    // listener, from running.
    EXPECT_TRUE(world.logged("Canvas/Missing"));

    GameObject::find("Canvas/Play")->getComponent<Button>()->setInteractable(false);
    tap(screenAt({0, 0}));
    EXPECT_EQ(counter->plain, 1);
}

TEST_F(WidgetTest, ButtonTintFollowsPointerState) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* object = makeImage("Button", canvas, {0, 0}, {200, 100});
    auto* button = object->addComponent<Button>();
    // Without a fade the tint reaches its target at once. With one, the exact colour comparisons
    // below would meet a colour halfway between two states.
    button->setFadeDuration(0);
    auto* image = object->getComponent<Image>();
    world.step();
    // Press and release are sent apart, with a step after each, so that the pressed state can be
    // checked while the pointer is still down.
    Input::injectPointerDown(0, screenAt({0, 0}));
    world.step();
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    EXPECT_EQ(image->tint(), button->pressedColor());
    Input::injectPointerUp(0, screenAt({0, 0}));
    world.step();
    EXPECT_EQ(image->tint(), button->normalColor());
    button->setInteractable(false);
    // No step comes between the call and this check: the disabled tint is applied inside
    // setInteractable().
    EXPECT_EQ(image->tint(), button->disabledColor());
    EXPECT_EQ(image->color(), Color{}); // the own colour is never touched
}

TEST_F(WidgetTest, ButtonSpriteSwapShowsTheStatesSpriteAndGivesTheImageItsOwnBack) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* object = makeImage("Button", canvas, {0, 0}, {200, 100});
    auto* button = object->addComponent<Button>();
    auto* image = object->getComponent<Image>();
    auto sprite = [](const char* name) {
        auto made = std::make_shared<Sprite>();
        made->name = name;
        return made;
    };
    const SpriteRef own = sprite("own"), pressed = sprite("pressed"), disabled = sprite("disabled");
    // The image gets its own sprite before the button swaps anything, so there is a known sprite
    // to return to. The checks compare pointers, not sprite names.
    image->setSprite(own);
    button->setTransition(Transition::SpriteSwap);
    // The first entry is left null on purpose: a state without a sprite of its own has to fall
    // back to the image's own.
    button->setSpriteState({nullptr, pressed, disabled});
    world.step();
    Input::injectPointerDown(0, screenAt({0, 0}));
    world.step();
    EXPECT_EQ(image->sprite(), pressed);
    EXPECT_EQ(image->tint(), (Color{1, 1, 1, 1})) << "a sprite swap does not tint";
    Input::injectPointerUp(0, screenAt({0, 0}));
    world.step();
    EXPECT_EQ(image->sprite(), own) << "no highlighted sprite: the own one";
    button->setInteractable(false);
    EXPECT_EQ(image->sprite(), disabled);
    button->setInteractable(true);
    EXPECT_EQ(image->sprite(), own);
    // The button is hidden while the disabled sprite is showing, so the own sprite can come back
    // only if hiding undoes the swap.
    button->setInteractable(false);
    object->setActive(false);
    EXPECT_EQ(image->sprite(), own) << "a hidden button leaves its image as it found it";
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* group = world.makeObject("Group", canvas)->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres lie at x = -300, 0 and 300. With a width of 200 that leaves gaps of 100, so
        // a tap at 300 hits the third toggle alone.
        GameObject* o = makeImage("T" + std::to_string(i), canvas, {float(i) * 300 - 300, 0}, {200, 100});
        auto* t = o->addComponent<Toggle>();
        t->setGroup(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs. An entry such as "2+" means that toggle 2 went on.
        t->onValueChanged().addListener(this, [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    world.step(); // the group switches its first toggle on when it starts
    EXPECT_TRUE(toggles[0]->isOn());

    // Drops what the start recorded, so that the list holds the changes of the next tap alone.
    changes.clear();
    tap(screenAt({300, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_THAT(changes, ElementsAre("0-", "2+"));

    tap(screenAt({300, 0})); // the one on cannot be switched off
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->activeToggles().size(), 1u);

    // The same tap that was refused above now switches the last toggle off and leaves the group
    // with none on.
    group->setAllowSwitchOff(true);
    tap(screenAt({300, 0}));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(WidgetTest, ToggleOnChangeBindingReceivesTheNewState) {
    // The binding has no "arg", so the event's own value is passed on: true reaches add(int) as 1,
    // which makes the total 1.
    ASSERT_TRUE(SceneManager::loadFromText("T", R"({"objects": [
        {"name": "Counter", "components": [{"type": "ClickCounter"}]},
        {"name": "Switch", "components": [{"type": "Toggle", "onValueChanged": [{"target": "Counter", "method": "add"}]}]}]})"));
    world.step();
    auto* toggle = GameObject::find("Switch")->getComponent<Toggle>();
    // A change made from code fires the binding as a tap would; the scene needs no canvas or event
    // system for it.
    toggle->setIsOn(true);
    EXPECT_EQ(GameObject::find("Counter")->getComponent<ClickCounter>()->total, 1);
}

TEST_F(WidgetTest, AnimationEndReachesListenersAndTheBoundMethod) {
    // "open" plays once and "idle" loops. With "playOnEnable" off nothing runs until play(), so
    // the listener is in place before the first end. The bound method gets the name of the state
    // that ended.
    ASSERT_TRUE(SceneManager::loadFromText("A", R"({"objects": [{"name": "Chest", "components": [
        {"type": "ClickCounter"},
        {"type": "AnimationPlayer", "playOnEnable": false, "endMethod": "named",
         "states": [{"name": "open", "duration": 0.5}, {"name": "idle", "duration": 1, "loop": true}]}]}]})"));
    GameObject* object = GameObject::find("Chest");
    ASSERT_NE(object, nullptr);
    auto* counter = object->getComponent<ClickCounter>();
    auto* player = object->getComponent<AnimationPlayer>();
    std::vector<std::string> ended;
    player->ended().add(this, [&ended](std::string name) { ended.push_back(std::move(name)); });

    player->play("open");
    // A quarter second of a half-second state is 0.5 of its length; the tolerance leaves room for
    // whole frames. The next 0.3 s bring the total to 0.55 s, just past the end.
    world.stepSeconds(0.25);
    EXPECT_TRUE(player->isPlaying("open"));
    EXPECT_NEAR(player->normalizedTime(), 0.5f, 0.05f);
    world.stepSeconds(0.3);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(ended, ElementsAre("open"));
    EXPECT_EQ(counter->lastName, "open");

    player->play("idle");
    // Three full rounds of the one-second loop: a looping state goes on playing and reports no
    // end, so the list keeps its single entry.
    world.stepSeconds(3);
    EXPECT_TRUE(player->isPlaying("idle"));
    EXPECT_EQ(ended.size(), 1u);
    player->play("nothing");
    EXPECT_TRUE(world.logged("no state \"nothing\""));
}

TEST_F(WidgetTest, ParticlesEmitMoveAndDie) {
    GameObject* object = world.makeObject("Sparks");
    auto* fx = object->addComponent<ParticleEffect>();
    // Stopped before it is set up, so that play() starts with these settings and the first count
    // is the burst alone.
    fx->stop(true);
    fx->setRate(10);
    fx->setBurst(5);
    fx->setLifetime(1);
    fx->setSpeed(100);
    fx->setSize(10, 0);
    fx->setLooping(false);
    fx->play();
    EXPECT_EQ(fx->particleCount(), 5);
    // The burst of 5 appeared in play() itself. Half a second at 10 per second adds 5 more, and
    // with a lifetime of 1 s none has died yet, which gives 10.
    fx->simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 10);
    for (const Particle& p : fx->particles()) EXPECT_NEAR(p.size, 10 * (1 - p.age), 1e-3); // shrinks over its life
    // The first particle belongs to the burst: 100 units per second for 0.5 s puts it 50 from the
    // origin, whatever its direction.
    EXPECT_NEAR(fx->particles().front().position.length(), 50, 1e-2);
    fx->stop();
    EXPECT_TRUE(fx->isPlaying()); // live particles finish their lives
    // Slightly more than a whole lifetime, so that even a particle emitted just before stop() is
    // gone.
    fx->simulate(1.01f);
    EXPECT_FALSE(fx->isPlaying());
    UiMesh mesh;
    fx->buildMesh(mesh);
    EXPECT_TRUE(mesh.empty());
}

TEST_F(WidgetTest, LineRendererBuildsAStripOfTheGivenWidths) {
    auto* line = world.makeObject("Trail")->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    line->setWidth(10, 20);
    UiMesh mesh;
    line->buildMesh(mesh);
    // Each segment is two triangles, six vertices, so three points give 2 * 6 = 12.
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_NEAR(mesh[0].position.y, -5, 1e-4); // start: half of 10 on each side
    EXPECT_NEAR(mesh[1].position.y, 5, 1e-4);
    EXPECT_NEAR(mesh.back().position.x, 110, 1e-4); // end: half of 20, turned with the last segment
    // The elbow takes the average of its two segments' normals: half of 15 along the diagonal.
    EXPECT_NEAR(mesh[2].position.x, 100 - 7.5f * std::numbers::sqrt2_v<float> / 2, 1e-3);
    // The normals (0, 1) and (-1, 0) average to the diagonal (-1, 1), so the corner lies 5.3 to
    // the left and 5.3 up, at about (94.7, 5.3).
    EXPECT_NEAR(mesh[2].position.y, 7.5f * std::numbers::sqrt2_v<float> / 2, 1e-3);
    // A point given twice makes a segment of no length, which keeps the normal before it.
    line->setPositions({{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    // Emptied first so that the count is of this build alone: four points, three segments, 18
    // vertices.
    mesh.clear();
    line->buildMesh(mesh);
    ASSERT_EQ(mesh.size(), 18u);
    // Vertex 7 is the second one of the second segment. Width follows the point's index, not the
    // distance along the line: point 1 of 0 to 3 has 10 + 10 / 3 = 13.3, half of it 6.7. By
    // distance it would be halfway, with a width of 15.
    EXPECT_NEAR(mesh[7].position.x, 100, 1e-3) << "the empty segment's start, a third of the way";
    EXPECT_NEAR(mesh[7].position.y, (10 + 10 / 3.0f) / 2, 1e-3);
    line->setPosition(7, {});
    EXPECT_TRUE(world.logged("position 7 is out of range"));
}

// One placement of the collider's object and one point to test against it.
struct ColliderCase {
    const char* name;
    Vec3 scale;
    float degrees;
    Vec2 point; // world offset from the collider's object
    bool hit;
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // the raw bytes.
    friend void PrintTo(const ColliderCase& c, std::ostream* os) { *os << c.name; }
};

class ColliderTest : public WidgetTest, public testing::WithParamInterface<ColliderCase> {};

TEST_P(ColliderTest, PointTestHonoursRotationAndScale) {
    const ColliderCase& c = GetParam();
    GameObject* object = world.makeObject("Key");
    // Away from the origin, so that mixing up world and local points cannot pass unnoticed.
    object->transform().setPosition({50, 50, 0});
    object->transform().setLocalScale(c.scale);
    object->transform().setLocalEulerAngles({0, 0, c.degrees});
    auto* box = object->addComponent<BoxCollider2D>();
    // With the offset below, the box covers local x from -10 to 30 and y from -5 to 5.
    box->setSize({40, 10});
    box->setOffset({10, 0});
    EXPECT_EQ(box->overlapPoint(Vec2{50, 50} + c.point), c.hit);
}

// Doubling the scale doubles the offset too, so x runs from -20 to 60 and (58, 9) is inside. After
// a quarter turn the world offset (0, 29) is local (29, 0), a hit, while (29, 0) becomes (0, -29),
// a miss. At scale 0 the box shrinks onto the tested point itself and still must not hit.
INSTANTIATE_TEST_SUITE_P(Cases, ColliderTest,
                         testing::Values(ColliderCase{"InsideOffsetBox", {1, 1, 1}, 0, {29, 4}, true},
                                         ColliderCase{"LeftOfOffsetBox", {1, 1, 1}, 0, {-11, 0}, false},
                                         ColliderCase{"ScaledUp", {2, 2, 1}, 0, {58, 9}, true},
                                         ColliderCase{"TurnedQuarter", {1, 1, 1}, 90, {0, 29}, true},
                                         ColliderCase{"TurnedQuarterMissesOldPlace", {1, 1, 1}, 90, {29, 0}, false},
                                         ColliderCase{"CollapsedNeverHits", {0, 0, 1}, 0, {0, 0}, false}),
                         CaseName());

TEST_F(WidgetTest, DrawListOrdersCanvasesAndRenderers) {
    // The front canvas is made first, so creation order alone would give the wrong result.
    GameObject* front = makeCanvas("Front", 2);
    GameObject* back = makeCanvas("Back", 0);
    GameObject* panel = makeImage("Panel", back, {0, 0}, {100, 100});
    world.makeObject("Label", panel)->addComponent<Text>();
    makeImage("Top", front, {0, 0}, {100, 100});
    auto* sparks = world.makeObject("Sparks")->addComponent<ParticleEffect>();
    (void)sparks;
    auto* trail = world.makeObject("Trail", back)->addComponent<LineRenderer>();
    // Although it is a child of Back, the line sorts by its own order: 1 puts it after that canvas
    // at 0 and before Front at 2. The particles, on no canvas and with no order set, come after
    // Back's graphics.
    trail->setSortingOrder(1);
    world.step();

    DrawList list;
    list.collect();
    std::vector<std::string> order;
    for (const DrawItem& item : list.items()) order.push_back(item.source->gameObject().name());
    EXPECT_THAT(order, ElementsAre("Panel", "Label", "Sparks", "Trail", "Top"));
    EXPECT_EQ(list.items()[1].kind, DrawKind::Text);
    EXPECT_NEAR(list.items()[0].toScreen.apply({0, 0}).x, 540, 1e-3);
}

TEST_F(WidgetTest, NestedCanvasOverridingSortingDrawsAndTakesTapsAtItsOwnOrder) {
    GameObject* root = makeCanvas("Root", 0);
    GameObject* picture = makeImage("Picture", root, {0, 0}, {200, 200});
    makeImage("PictureDetail", picture, {0, 0}, {100, 100});
    // Made last and large enough to cover the picture, so it wins both drawing and hits while
    // sibling order decides.
    makeImage("Mask", root, {0, 0}, {1080, 1920});
    auto* lift = picture->addComponent<Canvas>();
    world.step();
    // Collects afresh on each call, so a sorting change shows without a world step.
    auto drawOrder = [] {
        DrawList list;
        list.collect();
        std::vector<std::string> order;
        for (const DrawItem& item : list.items()) order.push_back(item.source->gameObject().name());
        return order;
    };
    // The front entry is the topmost hit and has to match the last item drawn; otherwise taps
    // would go to something the player sees covered.
    auto topHit = [] { return EventSystem::raycastAll(screenAt({0, 0})).front().gameObject->name(); };
    // Without the override a nested canvas is part of its root: the mask lies over the picture.
    EXPECT_THAT(drawOrder(), ElementsAre("Picture", "PictureDetail", "Mask"));
    EXPECT_EQ(topHit(), "Mask");

    lift->setOverrideSorting(true);
    // Any order above the root's 0 would do. The detail image moves along because it is a child of
    // the lifted canvas.
    lift->setSortingOrder(20);
    EXPECT_THAT(drawOrder(), ElementsAre("Mask", "Picture", "PictureDetail"));
    EXPECT_EQ(topHit(), "PictureDetail");
    // The lifted canvas keeps its place and size: only a root canvas is fitted to the screen.
    EXPECT_NEAR(picture->transform().sizeDelta().x, 200, 1e-3);
}

} // namespace
} // namespace platform::test
