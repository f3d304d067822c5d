// The on-screen logs as the debug object carries them: which lines they keep and how they list
// them, the content sizes at the edges (45 and 46 characters, 7 and 8 lines), a line from another
// thread shown a frame later, the one handler slot the two overlays take turns at, and the debug
// object's settings, persistence and second copies.

#include "tests/services/OverlayTest.hpp"

#include "services/ErrorDisplay.hpp"
#include "services/LogView.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace services::test {
namespace {

using platform::GameObject;
using platform::Log;
using platform::Vec2;
using ::testing::HasSubstr;
using ::testing::Not;

// Drives the two on-screen logs through real log calls, then reads back their text, line counts
// and content sizes. LogView is opened from the debug object's template, while ErrorDisplay is
// added to a bare object by its own fixture. Both take lines from one shared handler slot, so
// whichever installed itself last receives them. Lines from another thread and changes to the
// drawing setting need a world step before they show. The first two strings below carry a marker
// that LogView keeps, and the third has none and is dropped by both views.
const std::string kReport = "[FlurryAnalyticsReport] <English> { 1_500:1 }";
const std::string kDebug = "<DebugMessage> shown icons: 3";
const std::string kPlain = "splash: using the built-in configuration";

class LogViewTest : public OverlayTest {
protected:
    // The size delta is what the view changes to make room for its text, so the size checks read
    // it from Content and not from the panel.
    static Vec2 contentSize(const LogView& view) { return view.Content->transform().sizeDelta(); }
    static std::string shown(const LogView& view) { return view.Message->text(); }
};

// A line is stored as its log type, " : ", the text and a newline. The plain line must leave both
// the text and the count of 3 untouched, yet still reach the test's capture, because holding the
// handler slot must not swallow ordinary logging.
TEST_F(LogViewTest, KeepsReportAndDebugLinesWithTheirLogType) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    Log::info(kReport);
    Log::warning(kDebug);
    Log::error("[FlurryAnalyticsReport] <Error> { x:y }");
    Log::info(kPlain);
    EXPECT_EQ(view->m_logs, "Log : " + kReport + "\nWarning : " + kDebug +
                                "\nError : [FlurryAnalyticsReport] <Error> { x:y }\n");
    EXPECT_EQ(view->line, 3);
    EXPECT_EQ(shown(*view), view->m_logs);
    EXPECT_TRUE(world.logged(kPlain)) << "the test capture is not the handler slot the log took";
}

// The length counts the logged message alone, without the "Log : " prefix that the view adds.
struct WidthCase {
    const char* name;
    int length;
    float width;
};

// Up to 45 characters the content keeps its base width of 956. Past that the expected widths
// follow 20 per character plus 68: 46 gives 920 + 68 = 988, and 100 gives 2000 + 68 = 2068.
TEST_F(LogViewTest, ATextPastFortyFiveCharactersWidensTheContent) {
    const WidthCase cases[] = {{"FortyFive", 45, 956}, {"FortySix", 46, 988}, {"Hundred", 100, 2068}};
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogView* view = openLogView();
        ASSERT_NE(view, nullptr);
        // The marker takes 12 of the characters, so the padding is the length less 12: for 45 that
        // is 33 x's. It also shows that the marker is recognised without its angle brackets.
        const std::string text = "DebugMessage" + std::string(std::size_t(c.length) - 12, 'x');
        Log::info(text);
        EXPECT_EQ(contentSize(*view), (Vec2{c.width, 90})) << "one line: 50 + 40 high";
        // The next case needs a fresh view. If this object stayed, the newly opened copy would
        // give way to it, and the old text and count would carry over.
        platform::destroyImmediate(GameObject::find("DebugOverlays"));
    }
}

struct ShowCase {
    const char* name;
    int lines;
    float height;
};

// Showing the panel gives the content 50 per line plus 40, but not less than 390. Seven lines come
// to exactly 7 * 50 + 40 = 390, so eight is the first count that grows it, to 440, and twenty
// gives 1040.
TEST_F(LogViewTest, ShowingSizesTheContentForMoreThanSevenLines) {
    const ShowCase cases[] = {{"Three", 3, 390}, {"Seven", 7, 390}, {"Eight", 8, 440}, {"Twenty", 20, 1040}};
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogView* view = openLogView();
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < c.lines; ++i) LogView::LogMsg("line " + std::to_string(i));
        EXPECT_FALSE(view->panel->activeSelf()) << "hidden at start";
        view->OnShowButtonClick();
        EXPECT_TRUE(view->isShowing);
        EXPECT_TRUE(view->panel->activeSelf());
        // The label names what the next press will do: collapse while the panel is open, expand
        // once it is closed again.
        EXPECT_EQ(view->button->text(), "收起");
        EXPECT_EQ(contentSize(*view), (Vec2{956, c.height}));
        view->OnShowButtonClick();
        EXPECT_FALSE(view->panel->activeSelf());
        EXPECT_EQ(view->button->text(), "展开");
        platform::destroyImmediate(GameObject::find("DebugOverlays"));
    }
}

// Nine lines are past the seven that fit the base height, so clearing has a size to reset as well
// as text and a count. The line logged afterwards must count as 1, which shows that counting
// restarts.
TEST_F(LogViewTest, ClearEmptiesTheLogAndItsContent) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 9; ++i) LogView::LogReport("English", "1_500", std::to_string(i));
    view->Clear();
    EXPECT_EQ(view->m_logs, "");
    EXPECT_EQ(shown(*view), "");
    EXPECT_EQ(view->line, 0);
    EXPECT_EQ(contentSize(*view), (Vec2{956, 390}));
    LogView::LogMsg("after");
    EXPECT_EQ(view->line, 1);
}

TEST_F(LogViewTest, ALineFromAnotherThreadIsShownAFrameLater) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    std::thread adThread([] { LogView::LogMsg("reward granted"); });
    // Joining first makes the check below certain: the call has finished, so a count of 0 means
    // the line is waiting for a frame and not that the thread is late.
    adThread.join();
    EXPECT_EQ(view->line, 0) << "another thread never touches the view";
    world.step();
    EXPECT_EQ(view->m_logs, "Log : <DebugMessage> reward granted\n");
    EXPECT_EQ(view->line, 1);
}

// Presses the buttons instead of calling the handlers, so a broken connection in the template
// fails here even when the methods themselves work.
TEST_F(LogViewTest, TheShowButtonAndTheCanvasAreWiredInTheTemplate) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    auto* show = at<platform::Button>("DebugOverlays/LogView/ShowButton");
    ASSERT_NE(show, nullptr);
    show->press();
    EXPECT_TRUE(view->isShowing);
    EXPECT_NE(GameObject::find("DebugOverlays/LogView/Panel/Content/Message"), nullptr);
    // This lookup finds active objects, and the clear button sits inside the panel, so it depends
    // on the show button having been pressed first.
    at<platform::Button>("DebugOverlays/LogView/Panel/ClearButton")->press();
    EXPECT_EQ(contentSize(*view), (Vec2{956, 390}));
    EXPECT_EQ(view->canvas->renderMode(), platform::RenderMode::ScreenSpaceCamera);
}

TEST_F(LogViewTest, TheLogSurvivesSceneLoadsAndASecondCopyGivesWay) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    // The new scene holds nothing but a camera, so a log view found after the load can only be the
    // one that was carried over.
    ASSERT_TRUE(platform::SceneManager::loadFromText("Next", R"({"objects":[{"name":"Camera","components":[{"type":"Camera2D"}]}]})"));
    world.step(2);
    ASSERT_EQ(platform::SceneManager::activeScene().name(), "Next");
    EXPECT_EQ(LogView::instance().get(), view);
    openDebugObject(true);
    world.step();
    EXPECT_EQ(LogView::instance().get(), view);
    // Both scenes are searched because the survivor lives on across loads while a surplus copy
    // could be left behind in the active scene. A total of 1 rules that out.
    int logs = 0;
    for (int i = 0; i < platform::SceneManager::persistentScene().rootCount(); ++i)
        logs += int(platform::SceneManager::persistentScene().root(i)->getComponentsInChildren<LogView>(true).size());
    for (int i = 0; i < platform::SceneManager::activeScene().rootCount(); ++i)
        logs += int(platform::SceneManager::activeScene().root(i)->getComponentsInChildren<LogView>(true).size());
    EXPECT_EQ(logs, 1);
    LogView::LogMsg("still here");
    EXPECT_EQ(view->line, 1);
}

TEST_F(LogViewTest, TheOverlaysStayOffUnlessTheSettingIsOn) {
    openDebugObject(false);
    EXPECT_EQ(LogView::instance().get(), nullptr);
    EXPECT_EQ(GameObject::find("DebugOverlays/LogView"), nullptr);
    EXPECT_EQ(GameObject::find("DebugOverlays/TestEvents"), nullptr);
    EXPECT_FALSE(core::ShareClass::TestMode);
    // With no view alive the call must still be harmless and reach the ordinary log.
    LogView::LogMsg("nobody listens");
    EXPECT_TRUE(world.logged("nobody listens"));
}

TEST_F(LogViewTest, TheTestModeSettingSwitchesTestModeOnOnce) {
    openDebugObject(false, true);
    EXPECT_TRUE(core::ShareClass::TestMode);
    // A second copy (the first scene opened again) neither persists nor sets anything.
    core::ShareClass::TestMode = false;
    // Overlays are now switched on as well, so a copy that woke would leave a live log view in
    // addition to setting the flag again.
    openDebugObject(true, true);
    EXPECT_FALSE(core::ShareClass::TestMode);
    EXPECT_EQ(LogView::instance().get(), nullptr) << "the copy's overlays never woke";
}

class ErrorDisplayTest : public OverlayTest {
protected:
    // The drawing flag is set before the first frame, so that frame already builds the overlay or
    // leaves it out. The flag is the component's own Log field, not the platform's Log class.
    ErrorDisplay* addDisplay(bool drawn) {
        GameObject* object = world.makeObject("ErrorDisplay");
        auto* display = object->addComponent<ErrorDisplay>();
        display->Log = drawn;
        world.step();
        return display;
    }
    // Returns null while the overlay is not drawn, which the tests use as the sign that drawing is
    // off.
    static platform::Text* label() { return at<platform::Text>("ErrorDisplay/ErrorDisplayOverlay/Label"); }
};

// Unlike LogView, this display drops debug lines too. The label is checked straight after logging
// and after the press, with no frame between, so both changes must reach it at once.
TEST_F(ErrorDisplayTest, KeepsOnlyReportLinesAndClearsThem) {
    ErrorDisplay* display = addDisplay(true);
    Log::info(kReport);
    Log::info(kDebug);
    Log::info(kPlain);
    EXPECT_EQ(display->m_logs, "Log : " + kReport + "\n");
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->text(), display->m_logs);
    EXPECT_EQ(label()->color(), (platform::Color{1, 0, 0, 1}));
    EXPECT_FALSE(label()->richText()) << "a line's angle brackets are text";
    at<platform::Button>("ErrorDisplay/ErrorDisplayOverlay/Clear")->press();
    EXPECT_EQ(display->m_logs, "");
    EXPECT_EQ(label()->text(), "");
}

TEST_F(ErrorDisplayTest, DrawsOnlyWhileItsSettingIsOnButKeepsLinesAnyway) {
    ErrorDisplay* display = addDisplay(false);
    Log::info(kReport);
    EXPECT_EQ(label(), nullptr) << "not drawn";
    EXPECT_THAT(display->m_logs, HasSubstr(kReport));
    display->Log = true;
    // The overlay appears in a frame, not at the moment the flag is set.
    world.step();
    EXPECT_NE(label(), nullptr);
}

// Installing the display replaces LogView's handler, and disabling it does not put the earlier one
// back. After that neither view receives lines, although the log itself still records them.
TEST_F(ErrorDisplayTest, TheTwoOverlaysTakeTurnsAtTheOneHandlerSlot) {
    LogView* view = openLogView();
    ASSERT_NE(view, nullptr);
    ErrorDisplay* display = addDisplay(true);
    Log::info(kReport);
    EXPECT_EQ(view->line, 0) << "the display installed last holds the slot";
    EXPECT_THAT(display->m_logs, HasSubstr(kReport));
    display->setEnabled(false);
    Log::info("[FlurryAnalyticsReport] <after> { a:b }");
    EXPECT_EQ(view->line, 0) << "disabling the display frees the slot for nobody";
    EXPECT_THAT(display->m_logs, Not(HasSubstr("<after>")));
    EXPECT_TRUE(world.logged("<after>"));
}

} // namespace
} // namespace services::test
