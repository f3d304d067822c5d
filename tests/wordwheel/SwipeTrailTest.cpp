// The swipe trails of the letter wheel: the smooth curve of the picture-letter board and the
// segmented trail of the plain board.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Xline.hpp"
#include "wordwheel/lines.hpp"
#include "wordwheel/sline.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Input;
using platform::Vec2;
using platform::Vec3;

// Tolerance for positions, lengths and alpha values, which come out of float arithmetic and so are
// not compared exactly.
constexpr float kEps = 0.01f;

void expectNear3(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// ---------------------------------------------------------------------------------------------
// The smooth trail

class BezierTrailTest : public BoardTest {
protected:
    /// A trail with its line renderer on the same object and its sparkles under a follower.
    GUIBezierPath* makeTrail(bool keyxian = true, bool guide = false) {
        // Each call replaces line and sparkles, so after a second trail is made these members
        // refer to the newest one only.
        GameObject* object = world.makeObject(guide ? "GuideTrail" : "Trail");
        line = object->addComponent<platform::LineRenderer>();
        auto* trail = object->addComponent<GUIBezierPath>();
        trail->iskeyxian = keyxian;
        trail->isGuide = guide;
        trail->targetRect = rect;
        // The sparkles hang under a separate object because the trail moves their parent, not the
        // effect itself, to the finger.
        GameObject* follower = world.makeObject("Follower");
        sparkles = world.makeObject("Sparkles", follower)->addComponent<platform::ParticleEffect>();
        trail->ps = sparkles;
        return trail;
    }

    /// The panel ShareClass finds as the scene's dim panel, hidden.
    GameObject* makeDimPanel() {
        GameObject* canvas = world.makeObject("Canvas");
        GameObject* panel = world.makeObject("zhepanl", canvas);
        panel->setActive(false);
        return panel;
    }

    // Stands for the wheel's rectangle, whose space the finger anchors are given in. Moving it
    // shifts those anchors but not the sparkles' parent.
    GameObject* rect = world.makeObject("Wheel");
    platform::LineRenderer* line = nullptr;
    platform::ParticleEffect* sparkles = nullptr;
};

// n anchors make n - 1 spans of 50 vertices, so four anchors give 150. With none or one there is
// no span, and the line must be emptied rather than left as it was. Anchors may carry a depth of
// -10, but vertices have z = 0.
TEST_F(BezierTrailTest, CurveHasFiftyVerticesPerSpanAndNoneBelowTwoAnchors) {
    struct Case {
        std::vector<Vec3> anchors;
        int positions;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{{10, 20, -10}}, 0},
        {{{0, 0, -10}, {100, 0, 0}}, 50},
        {{{0, 0, -10}, {100, 0, -10}, {100, 100, -10}, {0, 100, 0}}, 150},
    };
    GUIBezierPath* trail = makeTrail(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchors.size());
        line->setPositionCount(7); // whatever was drawn before must go
        trail->anchorPointsList = c.anchors;
        trail->GenerateCurve();
        EXPECT_EQ(line->positionCount(), c.positions);
        for (const Vec3& v : line->positions()) EXPECT_EQ(v.z, 0) << "vertices are drawn flat";
    }
}

// The samples run from t = 1/50 to t = 50/50, so the start is left out and the end is hit exactly.
// With both controls on the end points the finger's weight is 3t² - 2t³, about 0.0012 at the first
// step, which puts x near -99.64 instead of -100.
TEST_F(BezierTrailTest, TwoAnchorsDrawAStraightLineStartingOneStepIn) {
    GUIBezierPath* trail = makeTrail(false);
    const Vec3 key{-100, 40, -10}, finger{200, 40, 0};
    trail->anchorPointsList = {key, finger};
    trail->GenerateCurve();
    ASSERT_EQ(line->positionCount(), 50);
    for (const Vec3& v : line->positions()) EXPECT_NEAR(v.y, 40, kEps);
    const Vec3 first = GUIBezierPath::CalculateCubicBezierPoint(1.0f / 50, key, key, finger, finger);
    expectNear3(line->position(0), {first.x, first.y, 0}, "first vertex lies at t = 1/50");
    EXPECT_GT(line->position(0).x, key.x) << "the key itself is not a vertex";
    expectNear3(line->position(49), {finger.x, finger.y, 0}, "the last vertex is the finger");
}

// Anchors (0,0), (300,0), (300,100): the middle anchor is three times nearer its next neighbour
// than its previous one, so its blend point lies a quarter of the way from the next midpoint
// (300, 50) to the previous one (150, 0), at (262.5, 37.5). That puts the inner control points
// at (221.25, -26.25) and (326.25, 8.75).
TEST_F(BezierTrailTest, ControlPointsFollowTheBlendOfNeighbouringMidpoints) {
    GUIBezierPath* trail = makeTrail(false);
    const Vec3 p0{0, 0, 0}, p1{300, 0, 0}, p2{300, 100, 0};
    trail->anchorPointsList = {p0, p1, p2};
    trail->GenerateCurve();
    // There is one blend point per anchor but one pair of control points per span, hence 3 and 2.
    ASSERT_EQ(trail->anchorBiPoints.size(), 3u);
    ASSERT_EQ(trail->controlPointsVectors.size(), 2u);
    expectNear3(trail->anchorBiPoints[1], {262.5f, 37.5f, 0}, "blend of the middle anchor");
    expectNear3(trail->controlPointsVectors[0][0], p0, "the first span starts at its anchor");
    // The midpoint (150, 0) is moved by anchor minus blend, (37.5, -37.5), to (187.5, -37.5), then
    // pulled 0.3 of the way to the anchor: x = 187.5 + 0.3 * 112.5 = 221.25 and y = -37.5 + 0.3 *
    // 37.5 = -26.25. The other side goes from (337.5, 12.5) to (326.25, 8.75) alike. These values
    // therefore depend on the default of scale.
    expectNear3(trail->controlPointsVectors[0][1], {221.25f, -26.25f, 0}, "second control of span 0");
    expectNear3(trail->controlPointsVectors[1][0], {326.25f, 8.75f, 0}, "first control of span 1");
    expectNear3(trail->controlPointsVectors[1][1], p2, "the last span ends at its anchor");
    expectNear3(line->position(49), p1, "span 0 ends on the middle anchor");
    // The last anchor serves as its own control point, so p2 is passed twice.
    const Vec3 next = GUIBezierPath::CalculateCubicBezierPoint(1.0f / 50, p1, {326.25f, 8.75f, 0}, p2, p2);
    expectNear3(line->position(50), next, "span 1 starts one step past the middle anchor");
}

// Unlimited, a pull of 5 would carry the control from (187.5, -37.5) past the anchor to (750, 150)
// and make the curve loop. Limited to 1, both controls land on the anchor at (300, 0).
TEST_F(BezierTrailTest, PullBeyondOneIsLimitedToTheAnchor) {
    GUIBezierPath* trail = makeTrail(false);
    trail->scale = 5;
    trail->anchorPointsList = {{0, 0, 0}, {300, 0, 0}, {300, 100, 0}};
    trail->GenerateCurve();
    expectNear3(trail->controlPointsVectors[0][1], {300, 0, 0}, "pulled all the way, not past");
    expectNear3(trail->controlPointsVectors[1][0], {300, 0, 0}, "pulled all the way, not past");
}

// A guide trail may stack an anchor on both its neighbours; the curve is still drawn.
TEST_F(BezierTrailTest, AnchorOnBothNeighboursStillGivesAFiniteCurve) {
    GUIBezierPath* trail = makeTrail(false);
    // The third anchor is at distance zero from both neighbours. A blend weighted by those
    // distances would divide zero by zero, and a NaN there would spread to the vertices, hence the
    // isfinite check.
    trail->anchorPointsList = {{0, 0, 0}, {50, 50, 0}, {50, 50, 0}, {50, 50, 0}};
    trail->GenerateCurve();
    ASSERT_EQ(line->positionCount(), 150);
    for (const Vec3& v : line->positions()) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
    expectNear3(line->position(149), {50, 50, 0}, "the curve reaches the last anchor");
}

// The picture-letter keys add and drop their anchors one by one while the finger moves.
TEST_F(BezierTrailTest, KeyAnchorsGoBeforeTheFingerAndBacktrackingDropsThem) {
    // Once a finger anchor exists it is the last entry of the list: adding a key inserts before
    // it, removing a key drops the entry before it, and moving the finger replaces it. Each step
    // also redraws the line, so the vertex count is compared along with the list.
    GUIBezierPath* trail = makeTrail(false);
    const Vec3 a{0, 0, -10}, b{100, 0, -10}, c{100, 100, -10};

    trail->updateLastAnchorPoint({5, 5, 0});
    EXPECT_TRUE(trail->anchorPointsList.empty()) << "no key: the finger alone is no anchor";

    trail->addAnchorPoint(a);
    EXPECT_EQ(trail->anchorPointsList, (std::vector<Vec3>{a}));
    EXPECT_EQ(line->positionCount(), 0) << "one key and no finger yet";

    // The first finger move after a lone key appends an anchor; later moves overwrite that last
    // entry, so the list does not grow with the finger's path.
    trail->updateLastAnchorPoint({30, 0, 0});
    EXPECT_EQ(trail->anchorPointsList, (std::vector<Vec3>{a, {30, 0, 0}})) << "the finger joins a lone key";
    EXPECT_EQ(line->positionCount(), 50);

    trail->addAnchorPoint(b);
    trail->addAnchorPoint(c);
    trail->updateLastAnchorPoint({90, 90, 0});
    EXPECT_EQ(trail->anchorPointsList, (std::vector<Vec3>{a, b, c, {90, 90, 0}}));
    EXPECT_EQ(line->positionCount(), 150);

    trail->removeAnchorPoint(); // backing up onto b
    EXPECT_EQ(trail->anchorPointsList, (std::vector<Vec3>{a, b, {90, 90, 0}}));
    // Vertex 49 ends span 0, so it must lie on b. This shows that the curve was rebuilt by the
    // removal itself, without waiting for the next finger move.
    expectNear3(line->position(49), {b.x, b.y, 0}, "the curve now ends at b and runs on to the finger");

    trail->removeAnchorPoint();
    EXPECT_EQ(trail->anchorPointsList, (std::vector<Vec3>{a, {90, 90, 0}}));
    // Without a key the finger anchor has nothing to be joined to, so the list must become empty
    // instead of keeping one entry that the next key would be inserted before.
    trail->removeAnchorPoint(); // dropping the only key
    EXPECT_TRUE(trail->anchorPointsList.empty()) << "the finger anchor goes with the last key";
    EXPECT_EQ(line->positionCount(), 0);

    trail->addAnchorPoint(a);
    trail->updateLastAnchorPoint({1, 1, 0});
    trail->cleanAllAnchorPoints();
    EXPECT_TRUE(trail->anchorPointsList.empty());
    EXPECT_EQ(line->positionCount(), 0);
}

// The step comes before the colour is applied, so the first level shows the second entry, green,
// and red appears at the third call after wrapping. A single colour wraps onto itself, and an
// empty list must leave the line's colour alone.
TEST_F(BezierTrailTest, LineColourAdvancesEachLevelAndWraps) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* name;
        std::vector<Color> mats;
        std::vector<Color> perLevel; // the line's colour after each level start
    };
    const std::vector<Case> cases = {
        {"three colours", {red, green, blue}, {green, blue, red, green}},
        {"one colour", {red}, {red, red}},
        {"none: the line keeps its own", {}, {grey, grey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUIBezierPath* trail = makeTrail(false);
        line->setColors(grey, grey);
        trail->mats = c.mats;
        for (const Color& expected : c.perLevel) {
            trail->SetLineMat();
            EXPECT_EQ(line->startColor(), expected);
            EXPECT_EQ(line->endColor(), expected);
        }
    }
}

// A trail that is no guide claims single, and it claims guixianSlot only if it also follows the
// finger. The help popup's demonstration must claim neither, or it would take the place of the
// board's trail.
TEST_F(BezierTrailTest, BoardTrailClaimsTheSharedSlotsWhenItStarts) {
    struct Case {
        const char* name;
        bool keyxian, guide;
        bool single, guixian;
    };
    const std::vector<Case> cases = {
        {"picture-letter board", true, false, true, true},
        {"trail without finger following", false, false, true, false},
        {"help popup's demonstration", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots are static and trails of earlier cases are still in the world, so both are
        // emptied before the next trail starts.
        GUIBezierPath::single.reset();
        GUIBezierPath::guixianSlot().reset();
        GUIBezierPath* trail = makeTrail(c.keyxian, c.guide);
        world.step();
        EXPECT_EQ(GUIBezierPath::single.get() == trail, c.single);
        EXPECT_EQ(GUIBezierPath::guixianSlot().get() == trail, c.guixian);
        EXPECT_EQ(sparkles->isEmitting(), c.guide) << "a board trail starts with its sparkles off";
    }
}

// The order matters: the panel exists before the trail starts, and the sparkles are switched on
// while it is hidden. Showing the panel does not stop running sparkles, hiding it does, and a
// request to start them while it is shown is ignored.
TEST_F(BezierTrailTest, SparklesStayOffBehindTheDimPanel) {
    GameObject* panel = makeDimPanel();
    GUIBezierPath* trail = makeTrail();
    world.step();
    ASSERT_FALSE(sparkles->isEmitting());

    trail->SetParticleSystem(true);
    EXPECT_TRUE(sparkles->isEmitting());
    core::ShareClass::zhepanlset(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(sparkles->isEmitting()) << "showing a popup leaves the sparkles as they are";
    core::ShareClass::zhepanlset(false);
    EXPECT_FALSE(sparkles->isEmitting()) << "hiding the dim panel stops them";

    core::ShareClass::zhepanlset(true);
    trail->SetParticleSystem(true);
    EXPECT_FALSE(sparkles->isEmitting()) << "a key pressed behind the dim panel";

    trail->ps.reset();
    trail->SetParticleSystem(true); // without sparkles nothing happens
}

// The event is static and outlives the trail, so a listener left behind would be called on a
// destroyed object. The count is taken after the step, once the trail is listening; the closing
// call fires the event again to show that nothing stale is reached.
TEST_F(BezierTrailTest, DestroyedTrailNoLongerHearsTheDimPanel) {
    makeDimPanel();
    GUIBezierPath* trail = makeTrail();
    world.step();
    const std::size_t listening = core::ShareClass::zhepanlEvent.size();
    platform::destroyImmediate(&trail->gameObject());
    EXPECT_EQ(core::ShareClass::zhepanlEvent.size(), listening - 1);
    core::ShareClass::zhepanlset(false);
}

// The wheel's rectangle sits at (100, 0), so a finger at screen (300, 400) is (200, 400) in it.
TEST_F(BezierTrailTest, FingerIsFollowedOnlyWithOneFingerHeld) {
    rect->transform().setAnchoredPosition({100, 0});
    GUIBezierPath* trail = makeTrail();
    GameObject* follower = sparkles->gameObject().parent();
    world.step();
    // The finger alone makes no anchor, so a key anchor has to exist before the pointer is
    // followed.
    trail->addAnchorPoint({0, 0, -10});
    // The sparkles' parent follows only while a key is pressed. It takes the world position (300,
    // 400), whereas the finger anchor is relative to the wheel at (200, 400).
    KeyParent::press = true;

    Input::injectPointerDown(0, {300, 400});
    world.step();
    ASSERT_EQ(trail->anchorPointsList.size(), 2u);
    expectNear3(trail->anchorPointsList.back(), {200, 400, 0}, "finger anchor in the wheel's space");
    expectNear3(follower->transform().position(), {300, 400, 0}, "the sparkles' parent is at the finger");
    EXPECT_EQ(line->positionCount(), 50);

    // With a second touch down, moves of the first finger must be ignored, so the anchor keeps its
    // place from the previous step.
    Input::injectPointerDown(1, {500, 500});
    Input::injectPointerMove(0, {350, 420});
    world.step();
    expectNear3(trail->anchorPointsList.back(), {200, 400, 0}, "two touches: not followed");

    Input::injectPointerUp(1, {500, 500});
    world.step();
    Input::injectPointerMove(0, {360, 430});
    // Separates the two followers: the curve still goes to (360 - 100, 430) = (260, 430), while
    // the sparkles' parent stays where it was.
    KeyParent::press = false;
    world.step();
    expectNear3(trail->anchorPointsList.back(), {260, 430, 0}, "one finger again");
    expectNear3(follower->transform().position(), {300, 400, 0}, "no key pressed: the sparkles stay");

    Input::injectPointerUp(0, {360, 430});
    world.step();
    Input::injectPointerMove(0, {10, 10});
    world.step();
    expectNear3(trail->anchorPointsList.back(), {260, 430, 0}, "released: not followed");
}

// With finger following off, a held pointer adds no finger anchor and the lone key stays the only
// entry.
TEST_F(BezierTrailTest, TrailWithoutFingerFollowingIgnoresThePointer) {
    GUIBezierPath* trail = makeTrail(false);
    world.step();
    trail->addAnchorPoint({0, 0, -10});
    Input::injectPointerDown(0, {300, 400});
    world.step();
    EXPECT_EQ(trail->anchorPointsList.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The segmented trail

/// A segment: its glow is a child image.
constexpr const char* kSegmentTemplate = R"({"name": "Segment",
    "components": [{"type": "sline", "yin": "Segment/Glow"}],
    "children": [{"name": "Glow", "components": [{"type": "Image"}]}]})";

// Builds the trail with its finger line and a segment template. Tests call makeKeys first, then
// select or backUp, which change the shared chain KeyParent::keys and let the trail catch up
// through change().
class SegmentTrailTest : public BoardTest {
protected:
    SegmentTrailTest() {
        GameObject* object = world.makeObject("Lines");
        trail = object->addComponent<lines>();
        // The finger line is a child of the trail object, next to the segments made later;
        // segmentsMade and the drawing order both depend on this.
        finger = world.makeObject("Xline", object)->addComponent<Xline>();
        trail->xline = finger;
        trail->sline = platform::Template::parse(kSegmentTemplate, "Prefabs/Segment");
    }

    /// Keys at their places on the wheel, started (a starting key empties the selection).
    void makeKeys(const std::vector<Vec2>& places) {
        for (Vec2 place : places) {
            GameObject* object = world.makeObject("Key" + std::to_string(keys.size()));
            object->transform().setAnchoredPosition(place);
            keys.push_back(object->addComponent<KeyParent>());
        }
        // The step must come before the first select, because a key that starts later would wipe
        // the chain built so far.
        world.step();
    }

    /// The plain key's part of a selection step: the chain grows (or shrinks) and the trail follows.
    void select(int key) {
        KeyParent::keys.push_back(keys[std::size_t(key)]);
        trail->change();
    }
    // At least one key must be selected, since pop_back on an empty container is undefined.
    void backUp() {
        KeyParent::keys.pop_back();
        trail->change();
    }

    // Counts the trail's children apart from the finger line. Hidden segments waiting in the pool
    // are included, so an unchanged count means that none was created.
    int segmentsMade() const { return trail->gameObject().childCount() - 1; }
    static bool shown(const platform::Ref<sline>& s) { return s && s->gameObject().activeSelf(); }

    lines* trail = nullptr;
    Xline* finger = nullptr;
    // The keys made by this fixture, in order of creation. KeyParent::keys is a different list:
    // the keys selected at the moment, in swipe order.
    std::vector<KeyParent*> keys;
};

TEST_F(SegmentTrailTest, RunningTrailIsTheOneThatWoke) { EXPECT_EQ(lines::running().get(), trail); }

// A segment needs two ends, so one key yields none. The finger line is hidden beforehand to show
// that the first selection brings it back.
TEST_F(SegmentTrailTest, FirstKeyStartsOnlyTheFingerLine) {
    makeKeys({{-200, 0}, {200, 0}});
    finger->gameObject().setActive(false);
    select(0);
    EXPECT_TRUE(finger->gameObject().activeSelf());
    EXPECT_TRUE(finger->havep);
    expectAt(finger->transform().anchoredPosition(), {-200, 0}, "finger line starts at the key");
    EXPECT_TRUE(trail->Nsl.empty());
    EXPECT_EQ(segmentsMade(), 0);
}

// n keys give n - 1 segments. The second runs from (300, 0) to (300, 400), so it is 400 long and
// turned by 90 degrees.
TEST_F(SegmentTrailTest, EachFurtherKeyAddsOneSegmentBeneathTheFingerLine) {
    makeKeys({{0, 0}, {300, 0}, {300, 400}});
    select(0);
    select(1);
    select(2);
    ASSERT_EQ(trail->Nsl.size(), 2u);
    EXPECT_EQ(segmentsMade(), 2);
    expectAt(finger->transform().anchoredPosition(), {300, 400}, "finger line moves to the last key");
    const sline& second = *trail->Nsl[1];
    expectAt(second.transform().anchoredPosition(), {300, 0}, "segment starts at the previous key");
    EXPECT_NEAR(second.transform().size().x, 400, kEps);
    EXPECT_NEAR(second.transform().localEulerAngles().z, 90, kEps);
    // Later siblings are drawn on top. The two segments take places 0 and 1, so the finger line
    // must be moved to place 2 each time one is added.
    EXPECT_EQ(finger->gameObject().siblingIndex(), 2) << "segments are drawn beneath the finger line";
}

// Both keys stand at (0, 0), so a segment measured between the keys themselves would have length
// 0. The 250 can come only from the rectangle given to the second key.
TEST_F(SegmentTrailTest, KeyRectangleGivesTheKeysPlace) {
    makeKeys({{0, 0}, {0, 0}});
    GameObject* layout = world.makeObject("Slot");
    layout->transform().setAnchoredPosition({0, 250});
    keys[1]->Rect = layout;
    select(0);
    select(1);
    ASSERT_EQ(trail->Nsl.size(), 1u);
    EXPECT_NEAR(trail->Nsl[0]->transform().size().x, 250, kEps);
    expectAt(finger->transform().anchoredPosition(), {0, 250}, "finger line at the key's rectangle");
}

// The samples fall at 0.6, 1.4 and 2.4 seconds: during the hold, after the fade, and well after
// the end, where the glow must still be dark.
TEST_F(SegmentTrailTest, NewSegmentFlashesItsGlowOnce) {
    makeKeys({{0, 0}, {300, 0}});
    select(0);
    select(1);
    platform::Image* glow = trail->Nsl[0]->yin.get();
    ASSERT_NE(glow, nullptr);
    EXPECT_NEAR(glow->color().a, 0, kEps);
    world.stepSeconds(0.6);
    EXPECT_NEAR(glow->color().a, 1, kEps) << "bright after 0.4 s and held";
    world.stepSeconds(0.8);
    EXPECT_NEAR(glow->color().a, 0, kEps) << "faded out after 1.2 s";
    world.stepSeconds(1.0);
    EXPECT_NEAR(glow->color().a, 0, kEps) << "flashes once, not in a loop";
}

// Nsl holds the segments in use and bsl the idle ones. Backing up moves the newest segment from
// one to the other and hides it; the next key takes it back before any new one is made.
TEST_F(SegmentTrailTest, BackingUpReturnsExactlyOneSegmentWhichIsReused) {
    makeKeys({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    select(0);
    select(1);
    select(2);
    // Keeps the segment's identity, so the test can tell that the same object is returned and
    // reused rather than an equal one.
    const platform::Ref<sline> last = trail->Nsl.back();
    backUp();
    ASSERT_EQ(trail->Nsl.size(), 1u);
    ASSERT_EQ(trail->bsl.size(), 1u);
    EXPECT_EQ(trail->bsl[0], last) << "the segment to the dropped key goes back";
    EXPECT_FALSE(shown(last));
    EXPECT_TRUE(shown(trail->Nsl[0]));
    expectAt(finger->transform().anchoredPosition(), {300, 0}, "finger line back at the new last key");

    select(3);
    EXPECT_EQ(trail->Nsl.back(), last) << "the idle segment is taken again";
    EXPECT_TRUE(shown(last));
    EXPECT_TRUE(trail->bsl.empty());
    EXPECT_EQ(segmentsMade(), 2) << "no new segment while the pool has one";
    // The reused segment must lose its old direction: from (300, 0) to (0, 300) is (-300, 300), an
    // angle of 135 degrees.
    EXPECT_NEAR(last->transform().localEulerAngles().z, 135, kEps) << "placed afresh from (300, 0) to (0, 300)";
}

// Clearing hides segments and puts them into the pool instead of destroying them, so a second
// swipe of three keys still leaves two segments in total.
TEST_F(SegmentTrailTest, ClearHidesEverythingAndTheNextSwipeReusesThePool) {
    makeKeys({{0, 0}, {300, 0}, {300, 300}});
    select(0);
    select(1);
    select(2);
    trail->clear();
    EXPECT_TRUE(trail->Nsl.empty());
    ASSERT_EQ(trail->bsl.size(), 2u);
    for (const auto& s : trail->bsl) EXPECT_FALSE(shown(s));
    EXPECT_FALSE(finger->gameObject().activeSelf());

    // The chain is emptied here so that the next swipe starts from a single key.
    KeyParent::keys.clear();
    select(2);
    select(1);
    select(0);
    EXPECT_EQ(trail->Nsl.size(), 2u);
    EXPECT_EQ(segmentsMade(), 2);
}

// Without a template no entry may be added to Nsl, since an empty one would be used as a segment
// later. The finger line does not depend on it and still moves to the last key.
TEST_F(SegmentTrailTest, NoTemplateDrawsNoSegmentButKeepsTheFingerLine) {
    trail->sline.reset();
    makeKeys({{0, 0}, {300, 0}});
    select(0);
    select(1);
    EXPECT_TRUE(trail->Nsl.empty());
    EXPECT_TRUE(world.logged("no segment template"));
    expectAt(finger->transform().anchoredPosition(), {300, 0}, "finger line still follows");
}

// The length is the distance from s to f and the angle is the atan2 of their difference, in
// degrees: (30, 40) gives 50 and about 53.13. Angles keep their sign, so straight down is -90 and
// not 270. The thickness stays 200 whatever the length.
TEST_F(SegmentTrailTest, SegmentIsTurnedTowardsItsEnd) {
    struct Case {
        Vec2 s, f;
        float length, degrees;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {100, 0}, 100, 0},
        {{10, 10}, {10, 60}, 50, 90},
        {{0, 0}, {-80, 0}, 80, 180},
        {{0, 0}, {0, -30}, 30, -90},
        {{0, 0}, {30, 40}, 50, 53.130102f},
    };
    auto* segment = world.makeObject("Segment")->addComponent<sline>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.f.x) + "," + std::to_string(c.f.y));
        // Hidden before each placement, because setPosition must also show a segment that comes
        // from the pool.
        segment->gameObject().setActive(false);
        segment->setPosition(c.s, c.f);
        EXPECT_TRUE(segment->gameObject().activeSelf());
        expectAt(segment->transform().anchoredPosition(), c.s, "starts at s");
        expectAt(segment->transform().size(), {c.length, 200}, "size");
        EXPECT_NEAR(segment->transform().localEulerAngles().z, c.degrees, 0.001f);
    }
}

// ---------------------------------------------------------------------------------------------
// The finger line

class FingerLineTest : public BoardTest {
protected:
    // The finger anchor is an object of its own, outside the line, so its position does not change
    // with the line's size or rotation. Fewer than four tiles can be asked for to test an
    // incomplete pattern.
    Xline* makeLine(int tiles = 4) {
        GameObject* object = world.makeObject("Xline");
        auto* line = object->addComponent<Xline>();
        for (int i = 0; i < tiles; ++i) line->rtran.push_back(world.makeObject("Tile" + std::to_string(i), object));
        line->cancao = world.makeObject("Finger");
        return line;
    }

    static float tileX(const Xline& line, int i) {
        return line.rtran[std::size_t(i)]->transform().anchoredPosition().x;
    }
};

// The pattern moves 700 units in 10 seconds, or 70 a second. After 5 seconds tiles are 350 further
// on; after 12.5 the second pass is 2.5 seconds old, so tile 0 stands at -700 + 175 = -525. The
// tolerance of 3 units allows for about 0.04 seconds of stepping.
TEST_F(FingerLineTest, PatternScrollsOneRepeatIn10SecondsAndStartsOver) {
    Xline* line = makeLine();
    world.step();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tileX(*line, i), -700 + 700 * i, 3) << "tile " << i;
    world.stepSeconds(5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tileX(*line, i), -350 + 700 * i, 3) << "linear, tile " << i;
    world.stepSeconds(7.5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tileX(*line, i), -525 + 700 * i, 3) << "second pass, tile " << i;
}

// With two tiles the line logs the shortage and must not reach for the missing ones. Tile 1 starts
// at 0 and is at 350 after 5 seconds, as in a full pattern.
TEST_F(FingerLineTest, MissingTilesAreReportedAndTheRestScroll) {
    Xline* line = makeLine(2);
    world.step();
    EXPECT_TRUE(world.logged("expected 4 pattern tiles"));
    world.stepSeconds(5);
    EXPECT_NEAR(tileX(*line, 1), 350, 3);
}

// setPoint fixes the line's start at a key; from then on each step with one finger held stretches
// it to that finger. Injected input takes effect at the next step, so each change is followed by
// one.
TEST_F(FingerLineTest, StretchesToOneFingerAndHidesWhenItLifts) {
    auto* camera = world.makeObject("Main Camera")->addComponent<platform::Camera2D>();
    Xline* line = makeLine();
    world.step();
    line->setPoint({0, 0});

    Input::injectPointerDown(0, {400, 300});
    world.step();
    const Vec3 expected = camera->screenToWorld({400, 300}, 100);
    expectNear3(line->position, expected, "finger point at depth 100");
    expectAt(line->cancao->transform().position().xy(), expected.xy(), "finger anchor follows");
    // The line starts at (0, 0), so the anchor's position is also the vector from start to finger:
    // its length gives the width and its atan2 the rotation, with a thickness of 4.
    const Vec2 reach = line->cancao->transform().anchoredPosition();
    expectAt(line->transform().size(), {reach.length(), 4}, "stretched to the finger anchor");
    EXPECT_NEAR(line->transform().localEulerAngles().z, std::atan2(reach.y, reach.x) * 180 / 3.14159265f, 0.01f);

    const Vec3 before = line->position;
    Input::injectPointerDown(1, {10, 10});
    Input::injectPointerMove(0, {100, 50});
    world.step();
    expectNear3(line->position, before, "two touches: the line stays");

    // The second finger is lifted in a step of its own, so the line is back to one touch before
    // the last one ends. Lifting that one hides the line and clears havep, which the next setPoint
    // has to set again.
    Input::injectPointerUp(1, {10, 10});
    world.step();
    Input::injectPointerUp(0, {100, 50});
    world.step();
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_FALSE(line->havep);
}

} // namespace
} // namespace wordwheel::test
