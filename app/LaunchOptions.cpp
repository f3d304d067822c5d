/*
 * Turns the command line into a LaunchOptions value, or into an error text and no value. parse()
 * walks the arguments once, taking a second argument for flags that need one, and looks at the
 * environment for a clock only after that. main() prints the error together with usage() and exits
 * with 2.
 */
#include "app/LaunchOptions.hpp"

#include "platform/Runtime.hpp"
#include "platform/engine/FrameClock.hpp"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// The whole text must be one number: "2.5" passes, while "2.5s" stops at the s and is refused.
// "-1" and "nan" fail the last test, but out has been written by then, so use it only when the
// result is true.
bool parseSeconds(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

} // namespace

// Expects the arguments without the program name. A repeated flag keeps its last value, and --help
// does not end the loop, so an unknown flag after it still fails.
std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    // Set before the loop so that --data-dir can replace it.
    o.dataDir = platform::Runtime::defaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            // Steps the loop's own index, so the value is not read again as a flag. Whatever
            // follows is taken as it is: "--scene --help" asks for a scene named "--help".
            return &args[++i];
        };
        if (flag == "--headless") o.headless = true;
        else if (flag == "--fixed-step") o.fixedStep = true;
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--data-dir" || flag == "--settings" || flag == "--log" || flag == "--run-seconds" ||
                 flag == "--config-server" || flag == "--script" || flag == "--screenshot" || flag == "--scene" ||
                 flag == "--resources" || flag == "--clock") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // A new flag with a value belongs both in the condition above and in this chain. The
            // last branch takes whatever is left to be --run-seconds, so a flag added only above
            // would be parsed as a number of seconds.
            if (flag == "--data-dir") o.dataDir = *v;
            else if (flag == "--settings") o.settingsFile = *v;
            else if (flag == "--log") o.logFile = *v;
            else if (flag == "--config-server") o.configServer = *v;
            else if (flag == "--script") o.scriptFile = *v;
            else if (flag == "--screenshot") o.screenshotFile = *v;
            else if (flag == "--scene") o.firstScene = *v;
            else if (flag == "--resources") o.resourceDir = *v;
            else if (flag == "--clock") {
                o.clock = platform::FrameClock::parse(*v);
                if (!o.clock) {
                    error = "--clock needs a date and time \"yyyy-MM-dd HH:mm:ss\", not \"" + *v + "\"";
                    return std::nullopt;
                }
            }
            else if (!parseSeconds(*v, o.runSeconds)) {
                error = "--run-seconds needs a number of seconds, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown flag " + flag;
            return std::nullopt;
        }
    }
    if (!o.clock) {
        // Test runs pin the wall clock for every launch of a suite; a --clock given wins.
        const char* pinned = std::getenv("DUOGLYPH_CLOCK");
        // The tests run left to right: an unset or empty variable leaves the clock empty and is no
        // error. Otherwise the condition itself assigns the clock, and the block is entered only
        // when the text does not parse.
        if (pinned && *pinned && !(o.clock = platform::FrameClock::parse(pinned))) {
            error = "DUOGLYPH_CLOCK needs a date and time \"yyyy-MM-dd HH:mm:ss\", not \"" + std::string(pinned) + "\"";
            return std::nullopt;
        }
    }
    return o;
}

// Written by hand apart from parse(), so a changed flag or default has to be changed here too.
std::string LaunchOptions::usage() {
    return "usage: duoglyph [flags]\n"
           "  --headless          run without a window\n"
           "  --data-dir DIR      persistent data folder (default $XDG_DATA_HOME/duoglyph/)\n"
           "  --fixed-step        advance exactly 1/60 s per frame, as fast as the machine allows\n"
           "  --run-seconds S     quit after S seconds of game time\n"
           "  --settings FILE     settings that override the built-in ones\n"
           "  --resources DIR     the game's resource folder (default: found beside the binary)\n"
           "  --log FILE          also write the log to FILE\n"
           "  --config-server URL the game server (in place of the setting server.host)\n"
           "  --script FILE       play a script through the input path; exit 1 at a failing line\n"
           "  --screenshot FILE   write the last frame to FILE as PNG at exit\n"
           "  --scene NAME        open this scene first instead of the splash (e.g. Gallery)\n"
           "  --clock \"yyyy-MM-dd HH:mm:ss\"\n"
           "                      start the wall clock at this moment; it then runs with the game's\n"
           "                      frame clock, so a --fixed-step run reads the same dates every time\n"
           "                      (default: $DUOGLYPH_CLOCK when set, else the system clock)\n"
           "  --help              show this text\n";
}

} // namespace app
