#pragma once
// Makes the levels of one language from its word bank, the same levels for the same seed.

#include "tools/content/GridBuilder.hpp"
#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/WordBank.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

namespace tools {

/// What a level of a chapter aims at: its wheel size and its number of answers.
struct LevelTarget {
    /// Letters on the wheel, 3 to 7.
    int wheelSize;
    /// Answers wanted, 3 to 12 (fewer when the letters spell fewer).
    int answers;
};

/// What a table of grid levels (crossword or daily) asks of the builder beyond the normal lists.
struct GridPlan {
    /// The table the grids are made for.
    wordwheel::GridTable table = wordwheel::GridTable::Crossword;
    /// The number of levels.
    int levels = 0;
    /// Each level's aim in place of the chapters' (the wheel size then exact); none: the chapters'.
    std::function<LevelTarget(int)> target;
    /// Letter sets (anagram signatures) to leave alone while a size has others.
    std::set<std::u32string> avoid;
};

/// Builds a language's levels in order. Each level takes an unused set of letters from a common
/// word of the target size; its answers are the common words those letters spell, the other
/// words they spell become bonus words. Where the language has a second source, the first
/// hundred levels answer only with words it confirms, and later ones take confirmed words first. Later chapters get bigger wheels and more answers; where a
/// language has few words of a size, the levels planned for it take the next smaller size, so
/// the wheels still never shrink from one chapter to the next.
class LevelBuilder {
public:
    /// The fewest and most answers of a level.
    static constexpr int kMinAnswers = 3, kMaxAnswers = 12;
    /// Levels from this index on need a letter that occurs once (the letter hint picks it).
    static constexpr int kSingleLetterFrom = 30;
    /// Levels below this index play only answers a second source confirms, where there is one.
    static constexpr int kConfirmedLevels = 100;
    /// Levels below this index, among letter sets that fit equally, take the one whose least
    /// common answer is the commonest: a new player meets no rare word that a commoner set avoids.
    static constexpr int kFriendlyLevels = 100;

    /// A builder over the bank, drawing its choices from the seed.
    LevelBuilder(const Language& language, const WordBank& bank, std::uint32_t seed);
    /// A builder of grid levels, each laid out as a crossword of its best answers.
    LevelBuilder(const Language& language, const WordBank& bank, std::uint32_t seed, GridPlan plan);

    /// What level `index` aims at, from its chapter's place in the language (once `build` has
    /// planned the wheel sizes around the words there are).
    LevelTarget target(int index) const;
    /// The wheel size a level would have if every size had words enough: bigger in later chapters.
    int preferredWheelSize(int index) const;
    /// Every level of the language; fewer (logged) when the words run out.
    std::vector<Level> build();
    /// How many grid levels took a letter set to avoid, since a size had no other.
    int shared() const { return shared_; }

private:
    struct Candidate {
        std::u32string base;
        std::u32string letters;
    };

    void queueCandidates();
    void planWheelSizes();
    std::optional<Level> nextLevel(int index);
    std::optional<Level> bestOfSize(int size, int index, const LevelTarget& aim);
    std::optional<Level> levelFrom(const Candidate& candidate, int index, int wantedAnswers);
    bool playable(const std::u32string& word, int index) const;
    bool fitsBetter(const Level& level, const Level& than, int index, int wantedAnswers) const;
    int rarestRank(const Level& level) const;
    std::vector<std::u32string> chooseAnswers(const Candidate& candidate, std::vector<std::u32string> spelled,
                                              int wanted);
    std::vector<std::u32string> rankAnswers(const Candidate& candidate, std::vector<std::u32string> spelled) const;
    bool layOut(Level& level, const Candidate& candidate, std::vector<std::u32string> common, int index, int wanted) const;
    bool passedOver(const std::u32string& letters, int size) const;
    std::u32string shuffledWheel(const std::u32string& base);
    std::u32string specialWord(const Level& level, int index);

    const Language& language_;
    const WordBank& bank_;
    std::mt19937 random_;
    std::unordered_map<int, std::vector<Candidate>> queues_;
    std::unordered_map<int, std::size_t> heads_;
    std::set<std::u32string> usedLetters_;
    std::vector<int> plannedSizes_;
    std::optional<GridPlan> grid_;
    std::optional<GridBuilder> gridBuilder_;
    std::set<int> avoidSpent_;
    int shared_ = 0;
};

/// Whether a level's wheel letters hold one that occurs once on the wheel and in some answer.
bool hasSingleLetter(const std::u32string& wheel, const std::vector<std::u32string>& answers);
/// The answers in the board's order: shorter first, equal lengths in code point order.
std::vector<std::u32string> boardOrder(std::vector<std::u32string> answers);
/// Whether a word repeats a letter.
bool repeatsLetter(const std::u32string& word);

} // namespace tools
