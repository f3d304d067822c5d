// The built-in commands of the script driver.

#include "platform/script/ScriptRunner.hpp"

#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/DesktopAndroidServices.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/FrameClock.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr double kDefaultTimeout = 10.0;
constexpr double kLargestSide = 8192; // the largest window side the backends accept

// Accepts the text only when from_chars consumes all of it, so "5s", "+5" and " 5" fail; "inf" and
// "nan" do parse, and the isfinite test turns them away. out may be overwritten even when the
// result is false ("5s" leaves 5), so callers must test the result before using the number.
bool parseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

/// The words from index `from` on, joined by single blanks (a string value may hold blanks).
std::string rest(const ScriptLine& line, std::size_t from) {
    std::string joined;
    for (std::size_t i = from; i < line.words.size(); ++i) joined += (joined.empty() ? "" : " ") + line.words[i];
    return joined;
}

// The command itself is words[0], so the count leaves it out. Callers index the words right after
// this check and have to return on false, since the failure is only recorded here and does not
// stop the routine.
bool needArgs(ScriptRunner& r, const ScriptLine& line, std::size_t least, std::size_t most, const char* usage) {
    const std::size_t n = line.words.size() - 1;
    if (n >= least && n <= most) return true;
    r.fail(std::string("usage: ") + usage);
    return false;
}

/// The timeout argument at an index, or the default; fails on a bad number.
bool timeoutArg(ScriptRunner& r, const ScriptLine& line, std::size_t index, double& out) {
    // Set before the index test: a line that leaves the timeout out is valid and gets 10 seconds.
    // Zero is accepted, a negative number is not.
    out = kDefaultTimeout;
    if (index >= line.words.size()) return true;
    if (parseNumber(line.words[index], out) && out >= 0) return true;
    r.fail("bad timeout \"" + line.words[index] + "\"");
    return false;
}

/// Waits, frame by frame, until the condition holds or the real-time timeout passes.
Routine waitFor(ScriptRunner& r, std::function<bool()> condition, double timeout, std::string what) {
    const double deadline = Time::realtimeSinceStartup() + timeout;
    // The condition comes before the deadline on each pass: one that holds at once costs no frame,
    // and one that comes true in the very frame the time runs out still succeeds.
    while (!condition()) {
        if (Time::realtimeSinceStartup() > deadline) {
            r.fail("timed out waiting for " + what);
            co_return;
        }
        co_await nextFrame();
    }
}

Routine waitCommand(ScriptRunner& r, const ScriptLine& line) {
    double seconds = 0;
    if (!needArgs(r, line, 1, 1, "wait SECONDS")) co_return;
    if (!parseNumber(line.words[1], seconds) || seconds < 0) {
        r.fail("bad number of seconds");
        co_return;
    }
    co_await waitRealtime(seconds);
}

Routine waitSceneCommand(ScriptRunner& r, const ScriptLine& line) {
    double timeout = 0;
    if (!needArgs(r, line, 1, 2, "wait-scene NAME [TIMEOUT]") || !timeoutArg(r, line, 2, timeout)) co_return;
    // Named locals: g++ 12 destroys temporaries of a co_await expression twice.
    const std::string name = line.words[1];
    // Evaluated again every frame by waitFor, so the lambda owns a copy of the name instead of
    // referring to this routine's locals.
    std::function<bool()> loaded = [name] { return SceneManager::activeScene().name() == name; };
    std::string what = "scene " + name;
    co_await waitFor(r, std::move(loaded), timeout, std::move(what));
}

Routine waitObjectCommand(ScriptRunner& r, const ScriptLine& line) {
    double timeout = 0;
    if (!needArgs(r, line, 1, 2, "wait-object PATH [TIMEOUT]") || !timeoutArg(r, line, 2, timeout)) co_return;
    const std::string path = line.words[1];
    // The path is looked up afresh at each check and no pointer is kept between frames, so an
    // object created during the wait is found.
    std::function<bool()> present = [path] { return GameObject::find(path) != nullptr; };
    std::string what = "object " + path;
    co_await waitFor(r, std::move(present), timeout, std::move(what));
}

Routine expectPrefCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 3, 99, "expect-pref int|float|string KEY VALUE")) co_return;
    const std::string& type = line.words[1];
    const std::string& key = line.words[2];
    const std::string expected = rest(line, 3);
    // The type is checked before the key is looked up, so a misspelt type reports the usage and
    // not a missing key.
    if (type != "int" && type != "float" && type != "string") {
        r.fail("usage: expect-pref int|float|string KEY VALUE");
        co_return;
    }
    if (!Prefs::hasKey(key)) {
        r.fail("no stored key \"" + key + "\"");
        co_return;
    }
    if (type == "float") {
        double wanted = 0;
        const float got = Prefs::getFloat(key);
        // The tolerance is relative above 1 and absolute below it: 250 may be off by 0.00025, and
        // 0.1 by 0.000001. An expected value that is no number makes the whole test false and is
        // reported as a mismatch.
        const bool close = parseNumber(expected, wanted) &&
                           std::abs(got - float(wanted)) <= 1e-6f * std::max(1.0f, std::abs(float(wanted)));
        if (!close) r.fail(key + " is " + std::to_string(got) + ", expected " + expected);
        co_return;
    }
    // An int is compared as text, so a stored 5 matches "5" but neither "05" nor "5.0".
    const std::string actual = type == "int" ? std::to_string(Prefs::getInt(key)) : Prefs::getString(key);
    if (actual != expected) r.fail(key + " is \"" + actual + "\", expected \"" + expected + "\"");
}

// Both int limits are exact as doubles, so a number that passes can be cast to int without
// overflow. Only the value counts, not its spelling: "3.0" and "1e3" pass, 1.5 and 2147483648 do
// not.
bool isInt(double number) {
    return number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max()) &&
           number == std::trunc(number);
}

Routine setPrefCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 3, 3, "set-pref int|float|string KEY VALUE")) co_return;
    const std::string& type = line.words[1];
    const std::string& key = line.words[2];
    const std::string& value = line.words[3];
    double number = 0;
    // Parsed before the type is known; a string ignores the outcome and stores the word as
    // written, even when it looks like a number.
    const bool numeric = parseNumber(value, number);
    if (type == "string") Prefs::setString(key, value);
    else if (type == "int" && numeric && isInt(number)) Prefs::setInt(key, int(number));
    else if (type == "float" && numeric) Prefs::setFloat(key, float(number));
    else r.fail("usage: set-pref int|float|string KEY VALUE");
}

Routine expectPrefDeltaCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 2, 2, "expect-pref-delta KEY N")) co_return;
    const std::string& key = line.words[1];
    double wanted = 0;
    if (!parseNumber(line.words[2], wanted) || !isInt(wanted)) {
        r.fail("usage: expect-pref-delta KEY N");
        co_return;
    }
    const int now = Prefs::getInt(key);
    // Widened before subtracting, because the distance between two ints can exceed an int: from
    // -2147483648 to 2147483647 it is 4294967295.
    const long long delta = (long long)now - r.prefMark(key);
    // The mark moves before the verdict, so a failed check also uses up the change. With the mark
    // at 10 and the key at 13 the delta is 3, and the next check measures from 13 whatever N was.
    r.setPrefMark(key, now);
    if (delta != (long long)wanted)
        r.fail(key + " changed by " + std::to_string(delta) + ", expected " + line.words[2] + " (now " + std::to_string(now) + ")");
}

Routine setClockCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 1, 2, "set-clock \"yyyy-MM-dd HH:mm:ss\"")) co_return;
    // The date and the time may come as two words; joining them with one blank restores the form
    // the parser expects. A text that does not parse leaves the clock as it was.
    const std::string text = rest(line, 1);
    const auto at = FrameClock::parse(text);
    if (!at) {
        r.fail("bad clock \"" + text + "\": expected yyyy-MM-dd HH:mm:ss");
        co_return;
    }
    FrameClock::start(*at);
}

Routine expectActiveCommand(ScriptRunner& r, const ScriptLine& line) {
    // Looks once, in the current frame; a script that has to give the object time to appear uses
    // wait-object first.
    if (!needArgs(r, line, 1, 1, "expect-active PATH")) co_return;
    if (!GameObject::find(line.words[1])) r.fail("no active object at " + line.words[1]);
    co_return;
}

Routine expectInactiveCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 1, 1, "expect-inactive PATH")) co_return;
    // Passes whenever the lookup finds nothing, so a path that names no object at all passes as
    // well.
    if (GameObject::find(line.words[1])) r.fail("an active object at " + line.words[1]);
    co_return;
}

Routine expectTextCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 2, 99, "expect-text PATH TEXT")) co_return;
    const GameObject* object = GameObject::find(line.words[1]);
    // A missing object and an object without a label both end up as null here and share one
    // failure message.
    const Text* label = object ? object->getComponent<Text>() : nullptr;
    const std::string expected = rest(line, 2);
    if (!label) r.fail("no active label at " + line.words[1]);
    else if (label->text() != expected) r.fail(line.words[1] + " shows \"" + label->text() + "\", expected \"" + expected + "\"");
    co_return;
}

/// The name a sprite goes by: the last segment of its path (a sheet's frame name).
std::string spriteName(const Image& image) {
    // An image without a sprite goes by an empty name, so expect-sprite reports it as showing ""
    // and never touches the null sprite.
    if (!image.sprite()) return {};
    const std::string& path = image.sprite()->name;
    const std::size_t slash = path.find_last_of('/');
    // "ui/shop/coin" gives "coin"; a path without a slash is already the name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Routine expectSpriteCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 2, 2, "expect-sprite PATH NAME")) co_return;
    const GameObject* object = GameObject::find(line.words[1]);
    const Image* image = object ? object->getComponent<Image>() : nullptr;
    if (!image) r.fail("no active image at " + line.words[1]);
    else if (spriteName(*image) != line.words[2])
        r.fail(line.words[1] + " shows \"" + spriteName(*image) + "\", expected \"" + line.words[2] + "\"");
    co_return;
}

/// Where a quoted argument that starts at `open` ends (its closing quote), or npos.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i;
    }
    return std::string_view::npos;
}

/// The arguments of a line whose values may be JSON strings; fails the line on a bad count or string.
std::optional<std::vector<std::string>> jsonArguments(ScriptRunner& r, const ScriptLine& line, std::size_t count,
                                                      const char* usage) {
    // The arguments are cut from the raw line, not from its words, because splitArguments needs
    // the quotes and escapes of a JSON string intact.
    const std::size_t commandEnd = line.text.find(line.words.front()) + line.words.front().size();
    std::optional<std::vector<std::string>> arguments = splitArguments(std::string_view(line.text).substr(commandEnd));
    if (!arguments) r.fail("an argument is not a valid JSON string");
    else if (arguments->size() != count) r.fail(std::string("usage: ") + usage);
    else return arguments;
    return std::nullopt;
}

/// The analytics journal's events; fails the line when it cannot be read.
std::optional<std::vector<JournalEvent>> journalEvents(ScriptRunner& r) {
    std::string problem;
    std::optional<std::vector<JournalEvent>> events = DesktopAnalytics::journalEvents(problem);
    if (!events) r.fail(problem);
    return events;
}

std::string describe(const JournalEvent& event) {
    // Quoting keeps empty values and blanks visible in failure messages.
    return JsonLines::quote(event.name) + " " + JsonLines::quote(event.parameter) + " " + JsonLines::quote(event.value);
}

/// The events of a name from the mark on, for a failure message (the first few).
std::string sentSince(const std::vector<JournalEvent>& events, std::size_t mark, const std::string& name) {
    constexpr int kShown = 5;
    std::string sent;
    int shown = 0;
    // The limit counts matching events, not those looked at, so other names in between do not use
    // up the five. A mark past the end of the list yields no events.
    for (std::size_t i = mark; i < events.size() && shown < kShown; ++i) {
        if (events[i].name != name) continue;
        sent += (shown++ ? ", " : "") + describe(events[i]);
    }
    return sent.empty() ? "none of that name" : sent;
}

Routine expectEventCommand(ScriptRunner& r, const ScriptLine& line) {
    const auto arguments = jsonArguments(r, line, 3, "expect-event NAME PARAM VALUE");
    if (!arguments) co_return;
    const auto events = journalEvents(r);
    if (!events) co_return;
    const JournalEvent wanted{(*arguments)[0], (*arguments)[1], (*arguments)[2]};
    // The search starts at the mark and skips events that differ, which makes a script assert an
    // order with gaps. For events A, B, C and a mark of 0, matching B moves the mark to 2: C can
    // still be matched, A no longer can.
    for (std::size_t i = r.eventMark(); i < events->size(); ++i) {
        if ((*events)[i] != wanted) continue;
        // One past the match, so the same event cannot satisfy two expectations; a send that
        // happens twice needs two lines. Without a match the mark stays where it is.
        r.setEventMark(i + 1);
        co_return;
    }
    r.fail("no event " + describe(wanted) + " after the last match; sent since: " +
           sentSince(*events, r.eventMark(), wanted.name));
}

Routine expectNoEventCommand(ScriptRunner& r, const ScriptLine& line) {
    const auto arguments = jsonArguments(r, line, 1, "expect-no-event NAME");
    if (!arguments) co_return;
    const auto events = journalEvents(r);
    if (!events) co_return;
    const std::string& name = arguments->front();
    // Clamped because the list is read anew each time and may be shorter than the mark; an
    // iterator past the end would be undefined behaviour.
    const auto from = events->begin() + std::ptrdiff_t(std::min(r.eventMark(), events->size()));
    // Only the name is compared, and the mark does not move, so several of these checks can cover
    // the same stretch of events.
    if (std::any_of(from, events->end(), [&name](const JournalEvent& event) { return event.name == name; }))
        r.fail("sent after the last match: " + sentSince(*events, r.eventMark(), name));
}

/// Tokens joined by blanks, each quoted, or "none".
std::string listed(const std::vector<std::string>& tokens) {
    std::string text;
    for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + JsonLines::quote(token);
    return text.empty() ? "none" : text;
}

Routine expectAttributionsCommand(ScriptRunner& r, const ScriptLine& line) {
    // Without arguments this list is empty, and the command then asserts that no token was
    // recorded.
    const std::vector<std::string> wanted(line.words.begin() + 1, line.words.end());
    std::string problem;
    const std::optional<std::vector<std::string>> tokens = DesktopAnalytics::journalTokens(problem);
    if (!tokens) {
        r.fail(problem);
        co_return;
    }
    // Tokens before the mark are left out. The mark is only read here, so each check names the
    // full list since then: after a and later b, the second check must say "a b", in that order
    // and with repeats included.
    const std::vector<std::string> recorded(tokens->begin() + std::ptrdiff_t(std::min(r.tokenMark(), tokens->size())),
                                            tokens->end());
    if (recorded != wanted) r.fail("attribution tokens recorded in this run: " + listed(recorded) + "; expected " + listed(wanted));
}

/// Whether a text holds the line whole, between line breaks (a final break starts no line).
bool listsLine(std::string_view text, std::string_view wanted) {
    for (std::size_t at = 0; at < text.size();) {
        // The last line may lack a break; min turns npos into the text's end. For "a\nbc" the
        // pieces are 0 to 1 and 2 to 4, then at becomes 5 and the loop stops. An empty text has no
        // lines, not even an empty one.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (text.substr(at, end - at) == wanted) return true;
        at = end + 1;
    }
    return false;
}

Routine expectLineCommand(ScriptRunner& r, const ScriptLine& line) {
    // A line that holds blanks or escapes has to be written as a JSON string; a bare word is taken
    // as it stands.
    const auto arguments = jsonArguments(r, line, 2, "expect-line PATH LINE");
    if (!arguments) co_return;
    const std::string& path = (*arguments)[0];
    const std::string& wanted = (*arguments)[1];
    const GameObject* object = GameObject::find(path);
    const Text* label = object ? object->getComponent<Text>() : nullptr;
    if (!label) r.fail("no active label at " + path);
    else if (!listsLine(label->text(), wanted))
        r.fail(path + " has no line " + JsonLines::quote(wanted) + "; it shows " + JsonLines::quote(label->text()));
}

// The image shares the desktop phone's journal counted at the last expect-shared (0 at the start).
struct SharesSeen {
    // Kept in the static state, so the count lasts from one check to the next and starts again at
    // 0 after a static reset.
    std::size_t images = 0;
};

// Whether an image went to the share sheet since the last check ("image") or not ("none").
Routine expectSharedCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 1, 1, "expect-shared image|none")) co_return;
    const std::string& wanted = line.words[1];
    if (wanted != "image" && wanted != "none") {
        r.fail("usage: expect-shared image|none");
        co_return;
    }
    std::string problem;
    const auto records = JsonLines::read(DesktopAndroidServices::kJournal, problem);
    // Counts every image record in the journal, not just new ones; without readable records the
    // count is 0. Each record has to be a JSON object, since value() throws on any other kind.
    const std::size_t images = records ? std::size_t(std::count_if(records->begin(), records->end(), [](const nlohmann::json& record) {
        return record.value("kind", "") == "image";
    })) : 0;
    std::size_t& seen = staticState<SharesSeen>().images;
    // Any growth counts as shared: from 1 seen to 3 images is one "image", not two. The new total
    // is stored before the verdict, so a failed check uses up those shares too.
    const bool shared = images > seen;
    seen = images;
    if (shared != (wanted == "image")) r.fail(shared ? "an image was shared" : "no image was shared");
}

// The player leaving the app (pause) and coming back (resume), as the phone reports them.
Routine appPauseCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 0, 0, line.words[0].c_str())) co_return;
    // One routine serves both commands, and the command word picks the state: app-pause sets it,
    // app-resume clears it.
    Engine::setPaused(line.words[0] == "app-pause");
    co_await nextFrame();
}

Routine quitCommand(ScriptRunner& r, const ScriptLine&) {
    r.stopHere();
    // Makes the body a coroutine; without it this would be a plain function that returns no
    // Routine.
    co_return;
}

/// The screen points of objects at scene paths; fails on the first that is missing.
bool locate(ScriptRunner& r, const ScriptLine& line, std::vector<Vec2>& points) {
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        GameObject* object = GameObject::find(line.words[i]);
        const auto& locator = ScriptRunner::screenLocator();
        // The locator is called only for an object that was found. A run without a locator gives
        // no point either and fails as "not on the screen".
        std::optional<Vec2> point = object && locator ? locator(*object) : std::nullopt;
        if (!object) r.fail("no active object at " + line.words[i]);
        else if (!point) r.fail(line.words[i] + " is not on the screen");
        if (!point) return false;
        // Points follow the order of the words. On failure the list may hold the earlier ones, so
        // callers drop it when the result is false.
        points.push_back(*point);
    }
    return true;
}

Routine tapCommand(ScriptRunner& r, const ScriptLine& line) {
    std::vector<Vec2> points;
    // All paths are resolved before the pointer goes down, so a missing object fails the line
    // without leaving a press behind.
    if (!needArgs(r, line, 1, 1, "tap PATH") || !locate(r, line, points)) co_return;
    co_await ScriptRunner::pointerPath(std::move(points), true);
}

Routine tapAtCommand(ScriptRunner& r, const ScriptLine& line) {
    double x = 0, y = 0;
    if (!needArgs(r, line, 2, 2, "tap-at X Y")) co_return;
    if (!parseNumber(line.words[1], x) || !parseNumber(line.words[2], y)) {
        r.fail("bad coordinates");
        co_return;
    }
    // Given directly in the space the locator's points use, as both go to pointerPath unchanged.
    std::vector<Vec2> point{Vec2{float(x), float(y)}};
    co_await ScriptRunner::pointerPath(std::move(point), true);
}

Routine dragCommand(ScriptRunner& r, const ScriptLine& line) {
    std::vector<Vec2> points;
    if (!needArgs(r, line, 2, 99, "drag PATH PATH ...") || !locate(r, line, points)) co_return;
    // The points are fixed before the press: an object that moves during the drag is not followed.
    co_await ScriptRunner::pointerPath(std::move(points), true);
}

Routine holdCommand(ScriptRunner& r, const ScriptLine& line) {
    std::vector<Vec2> points;
    if (!needArgs(r, line, 1, 99, "hold PATH PATH ...") || !locate(r, line, points)) co_return;
    // Ends with the pointer still down, so later lines can check the held state; the release
    // command lifts it. A single path is enough, which presses without moving.
    co_await ScriptRunner::pointerPath(std::move(points), false);
}

Routine releaseCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 0, 0, "release")) co_return;
    // Lifts the pointer where it currently is, so the script need not repeat the place where a
    // hold ended.
    Input::injectPointerUp(0, Input::mousePosition());
    co_await nextFrame();
    co_await nextFrame(); // the release reaches the event system in the frame after it is queued
}

Routine keyCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 1, 1, "key back")) co_return;
    if (line.words[1] != "back") {
        r.fail("unknown key \"" + line.words[1] + "\"");
        co_return;
    }
    Input::injectKey(KeyCode::Escape, true);
    // Press and release go into separate frames, so one whole frame sees the key held down.
    co_await nextFrame();
    Input::injectKey(KeyCode::Escape, false);
    co_await nextFrame();
}

/// A window or screen side: whole pixels from 1 to 8192.
bool parseSide(const std::string& text, int& out) {
    double side = 0;
    // The range is checked before the cast, which keeps the conversion to int defined. "800.0"
    // passes as 800; 0, 800.5 and 8193 fail.
    if (!parseNumber(text, side) || side < 1 || side > kLargestSide || side != std::floor(side)) return false;
    out = int(side);
    return true;
}

Routine resizeCommand(ScriptRunner& r, const ScriptLine& line) {
    int width = 0, height = 0;
    double timeout = 0;
    if (!needArgs(r, line, 2, 3, "resize WIDTH HEIGHT [TIMEOUT]") || !timeoutArg(r, line, 3, timeout)) co_return;
    if (!parseSide(line.words[1], width) || !parseSide(line.words[2], height)) {
        r.fail("bad size");
        co_return;
    }
    const auto& resizer = ScriptRunner::screenResizer();
    if (!resizer) {
        r.fail("this run cannot resize the screen");
        co_return;
    }
    resizer(width, height);
    // The resizer's new size need not show at once, so the screen is polled until both sides match
    // or the timeout fails the line.
    std::function<bool()> reached = [width, height] { return Screen::width() == width && Screen::height() == height; };
    std::string what = "a " + line.words[1] + "x" + line.words[2] + " screen";
    co_await waitFor(r, std::move(reached), timeout, std::move(what));
    co_await nextFrame(); // the frame that announces the new size to the fitters
}

Routine screenshotCommand(ScriptRunner& r, const ScriptLine& line) {
    if (!needArgs(r, line, 1, 1, "screenshot FILE")) co_return;
    const auto& taker = ScriptRunner::screenshotTaker();
    // Suspends until the frame's end before taking the picture. The line is read again afterwards,
    // so it has to outlive the suspension.
    co_await endOfFrame();
    if (!taker) r.fail("this run cannot take screenshots");
    else if (!taker(line.words[1])) r.fail("could not write " + line.words[1]);
}

} // namespace

// Splits at blanks and tabs; a bare word is taken verbatim, and an argument that opens with a
// quote is decoded as a JSON string. The text a "b c" "" gives three arguments: a, b c and an
// empty one. Text with no arguments gives an empty list, which differs from nullopt, the sign of a
// malformed string.
std::optional<std::vector<std::string>> splitArguments(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    std::vector<std::string> arguments;
    for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;
         at = text.find_first_not_of(kBlanks, at)) {
        if (text[at] != '"') {
            // A quote inside a bare word is an ordinary character, so a"b is one argument.
            const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
            arguments.emplace_back(text.substr(at, end - at));
            at = end;
            continue;
        }
        const std::size_t close = closingQuote(text, at);
        // The closing quote must be followed by a blank or the end, so "a"b is refused instead of
        // being split in two. The npos test comes first because close + 1 would wrap to 0.
        const bool separated = close != std::string_view::npos &&
                               (close + 1 == text.size() || kBlanks.find(text[close + 1]) != std::string_view::npos);
        if (!separated) return std::nullopt;
        const std::string_view quoted = text.substr(at, close + 1 - at);
        // With exceptions off, a bad escape gives a discarded value, which is_string() rejects
        // like any other non-string.
        const nlohmann::json parsed = nlohmann::json::parse(quoted.begin(), quoted.end(), nullptr, false);
        if (!parsed.is_string()) return std::nullopt;
        arguments.push_back(parsed.get<std::string>());
        at = close + 1;
    }
    return arguments;
}

// Plays one pointer gesture with one step per frame, so that press, moves and lift are each seen
// on their own. There is no interpolation: every point after the first is a single jump. A tap
// takes three frames, and a drag over three points takes five. The points are owned by the routine
// because it reads them across frames.
Routine ScriptRunner::pointerPath(std::vector<Vec2> points, bool release) {
    if (points.empty()) co_return;
    Input::injectPointerDown(0, points.front());
    co_await nextFrame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        Input::injectPointerMove(0, points[i]);
        co_await nextFrame();
    }
    // The pointer stays down at the last point until a later command lifts it.
    if (!release) co_return;
    Input::injectPointerUp(0, points.back());
    co_await nextFrame();
    co_await nextFrame(); // the release reaches the event system in the frame after it is queued
}

void addBuiltInScriptCommands() {
    const std::pair<const char*, ScriptCommand> builtIns[] = {
        {"wait", waitCommand},
        {"wait-scene", waitSceneCommand},
        {"wait-object", waitObjectCommand},
        {"tap", tapCommand},
        {"tap-at", tapAtCommand},
        {"drag", dragCommand},
        {"hold", holdCommand},
        {"release", releaseCommand},
        {"key", keyCommand},
        {"screenshot", screenshotCommand},
        {"resize", resizeCommand},
        {"expect-pref", expectPrefCommand},
        {"set-pref", setPrefCommand},
        {"expect-pref-delta", expectPrefDeltaCommand},
        {"set-clock", setClockCommand},
        {"expect-active", expectActiveCommand},
        {"expect-inactive", expectInactiveCommand},
        {"expect-text", expectTextCommand},
        {"expect-sprite", expectSpriteCommand},
        {"expect-line", expectLineCommand},
        {"expect-event", expectEventCommand},
        {"expect-no-event", expectNoEventCommand},
        {"expect-attributions", expectAttributionsCommand},
        {"app-pause", appPauseCommand},
        {"app-resume", appPauseCommand},
        {"quit", quitCommand},
        {"expect-shared", expectSharedCommand},
    };
    // A name that is already taken keeps its command, so one registered earlier wins over the
    // built-in, and calling this again adds nothing twice.
    for (const auto& [name, command] : builtIns)
        if (!ScriptRunner::hasCommand(name)) ScriptRunner::addCommand(name, command);
}

} // namespace platform
