#include "wordwheel/LevelRules.hpp"

#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace wordwheel {
namespace {

/// The most bytes one letter takes in UTF-8.
constexpr std::size_t kMaxLetterBytes = 4;
/// The most bytes a wheel of the largest size takes.
constexpr std::size_t kMaxWheelBytes = LevelRules::kMaxWheel * kMaxLetterBytes;

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

std::string allowedKeys() {
    return " (" + std::to_string(LevelRules::kMinWheel) + " to " + std::to_string(LevelRules::kMaxWheel) + " allowed)";
}

/// Why one answer cannot be swiped on the wheel; nothing when it can.
std::optional<std::string> answerRefusal(const ShortLetters& keys, std::string_view wheel, std::string_view answer) {
    if (answer.empty()) return "it has an empty answer";
    // An answer made of the wheel's letters never takes more bytes than the wheel itself.
    if (answer.size() > wheel.size())
        return "its answer of " + std::to_string(answer.size()) + " bytes is longer than its wheel " + quoted(wheel);
    const ShortLetters letters(answer);
    if (letters.count < LevelRules::kMinAnswer)
        return "its answer " + quoted(answer) + " has fewer than " + std::to_string(LevelRules::kMinAnswer) + " letters";
    if (letters.count > keys.count || !LevelRules::spells(keys.view(), letters.view()))
        return "its answer " + quoted(answer) + " cannot be spelled from its wheel " + quoted(wheel);
    return std::nullopt;
}

} // namespace

ShortLetters::ShortLetters(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size() && count <= LevelRules::kMaxWheel; ++count) {
        // Most wheels are ASCII: those letters are taken without a call.
        const auto byte = static_cast<unsigned char>(utf8[at]);
        const char32_t letter = byte < 0x80 ? char32_t(utf8[at++]) : platform::Unicode::decodeNext(utf8, at);
        if (count < LevelRules::kMaxWheel) letters[count] = letter;
    }
}

bool LevelRules::spells(std::u32string_view wheel, std::u32string_view word) {
    // A longer text is no wheel; within the limit each key's use is one bit.
    if (wheel.size() > kMaxWheel || word.size() > wheel.size()) return false;
    std::uint32_t used = 0;
    for (const char32_t letter : word) {
        // The keys that show the letter, found without a branch a key; the first unused one is taken.
        std::uint32_t showing = 0;
        for (std::size_t key = 0; key < wheel.size(); ++key) showing |= std::uint32_t(wheel[key] == letter) << key;
        const std::uint32_t free = showing & ~used;
        if (free == 0) return false;
        used |= free & (~free + 1);
    }
    return true;
}

std::optional<std::string> LevelRules::refusal(std::string_view wheel, std::string_view answers) {
    if (wheel.size() > kMaxWheelBytes)
        return "its wheel of " + std::to_string(wheel.size()) + " bytes has more keys than a wheel may" + allowedKeys();
    const ShortLetters keys(wheel);
    if (keys.count < kMinWheel || keys.count > kMaxWheel)
        return "its wheel " + quoted(wheel) + " has " + std::to_string(keys.count) + (keys.count == 1 ? " key" : " keys") + allowedKeys();
    // No answer past the limit is looked at, and one longer than the wheel only by its size.
    std::size_t start = 0;
    for (std::size_t number = 1;; ++number) {
        if (number > kMaxAnswers) return "it has more than " + std::to_string(kMaxAnswers) + " answers";
        const std::size_t end = std::min(answers.find(';', start), answers.size());
        if (auto why = answerRefusal(keys, wheel, answers.substr(start, end - start))) return why;
        if (end == answers.size()) return std::nullopt;
        start = end + 1;
    }
}

} // namespace wordwheel
