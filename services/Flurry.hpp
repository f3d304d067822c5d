#pragma once
// The one way analytics events leave the game: each parameter becomes an event of its own on the
// analytics back end, and nothing is sent before the back end reported itself ready.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

/// An event's parameters in the order they go out: key, then value (never a sorted map).
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The analytics sink. Static only; main thread.
class Flurry {
public:
    Flurry() = delete;

    /// Whether the back end's dependency check has succeeded (it stays true once it is).
    static bool firebaseInit();
    /// Sends one back-end event (name, key, value) per parameter, in order; dropped (logged) while not ready.
    static void LogEvent(std::string_view name, const EventParameters& parameters);
    /// Sends the event with the single parameter "type" and an empty value; dropped (logged) while not ready.
    static void LogEvent(std::string_view name);
};

} // namespace services
