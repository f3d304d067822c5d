#pragma once
// Registration and start-up hooks of the picture family's shop and watch-a-video icon.

namespace picturegame {

/// Registers the component types of this folder under their names, for scene and template files
/// (after the core's types, whose popup base they derive from).
void registerPictureTypes();

/// Installs the purchase completion handler on the current purchase service (again replacing the
/// first when called twice). Call after the statics were reset and the device services installed
/// (the app after Runtime::start, tests in their fixture).
void installPictureHooks();

} // namespace picturegame
