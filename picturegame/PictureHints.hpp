#pragma once
// The four paid hints of a picture board: the magnifier puts the right letter into the current
// slot (taking it from a key, or from another slot showing it), the trash leaves one key per
// empty slot, and the left and right hints show the level's two meaning texts. Each takes its
// price from the wallet once the tutorial is over; a player who cannot pay gets the coin shop.
// The trash, left and right hints serve once a board; the magnifier until the board is won.

#include <string>

namespace picturegame {

class GameControl;

/// The hint operations on a level controller's board. Main thread only.
class PictureHints {
public:
    /// The magnifier button: checks the purse, then gives the letter of the current slot.
    static void OnMagnifyingGlassClick(GameControl& control);
    /// Puts the current slot's right letter in (on a full board, first empties a random wrong slot).
    static void GetHint(GameControl& control);
    /// The trash button: once a board, clears the keys the answer does not need.
    static void onTrashBinClick(GameControl& control);
    /// Gives back the board's letters (hint slots stay) and leaves one key per empty slot.
    static void ClearOthers(GameControl& control);
    /// The left button: shows the left meaning text once a board.
    static void ShowLeft(GameControl& control);
    /// The right button: shows the right meaning text once a board.
    static void ShowRight(GameControl& control);
    /// Empties the two meaning texts for a new level.
    static void ResetText();
};

} // namespace picturegame
