#pragma once
// Script commands that play the letter-wheel board through the real input path.

namespace wordwheel {

/// Adds "swipe LETTERS [hold]": finger 0 presses the wheel key of the first letter and slides
/// over the keys of the others in order, then lets go (with "hold" the finger stays down).
void addBoardScriptCommands();

} // namespace wordwheel
