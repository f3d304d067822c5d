#pragma once
// The rules a level must meet before a board is built from it: a wheel of a size the board can
// lay out, a number of answers it can show, and answers that can be swiped on that wheel. The
// level reader refuses a level that breaks one; the content validator holds the shipped lists to
// the same rules.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wordwheel {

/// What makes a level playable. Static only.
class LevelRules {
public:
    LevelRules() = delete;

    /// The fewest keys a wheel may have.
    static constexpr std::size_t kMinWheel = 2;
    /// The most keys a wheel may have.
    static constexpr std::size_t kMaxWheel = 12;
    /// The most answers a level may have.
    static constexpr std::size_t kMaxAnswers = 40;
    /// The fewest letters of an answer: the board judges no swipe of a single key.
    static constexpr std::size_t kMinAnswer = 2;

    /// Whether a word can be swiped on a wheel: each letter a key, each key used once (a text of
    /// more than kMaxWheel keys is no wheel and spells nothing).
    static bool spells(std::u32string_view wheel, std::u32string_view word);
    /// Why a level (wheel letters, answers joined by ";", both UTF-8) cannot be played; nothing
    /// when it can. Sizes are checked first, so an oversized level costs no per-letter work.
    static std::optional<std::string> refusal(std::string_view wheel, std::string_view answers);
};

/// The letters of a short text, decoded without allocating; a text of more letters than a wheel
/// may have keeps the first ones and counts one past the limit.
struct ShortLetters {
    /// The first letters.
    std::array<char32_t, LevelRules::kMaxWheel> letters{};
    /// The number of letters, at most one past the limit.
    std::size_t count = 0;

    /// Decodes a UTF-8 text.
    explicit ShortLetters(std::string_view utf8);
    /// The letters kept.
    std::u32string_view view() const { return {letters.data(), std::min(count, LevelRules::kMaxWheel)}; }
};

} // namespace wordwheel
