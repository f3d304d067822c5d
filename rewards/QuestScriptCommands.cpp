#include "rewards/QuestScriptCommands.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "rewards/Taskcontrol.hpp"
#include "rewards/questitem.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rewards {
namespace {

using platform::Routine;
using platform::ScriptLine;
using platform::ScriptRunner;

/// The open quest panel's row of a kind, or null.
questitem* rowOf(int kind) {
    auto* panel = dynamic_cast<Taskcontrol*>(core::tanchuang::nowPopup());
    platform::GameObject* grid = panel ? panel->Grid.get() : nullptr;
    for (int i = 0; grid && i < grid->childCount(); ++i) {
        questitem* row = grid->child(i)->getComponent<questitem>();
        if (row && int(row->q) == kind) return row;
    }
    return nullptr;
}

/// The screen point of the claimable row that a claim-quest line names; fails the script and gives nothing otherwise.
std::optional<platform::Vec2> claimPoint(ScriptRunner& r, const ScriptLine& line) {
    int kind = -1;
    const std::string word = line.words.size() == 2 ? line.words[1] : std::string();
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), kind);
    if (line.words.size() != 2 || parsed.ec != std::errc() || parsed.ptr != word.data() + word.size()) {
        r.fail("usage: claim-quest KIND");
        return std::nullopt;
    }
    questitem* row = rowOf(kind);
    const auto& locate = ScriptRunner::screenLocator();
    const std::optional<platform::Vec2> point = row && locate ? locate(row->gameObject()) : std::nullopt;
    if (!row) r.fail("the quest panel shows no row of kind " + word);
    else if (!row->enable()) r.fail("the quest row of kind " + word + " cannot be claimed");
    else if (!point) r.fail("the quest row of kind " + word + " is not on the screen");
    return r.failed() ? std::nullopt : point;
}

/// Taps the row of a quest kind as a player would; fails when the panel has no such row or it cannot be claimed.
Routine claimQuestCommand(ScriptRunner& r, const ScriptLine& line) {
    const std::optional<platform::Vec2> point = claimPoint(r, line);
    if (!point) co_return;
    std::vector<platform::Vec2> path{*point};
    co_await ScriptRunner::pointerPath(std::move(path), true);
}

} // namespace

void addQuestScriptCommands() { ScriptRunner::addCommand("claim-quest", claimQuestCommand); }

} // namespace rewards
