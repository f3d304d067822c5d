#pragma once
// Registration of the core's component types, for scene and template files.

namespace core {

/// Registers every component type of the core under its name (once per process is enough;
/// registering again changes nothing).
void registerCoreTypes();

/// Installs what the shared state asks of the core's own services (the localised texts, the
/// sprites) and the launch home's coin-bar seams.
/// Call after the statics were reset (the app after Runtime::start, tests in their fixture).
void installCoreHooks();

} // namespace core
