/*
 * Splits script text into numbered lines of words and plays them in order, each line as a routine
 * that may span many frames. The command table, the screen hooks and the script's result live in
 * one shared state, apart from any runner. startText() clears the result, builds a runner on its
 * own object and notes where the analytics journal and the preferences stand. The component's
 * start() then launches run(), which looks up and awaits one command per line. A command reports
 * trouble through fail(), and run() turns that into the exit code before it quits the engine.
 */
#include "platform/script/ScriptRunner.hpp"

#include "platform/device/DesktopAnalytics.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"

#include <map>
#include <sstream>

namespace platform {
namespace {

struct ScriptState {
    // The transparent std::less<> lets hasCommand() search with a string_view without building a
    // string.
    std::map<std::string, ScriptCommand, std::less<>> commands;
    ScriptRunner::ScreenLocator locator;
    ScriptRunner::ScreenshotTaker screenshot;
    ScriptRunner::ScreenResizer resizer;
    // The exit code reads 0 until run() ends, so it means something only once finished is true;
    // fail() sets the failure text at once.
    bool finished = false;
    int exitCode = 0;
    std::string failure;
};

ScriptState& state() { return staticState<ScriptState>(); }

/// How many records a reader of the analytics journal finds already (0 when it cannot be read).
template <class Reader>
std::size_t journalled(Reader read) {
    std::string problem;
    const auto records = read(problem);
    return records ? records->size() : 0;
}

} // namespace

std::vector<ScriptLine> parseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The number counts skipped lines too, so a failure names the line as an editor shows it.
        ScriptLine parsed{number, line, {}};
        // A double-quoted word (a JSON string) may hold blanks; a line whose quotes do not read
        // as JSON strings is split at its blanks alone.
        if (std::optional<std::vector<std::string>> quoted = splitArguments(line)) {
            parsed.words = std::move(*quoted);
        } else {
            std::istringstream words(line);
            for (std::string w; words >> w;) parsed.words.push_back(w);
        }
        // The test looks at the first word, not the first character, so an indented "#" line is
        // skipped too. Lines kept here have at least one word, which run() relies on.
        if (parsed.words.empty() || parsed.words.front().starts_with('#')) continue;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

bool ScriptRunner::start(const std::filesystem::path& file) {
    FileProblem problem;
    const std::optional<std::string> text = RegularFile::read<std::string>(file, kMaxScriptBytes, problem);
    // On failure no runner is made and the shared result keeps what it held before.
    if (!text) {
        Log::error("script: " + file.string() + " " + problem.text);
        return false;
    }
    startText(*text, file.string());
    return true;
}

ScriptRunner* ScriptRunner::startText(std::string_view text, std::string source) {
    registerType<ScriptRunner>("ScriptRunner");
    addBuiltInScriptCommands();
    auto& s = state();
    // Only the result is reset; commands and screen hooks set earlier stay for this script.
    s.finished = false;
    s.exitCode = 0;
    s.failure.clear();
    GameObject* holder = GameObject::create("ScriptRunner");
    dontDestroyOnLoad(holder);
    auto* runner = holder->addComponent<ScriptRunner>();
    runner->source_ = std::move(source);
    runner->lines_ = parseScript(text);
    runner->eventMark_ = journalled(DesktopAnalytics::journalEvents);
    runner->tokenMark_ = journalled(DesktopAnalytics::journalTokens);
    // A key holding a float or a string is marked 0, since getInt() falls back for other types.
    for (const std::string& key : Prefs::keys()) runner->prefMarks_[key] = Prefs::getInt(key);
    return runner;
}

// The condition is tested at once, then after each frame and before the clock is looked at again.
// With 0.5 seconds from time 10, a frame at 10.49 that fails is followed by one more test at, say,
// 10.51. The caller's held must outlive the routine.
Routine ScriptRunner::waitFor(std::function<bool()> condition, double seconds, bool& held) {
    const double end = Time::unscaledTime() + seconds;
    held = condition();
    while (!held && Time::unscaledTime() < end) {
        co_await nextFrame();
        held = condition();
    }
}

void ScriptRunner::addCommand(std::string name, ScriptCommand command) {
    state().commands[std::move(name)] = std::move(command);
}

bool ScriptRunner::hasCommand(std::string_view name) { return state().commands.contains(name); }

void ScriptRunner::setScreenLocator(ScreenLocator locator) { state().locator = std::move(locator); }
const ScriptRunner::ScreenLocator& ScriptRunner::screenLocator() { return state().locator; }
void ScriptRunner::setScreenshotTaker(ScreenshotTaker taker) { state().screenshot = std::move(taker); }
const ScriptRunner::ScreenshotTaker& ScriptRunner::screenshotTaker() { return state().screenshot; }
void ScriptRunner::setScreenResizer(ScreenResizer resizer) { state().resizer = std::move(resizer); }
const ScriptRunner::ScreenResizer& ScriptRunner::screenResizer() { return state().resizer; }

bool ScriptRunner::finished() { return state().finished; }
int ScriptRunner::exitCode() { return state().exitCode; }
const std::string& ScriptRunner::failure() { return state().failure; }

void ScriptRunner::fail(const std::string& reason) {
    // The first reason wins; later calls from the same command change nothing.
    if (failed_) return;
    failed_ = true;
    const std::string where = current_ ? source_ + ":" + std::to_string(current_->number) + ": " + current_->text : source_;
    state().failure = where + ": " + reason;
    Log::error("script failed at " + state().failure);
}

int ScriptRunner::prefMark(const std::string& key) const {
    const auto it = prefMarks_.find(key);
    return it == prefMarks_.end() ? 0 : it->second;
}

void ScriptRunner::start() { startRoutine(run()); }

Routine ScriptRunner::run() {
    for (const ScriptLine& line : lines_) {
        // Points into lines_, which must not change while the script runs.
        current_ = &line;
        auto& commands = state().commands;
        auto it = commands.find(line.words.front());
        if (it == commands.end()) {
            fail("unknown command \"" + line.words.front() + "\"");
            break;
        }
        Log::info("script: " + line.text);
        co_await it->second(*this, line);
        // The flags are read only once the command's routine has ended, so a command should return
        // soon after fail().
        if (failed_ || stopped_) break;
    }
    auto& s = state();
    s.finished = true;
    // A failure outweighs stopHere(), and a script without commands passes.
    s.exitCode = failed_ ? 1 : 0;
    if (!failed_) Log::info("script: passed");
    Engine::quit();
}

} // namespace platform
