#pragma once
// Registration of the mini-games' component types, for scene and template files.

namespace minigames {

/// Registers every component type of the mini-games under its name (once per process is enough;
/// registering again changes nothing).
void registerMiniGameTypes();

/// Installs what the mini-games call of the core's popups and strip curtain into their seams, and
/// the word-to-emoji board's win test into the core's.
/// Call after the statics were reset (the app after Runtime::start, tests in their fixture).
void installMiniGameHooks();

} // namespace minigames
