#pragma once
// Registration of the letter-wheel front end's component types, for scene and template files.

namespace wordwheel_front {

/// Registers every component type of the front end under its name (once per process is enough;
/// registering again changes nothing).
void registerFrontTypes();

/// Installs what the front end calls of the core's popups and curtain into its seams.
/// Call after the statics were reset (the app after Runtime::start, tests in their fixture).
void installFrontHooks();

} // namespace wordwheel_front
