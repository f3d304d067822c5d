#pragma once
// UTF-8 decoding for text measuring and line breaking.

#include <cstddef>
#include <string_view>

namespace platform::detail {

/// Decodes the code point at index i and moves i past it; a malformed byte gives U+FFFD and
/// moves one byte on.
char32_t decodeUtf8(std::string_view text, std::size_t& i);

} // namespace platform::detail
