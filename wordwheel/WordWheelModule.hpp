#pragma once
// Start-up hooks of the letter-wheel level data.

namespace wordwheel {

/// Installs what other folders call of this one: the level lists' start-up load of the strategy
/// interpreter and the chapter reader's path and text of the letter-wheel home. Call after the
/// statics were reset (the app after Runtime::start, tests in their fixture).
void installWordWheelHooks();

} // namespace wordwheel
