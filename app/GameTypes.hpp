#pragma once
// The wiring of the whole game: every folder's component types and hooks, as the binary starts it.

namespace app {

/// Registers every component type the scene files may name, the launcher's own screens included,
/// and installs the hooks the game's services fill. Call after Runtime::start.
void registerGameTypes();

} // namespace app
