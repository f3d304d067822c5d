// The cross-promotion strip: its placement and grid for the documented examples, the gates of
// Push, the icons and their taps, and the display reports five seconds apart.

#include "PushTest.hpp"

#include "services/PushPanelCtrl.hpp"
#include "services/Seams.hpp"
#include "services/ServicesModule.hpp"

#include "core/PictureSeams.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GridLayoutGroup.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace services::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using platform::Vec2;

// Checks the promotion strip at three levels: the static placement function, the grid sizing on a
// bare panel, and the whole path from a loaded PushManager to icons under a level's canvas. The
// manager tests share one fixture that serves kSiblings, fills the manager's fields and finishes
// the first loading pass; the tests then load a scene before calling Push. Push fills showedDic,
// the strip's grid and the report queue, and the tests read all three. The order of kSiblings
// matters, since outside random mode icons, taps and reports are expected in the served order.
const std::vector<std::string> kSiblings{"com.duoglyph.glyphora", "com.duoglyph.lexidune", "com.duoglyph.tarrock",
                                         "com.duoglyph.mossvale"};
// The Canvas has two children, so a strip appended to it gets sibling index 2; adding a child here
// changes that expectation.
constexpr const char* kLevelScene =
    R"({"objects":[{"name":"Canvas","components":[{"type":"Canvas"}],"children":[{"name":"Board"},{"name":"SuccessPanel"}]},
                   {"name":"EventSystem","components":[{"type":"EventSystem"}]}]})";

// --- placement and grid: pure arithmetic over the examples ---

struct PlacementCase {
    // Doubles as the test-name suffix, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    float w, h;
    std::optional<float> panel;
    float y;
    /// Names the case in failures.
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class PushPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PushPlacementTest, PutsTheStripBelowTheLevelCompletePanelOrAtTheBottom) {
    const PlacementCase& c = GetParam();
    EXPECT_FLOAT_EQ(PushPanelCtrl::placement(c.w, c.h, c.panel), c.y);
}

// On the 1080 by 1920 screen, raising the panel value from 800 to 1600 lowers the expected y from
// 480 to 140. With no panel, the 2400-high screen expects 120 where the 1280-high one expects 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, PushPlacementTest,
    ::testing::Values(PlacementCase{"tallPhoneWithPanel", 1080, 1920, 800.0f, 480},
                      PlacementCase{"smallPhoneWithoutPanel", 720, 1280, std::nullopt, 0},
                      PlacementCase{"tallerScreenWithoutPanel", 1080, 2400, std::nullopt, 120},
                      PlacementCase{"smallNarrowPhoneWithPanel", 720, 1280, 800.0f, 440},
                      PlacementCase{"highPanelKeepsTheLowestPlace", 1080, 1920, 1600.0f, 140}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct GridCase {
    const char* name;
    int icons;
    PushSizeMode mode;
    float canvasWidth;
    Vec2 panel;
    Vec2 spacing;
    /// Names the case in failures.
    friend void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }
};

class PushGridTest : public platform::test::WorldTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PushGridTest, SizesTheStripForItsIcons) {
    const GridCase& c = GetParam();
    PanelSettingData& data = PushManager::GetPanelSettingData();
    // The settings sit behind a static accessor and are shared between cases, so they are assigned
    // as a whole and not just the mode.
    data = {{200, 200}, c.mode, {1000, 240}, {200, 200}, {30, 8}, 150};
    platform::GameObject* canvas = world.makeObject("Canvas");
    canvas->transform().setSizeDelta({c.canvasWidth, 1920});
    PushPanelCtrl* panel = world.makeObject("PushPanel", canvas)->addComponent<PushPanelCtrl>();
    panel->canvas = canvas;
    // A mark unlike the configured {30, 8}: the one-icon row expects {7, 7} back, which shows that
    // a single icon leaves the grid's spacing untouched.
    panel->contentGLG()->getComponent<platform::GridLayoutGroup>()->setSpacing({7, 7});
    // The count is set by hand and no icon objects are made, so the sizing has to work from
    // childCount and not from the grid's children.
    panel->childCount = c.icons;
    panel->SetGridLayoutGroup();
    world.step(); // the layout runs over the icons without trouble, overlapping or not
    const Vec2 size = panel->transform().sizeDelta();
    EXPECT_NEAR(size.x, c.panel.x, 0.01f);
    EXPECT_NEAR(size.y, c.panel.y, 0.01f);
    const Vec2 spacing = panel->contentList->spacing();
    EXPECT_NEAR(spacing.x, c.spacing.x, 0.01f);
    EXPECT_NEAR(spacing.y, c.spacing.y, 0.01f);
    EXPECT_EQ(panel->contentList->cellSize().x, 200);
}

// Gaps for two and three icons fit the strip's width less 200 per cell and 20 more per icon,
// shared among the gaps: 712.8 - 400 - 40 = 272.8, and (842.4 - 600 - 60) / 2 = 91.2. With four,
// the remainder is taken times 0.33: (1080 - 800 - 80) * 0.33 = 66, where an exact third would
// give 66.67 and miss the 0.01 tolerance. On the 300-wide canvas the same sum is -580 * 0.33 =
// -191.4, so the icons overlap while the cells stay 200 wide.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PushGridTest,
    ::testing::Values(GridCase{"oneIcon", 1, PushSizeMode::Custom, 1080, {200, 240}, {7, 7}},
                      GridCase{"twoIcons", 2, PushSizeMode::Custom, 1080, {712.8f, 240}, {272.8f, 8}},
                      GridCase{"threeIcons", 3, PushSizeMode::Custom, 1080, {842.4f, 240}, {91.2f, 8}},
                      GridCase{"fourIcons", 4, PushSizeMode::Custom, 1080, {1080, 240}, {66, 8}},
                      GridCase{"fourIconsOnANarrowCanvas", 4, PushSizeMode::Custom, 300, {300, 240}, {-191.4f, 8}},
                      GridCase{"fiveIconsAuto", 5, PushSizeMode::Auto, 1080, {1080, 150}, {15, 15}},
                      GridCase{"fiveIconsServer", 5, PushSizeMode::Server, 1080, {1080, 240}, {30, 8}},
                      GridCase{"noIconCustom", 0, PushSizeMode::Custom, 1080, {1080, 240}, {30, 8}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- the manager in a level scene ---

/// A manager loaded from the loopback server with the four siblings, and a level scene with a canvas.
class PushShowTest : public PushTest {
protected:
    PushShowTest() {
        registerServiceTypes();
        // Needed by the tests that push and pull through core::pictureSeams() instead of calling
        // the manager.
        PushManager::installSeams();
        // The report test steps whole seconds; a lower cap would shorten those frames and delay
        // the reports.
        platform::Time::setMaximumDeltaTime(60);
        // The document and packages must be on the server before the first frame, because that
        // frame starts the loading pass.
        serve(kSiblings);
        makeManager();
        manager->ppcTemplate = platform::Template::parse(platform::Resources::loadText("Prefabs/Push/PushPanel"), "panel");
        manager->DesignCellSize = {200, 200};
        manager->SizeMode = PushSizeMode::Custom;
        manager->PanelSize = {1080, 240};
        manager->CellSize = {150, 150};
        manager->ShowMode = PushShowMode::Custom;
        loadFirstPass();
    }

    void enterLevel() {
        ASSERT_TRUE(platform::SceneManager::loadFromText("Level", kLevelScene));
        world.step();
    }

    // Keeps showedDic's own order, so the result can be compared with kSiblings and with what is
    // drawn.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& shownIcon : manager->showedDic) names.push_back(shownIcon.first);
        return names;
    }

    /// The icons under the strip's grid, in drawing order.
    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        platform::GameObject* content = manager->ppc->contentGLG();
        for (int i = 0; i < content->childCount(); ++i) names.push_back(content->child(i)->name());
        return names;
    }

    // Leaves out the PushClick events, so a tap cannot change a count of display reports.
    std::vector<std::string> showReports() const {
        std::vector<std::string> out;
        for (const std::string& e : events())
            if (e.starts_with("PushShow:")) out.push_back(e);
        return out;
    }
};

TEST_F(PushShowTest, ShowsEveryPromotableIconInTheStripAndHidesTheBanner) {
    enterLevel();
    ASSERT_TRUE(manager->ppc);
    EXPECT_FALSE(manager->ppc->gameObject().activeSelf()); // hidden until asked
    core::pictureSeams().PushManager_Push();
    EXPECT_TRUE(manager->ppc->gameObject().activeSelf());
    EXPECT_EQ(shown(), kSiblings);
    EXPECT_EQ(drawn(), kSiblings);
    EXPECT_EQ(manager->ppc->gameObject().parent(), &manager->GetCanvas()->gameObject());
    EXPECT_EQ(manager->ppc->gameObject().siblingIndex(), 2); // last: drawn over the scene
    const platform::GameObject& first = *manager->showedDic[0].second;
    EXPECT_FLOAT_EQ(first.transform().localScale().x, 0.75f); // CellSize 150 over design 200
    EXPECT_TRUE(world.logged("<DebugMessage> Set Banner false"));
    EXPECT_TRUE(world.logged("<DebugMessage> showedDic_Count : 4"));
    core::pictureSeams().PushManager_Pull();
    EXPECT_FALSE(manager->ppc->gameObject().activeSelf());
    EXPECT_EQ(shown(), kSiblings); // hidden, not emptied
}

TEST_F(PushShowTest, ATapOpensTheStorePageAndReportsAtOnce) {
    enterLevel();
    manager->Push();
    // No frame runs between Push and this tap, so the queued display reports are still waiting and
    // the click is the sole event.
    manager->showedDic[2].second->getComponent<platform::Button>()->onClick().invoke();
    EXPECT_EQ(android->calls("openStorePage").size(), 1u);
    EXPECT_EQ(android->calls("openStorePage")[0].args[0], kSiblings[2]);
    EXPECT_THAT(events(), ElementsAre("PushClick:" + kSiblings[2]));
}

TEST_F(PushShowTest, DisplayReportsGoOutFiveSecondsApartAcrossSceneChanges) {
    enterLevel();
    manager->Push();
    world.step(4, 1.0f);
    EXPECT_TRUE(showReports().empty());
    world.step(1, 1.0f);
    EXPECT_EQ(showReports().size(), 1u);
    enterLevel(); // a new scene: new strip, the queue goes on
    EXPECT_TRUE(shown().empty());
    // The next interval counts from the first report: four seconds plus the frame inside
    // enterLevel still fall short of five.
    world.step(4, 1.0f);
    EXPECT_EQ(showReports().size(), 1u);
    world.step(1, 1.0f);
    // Ten more seconds make two intervals, enough for the third and fourth reports.
    world.step(10, 1.0f);
    EXPECT_EQ(showReports(), (std::vector<std::string>{"PushShow:" + kSiblings[0], "PushShow:" + kSiblings[1],
                                                      "PushShow:" + kSiblings[2], "PushShow:" + kSiblings[3]}));
}

TEST_F(PushShowTest, ASecondPushAddsNoIconAndReshufflesInRandomMode) {
    manager->pushConfig->PushMode_random = true;
    enterLevel();
    manager->Push();
    manager->Pull();
    manager->Push();
    EXPECT_EQ(manager->ShowedCount(), 4);
    EXPECT_THAT(shown(), UnorderedElementsAreArray(kSiblings));
    EXPECT_EQ(drawn(), shown()); // the screen follows the shuffled order
    // Two pushes queue four reports each, 2 * 4 = 8, though the strip still holds four icons; no
    // frame has run since, so none has been sent.
    EXPECT_EQ(manager->queue.size(), 8u);
}

TEST_F(PushShowTest, AnInstalledAppAndOneWithoutIconAreLeftOut) {
    android->setInstalled(kSiblings[1]);
    // The fixture has already finished loading, so the newly installed app is noticed only by
    // checking again.
    manager->InstallCheck();
    manager->assetDic.erase(kSiblings[3]);
    enterLevel();
    manager->Push();
    EXPECT_EQ(shown(), (std::vector<std::string>{kSiblings[0], kSiblings[2]}));
}

// Each gate closed: nothing is shown, and the banner is left as it was.
TEST_F(PushShowTest, ShowsNothingWhileAGateIsClosed) {
    struct Gate {
        const char* name;
        std::function<void(PushManager&)> close;
        bool inScene;
    };
    const std::vector<Gate> gates{
        {"noConfiguration", [](PushManager& m) { m.pushConfig.reset(); }, true},
        {"tooFewPromotable", [](PushManager& m) { m.pushConfig->minPushCount = 5; }, true},
        {"firstPassNotOver", [](PushManager& m) { m.isLoadOver = false; }, true},
        {"noPanelTemplate", [](PushManager& m) { m.ppcTemplate.reset(); }, true},
        {"noCanvas", [](PushManager&) {}, false},
    };
    // A copy by value, since some gates reset or edit the manager's configuration in place.
    const PushConfig loaded = *manager->pushConfig;
    const auto templ = manager->ppcTemplate;
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        world.clearLog();
        // Everything is restored before the next gate closes, so each round tests one closed gate
        // and not the sum of the earlier ones.
        manager->pushConfig = loaded;
        manager->isLoadOver = true;
        manager->ppcTemplate = templ;
        gate.close(*manager);
        // The last gate changes nothing in the manager; its scene simply has no Canvas for the
        // strip to go under.
        if (gate.inScene) enterLevel();
        else ASSERT_TRUE(platform::SceneManager::loadFromText("Bare", R"({"objects":[{"name":"Board"}]})"));
        world.step();
        manager->Push();
        EXPECT_EQ(manager->ShowedCount(), 0);
        EXPECT_FALSE(world.logged("Set Banner false"));
        // A refused push must not queue reports either, or icons that were never displayed would
        // be counted.
        EXPECT_TRUE(manager->queue.empty());
    }
}

} // namespace
} // namespace services::test
