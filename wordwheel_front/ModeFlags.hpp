#pragma once
// The board mode that a play button chooses before scene "Game2" loads. The board reads the two
// flags of the shared state when it wakes and keeps on the controller of that mode, so exactly one
// mode is set: a flag left over from an earlier visit would wake a second controller.

namespace wordwheel_front {

/// The mode flags each play button sets.
class ModeFlags {
public:
    /// The home's play button: normal levels (crossword and daily off).
    static void play();
    /// The home's crossword button: crossword mode.
    static void playCross();
    /// The daily play buttons (the home's daily canvas, the daily calendar): the daily board.
    static void playDaily();
};

} // namespace wordwheel_front
