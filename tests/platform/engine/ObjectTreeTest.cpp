// The object tree: children order, reparenting, lookups and rectangle geometry.

#include "Recorder.hpp"

#include "platform/engine/Random.hpp"
#include "tests/support/TestWorld.hpp"

namespace platform::test {
namespace {

// Checks the object tree on a parent P with children a to d, rebuilt for each test, and compares
// sibling order as one string of their names. Two parameter tables, for sibling moves and for
// rectangle layout, carry inputs and expected results in each row, while single tests cover paths,
// reparenting, component lookups and world positions. Hooks are read from a journal shared by the
// whole process, so it has to be cleared before the step whose hooks are compared. The random
// number test at the end needs no world.
class ObjectTreeTest : public WorldTest {
protected:
    void SetUp() override {
        registerTestTypes();
        journal().clear();
        parent = world.makeObject("P");
        for (const char* n : {"a", "b", "c", "d"}) world.makeObject(n, parent);
    }
    // Joins the children's names in index order, so one comparison checks every position; each
    // name is a single letter, which keeps the string unambiguous.
    std::string order() const {
        std::string s;
        for (int i = 0; i < parent->childCount(); ++i) s += parent->child(i)->name();
        return s;
    }
    GameObject* parent = nullptr;
};

struct SiblingCase {
    const char* child;
    int index;
    const char* expected;
};

class SiblingIndex : public ObjectTreeTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingIndex, MovesAndClamps) {
    parent->findChild(GetParam().child)->setSiblingIndex(GetParam().index);
    EXPECT_EQ(order(), GetParam().expected);
}

// The index is the place the child ends up in: moving a to 2 lets b and c shift left and gives
// "bcad". 99 clamps to the last place and -5 to the first, while b is already at 1, so that row
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SiblingIndex, ::testing::Values(
    SiblingCase{"a", 2, "bcad"}, SiblingCase{"d", 0, "dabc"}, SiblingCase{"b", 99, "acdb"},
    SiblingCase{"c", -5, "cabd"}, SiblingCase{"b", 1, "abcd"}));

TEST_F(ObjectTreeTest, LastSiblingAndPaths) {
    parent->findChild("a")->setAsLastSibling();
    EXPECT_EQ(order(), "bcda");
    GameObject* deep = world.makeObject("deep", parent->findChild("c"));
    EXPECT_EQ(parent->findChild("c/deep"), deep);
    EXPECT_EQ(deep->path(), "P/c/deep");
    // A path that matches only in part gives null, not the deepest object reached.
    EXPECT_EQ(parent->findChild("c/none"), nullptr);
    EXPECT_EQ(deep->siblingIndex(), 0);
}

TEST_F(ObjectTreeTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = world.makeObject("hidden");
    hidden->setActive(false);
    GameObject* a = parent->findChild("a");
    a->addComponent<Recorder>()->label = "a";
    // Drops whatever the recorder wrote while being added, so the comparison below sees the move
    // alone.
    journal().clear();
    a->setParent(hidden);
    EXPECT_FALSE(a->activeInHierarchy());
    // The object's own flag is untouched; only its state in the hierarchy follows the parent. That
    // is why moving it out again is enough to reactivate it.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.disable"}));
    // A null parent makes the object a root, so P is left with "bcd".
    a->setParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(order(), "bcd");
}

TEST_F(ObjectTreeTest, ParentCannotGoUnderItsOwnDescendant) {
    GameObject* b = parent->findChild("b");
    // This would close a loop, P under b under P, so the move is refused with a log entry and P
    // stays a root.
    parent->setParent(b);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(world.logged("own descendant"));
}

TEST_F(ObjectTreeTest, ComponentLookups) {
    GameObject* c = parent->findChild("c");
    auto* mine = c->addComponent<Recorder>();
    GameObject* hiddenChild = world.makeObject("h", parent->findChild("d"));
    auto* hidden = hiddenChild->addComponent<Recorder>();
    hiddenChild->setActive(false);
    // The search skips inactive objects unless told otherwise: h under d is left out here, and
    // passing true raises the count from 1 to 2.
    EXPECT_EQ(parent->getComponentInChildren<Recorder>(), mine);
    EXPECT_EQ(parent->getComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(parent->getComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search starts at the object itself, and finds its component even though the
    // object is inactive.
    EXPECT_EQ(hiddenChild->getComponentInParent<Recorder>(), hidden);
    EXPECT_EQ(c->getComponent("Recorder"), mine);
    EXPECT_EQ(c->getComponent("Component"), mine) << "a type is found by its base's name too";
}

// The anchors, pivot, anchored position and size delta are inputs set on the child; localPosition
// and rect are the results they must produce.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec3 localPosition;
    Rect rect;
};

class RectGeometry : public WorldTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectGeometry, LocalPositionAndRect) {
    const RectCase& c = GetParam();
    GameObject* p = world.makeObject("parent");
    p->transform().setSizeDelta({200, 100});  // centred pivot: the parent spans -100..100 x -50..50
    RectTransform& t = world.makeObject("child", p)->transform();
    t.setAnchorMin(c.anchorMin);
    t.setAnchorMax(c.anchorMax);
    t.setPivot(c.pivot);
    t.setAnchoredPosition(c.anchored);
    t.setSizeDelta(c.sizeDelta);
    EXPECT_EQ(t.localPosition(), c.localPosition);
    EXPECT_EQ(t.rect(), c.rect);
    // The reverse direction: with anchors and parent unchanged, a shift of (1, 2) in local
    // position must appear as the same shift in anchored position.
    t.setLocalPosition(c.localPosition + Vec3{1, 2, 0});
    EXPECT_EQ(t.anchoredPosition(), (c.anchored + Vec2{1, 2}));
}

// The size is the anchor span plus sizeDelta, and the rect is measured from the pivot. "Stretched"
// spans 200 x 100, so (-20, -10) leaves 180 x 90 with its corner at (-90, -45). "TopRightPivot"
// starts from the parent's corner (100, 50), and (-5, -5) gives (95, 45).
INSTANTIATE_TEST_SUITE_P(Cases, RectGeometry, ::testing::Values(
    RectCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {40, 20}, {10, 5, 0}, {-20, -10, 40, 20}},
    RectCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 20}, {-100, -50, 0}, {0, 0, 40, 20}},
    RectCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20}, {95, 45, 0}, {-40, -20, 40, 20}},
    RectCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0, 0}, {-90, -45, 180, 90}},
    RectCase{"StretchedWidthAtTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 50, 0}, {-100, -30, 200, 30}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ObjectTreeTest, WorldPositionFollowsParentScaleAndRotation) {
    RectTransform& p = parent->transform();
    p.setAnchoredPosition({100, 0});
    p.setLocalScale({2, 2, 1});
    p.setLocalEulerAngles({0, 0, 90});
    RectTransform& child = parent->findChild("a")->transform();
    child.setAnchoredPosition({10, 0});
    // The offset (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20), then added to the
    // parent's (100, 0), giving (100, 20).
    const Vec3 pos = child.position();
    EXPECT_NEAR(pos.x, 100, 1e-4);
    EXPECT_NEAR(pos.y, 20, 1e-4);
    // Setting a world position must undo the parent's scale and rotation, so reading it back
    // returns the same point.
    child.setPosition({50, 50, 0});
    EXPECT_NEAR(child.position().x, 50, 1e-4);
    EXPECT_NEAR(child.position().y, 50, 1e-4);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        const int v = a.next(-3, 4);
        EXPECT_EQ(v, b.next(-3, 4));
        // The lower end is included and the upper one is not, so the values run from -3 to 3.
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
    }
    EXPECT_EQ(a.next(5, 5), 5) << "an empty range gives its lower end";
    Random::setSeed(7);
    const float first = Random::range(0.0f, 1.0f);
    // The static generator keeps state between calls; seeding it again restarts the sequence, so
    // the first draw is exactly equal.
    Random::setSeed(7);
    EXPECT_EQ(Random::range(0.0f, 1.0f), first);
}

} // namespace
} // namespace platform::test
