#pragma once
// Script commands that play the letter-wheel board through the real input path.

namespace wordwheel {

/// Adds "swipe LETTERS [hold]": finger 0 presses the wheel key of the first letter and slides
/// over the keys of the others in order, then lets go (with "hold" the finger stays down); and
/// "solve-level": every answer word of the running board swiped in board order, then the
/// level-complete step's Next tapped; it returns once the next level is ready or another scene shows;
/// "swipe-word": the first answer not found yet; "expect-found COUNT": that many words found, each
/// shown filled; "expect-progress FINISHED CURRENT saved|none": the stored finished count, current
/// level and whether a half-played level is saved, for the current language.
void addBoardScriptCommands();

} // namespace wordwheel
