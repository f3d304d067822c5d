#pragma once
// A board position in whole layout units.

namespace wordwheel {

/// A pair of ints: a position on a letter-wheel board.
struct point {
    /// Horizontal coordinate.
    int x = 0;
    /// Vertical coordinate.
    int y = 0;

    /// The origin.
    constexpr point() = default;
    /// The position (x, y).
    constexpr point(int px, int py) : x(px), y(py) {}

    /// Equal when both coordinates are.
    friend constexpr bool operator==(point a, point b) { return a.x == b.x && a.y == b.y; }
    /// Differs in either coordinate.
    friend constexpr bool operator!=(point a, point b) { return !(a == b); }
    /// x first, then y when x is equal.
    friend constexpr bool operator<(point a, point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }
    /// The mirror of <.
    friend constexpr bool operator>(point a, point b) { return b < a; }
};

} // namespace wordwheel
