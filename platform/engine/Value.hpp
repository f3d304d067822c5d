#pragma once
// The one argument a method called by name may take.

#include <string>
#include <variant>

namespace platform {

/// No argument, or one bool, int, float or string.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

} // namespace platform
