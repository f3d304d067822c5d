#pragma once
// Registration and start-up hooks of the ads, analytics and platform services.

namespace services {

/// Registers the component types of this folder under their names, for scene and template files.
void registerServiceTypes();

/// Installs what the core calls of this folder and what the reporters ask of the core. Call after
/// the statics were reset (the app after Runtime::start, tests in their fixture).
void installServiceHooks();

} // namespace services
