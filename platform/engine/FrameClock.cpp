/*
 * Replaces the clock behind DateTime with one that adds elapsed unscaled game time to a chosen
 * moment.
 */
#include "platform/engine/FrameClock.hpp"

#include "platform/engine/Time.hpp"

#include <chrono>

namespace platform {

std::optional<DateTime> FrameClock::parse(std::string_view text) {
    auto parsed = DateTime::parseExact(text, kFormat);
    if (!parsed) return std::nullopt;
    return *parsed;
}

void FrameClock::start(const DateTime& at) {
    const auto origin = at.toTimePoint();
    const double startedAt = Time::unscaledTime();
    // Both starting values are captured by copy, since the clock outlives this call. Started at
    // 12:00:00 with unscaled time 5, it reads 12:00:03.5 at 8.5.
    DateTime::setClock([origin, startedAt] {
        const std::chrono::duration<double> passed(Time::unscaledTime() - startedAt);
        return origin + std::chrono::duration_cast<std::chrono::system_clock::duration>(passed);
    });
}

} // namespace platform
