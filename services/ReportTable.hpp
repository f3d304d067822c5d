#pragma once
// The fixed tables the reporters turn a caller's code or index into a name with.

#include "platform/engine/Log.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The row of a code in a reporter's fixed table. A code past the table is a caller's fault: it
/// gets an error line naming the operation and the code, and no row, so nothing is sent or stored.
template <std::size_t N>
std::optional<std::string_view> tableRow(const std::array<std::string_view, N>& rows, int code, std::string_view operation) {
    if (code >= 0 && std::size_t(code) < N) return rows[std::size_t(code)];
    platform::Log::error(std::string(operation) + ": " + std::to_string(code) + " is past its table of " +
                         std::to_string(N) + "; nothing is sent or stored");
    return std::nullopt;
}

} // namespace services
