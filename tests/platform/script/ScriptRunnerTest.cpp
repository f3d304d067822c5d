// The script driver: lines, waits, checks and input through the real path.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <sys/stat.h>

namespace platform::test {
namespace {

class ScriptRunnerTest : public WorldTest {
protected:
    void SetUp() override { Input::installHooks(); }
    // Runs a script for at most a number of frames; true when it ended.
    bool run(std::string_view text, int frames = 600) {
        ScriptRunner::startText(text, "test.script");
        for (int i = 0; i < frames && !ScriptRunner::finished(); ++i) world.step();
        return ScriptRunner::finished();
    }
};

TEST(ScriptParse, SkipsBlanksAndCommentsAndKeepsLineNumbers) {
    auto lines = parseScript("# intro\n\nwait 1\r\n  tap  Canvas/Play \n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"tap", "Canvas/Play"}));
}

TEST_F(ScriptRunnerTest, AScriptThatIsNotARegularFileIsRefusedAtOnce) {
    const std::filesystem::path fifo = world.dataDir() / "play.script";
    ::mkfifo(fifo.c_str(), 0644);
    EXPECT_FALSE(ScriptRunner::start(fifo));
    EXPECT_TRUE(world.logged("play.script is not a regular file (a FIFO)"));
}

TEST_F(ScriptRunnerTest, PassingScriptQuitsWithZero) {
    Prefs::setInt("level", 4);
    Prefs::setString("name", "two words");
    Prefs::setFloat("volume", 0.25f);
    world.makeObject("Canvas")->addComponent<Text>()->setText("two words");
    ASSERT_TRUE(run("wait 0.1\nexpect-pref int level 4\nexpect-pref string name two words\n"
                    "expect-pref float volume 0.25\nexpect-active Canvas\nexpect-inactive Nowhere\n"
                    "expect-text Canvas two words\nquit\nexpect-active Nowhere\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0);
    EXPECT_TRUE(Engine::quitRequested());
}

struct FailCase {
    const char* name;
    const char* script;
    const char* reason;
};

class ScriptFailure : public ScriptRunnerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScriptFailure, NamesTheLineAndTheReason) {
    Prefs::setInt("level", 4);
    ASSERT_TRUE(run(GetParam().script));
    EXPECT_EQ(ScriptRunner::exitCode(), 1);
    EXPECT_NE(ScriptRunner::failure().find("test.script:2:"), std::string::npos) << ScriptRunner::failure();
    EXPECT_NE(ScriptRunner::failure().find(GetParam().reason), std::string::npos) << ScriptRunner::failure();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptFailure, ::testing::Values(
    FailCase{"UnknownCommand", "wait 0\nfly away\n", "unknown command"},
    FailCase{"WrongPref", "wait 0\nexpect-pref int level 5\n", "expected \"5\""},
    FailCase{"MissingPref", "wait 0\nexpect-pref int missing 5\n", "no stored key"},
    FailCase{"SceneTimeout", "wait 0\nwait-scene Start 0.2\n", "timed out waiting for scene Start"},
    FailCase{"ObjectTimeout", "wait 0\nwait-object Canvas/Play 0.2\n", "timed out"},
    FailCase{"BadSeconds", "wait 0\nwait soon\n", "bad number"},
    FailCase{"ActiveWhenNotExpected", "wait 0\nexpect-inactive ScriptRunner\n", "an active object at ScriptRunner"},
    FailCase{"NoLabel", "wait 0\nexpect-text ScriptRunner Hello\n", "no active label at ScriptRunner"},
    FailCase{"TapOnNothing", "wait 0\ntap Canvas/Play\n", "no active object"},
    FailCase{"UnknownKey", "wait 0\nkey menu\n", "unknown key"},
    FailCase{"ScreenshotWithoutBackend", "wait 0\nscreenshot out.png\n", "out.png"},
    FailCase{"ResizeWithoutHeight", "wait 0\nresize 960\n", "usage: resize"},
    FailCase{"ResizeToNothing", "wait 0\nresize 960 0\n", "bad size"},
    FailCase{"ResizeByHalfPixels", "wait 0\nresize 960.5 540\n", "bad size"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ScriptRunnerTest, WaitSceneSeesALoadThatHappensMeanwhile) {
    ScriptRunner::startText("wait-scene Next 2\n");
    world.step(3);
    SceneManager::loadFromText("Next", R"({"objects": []})");
    for (int i = 0; i < 10 && !ScriptRunner::finished(); ++i) world.step();
    EXPECT_EQ(ScriptRunner::exitCode(), 0);
}

TEST_F(ScriptRunnerTest, ResizeEndsOnceTheFittersHeardOfTheNewSize) {
    int announced = 0;
    Screen::sizeChanged().add(this, [&announced] { ++announced; });
    // The line after the resize runs on the re-fitted screen.
    ScriptRunner::addCommand("expect-fitted", [&announced](ScriptRunner& r, const ScriptLine&) -> Routine {
        if (announced != 1) r.fail("announced " + std::to_string(announced) + " times");
        co_return;
    });
    ASSERT_TRUE(run("resize 960 540\nexpect-fitted\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
    EXPECT_EQ(Screen::size(), (Vec2{960, 540}));
    Screen::sizeChanged().remove(this);
}

TEST_F(ScriptRunnerTest, AWindowThatKeepsItsSizeTimesTheResizeOut) {
    ScriptRunner::setScreenResizer([](int, int) {});
    ASSERT_TRUE(run("resize 960 540 0.2\n"));
    EXPECT_NE(ScriptRunner::failure().find("timed out waiting for a 960x540 screen"), std::string::npos) << ScriptRunner::failure();
}

TEST_F(ScriptRunnerTest, DragPressesMovesAcrossAndReleasesThroughInput) {
    for (const char* name : {"A", "B", "C"}) world.makeObject(name);
    ScriptRunner::setScreenLocator([](GameObject& o) -> std::optional<Vec2> {
        return Vec2{float(o.name()[0] - 'A') * 100, 50};
    });
    std::vector<std::string> seen;
    Engine::addHook(FramePhase::Update, [&] {
        for (const Touch& t : Input::touches()) {
            const char* phase = t.phase == TouchPhase::Began ? "down" : t.phase == TouchPhase::Ended ? "up" : "at";
            seen.push_back(std::string(phase) + std::to_string(int(t.position.x)));
        }
    });
    ASSERT_TRUE(run("drag A B C\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
    EXPECT_EQ(seen, (std::vector<std::string>{"down0", "at100", "at200", "up200"}));
}

} // namespace
} // namespace platform::test
