#pragma once
// Script commands that play the letter-wheel board through the real input path.

namespace wordwheel {

/// Adds "swipe LETTERS [hold]": finger 0 presses the wheel key of the first letter and slides
/// over the keys of the others in order, then lets go (with "hold" the finger stays down); and
/// "solve-level [next|double|hintoff|definitions]": every answer word of the running board swiped
/// in board order, then "level-complete" with the button named (Next by default);
/// "level-complete next|double|hintoff|definitions": once the level-complete popup's Next may be
/// used, the popup's button of that name tapped, in whichever group holds it; it returns once the
/// next level is ready, another scene shows or another popup is on top of it;
/// "swipe-word": the first answer not found yet; "expect-found COUNT": that many words found, each
/// shown filled; "expect-progress FINISHED CURRENT saved|none": the stored finished count, current
/// level and whether a half-played level is saved, for the current language; "expect-popup
/// NAME|none": the current popup's template name within 3 s; "pass-guide": the guide that is up
/// passed as a player would (solve-level passes every guide before it swipes: the traced word, the
/// hint or letter-hint button, the creature guide's close, the letter-count button and then the
/// guide's own); "use-letter-hint": the letter-hint button tapped, returning once its letters have
/// landed or the shop opened; "swipe-creature": the answer the coin creature sits on; "swipe-wrong
/// COUNT|offer": that many swipes of two keys that make no word, or as many as open the skip offer.
/// They play the crossword board as well: words its crossings completed count as found and are
/// not swiped, and the progress checked is the crossword mode's.
void addBoardScriptCommands();

} // namespace wordwheel
