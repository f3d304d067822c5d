#pragma once
// Start-up hooks of the letter-wheel level data and boards.

namespace wordwheel {

/// Installs what other folders call of this one: the level lists' start-up load of the strategy
/// interpreter, the chapter reader's path and text of the letter-wheel home and the board canvas
/// size the canvas fitter reports (forgotten when the screen is resized). Call after the
/// statics were reset (the app after Runtime::start, tests in their fixture).
void installWordWheelHooks();

/// Registers the board component types (answer cell, cell pool, board screen fit) once.
void registerWordWheelTypes();

} // namespace wordwheel
