#pragma once
// What the letter-wheel boards call of classes that come later. Each member is empty until its
// owner installs it; an empty member drops the call with one log line.

#include "platform/engine/Statics.hpp"

#include <functional>

namespace wordwheel {

/// The outside operations the boards call, one member per missing class and operation.
struct WordWheelSeams {
    /// AskFrends.Single.Column := columns: the answer layout's column count for the ask-friends share image; the share image installs it.
    std::function<void(int columns)> AskFrends_Column;
};

/// The installed seams (reset with the other statics).
inline WordWheelSeams& seams() { return platform::staticState<WordWheelSeams>(); }

} // namespace wordwheel
