// The order in which the engine calls component hooks.

#include "Recorder.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Template.hpp"
#include "tests/support/TestWorld.hpp"

#include <functional>

namespace platform::test {
namespace {

using Lines = std::vector<std::string>;

// Base of the tests that compare hook order. Recorder components write a line such as P.awake into
// one shared journal, which is emptied before each test; the tests then compare the lines that a
// single action added.
class LifecycleTest : public WorldTest {
protected:
    void SetUp() override {
        // The scene text names Recorder by its type string, so the type has to be registered
        // before a test builds objects from it.
        registerTestTypes();
        journal().clear();
    }
    // The label is set once addComponent has returned. On an inactive object that is before the
    // first hook, so the journal reads R.awake; on an active one the first two lines still carry
    // the default label.
    Recorder* recorder(GameObject* on, const std::string& label) {
        auto* r = on->addComponent<Recorder>();
        r->label = label;
        return r;
    }
    // Runs a step and returns what it journaled.
    Lines during(const std::function<void()>& action) {
        // Drops what the set-up wrote, so that the result holds only the lines of the action. The
        // return by value is a copy, which a later call cannot empty.
        journal().clear();
        action();
        return journal();
    }
};

// A parent P with children A and B (B has a child C), each carrying a recorder.
constexpr const char* kTree = R"({"name": "P", "components": [{"type": "Recorder", "label": "P"}], "children": [
    {"name": "A", "components": [{"type": "Recorder", "label": "A"}]},
    {"name": "B", "components": [{"type": "Recorder", "label": "B"}], "children": [
        {"name": "C", "components": [{"type": "Recorder", "label": "C"}]}]}]})";

// One row of the order table. The tree pointer is passed by reference through both steps, so
// either arrange or act can create the tree, and act can use what arrange made.
struct OrderCase {
    const char* name;
    std::function<void(TestWorld&, GameObject*& tree)> arrange;  // before journaling
    std::function<void(TestWorld&, GameObject*& tree)> act;          // journaled
    Lines expected;
};

// Joins the journal fixture with the parameter interface of GoogleTest, so each row runs as a test
// of its own with a new world.
class LifecycleOrder : public LifecycleTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LifecycleOrder, HooksRunInEngineOrder) {
    const OrderCase& c = GetParam();
    GameObject* tree = nullptr;
    // Rows that build the tree as part of the journaled step leave this null, and calling an empty
    // std::function would throw.
    if (c.arrange) c.arrange(world, tree);
    const Lines lines = during([&] { c.act(world, tree); });
    EXPECT_EQ(lines, c.expected);
}

// Returns a step that builds the tree with the given flag on its root alone. The children carry no
// flag of their own, so with false the whole tree sleeps until the root is activated.
auto makeTree(bool active) {
    // The flag is captured by value because the step runs long after makeTree has returned.
    return [active](TestWorld&, GameObject*& tree) {
        auto t = Template::parse(kTree, "tree");
        Json root = t->root();
        root["active"] = active;
        tree = instantiate(Template(root, "tree"));
    };
}

// Waking goes depth first, each object finishing awake and enable before its children begin. Start
// and update run in passes instead: all four starts, then all four updates. Disable and destroy go
// backwards from C to P, with every disable ahead of the first destroy. Some steps clear the
// journal halfway, so only what follows is compared. The "-" entry marks the moment destroy()
// returned; the whole tree still gets its update after it.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::Values(
    OrderCase{"InstantiateActiveWakesParentFirst", nullptr,
        [](TestWorld&, GameObject*& tree) { tree = instantiate(*Template::parse(kTree, "tree")); },
        {"P.awake", "P.enable", "A.awake", "A.enable", "B.awake", "B.enable", "C.awake", "C.enable"}},
    OrderCase{"InstantiateInactiveWakesNothing", nullptr,
        [](TestWorld& w, GameObject*& tree) { makeTree(false)(w, tree); },
        {}},
    OrderCase{"ActivatingLaterWakes", makeTree(false),
        [](TestWorld&, GameObject*& tree) { tree->setActive(true); },
        {"P.awake", "P.enable", "A.awake", "A.enable", "B.awake", "B.enable", "C.awake", "C.enable"}},
    OrderCase{"FirstFrameStartsThenUpdates", makeTree(true),
        [](TestWorld& w, GameObject*&) { w.step(); },
        {"P.start", "A.start", "B.start", "C.start", "P.update", "A.update", "B.update", "C.update"}},
    OrderCase{"DeactivatingParentDisablesChildrenFirstFromTheLast", makeTree(true),
        [](TestWorld&, GameObject*& tree) { tree->setActive(false); },
        {"C.disable", "B.disable", "A.disable", "P.disable"}},
    OrderCase{"ReactivatingEnablesWithoutSecondAwake", makeTree(true),
        [](TestWorld&, GameObject*& tree) { tree->setActive(false); journal().clear(); tree->setActive(true); },
        {"P.enable", "A.enable", "B.enable", "C.enable"}},
    OrderCase{"DestroyWaitsForTheEndOfTheFrame", makeTree(true),
        [](TestWorld& w, GameObject*& tree) { w.step(); journal().clear(); destroy(tree); journal().push_back("-"); w.step(); },
        {"-", "P.update", "A.update", "B.update", "C.update", "C.disable", "B.disable", "A.disable", "P.disable",
         "C.destroy", "B.destroy", "A.destroy", "P.destroy"}},
    OrderCase{"DestroyInactiveNeverWokenCallsNothing", makeTree(false),
        [](TestWorld&, GameObject*& tree) { destroyImmediate(tree); },
        {}},
    OrderCase{"DestroyInactiveAfterWakingOnlyDestroys", makeTree(true),
        [](TestWorld&, GameObject*& tree) { tree->setActive(false); journal().clear(); destroyImmediate(tree); },
        {"C.destroy", "B.destroy", "A.destroy", "P.destroy"}},
    OrderCase{"SceneChangeUnloadsOldThenWakesNew", makeTree(true),
        [](TestWorld&, GameObject*&) {
            // No frame is stepped in this row, so the old tree is gone and the new object awake by
            // the time the call returns.
            SceneManager::loadFromText("Next", R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "label": "N"}]}]})");
        },
        {"C.disable", "B.disable", "A.disable", "P.disable", "C.destroy", "B.destroy", "A.destroy", "P.destroy",
         "N.awake", "N.enable"}}
), [](const auto& p) { return std::string(p.param.name); });

TEST_F(LifecycleTest, DisabledComponentWakesButNeitherEnablesNorUpdates) {
    GameObject* o = world.makeObject("O");
    // Switched off first, so that no hook runs before the component has its label and is disabled.
    o->setActive(false);
    Recorder* r = recorder(o, "R");
    r->setEnabled(false);
    // Awake depends on the object being active; enable, start and update also need the component
    // to be enabled.
    EXPECT_EQ(during([&] { o->setActive(true); world.step(); }), (Lines{"R.awake"}));
    // The start left out in the earlier frame is made up now: enable comes at once, then start and
    // update in the stepped frame.
    EXPECT_EQ(during([&] { r->setEnabled(true); world.step(); }), (Lines{"R.enable", "R.start", "R.update"}));
}

TEST_F(LifecycleTest, ComponentAddedToAnActiveObjectWakesAtOnceAndStartsBeforeTheNextUpdates) {
    GameObject* o = world.makeObject("O");
    recorder(o, "first");
    // Gets the start of the first recorder out of the way, so that only the late one has a start
    // in the journal below.
    world.step();
    // awake and onEnable run inside addComponent, before the label is set.
    EXPECT_EQ(during([&] { recorder(o, "late"); world.step(); }), (Lines{"?.awake", "?.enable", "late.start", "first.update", "late.update"}));
}

TEST_F(LifecycleTest, RefReadsEmptyOnceTheTargetIsDestroyed) {
    GameObject* parent = world.makeObject("P");
    GameObject* child = world.makeObject("C", parent);
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> component(recorder(child, "c"));
    // Only the parent is named here. The child and its recorder go with it, which is why all three
    // references read empty after the step.
    destroy(parent);
    EXPECT_TRUE(childRef) << "destroy waits for the end of the frame";
    world.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(component);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    // Held through a Ref, because a plain pointer could not be examined once the object is gone.
    Ref<GameObject> o(world.makeObject("O"));
    destroy(o.get(), 0.5f);
    // 0.45 s falls short of the 0.5 s delay; the further 0.1 s makes 0.55 s and passes it.
    world.stepSeconds(0.45);
    EXPECT_TRUE(o);
    world.stepSeconds(0.1);
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, PersistentObjectSurvivesSceneLoads) {
    GameObject* keep = world.makeObject("Keep");
    recorder(keep, "K");
    dontDestroyOnLoad(keep);
    Ref<GameObject> ref(keep);
    // The journal is cleared before the load, so the lines from adding the recorder do not count.
    // An empty result means that the kept object was neither disabled, destroyed nor woken again.
    EXPECT_EQ(during([] { SceneManager::loadFromText("Other", R"({"objects": []})"); }), Lines{});
    EXPECT_TRUE(ref);
    // The object is not merely alive: a search by name in the new scene finds the same one.
    EXPECT_EQ(GameObject::find("Keep"), keep);
}

TEST_F(LifecycleTest, PauseAndFocusReachOnlyLiveComponents) {
    // A local component type that only notes the two application hooks, so the lists below hold
    // nothing from the frame hooks.
    struct Listener : Component {
        std::vector<std::string> heard;
        void onApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void onApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    };
    auto* on = world.makeObject("On")->addComponent<Listener>();
    GameObject* offObject = world.makeObject("Off");
    auto* off = offObject->addComponent<Listener>();
    // The component stays enabled here; its inactive object alone is enough to keep the calls
    // away.
    offObject->setActive(false);
    Engine::setPaused(true);
    Engine::setFocused(true);
    Engine::setPaused(false);
    EXPECT_EQ(on->heard, (std::vector<std::string>{"pause", "focus", "resume"}));
    EXPECT_TRUE(off->heard.empty());
}

} // namespace
} // namespace platform::test
