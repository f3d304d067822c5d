#pragma once
// Registration of the mini-games' component types, for scene and template files.

namespace minigames {

/// Registers every component type of the mini-games under its name (once per process is enough;
/// registering again changes nothing).
void registerMiniGameTypes();

} // namespace minigames
