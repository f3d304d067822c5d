// Scene files, templates, references by path, bindings by name and background loads.

#include "Recorder.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/MethodCall.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Template.hpp"
#include "tests/support/TestWorld.hpp"

#include <fstream>

namespace platform::test {
namespace {

/// A button stand-in: calls its bound methods when clicked.
class Clicker : public Component {
public:
    // Registered as a field below, so a file can fill it: each entry names a target path and a
    // method, with an optional component and argument.
    std::vector<MethodCall> onClick;
    static void bind(TypeBuilder<Clicker>& t) { t.field("onClick", &Clicker::onClick); }
    void click() { invokeAll(onClick); }
};

/// A service that keeps itself across loads from the moment it wakes.
class Persister : public Component {
protected:
    void awake() override { dontDestroyOnLoad(&gameObject()); }
};

class SceneTest : public WorldTest {
protected:
    // Types are registered before any text is parsed, since files refer to components by
    // registered name. The resource root is placed under the world's data directory, so scene and
    // template names resolve to files the tests write there.
    void SetUp() override {
        registerTestTypes();
        registerType<Clicker>("Clicker");
        registerType<Persister>("Persister");
        journal().clear();
        root = world.dataDir() / "resources";
        std::filesystem::create_directories(root / "Scenes");
        Resources::setRoot(root);
    }
    // Creates the folders first, because a file stream does not. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before a load reads it.
    void writeResource(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    std::filesystem::path root;
};

// Paths begin with the template's own root name. Body refers to Title, which is listed after it,
// so references can be resolved only once the whole tree exists. Of the two click entries, the
// first passes an argument and names no component, the second does the reverse.
constexpr const char* kPanel = R"({"name": "Panel", "children": [
    {"name": "Body", "components": [{"type": "Recorder", "label": "body", "other": "Panel/Title", "peer": "Panel/Title"}]},
    {"name": "Title", "active": false, "components": [{"type": "Recorder", "label": "title"}]},
    {"name": "Button", "components": [{"type": "Clicker",
        "onClick": [{"target": "Panel/Body", "method": "Add", "arg": 3}, {"target": "Panel/Title", "component": "Recorder", "method": "Ping"}]}]}]})";

TEST_F(SceneTest, TemplateReferencesResolveInsideEachCopy) {
    auto panel = Template::parse(kPanel, "Prefabs/Panel");
    ASSERT_TRUE(panel);
    GameObject* first = instantiate(*panel);
    // Both copies hold objects with the same names, so a lookup across the world could tie the
    // second body to the first title.
    GameObject* second = instantiate(*panel);
    auto* body = first->findChild("Body")->getComponent<Recorder>();
    EXPECT_EQ(body->other.get(), first->findChild("Title"));
    // The same path text serves both fields: other takes the object itself, peer the component of
    // its type found on that object.
    EXPECT_EQ(body->peer.get(), first->findChild("Title")->getComponent<Recorder>());
    EXPECT_EQ(second->findChild("Body")->getComponent<Recorder>()->other.get(), second->findChild("Title"));
    // The stored inactive flag is kept: the title never woke.
    EXPECT_FALSE(first->findChild("Title")->activeInHierarchy());
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "title.awake"), 0);
}

TEST_F(SceneTest, BoundCallsReachMethodsByNameWithTheirArgument) {
    GameObject* panel = instantiate(*Template::parse(kPanel, "Prefabs/Panel"));
    panel->findChild("Button")->getComponent<Clicker>()->click();
    // The argument 3 from the file is added to a count that starts at 0.
    EXPECT_EQ(panel->findChild("Body")->getComponent<Recorder>()->calls, 3);
    // Calls run in list order and Add writes nothing to the journal, so the ping is the last
    // entry. It reaches Title although that object is inactive.
    EXPECT_EQ(journal().back(), "title.ping");
}

TEST_F(SceneTest, BadNodesAreLoggedAndTheRestIsBuilt) {
    // Each fault stands beside something valid: an unknown type before a real one, a number for a
    // text label, a field that does not exist, a path to nothing, and 1e12, which no int can hold.
    // A fault must cost only its own part.
    auto t = Template::parse(R"({"name": "R", "components": [{"type": "NoSuchType"}, {"type": "Recorder", "label": 5, "bogus": 1}],
        "children": [{"name": "Kept", "components": [{"type": "Recorder", "other": "R/Missing", "calls": 1e12}]},
                     {"name": 7, "active": "no", "components": "none"}]})", "Prefabs/Bad");
    GameObject* r = instantiate(*t);
    EXPECT_TRUE(world.logged("unknown component type \"NoSuchType\""));
    EXPECT_TRUE(world.logged("field \"label\""));
    EXPECT_TRUE(world.logged("no field \"bogus\""));
    EXPECT_TRUE(world.logged("no object at \"R/Missing\""));
    ASSERT_NE(r->getComponent<Recorder>(), nullptr);
    // A refused value leaves the field at its default; the component itself is still built.
    EXPECT_EQ(r->getComponent<Recorder>()->label, "?");
    EXPECT_NE(r->findChild("Kept"), nullptr);
    EXPECT_NE(r->findChild("GameObject"), nullptr) << "a name of the wrong type takes the default";
    EXPECT_TRUE(world.logged("field \"calls\"")) << "a number too big for an int field is refused";
    // Text that is no JSON at all leaves nothing to build from, so the result is null rather than
    // a partial template.
    EXPECT_EQ(Template::parse("not json", "Prefabs/Broken"), nullptr);
}

TEST_F(SceneTest, TemplateCopiesInsideSceneFilesTakeOverrides) {
    writeResource("Prefabs/Panel.json", kPanel);
    // An entry that names a template builds a copy of it, then applies its own name and transform
    // on top.
    writeResource("Scenes/Menu.json", R"({"objects": [{"name": "Canvas", "children": [
        {"template": "Prefabs/Panel", "name": "Settings", "transform": {"anchoredPosition": [10, 20]}}]}]})");
    SceneManager::load("Menu");
    world.step();
    GameObject* settings = GameObject::find("Canvas/Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->transform().anchoredPosition(), (Vec2{10, 20}));
    // The file's path says "Panel/Title", yet it resolves in a copy that is named Settings and
    // sits below Canvas: template paths are relative to the copy, not to its new name.
    EXPECT_EQ(settings->findChild("Body")->getComponent<Recorder>()->other.get(), settings->findChild("Title"));
}

TEST_F(SceneTest, ACopysOwnComponentsTakeFieldsWhoseReferencesAreTheScenesPaths) {
    writeResource("Prefabs/Badge.json", R"({"name": "Badge", "components": [{"type": "Recorder", "label": "badge", "calls": 4}],
        "children": [{"name": "Inner"}]})");
    // Components listed beside a template adjust those the copy already has. The Recorder matches
    // Badge's own, while Clicker has no counterpart, so it is logged. The path is the scene's, and
    // so may lead outside the copy.
    writeResource("Scenes/Menu.json", R"({"objects": [{"name": "Canvas", "children": [{"name": "Elsewhere"},
        {"template": "Prefabs/Badge", "name": "Mine", "components": [{"type": "Recorder", "label": "mine", "other": "Canvas/Elsewhere"},
                                                                     {"type": "Clicker"}]}]}]})");
    SceneManager::load("Menu");
    world.step();
    auto* recorder = GameObject::find("Canvas/Mine")->getComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->label, "mine");
    EXPECT_EQ(recorder->calls, 4) << "fields the scene does not list keep the template's values";
    EXPECT_EQ(recorder->other.get(), GameObject::find("Canvas/Elsewhere"));
    EXPECT_TRUE(world.logged("the copy \"Mine\" has no component \"Clicker\" to set"));
}

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndUnknownNamesKeepTheScene) {
    writeResource("Scenes/A.json", R"({"objects": [{"name": "InA"}]})");
    SceneManager::load("A");
    // The load is only a request so far: the active scene still has its empty name until the step
    // ends the frame.
    EXPECT_EQ(SceneManager::activeScene().name(), "");
    world.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "A");
    SceneManager::load("Nowhere");
    world.step();
    // A name that cannot be found leaves the current scene in place, so a mistaken load does not
    // empty the world.
    EXPECT_EQ(SceneManager::activeScene().name(), "A");
    EXPECT_TRUE(world.logged("no scene \"Nowhere\""));
}

TEST_F(SceneTest, BackgroundLoadIsHeldUntilAllowed) {
    writeResource("Scenes/Held.json", R"({"objects": [
        {"name": "One", "components": [{"type": "Recorder", "label": "one"}]},
        {"name": "Two", "components": [{"type": "Recorder", "label": "two"}]}]})");
    SceneManager::loadFromText("Splash", R"({"objects": [{"name": "Bar"}]})");
    int changes = 0;
    // The listener captures a local by reference and is registered under this, so it has to be
    // removed under the same key before the test returns. It counts only changes that lead to
    // "Held".
    SceneManager::activeSceneChanged().add(this, [&](Scene*, Scene* next) { changes += next->name() == "Held"; });

    auto load = SceneManager::loadAsync("Held");
    ASSERT_TRUE(load);
    // Set before the first step, so the load has no frame in which it could activate on its own.
    load->setAllowSceneActivation(false);
    world.step(10);
    // Progress rests at 0.9 for as long as the scene is held; 1.0 is reached only with activation.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::activeScene().name(), "Splash");
    EXPECT_TRUE(journal().empty()) << "nothing of a held scene wakes";
    // Objects of a held scene stay out of the world lookup as well.
    EXPECT_EQ(GameObject::find("One"), nullptr);

    load->setAllowSceneActivation(true);
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name(), "Held");
    EXPECT_NE(GameObject::find("One"), nullptr);
    // Activation replaces the old scene in the same step, so its object is gone by now.
    EXPECT_EQ(GameObject::find("Bar"), nullptr);
    EXPECT_EQ(changes, 1);
    // Each root is woken and enabled before the next one is touched. The exact comparison also
    // shows that no start or update hook has run yet.
    EXPECT_EQ(journal(), (std::vector<std::string>{"one.awake", "one.enable", "two.awake", "two.enable"}));
    SceneManager::activeSceneChanged().remove(this);
}

TEST_F(SceneTest, AChangeOfSceneDropsAHeldLoadButNotAnAllowedOne) {
    writeResource("Scenes/Held.json", R"({"objects": [{"name": "InHeld"}]})");
    writeResource("Scenes/Other.json", R"({"objects": [{"name": "InOther"}]})");
    writeResource("Scenes/Next.json", R"({"objects": [{"name": "InNext"}, {"name": "More"}]})");
    SceneManager::loadFromText("Home", R"({"objects": []})");
    auto held = SceneManager::loadAsync("Held");
    held->setAllowSceneActivation(false);
    world.step(3);

    SceneManager::load("Other");
    world.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Other");
    // A dropped load counts as done too, so isDone alone does not mean that the scene appeared;
    // isAbandoned tells the two apart.
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(held->isAbandoned());
    EXPECT_TRUE(world.logged("held load of \"Held\" is dropped"));
    held->setAllowSceneActivation(true);
    world.step(3);
    EXPECT_EQ(SceneManager::activeScene().name(), "Other") << "a dropped load never activates";

    // Not held, so it may activate by itself. The plain load requested after it wins the first
    // step, but this one is kept and takes over within the next three.
    auto allowed = SceneManager::loadAsync("Next");
    SceneManager::load("Held");
    world.step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Held");
    EXPECT_FALSE(allowed->isAbandoned());
    world.step(3);
    EXPECT_EQ(SceneManager::activeScene().name(), "Next");
}

TEST_F(SceneTest, RootsThatPersistAsTheyWakeLeaveTheNextRootsAwake) {
    // The first two roots leave the scene in the middle of its waking, through dontDestroyOnLoad.
    // If that shifted the walk over the roots, a later one could be passed over; the Recorder on
    // Next shows that it is reached.
    SceneManager::loadFromText("Splash", R"({"objects": [
        {"name": "First", "components": [{"type": "Persister"}]},
        {"name": "Second", "components": [{"type": "Persister"}]},
        {"name": "Next", "components": [{"type": "Recorder", "label": "next"}]}]})");
    // No step comes before this check: unlike load, loadFromText has built and woken the scene by
    // the time it returns.
    EXPECT_EQ(journal(), (std::vector<std::string>{"next.awake", "next.enable"}));
    // Replacing the scene shows that both objects really persist.
    SceneManager::loadFromText("Start", R"({"objects": []})");
    EXPECT_NE(GameObject::find("First"), nullptr);
    EXPECT_NE(GameObject::find("Second"), nullptr);
}

TEST_F(SceneTest, FindSeesOnlyActiveObjectsByNameOrPath) {
    SceneManager::loadFromText("F", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "zhepanl", "active": false}, {"name": "Top", "children": [{"name": "Leaf"}]}]}]})");
    // A bare name matches at any depth, while a name with slashes is followed down from a root.
    EXPECT_NE(GameObject::find("Leaf"), nullptr);
    EXPECT_NE(GameObject::find("Canvas/Top/Leaf"), nullptr);
    EXPECT_EQ(GameObject::find("zhepanl"), nullptr);
    EXPECT_NE(SceneManager::activeScene().find("Canvas/zhepanl"), nullptr) << "the scene's own lookup sees inactive objects";
}

} // namespace
} // namespace platform::test
