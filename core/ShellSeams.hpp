#pragma once
// What the app shell's widgets call of board classes that are not built yet. Each member is
// empty until the owning class installs it; an empty member drops the call with a log line.

#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"

#include <functional>

namespace core {

/// The calls the shell makes into the board, reset with the other statics.
struct ShellSeams {
    /// Stores the dim panel's size as the board's canvas size.
    std::function<void(platform::Vec2)> GameMatch_canvasSize;
};

/// The seams of the current run.
inline ShellSeams& shellSeams() { return platform::staticState<ShellSeams>(); }

} // namespace core
