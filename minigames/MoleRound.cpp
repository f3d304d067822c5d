#include "minigames/MoleRound.hpp"

#include "minigames/DataManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"

#include <algorithm>
#include <utility>

namespace minigames {
namespace {

/// The shortest word of a round.
constexpr int kShortest = 4;
/// The longest word of a round before and after the fifth mole joins.
constexpr int kLongestSmall = 5;
constexpr int kLongestBig = 7;

/// The moles' words: a set whose first word is replaced by its misspelling, in random order.
MoleRound shuffled(std::vector<std::string> words, const std::string& misspelled) {
    words.front() = misspelled;
    MoleRound round;
    while (!words.empty()) {
        const auto pick = words.begin() + platform::Random::range(0, int(words.size()));
        if (*pick == misspelled) round.wrongIndex = int(round.words.size());
        round.words.push_back(std::move(*pick));
        words.erase(pick);
    }
    return round;
}

/// A round of words of one length, drawing at most a fixed number of sets; nothing when none
/// of them could be misspelled (or the length has no words).
std::optional<MoleRound> dealLength(int length, int moles) {
    for (int set = 0; set < MoleRound::kSetsPerLength; ++set) {
        std::vector<std::string> words = DataManager::RandWordList(length, moles);
        if (words.empty()) return std::nullopt;
        if (std::optional<std::string> wrong = MoleRound::Misspell(words.front()))
            return shuffled(std::move(words), *wrong);
    }
    platform::Log::warning("MoleRound: no " + std::to_string(length) + "-letter set of " +
                           std::to_string(MoleRound::kSetsPerLength) + " could be misspelled; trying another length");
    return std::nullopt;
}

} // namespace

int MoleRound::MoleCount(int level) { return level < kBigLevel ? 4 : 5; }

float MoleRound::BarSeconds(int level) { return float(std::max(3, 8 - level / 10)); }

std::optional<std::string> MoleRound::Misspell(std::string word) {
    const int n = int(word.size());
    if (n == 0) return std::nullopt;
    for (int i = 0; i < kMisspellTries; ++i) {
        std::swap(word[std::size_t(platform::Random::range(0, n))], word[std::size_t(platform::Random::range(0, n))]);
        if (!DataManager::IsWord(word)) return word;
    }
    return std::nullopt;
}

std::optional<MoleRound> MoleRound::Deal(int level) {
    std::vector<int> lengths;
    for (int length = kShortest; length <= (level < kBigLevel ? kLongestSmall : kLongestBig); ++length)
        lengths.push_back(length);
    // Each length is drawn uniformly; one that cannot be dealt leaves the draw.
    while (!lengths.empty()) {
        const std::size_t pick = std::size_t(platform::Random::range(0, int(lengths.size())));
        if (std::optional<MoleRound> round = dealLength(lengths[pick], MoleCount(level))) return round;
        lengths.erase(lengths.begin() + std::ptrdiff_t(pick));
    }
    platform::Log::error("MoleRound: no round can be dealt at level " + std::to_string(level) +
                         ": the word list has no word of the round's lengths that can be misspelled");
    return std::nullopt;
}

} // namespace minigames
