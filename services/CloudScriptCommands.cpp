/*
 * Lets a script open the two cloud popups. Both commands turn their words into ints through one
 * shared parser, check how many there are, and hand them to the popup's own open call. A word that
 * is no number or a wrong count fails the script and opens nothing.
 */
#include "services/CloudScriptCommands.hpp"

#include "services/DateSavePanl.hpp"
#include "services/FbSavepanl.hpp"

#include "platform/formats/TextFormat.hpp"
#include "platform/script/ScriptRunner.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {
namespace {

using platform::Routine;
using platform::ScriptLine;
using platform::ScriptRunner;

/// The line's arguments as ints, or none (the script fails) when one is not a number.
std::optional<std::vector<int>> numbers(ScriptRunner& r, const ScriptLine& line) {
    std::vector<int> values;
    // Word 0 is the command's own name, so the arguments start at 1.
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::optional<int> value = platform::TextFormat::parseInt(line.words[i]);
        if (!value) {
            r.fail("\"" + line.words[i] + "\" is not a whole number");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

Routine cloudPromptCommand(ScriptRunner& r, const ScriptLine& line) {
    const std::optional<std::vector<int>> view = numbers(r, line);
    if (!view) co_return;
    if (view->size() != 1) r.fail("usage: cloud-prompt TYPE");
    else FbSavepanl::open(view->front());
}

Routine cloudRestoreCommand(ScriptRunner& r, const ScriptLine& line) {
    std::optional<std::vector<int>> save = numbers(r, line);
    if (!save) co_return;
    // Eight levels and the tier make 9 entries, the coins a tenth. The values are not
    // range-checked here, since the popup clamps or refuses them when it restores.
    if (save->size() != DateSavePanl::kWithoutCoins && save->size() != DateSavePanl::kWithCoins)
        r.fail("usage: cloud-restore N0 ... N8 [N9] (eight levels, the tier, the coins)");
    else DateSavePanl::Open(std::move(*save));
}

} // namespace

void addCloudScriptCommands() {
    ScriptRunner::addCommand("cloud-prompt", cloudPromptCommand);
    ScriptRunner::addCommand("cloud-restore", cloudRestoreCommand);
}

} // namespace services
