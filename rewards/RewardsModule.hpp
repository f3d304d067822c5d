#pragma once
// Registration and start-up hooks of the quests, offers and rewards.

namespace rewards {

/// Registers the component types of this folder under their names, for scene and template files.
void registerRewardTypes();

/// Installs what the core calls of this folder (the quest re-base after a cloud restore, the
/// special offer's length, the seven-day box check) and the interpreter's queries this folder asks.
/// Call after the statics were reset (the app after Runtime::start, tests in their fixture).
void installRewardHooks();

} // namespace rewards
