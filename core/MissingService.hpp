#pragma once
// What a seam does while the service behind it is not built or not installed yet.

#include <functional>
#include <string_view>
#include <utility>

namespace core {

/// Logs that something the player would see did not happen because the service that owns it is
/// missing; once per service, so a button tapped often or a frame loop logs it once.
void reportMissingService(std::string_view service, std::string_view dropped);

/// Logs "<mode> is not built yet" once per mode: an entrance into a mode that does not exist yet.
void reportModeNotBuilt(std::string_view mode);

/// The seam's answer, or the fallback while it is empty.
template <class R, class... P, class... A>
R askSeam(const std::function<R(P...)>& seam, R fallback, A&&... args) {
    return seam ? seam(std::forward<A>(args)...) : fallback;
}

/// Calls the seam; while it is empty reports the dropped action once and answers false.
template <class... P, class... A>
bool callSeam(const std::function<void(P...)>& seam, std::string_view name, std::string_view dropped, A&&... args) {
    if (!seam) {
        reportMissingService(name, dropped);
        return false;
    }
    seam(std::forward<A>(args)...);
    return true;
}

/// Calls the seam when it is installed; for calls the player does not see (reports, bookkeeping).
template <class... P, class... A>
void callQuietly(const std::function<void(P...)>& seam, A&&... args) {
    if (seam) seam(std::forward<A>(args)...);
}

} // namespace core
