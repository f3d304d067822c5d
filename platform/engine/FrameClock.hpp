#pragma once
// A wall clock set to a chosen moment that then runs with the game's frame clock: a run started at
// a fixed date reads the same dates frame for frame, and a fixed-step run repeats to the tick.

#include "platform/formats/DateTime.hpp"

#include <optional>
#include <string_view>

namespace platform {

/// Sets DateTime::now() to a chosen moment that advances with the unscaled frame time.
class FrameClock {
public:
    /// The form the clock is set in: "yyyy-MM-dd HH:mm:ss".
    static constexpr std::string_view kFormat = "yyyy-MM-dd HH:mm:ss";

    /// Reads a moment written in kFormat; none for any other text.
    static std::optional<DateTime> parse(std::string_view text);
    /// From now on DateTime::now() reads `at` plus the unscaled game time since this call.
    static void start(const DateTime& at);
};

} // namespace platform
