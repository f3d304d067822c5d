#pragma once
// Registration of the core's component types, for scene and template files.

namespace core {

/// Registers every component type of the core under its name (once per process is enough;
/// registering again changes nothing).
void registerCoreTypes();

} // namespace core
