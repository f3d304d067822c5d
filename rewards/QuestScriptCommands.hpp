#pragma once
// The quest panel's script command: `claim-quest KIND` taps the open panel's row of that kind.

namespace rewards {

/// Adds the quest panel's commands to the script runner.
void addQuestScriptCommands();

} // namespace rewards
