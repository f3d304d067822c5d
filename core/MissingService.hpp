#pragma once
// What a seam does while the service behind it is not built or not installed yet.

#include <string_view>

namespace core {

/// Logs that something the player would see did not happen because the service that owns it is
/// missing; once per service, so a button tapped often or a frame loop logs it once.
void reportMissingService(std::string_view service, std::string_view dropped);

} // namespace core
