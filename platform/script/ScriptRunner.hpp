#pragma once
// Plays the game from a plain-text script through the real input path, one command a line,
// and ends the run with the failing line when a step fails.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One line of a script, split into words.
struct ScriptLine {
    int number = 0;                 ///< line number in the file, from 1
    std::string text;               ///< the line as written
    std::vector<std::string> words; ///< the command and its arguments
};

class ScriptRunner;

/// What a command does: a routine run to its end before the next line; it calls fail() to stop the script.
using ScriptCommand = std::function<Routine(ScriptRunner&, const ScriptLine&)>;

/// Runs a script on a persistent object; the run quits when the script ends or a line fails.
class ScriptRunner : public Component {
public:
    /// Script files larger than this are refused.
    static constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t(1) << 20;

    /// Reads a script file and starts it on a new persistent object; false (logged) when it is
    /// not a regular file or cannot be read.
    static bool start(const std::filesystem::path& file);
    /// Runs script text (tests); returns the runner.
    static ScriptRunner* startText(std::string_view text, std::string source = "script");
    /// Adds or replaces a command (later modules add game commands).
    static void addCommand(std::string name, ScriptCommand command);
    /// Whether a command of that name exists.
    static bool hasCommand(std::string_view name);
    /// Whether a script has run to its end or failed.
    static bool finished();
    /// The process exit code the script asks for: 0 when it passed, 1 when a line failed.
    static int exitCode();
    /// The failing line with its reason, or empty.
    static const std::string& failure();

    /// Stops the script at the current line with a reason.
    void fail(const std::string& reason);
    /// Whether fail() was called.
    bool failed() const { return failed_; }
    /// Ends the script after the current line, as passed.
    void stopHere() { stopped_ = true; }
    /// Analytics journal events before this index are passed over by the event checks: those of
    /// earlier runs, then those up to the last one an expect-event matched.
    std::size_t eventMark() const { return eventMark_; }
    /// Moves the event checks on past the events before this index.
    void setEventMark(std::size_t mark) { eventMark_ = mark; }
    /// Attribution records of the journal before this index are those of earlier runs, which the attribution check passes over.
    std::size_t tokenMark() const { return tokenMark_; }
    /// The int a key held when the script started or at its last delta check (0 when it had none).
    int prefMark(const std::string& key) const;
    /// The delta checks of the key count from this value on.
    void setPrefMark(const std::string& key, int value) { prefMarks_[key] = value; }

    /// Where an object is on the screen, in pixels with y up (null when it is not on screen).
    using ScreenLocator = std::function<std::optional<Vec2>(GameObject&)>;
    /// Writes the last frame to a PNG file; false when it could not.
    using ScreenshotTaker = std::function<bool(const std::filesystem::path&)>;
    /// Asks for a new screen size in pixels (the window backend resizes its window).
    using ScreenResizer = std::function<void(int width, int height)>;
    /// Sets how tap and drag find an object's screen point (the UI layer knows its canvases).
    static void setScreenLocator(ScreenLocator locator);
    /// The current locator.
    static const ScreenLocator& screenLocator();
    /// Sets how the screenshot command takes a picture (the window backend can).
    static void setScreenshotTaker(ScreenshotTaker taker);
    /// The current screenshot taker (empty when there is none).
    static const ScreenshotTaker& screenshotTaker();
    /// Sets how the resize command changes the screen size.
    static void setScreenResizer(ScreenResizer resizer);
    /// The current resizer (empty when there is none).
    static const ScreenResizer& screenResizer();

    /// Finger 0 goes down at the first point and moves across the others a frame apart; with
    /// release it lifts at the last and the routine ends once the release has been seen.
    static Routine pointerPath(std::vector<Vec2> points, bool release);
    /// Frames until the condition holds or the unscaled seconds are up; held tells which. Callers
    /// pass a named condition: g++ 12 destroys temporaries passed into an awaited call twice.
    static Routine waitFor(std::function<bool()> condition, double seconds, bool& held);

protected:
    void start() override;

private:
    Routine run();

    std::string source_;
    std::vector<ScriptLine> lines_;
    const ScriptLine* current_ = nullptr;
    bool failed_ = false;
    bool stopped_ = false;
    std::size_t eventMark_ = 0;
    std::size_t tokenMark_ = 0;
    std::map<std::string, int> prefMarks_;
};

/// Parses script text into lines; blank lines and lines starting with '#' are skipped.
std::vector<ScriptLine> parseScript(std::string_view text);

/// Splits a command's arguments: a JSON string ("two words", "") is one argument, anything else
/// runs to the next blank; nothing when a quoted argument is not a valid JSON string.
std::optional<std::vector<std::string>> splitArguments(std::string_view text);

/// Adds the built-in commands that are not yet defined (wait, tap, drag, expect-pref...).
void addBuiltInScriptCommands();

} // namespace platform
