#include "minigames/MiniGameScriptCommands.hpp"

#include "minigames/MiniGameCtrl.hpp"
#include "platform/script/ScriptRunner.hpp"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace minigames {
namespace {

using platform::Routine;
using platform::ScriptLine;
using platform::ScriptRunner;
using platform::Vec2;

/// Seconds of real time a game may take before it can take an answer (a row climbing into
/// reach, a mole coming up, a popup closing).
constexpr double kAnswerWaitSeconds = 20;
/// Seconds of real time the game may take to reach the state a check expects.
constexpr double kStateWaitSeconds = 2;

/// Which answer a command plays.
enum class Answer { Right, Wrong };

/// The path of an answer of the running game; empty when there is no game or it cannot take one.
std::vector<platform::GameObject*> answerPath(Answer answer) {
    const MiniGameCtrl* game = MiniGameCtrl::Running();
    if (!game) return {};
    return answer == Answer::Right ? game->RightAnswerPath() : game->WrongAnswerPath();
}

/// The screen points of a path; nothing when one of its objects is off the screen.
std::optional<std::vector<Vec2>> screenPoints(const std::vector<platform::GameObject*>& path) {
    const auto& locate = ScriptRunner::screenLocator();
    if (!locate) return std::nullopt;
    std::vector<Vec2> points;
    for (platform::GameObject* object : path) {
        std::optional<Vec2> point = locate(*object);
        if (!point) return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

/// Waits until the running game can take the answer, then plays it through the input path.
Routine playAnswer(ScriptRunner& r, Answer answer) {
    bool held = false;
    std::function<bool()> ready = [answer] { return !answerPath(answer).empty(); };
    co_await ScriptRunner::waitFor(std::move(ready), kAnswerWaitSeconds, held);
    if (!held) {
        r.fail(MiniGameCtrl::Running() ? "the mini-game takes no answer now" : "no mini-game is being played");
        co_return;
    }
    std::optional<std::vector<Vec2>> points = screenPoints(answerPath(answer));
    if (!points) {
        r.fail("the answer is not on the screen");
        co_return;
    }
    co_await ScriptRunner::pointerPath(std::move(*points), true);
    co_await platform::nextFrame(); // the verdict and its score
}

bool parseCount(const std::string& word, int& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && out >= 0;
}

Routine miniPlayCommand(ScriptRunner& r, const ScriptLine& line) {
    int count = 0;
    if (line.words.size() != 2 || !parseCount(line.words[1], count)) {
        r.fail("usage: mini-play N");
        co_return;
    }
    for (int i = 0; i < count && !r.failed(); ++i) co_await playAnswer(r, Answer::Right);
}

Routine miniMissCommand(ScriptRunner& r, const ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: mini-miss");
        co_return;
    }
    co_await playAnswer(r, Answer::Wrong);
}

/// What a check reads of the running game: score, hearts left and continues used.
std::string miniState() {
    const MiniGameCtrl* game = MiniGameCtrl::Running();
    if (!game) return "no game";
    return std::to_string(game->score) + " " + std::to_string(game->HeartsLeft()) + " " + std::to_string(game->RewardNum);
}

Routine expectMiniCommand(ScriptRunner& r, const ScriptLine& line) {
    int score = 0, hearts = 0, continues = 0;
    if (line.words.size() != 4 || !parseCount(line.words[1], score) || !parseCount(line.words[2], hearts) ||
        !parseCount(line.words[3], continues)) {
        r.fail("usage: expect-mini SCORE HEARTS CONTINUES");
        co_return;
    }
    const std::string wanted = std::to_string(score) + " " + std::to_string(hearts) + " " + std::to_string(continues);
    bool held = false;
    std::function<bool()> reached = [wanted] { return miniState() == wanted; };
    co_await ScriptRunner::waitFor(std::move(reached), kStateWaitSeconds, held);
    if (!held) r.fail("the mini-game's score, hearts and continues are " + miniState() + ", expected " + wanted);
}

} // namespace

void addMiniGameScriptCommands() {
    ScriptRunner::addCommand("mini-play", miniPlayCommand);
    ScriptRunner::addCommand("mini-miss", miniMissCommand);
    ScriptRunner::addCommand("expect-mini", expectMiniCommand);
}

} // namespace minigames
