// The script driver: lines, waits, checks and input through the real path, and the event checks
// over the analytics journal.

#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace platform::test {
namespace {

// Feeds short scripts to the static script runner, steps the test world frame by frame until the
// runner reports its end, and then reads the exit code, the failure text and what the script did
// to the platform. A test first prepares the prefs, objects or clock the script will look at,
// because the runner takes its starting values when the script starts. The event fixture adds a
// desktop analytics back end and sends its events after the start, so that they belong to the run.
// The parser and argument tests call their functions directly and need no world.
class ScriptRunnerTest : public WorldTest {
protected:
    // The drag test reads its touches from Input during the frame, so the hooks have to be in
    // place before a script runs.
    void SetUp() override { Input::installHooks(); }
    // Runs a script for at most a number of frames; true when it ended.
    bool run(std::string_view text, int frames = 600) {
        // A new start drops the result of the script before it; several tests rely on this and run
        // one script after another in the same world.
        ScriptRunner::startText(text, "test.script");
        // The frame limit turns a script that hangs into a false result instead of an endless
        // test. The check comes before the step, so a finished script gets no further frames.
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
    // Opening a FIFO for reading waits until someone opens it for writing, and nobody does here. A
    // runner that opened the file before looking at its type would hang the test instead of
    // returning false.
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
    // The line after quit would fail, since there is no object called Nowhere, so exit code 0 also
    // proves that quit ends the script there. An object that does not exist counts as inactive.
    ASSERT_TRUE(run("wait 0.1\nexpect-pref int level 4\nexpect-pref string name two words\n"
                    "expect-pref float volume 0.25\nexpect-active Canvas\nexpect-inactive Nowhere\n"
                    "expect-text Canvas two words\nquit\nexpect-active Nowhere\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0);
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(ScriptRunnerTest, PrefDeltasCountFromTheStartThenFromEachCheck) {
    Prefs::setInt("coins", 100);
    // Each check moves the base it counts from: 100 to 130 gives 30, then 130 to 125 gives -5, and
    // the next check sees 0 because nothing changed since. A key that is not stored counts as 0,
    // so setting fresh to 2 is a change of 2.
    ASSERT_TRUE(run("set-pref int coins 130\nexpect-pref-delta coins 30\nset-pref int coins 125\n"
                    "expect-pref-delta coins -5\nexpect-pref-delta coins 0\nexpect-pref-delta fresh 0\n"
                    "set-pref int fresh 2\nexpect-pref-delta fresh 2\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
}

TEST_F(ScriptRunnerTest, SetClockStartsTheWallClockThereInEitherSpelling) {
    // The time contains a blank, so the command has to accept it both as one JSON string and as
    // two bare words.
    for (const char* line : {"set-clock \"2026-12-26 10:00:00\"\n", "set-clock 2026-12-26 10:00:00\n"}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(run(line));
        EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
        // Just the date is compared, because the clock may have moved on from the time of day that
        // was set.
        EXPECT_EQ(DateTime::now().date(), *DateTime::fromParts(2026, 12, 26));
        // Takes the script's clock away again, so that the second spelling cannot pass on what the
        // first one set.
        DateTime::setClock(nullptr);
    }
}

TEST_F(ScriptRunnerTest, ExpectSpriteComparesTheFrameNameOfTheImage) {
    auto sprite = std::make_shared<Sprite>();
    // The script names the frame by the last part of this path, title-0, without the folders
    // before it.
    sprite->name = "Sprites/lang0/title-0";
    world.makeObject("Title")->addComponent<Image>()->setSprite(sprite);
    world.makeObject("Blank")->addComponent<Image>();
    // An image without a sprite and a missing object both have to fail the line, not crash the run
    // or pass as a match.
    for (const auto& [line, passes] : {std::pair{"expect-sprite Title title-0", true}, std::pair{"expect-sprite Title title-1", false},
                                       std::pair{"expect-sprite Blank title-0", false}, std::pair{"expect-sprite Nowhere title-0", false}}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(run(std::string("wait 0\n") + line + "\n"));
        EXPECT_EQ(ScriptRunner::exitCode(), passes ? 0 : 1) << ScriptRunner::failure();
    }
}

struct LineCase {
    const char* name;
    const char* line; // the argument as a script writes it
    // True when the label holds exactly this line, so that the script ends with 0.
    bool listed;
};

class ExpectLine : public ScriptRunnerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ExpectLine, FindsOnlyAWholeLineOfTheLabel) {
    // The text ends in a break and has two blanks after the second colon. The cases use both:
    // nothing after the last break counts as a line, and one blank does not match two.
    world.makeObject("Log")->addComponent<Text>()->setText("Log : first line\nLog : second  line\n");
    ASSERT_TRUE(run(std::string("wait 0\nexpect-line Log ") + GetParam().line + "\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), GetParam().listed ? 0 : 1) << ScriptRunner::failure();
    // Exit code 1 alone could also come from a misspelled command, so the message has to show that
    // the label was searched.
    if (!GetParam().listed) {
        EXPECT_NE(ScriptRunner::failure().find("Log has no line"), std::string::npos) << ScriptRunner::failure();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpectLine, ::testing::Values(
    LineCase{"First", "\"Log : first line\"", true},
    LineCase{"LastBeforeTheFinalBreak", "\"Log : second  line\"", true},
    LineCase{"PartOfALine", "\"first line\"", false},
    LineCase{"BlanksAreExact", "\"Log : second line\"", false},
    LineCase{"NothingAfterTheFinalBreak", "\"\"", false}),
    [](const auto& p) { return std::string(p.param.name); });

// A script whose second line has to fail; the first line is there to show that the number in the
// message is the right one. The event checks further down use the same type.
struct FailCase {
    const char* name;
    const char* script;
    // A part of the expected message, not the whole of it.
    const char* reason;
};

class ScriptFailure : public ScriptRunnerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScriptFailure, NamesTheLineAndTheReason) {
    // The two wrong-value cases build on this 4: the delta check finds a change of 0 with 4 as the
    // present value, and the value check finds 4 where the script expects 5.
    Prefs::setInt("level", 4);
    ASSERT_TRUE(run(GetParam().script));
    EXPECT_EQ(ScriptRunner::exitCode(), 1);
    EXPECT_NE(ScriptRunner::failure().find("test.script:2:"), std::string::npos) << ScriptRunner::failure();
    EXPECT_NE(ScriptRunner::failure().find(GetParam().reason), std::string::npos) << ScriptRunner::failure();
}

// Two cases need something to exist: they use the active object named ScriptRunner, which is there
// while a script runs. As it carries no label, it also serves the label checks. The timeouts of
// 0.2 seconds are short so that they run out well within the frames that run() allows.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptFailure, ::testing::Values(
    FailCase{"UnknownCommand", "wait 0\nfly away\n", "unknown command"},
    FailCase{"WrongPrefDelta", "wait 0\nexpect-pref-delta level 1\n", "level changed by 0, expected 1 (now 4)"},
    FailCase{"BadPrefDelta", "wait 0\nexpect-pref-delta level one\n", "usage: expect-pref-delta"},
    FailCase{"BadClock", "wait 0\nset-clock 2026-12-26\n", "bad clock \"2026-12-26\""},
    FailCase{"WrongPref", "wait 0\nexpect-pref int level 5\n", "expected \"5\""},
    FailCase{"MissingPref", "wait 0\nexpect-pref int missing 5\n", "no stored key"},
    FailCase{"SceneTimeout", "wait 0\nwait-scene Start 0.2\n", "timed out waiting for scene Start"},
    FailCase{"ObjectTimeout", "wait 0\nwait-object Canvas/Play 0.2\n", "timed out"},
    FailCase{"BadSeconds", "wait 0\nwait soon\n", "bad number"},
    FailCase{"ActiveWhenNotExpected", "wait 0\nexpect-inactive ScriptRunner\n", "an active object at ScriptRunner"},
    FailCase{"NoLabel", "wait 0\nexpect-text ScriptRunner Hello\n", "no active label at ScriptRunner"},
    FailCase{"NoLabelToList", "wait 0\nexpect-line ScriptRunner Hello\n", "no active label at ScriptRunner"},
    FailCase{"TapOnNothing", "wait 0\ntap Canvas/Play\n", "no active object"},
    FailCase{"UnknownKey", "wait 0\nkey menu\n", "unknown key"},
    FailCase{"ScreenshotWithoutBackend", "wait 0\nscreenshot out.png\n", "out.png"},
    FailCase{"ResizeWithoutHeight", "wait 0\nresize 960\n", "usage: resize"},
    FailCase{"ResizeToNothing", "wait 0\nresize 960 0\n", "bad size"},
    FailCase{"ResizeByHalfPixels", "wait 0\nresize 960.5 540\n", "bad size"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ScriptRunnerTest, WaitSceneSeesALoadThatHappensMeanwhile) {
    ScriptRunner::startText("wait-scene Next 2\n");
    // A few frames pass before the load, so the runner is already waiting when the scene arrives.
    world.step(3);
    SceneManager::loadFromText("Next", R"({"objects": []})");
    for (int i = 0; i < 10 && !ScriptRunner::finished(); ++i) world.step();
    EXPECT_EQ(ScriptRunner::exitCode(), 0);
}

TEST_F(ScriptRunnerTest, ResizeEndsOnceTheFittersHeardOfTheNewSize) {
    int announced = 0;
    // The test object is the key under which the listener is added, and the same key removes it at
    // the end.
    Screen::sizeChanged().add(this, [&announced] { ++announced; });
    // The line after the resize runs on the re-fitted screen.
    ScriptRunner::addCommand("expect-fitted", [&announced](ScriptRunner& r, const ScriptLine&) -> Routine {
        // The count must be exactly 1 here: 0 would mean the script went on before the listeners
        // were told, and 2 that one resize was announced twice.
        if (announced != 1) r.fail("announced " + std::to_string(announced) + " times");
        co_return;
    });
    ASSERT_TRUE(run("resize 960 540\nexpect-fitted\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
    EXPECT_EQ(Screen::size(), (Vec2{960, 540}));
    // The listener holds a reference to a local counter, so it must be gone before the counter is.
    Screen::sizeChanged().remove(this);
}

TEST_F(ScriptRunnerTest, AWindowThatKeepsItsSizeTimesTheResizeOut) {
    // This resizer ignores the request, so the screen never gets the size the command waits for,
    // and the third argument ends the wait after 0.2 seconds.
    ScriptRunner::setScreenResizer([](int, int) {});
    ASSERT_TRUE(run("resize 960 540 0.2\n"));
    EXPECT_NE(ScriptRunner::failure().find("timed out waiting for a 960x540 screen"), std::string::npos) << ScriptRunner::failure();
}

TEST_F(ScriptRunnerTest, DragPressesMovesAcrossAndReleasesThroughInput) {
    for (const char* name : {"A", "B", "C"}) world.makeObject(name);
    // Places the objects by the letter of their name: A at x 0, B at 100 and C at 200, all at y
    // 50.
    ScriptRunner::setScreenLocator([](GameObject& o) -> std::optional<Vec2> {
        return Vec2{float(o.name()[0] - 'A') * 100, 50};
    });
    std::vector<std::string> seen;
    // Records what game code would see in the Update phase, one entry per touch and frame, so a
    // skipped or doubled step of the drag shows in the list.
    Engine::addHook(FramePhase::Update, [&] {
        for (const Touch& t : Input::touches()) {
            const char* phase = t.phase == TouchPhase::Began ? "down" : t.phase == TouchPhase::Ended ? "up" : "at";
            seen.push_back(std::string(phase) + std::to_string(int(t.position.x)));
        }
    });
    ASSERT_TRUE(run("drag A B C\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
    // The finger goes down on A, moves to B and then to C, and is lifted where it already is. The
    // release therefore comes in a later frame than the last move.
    EXPECT_EQ(seen, (std::vector<std::string>{"down0", "at100", "at200", "up200"}));
}

struct SplitCase {
    const char* text;
    // No value means that the text is malformed, which differs from the empty list that an empty
    // text gives.
    std::optional<std::vector<std::string>> arguments;
};

TEST(ScriptArguments, JsonStringsKeepTheirBlanksAndBareWordsEndAtOne) {
    using Words = std::vector<std::string>;
    const SplitCase cases[] = {
        {R"(  English 1_500  1 )", Words{"English", "1_500", "1"}},
        {R"("Level Pass" "type" "")", Words{"Level Pass", "type", ""}},
        {R"("a \"quoted\" word" " " "caf\u00e9")", Words{"a \"quoted\" word", " ", "caf\u00e9"}},
        {R"(say "")", Words{"say", ""}},
        {"", Words{}},
        {R"("English 1_500 1)", std::nullopt},
        {R"("English"1_500 1)", std::nullopt},
        {R"("bad \q escape")", std::nullopt},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(splitArguments(c.text), c.arguments) << c.text;
}

/// Scripts over events the desktop back end journals in the test's data folder.
class EventCheckTest : public ScriptRunnerTest {
protected:
    void SetUp() override {
        ScriptRunnerTest::SetUp();
        Device::analytics().checkDependencies();
        // The back end becomes ready on its own time, not through world frames, so this sleeps for
        // real: up to 1000 times 5 ms, about 5 seconds.
        for (int i = 0; i < 1000 && !Device::analytics().ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(Device::analytics().ready());
    }
    /// Starts the script, sends the events of its run, and runs it to its end; true when it ended.
    bool runWithEvents(std::string_view text) {
        // The order matters: the event checks look at what was logged since the start, so events
        // sent before it would not be found.
        ScriptRunner::startText(text, "test.script");
        sendEvents();
        for (int i = 0; i < 600 && !ScriptRunner::finished(); ++i) world.step();
        return ScriptRunner::finished();
    }
    static void sendEvents() {
        // The tests depend on this order: English comes first, third and fourth, with Level Pass
        // between, and the first and last differ in the value alone.
        for (const JournalEvent& e : std::vector<JournalEvent>{{"English", "1_500", "1"}, {"Level Pass", "type", ""},
                                                                {"English", "two words", ""}, {"English", "1_500", "2"}})
            Device::analytics().logEvent(e.name, e.parameter, e.value);
    }
};

TEST_F(EventCheckTest, EventsAreFoundInOrderEachAfterTheLastMatch) {
    // A match moves the search position past the event found, while expect-no-event leaves it
    // where it is. After the third event there is no Level Pass left, yet the fourth event is
    // still found by the next line, and no English follows that one.
    ASSERT_TRUE(runWithEvents("expect-event English 1_500 1\n"
                              "expect-event \"Level Pass\" \"type\" \"\"\n"
                              "expect-event \"English\" \"two words\" \"\"\n"
                              "expect-no-event \"Level Pass\"\n"
                              "expect-event English 1_500 2\n"
                              "expect-no-event English\n"));
    EXPECT_EQ(ScriptRunner::exitCode(), 0) << ScriptRunner::failure();
}

TEST_F(EventCheckTest, EventsOfEarlierRunsAreNotSeen) {
    sendEvents();
    ASSERT_TRUE(run("expect-no-event English\nexpect-event English 1_500 1\n"));
    EXPECT_NE(ScriptRunner::failure().find("test.script:2:"), std::string::npos) << ScriptRunner::failure();
}

class EventCheckFailure : public EventCheckTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(EventCheckFailure, NamesTheLineAndTheReason) {
    ASSERT_TRUE(runWithEvents(GetParam().script));
    EXPECT_EQ(ScriptRunner::exitCode(), 1);
    EXPECT_NE(ScriptRunner::failure().find("test.script:2:"), std::string::npos) << ScriptRunner::failure();
    EXPECT_NE(ScriptRunner::failure().find(GetParam().reason), std::string::npos) << ScriptRunner::failure();
}

// In the first case the last event is matched first, so the earlier one lies behind the search
// position although it was sent. In the third case the list names the two later English events and
// leaves out Level Pass, which was sent between them.
INSTANTIATE_TEST_SUITE_P(Cases, EventCheckFailure, ::testing::Values(
    FailCase{"BeforeTheLastMatch", "expect-event English 1_500 2\nexpect-event English 1_500 1\n",
             "no event \"English\" \"1_500\" \"1\" after the last match; sent since: none of that name"},
    FailCase{"ABlankIsNotEmpty", "wait 0\nexpect-event \"Level Pass\" type \" \"\n",
             "sent since: \"Level Pass\" \"type\" \"\""},
    FailCase{"SentAfterTheLastMatch", "expect-event English 1_500 1\nexpect-no-event English\n",
             "sent after the last match: \"English\" \"two words\" \"\", \"English\" \"1_500\" \"2\""},
    FailCase{"UnclosedString", "wait 0\nexpect-event \"English 1_500 1\n", "not a valid JSON string"},
    FailCase{"MissingValue", "wait 0\nexpect-event English 1_500\n", "usage: expect-event NAME PARAM VALUE"},
    FailCase{"NoNameToMiss", "wait 0\nexpect-no-event\n", "usage: expect-no-event NAME"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EventCheckTest, TheAttributionCheckListsTheTokensOfItsOwnRunInOrder) {
    struct Case {
        const char* script;
        const char* failure; // empty: the script passes
    };
    const Case cases[] = {
        {"expect-attributions first second\n", ""},
        {"expect-attributions\n", "attribution tokens recorded in this run: \"first\" \"second\"; expected none"},
        {"expect-attributions second first\n", "expected \"second\" \"first\""},
        {"expect-attributions first\n", "expected \"first\""},
    };
    // Recorded before the first script starts, so it must not show up in the exact lists below.
    Device::analytics().trackAttribution("earlier");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The tokens before the run's start are those of an earlier run.
        ScriptRunner::startText(c.script, "test.script");
        for (const char* token : {"first", "second"}) Device::analytics().trackAttribution(token);
        for (int i = 0; i < 600 && !ScriptRunner::finished(); ++i) world.step();
        ASSERT_TRUE(ScriptRunner::finished());
        // An empty string begins with its terminating zero, so the test on the first character is
        // false for the scripts that should pass.
        EXPECT_EQ(ScriptRunner::exitCode(), *c.failure ? 1 : 0);
        // Searching for an empty text succeeds at once, so for the passing scripts this line
        // demands nothing.
        EXPECT_NE(ScriptRunner::failure().find(c.failure), std::string::npos) << ScriptRunner::failure();
    }
}

TEST_F(EventCheckTest, AJournalThatCannotBeReadFailsTheLine) {
    // A folder in the journal's place makes reading fail. Both scripts would pass on a journal
    // without entries, so the error must not be taken for an empty one.
    std::filesystem::create_directory(world.dataDir() / DesktopAnalytics::kJournal);
    for (const char* script : {"wait 0\nexpect-no-event English\n", "wait 0\nexpect-attributions\n"}) {
        ASSERT_TRUE(run(script));
        EXPECT_NE(ScriptRunner::failure().find("analytics.jsonl is not a regular file"), std::string::npos)
            << ScriptRunner::failure();
    }
}

} // namespace
} // namespace platform::test
