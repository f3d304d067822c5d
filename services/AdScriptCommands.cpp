#include "services/AdScriptCommands.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/DesktopAdSdk.hpp"
#include "platform/script/ScriptRunner.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace services {
namespace {

using platform::Routine;
using platform::ScriptLine;
using platform::ScriptRunner;

bool argumentsAre(ScriptRunner& r, const ScriptLine& line, std::size_t count, const char* usage) {
    if (line.words.size() == count + 1) return true;
    r.fail(std::string("usage: ") + usage);
    return false;
}

template <std::size_t N>
bool oneOf(const std::string& word, const std::array<const char*, N>& words) {
    for (const char* candidate : words)
        if (word == candidate) return true;
    return false;
}

Routine adAnswerCommand(ScriptRunner& r, const ScriptLine& line) {
    const std::array<const char*, 4> answers{"watch", "close", "click", "refuse"};
    if (!argumentsAre(r, line, 1, "ad-answer watch|close|click|refuse")) co_return;
    if (!oneOf(line.words[1], answers)) r.fail("unknown answer \"" + line.words[1] + "\"");
    else platform::Settings::set("ads.desktop.answer", line.words[1]);
}

Routine adFillCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!argumentsAre(r, line, 1, "ad-fill RATE")) co_return;
    std::size_t used = 0;
    double rate = -1;
    try {
        rate = std::stod(line.words[1], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != line.words[1].size() || !std::isfinite(rate) || rate < 0 || rate > 1) r.fail("a fill rate is a number from 0 to 1");
    else platform::Settings::set("ads.desktop.fillRate", rate);
}

/// How long a client's thread may take to reach a state the script expects.
constexpr std::chrono::milliseconds kThreadLatency{500};

/// The desktop network's state of one ad of a client ("CLIENT KIND"); empty when it knows none.
std::string adState(const ScriptLine& line) {
    const platform::DesktopAdSdk* sdk = platform::DesktopAdSdk::current();
    return sdk ? sdk->state(line.words[1], line.words[2]) : "";
}

Routine expectAdCommand(ScriptRunner& r, const ScriptLine& line) {
    const std::array<const char*, 6> states{"visible", "hidden", "none", "loading", "loaded", "showing"};
    if (!argumentsAre(r, line, 3, "expect-ad CLIENT KIND STATE")) co_return;
    const std::string& wanted = line.words[3];
    if (!oneOf(wanted, states)) {
        r.fail("unknown ad state \"" + wanted + "\"");
        co_return;
    }
    // Each client works on a thread of its own, which takes a moment of real time to act on a
    // tap, however fast the frames go; the state may take that long to arrive.
    const auto deadline = std::chrono::steady_clock::now() + kThreadLatency;
    std::string state = adState(line);
    while (!state.empty() && state != wanted && std::chrono::steady_clock::now() < deadline) {
        co_await platform::nextFrame();
        state = adState(line);
    }
    if (state.empty()) r.fail("the desktop ad network knows no " + line.words[2] + " of a client " + line.words[1]);
    else if (state != wanted) r.fail("the " + line.words[2] + " of " + line.words[1] + " is " + state + ", expected " + wanted);
}

} // namespace

void addAdScriptCommands() {
    ScriptRunner::addCommand("ad-answer", adAnswerCommand);
    ScriptRunner::addCommand("ad-fill", adFillCommand);
    ScriptRunner::addCommand("expect-ad", expectAdCommand);
}

} // namespace services
