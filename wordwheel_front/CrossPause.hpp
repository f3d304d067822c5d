#pragma once
// The letter-wheel pause popup (template "CrossPause"), which the board's pause button and back
// key open in every mode. What exists so far is its opening; the popup itself comes later.

#include <string>

namespace wordwheel_front {

/// The pause popup of the letter-wheel board.
class CrossPause {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "CrossPause";

    /// Opens the pause popup by template name, at once, with the appear animation.
    static void openbtn();
};

} // namespace wordwheel_front
