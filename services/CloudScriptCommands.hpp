#pragma once
// Script commands that stand in for the cloud service the game does not have: cloud-prompt and
// cloud-restore.

namespace services {

/// Adds "cloud-prompt TYPE" (opens the cloud-save prompt in a view: -1 sign-out, 0 prompt, 1 saved,
/// another number failed) and "cloud-restore N0 ... N8 [N9]" (opens the restore popup on a
/// downloaded save: eight levels, the purchase tier, the coins).
void addCloudScriptCommands();

} // namespace services
