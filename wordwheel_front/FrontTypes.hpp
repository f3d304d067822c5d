#pragma once
// Registration of the letter-wheel front end's component types, for scene and template files.

namespace wordwheel_front {

/// Registers every component type of the front end under its name (once per process is enough;
/// registering again changes nothing).
void registerFrontTypes();

} // namespace wordwheel_front
