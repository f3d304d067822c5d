#include "wordwheel/BoardScriptCommands.hpp"

#include "platform/formats/Unicode.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using platform::Vec2;

// The wheel keys on screen: the shown keys under the pool's key parent.
std::vector<KeyParent*> wheelKeys() {
    std::vector<KeyParent*> found;
    const valueKeyarry* pool = valueKeyarry::single.get();
    const platform::GameObject* panel = pool ? pool->keyPanl.get() : nullptr;
    if (!panel) return found;
    for (int i = 0; i < panel->childCount(); ++i) {
        platform::GameObject* child = panel->child(i);
        if (KeyParent* key = child->getComponent<KeyParent>(); key && child->activeInHierarchy()) found.push_back(key);
    }
    return found;
}

// The screen points of the keys spelling the letters, each key used once; false (with the
// reason) when a letter has no free key or a key is off the screen.
bool keyPoints(const std::string& letters, std::vector<Vec2>& points, std::string& reason) {
    std::vector<KeyParent*> free = wheelKeys();
    const auto& locate = platform::ScriptRunner::screenLocator();
    for (char32_t code : platform::Unicode::toUtf32(letters)) {
        std::string letter;
        platform::Unicode::appendUtf8(letter, code);
        auto key = std::find_if(free.begin(), free.end(), [&](const KeyParent* k) { return k->tvalue() == letter; });
        std::optional<Vec2> point = key != free.end() && locate ? locate((*key)->gameObject()) : std::nullopt;
        if (!point) {
            reason = key == free.end() ? "no free wheel key for \"" + letter + "\"" : "the key of \"" + letter + "\" is not on the screen";
            return false;
        }
        points.push_back(*point);
        free.erase(key);
    }
    return true;
}

platform::Routine swipeCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const std::size_t args = line.words.size() - 1;
    const bool hold = args == 2 && line.words[2] == "hold";
    if (args < 1 || args > 2 || (args == 2 && !hold)) {
        r.fail("usage: swipe LETTERS [hold]");
        co_return;
    }
    std::vector<Vec2> points;
    std::string reason;
    if (!keyPoints(line.words[1], points, reason)) {
        r.fail(reason);
        co_return;
    }
    co_await platform::ScriptRunner::pointerPath(std::move(points), !hold);
}

} // namespace

void addBoardScriptCommands() { platform::ScriptRunner::addCommand("swipe", swipeCommand); }

} // namespace wordwheel
