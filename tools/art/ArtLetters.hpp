#pragma once
// The letters the game shows as key pictures: every letter of the shipped level lists of all
// languages and of each language's help word.

#include <set>
#include <string>

namespace tools::art {

/// The UTF-8 letters (one code point each) of the shipped content under the current resource root.
std::set<std::string> shippedLetters();

/// The UTF-8 form of one code point.
std::string utf8(char32_t codePoint);

} // namespace tools::art
