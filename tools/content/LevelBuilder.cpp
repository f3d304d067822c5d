/*
 * Chooses a language's levels from a word bank, repeatably for a given seed. queueCandidates sorts
 * letter sets into queues by wheel size and planWheelSizes spreads those sizes over the levels;
 * nextLevel then asks bestOfSize for the best of a window of candidates, which levelFrom turns
 * into levels. Used letter sets are remembered, so no two levels share one. Levels must be built
 * in index order, because each pick changes the queues, the used sets and the random state that
 * the next one starts from.
 */
#include "tools/content/LevelBuilder.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <limits>
#include <map>

namespace tools {
namespace {

using platform::Unicode;

/// How many usable candidates a level compares before it takes the best fit.
constexpr int kWindow = 60;
/// The share of levels (from the second on) that carry a special star word, in percent.
constexpr std::uint32_t kSpecialPercent = 40;

// The count must not be zero. The standard fixes the generator's sequence but not that of its
// distributions, so taking the remainder keeps a seed's levels the same on every standard library.
std::uint32_t below(std::mt19937& random, std::size_t count) { return std::uint32_t(random() % count); }

// Swaps each place, from the last down, with a random one at or before it. It draws one number
// fewer than there are items, and an extra draw anywhere would change all later choices.
template <typename Items> void shuffle(Items& items, std::mt19937& random) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(random, i)]);
}

// Looks at the words of the shortest length alone; longer answers may repeat a letter.
bool shortestAreDistinct(const std::vector<std::u32string>& answers) {
    const std::vector<std::u32string> ordered = boardOrder(answers);
    for (const std::u32string& word : ordered)
        if (word.size() == ordered.front().size() && repeatsLetter(word)) return false;
    return true;
}

} // namespace

bool repeatsLetter(const std::u32string& word) {
    // Relies on the signature putting equal letters side by side, where adjacent_find can see
    // them.
    const std::u32string letters = WordBank::signature(word);
    return std::adjacent_find(letters.begin(), letters.end()) != letters.end();
}

std::vector<std::u32string> boardOrder(std::vector<std::u32string> answers) {
    std::sort(answers.begin(), answers.end(), [](const std::u32string& a, const std::u32string& b) {
        // Length first, then code point order, which leaves no ties between different words, so
        // the result does not depend on the order they came in.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return answers;
}

// True when some answer uses a letter that the wheel holds exactly once. On the wheel LEVEL that
// can only be the V.
bool hasSingleLetter(const std::u32string& wheel, const std::vector<std::u32string>& answers) {
    for (const char32_t letter : wheel) {
        if (std::count(wheel.begin(), wheel.end(), letter) != 1) continue;
        for (const std::u32string& word : answers)
            if (word.find(letter) != std::u32string::npos) return true;
    }
    return false;
}

LevelBuilder::LevelBuilder(const Language& language, const WordBank& bank, std::uint32_t seed)
    : language_(language), bank_(bank), random_(seed) {}

LevelBuilder::LevelBuilder(const Language& language, const WordBank& bank, std::uint32_t seed, GridPlan plan)
    : language_(language), bank_(bank), random_(seed), grid_(std::move(plan)) {
    // The plan has been moved from, so the table is read from grid_. The grid builder exists
    // exactly when grid_ does, and layOut relies on that.
    gridBuilder_.emplace(language.index, grid_->table);
}

int LevelBuilder::preferredWheelSize(int index) const {
    if (index == 0) return 3;
    const double share = double(language_.chapterOf(index)) / double(std::max(1, language_.chapters - 1));
    // The share runs from 0 at the first chapter to 1 at the last. English level 955 is in chapter
    // 50 of 0 to 98, a share of 0.51, so it prefers six letters.
    return share < 0.12 ? 4 : share < 0.35 ? 5 : share < 0.6 ? 6 : 7;
}

LevelTarget LevelBuilder::target(int index) const {
    if (grid_ && grid_->target) return grid_->target(index);
    if (index == 0) return {3, kMinAnswers};
    const double share = double(language_.chapterOf(index)) / double(std::max(1, language_.chapters - 1));
    // Adding 0.5 rounds to the nearest whole number: a share of 0.51 gives 4.59, so five answers
    // above the minimum, cut off at the maximum.
    const int answers = std::min(kMaxAnswers, kMinAnswers + int(share * 9 + 0.5));
    const bool planned = std::size_t(index) < plannedSizes_.size();
    return {planned ? plannedSizes_[std::size_t(index)] : preferredWheelSize(index), answers};
}

void LevelBuilder::planWheelSizes() {
    std::map<int, int> wanted;
    for (int index = 0; index < language_.levels; ++index) ++wanted[preferredWheelSize(index)];
    // A quarter of each size's letter sets is kept in reserve: some fail a level's own rules.
    std::map<int, int> planned;
    // Sizes are served from the largest down, and what a size cannot supply passes to the next
    // smaller one. If 100 levels want seven letters and 80 sets exist, 60 are planned and 40 move
    // on to six.
    int carried = 0;
    for (int size = 7; size >= 4; --size) {
        const int supply = int(queues_[size].size()) * 3 / 4;
        planned[size] = std::min(wanted[size] + carried, supply);
        carried += wanted[size] - planned[size];
    }
    // A remaining shortfall goes to four letters even beyond the supply, so that the plan still
    // covers all the language's levels. nextLevel copes by trying other sizes.
    planned[4] += carried;
    // Level 0 alone prefers three letters, so it takes the first place in the plan.
    planned[3] = wanted[3];
    plannedSizes_.clear();
    // The map runs in ascending order, so planned wheels never get smaller from one level to the
    // next.
    for (const auto& [size, count] : planned) plannedSizes_.insert(plannedSizes_.end(), std::size_t(count), size);
}

std::vector<Level> LevelBuilder::build() {
    // The queues must be filled first, since the plan is worked out from their lengths.
    queueCandidates();
    planWheelSizes();
    std::vector<Level> levels;
    const int count = grid_ ? grid_->levels : language_.levels;
    for (int index = 0; index < count; ++index) {
        auto level = nextLevel(index);
        if (!level) {
            platform::Log::error("level builder: " + std::string(language_.name) + " ran out of words at level " +
                                 std::to_string(index));
            // The levels built so far are still returned, so a shortage shows to the caller as a
            // list shorter than expected.
            break;
        }
        levels.push_back(std::move(*level));
    }
    return levels;
}

void LevelBuilder::queueCandidates() {
    // One candidate per set of letters: the most common of its anagrams is the level's base word.
    std::map<std::u32string, std::u32string> baseOf;
    for (const std::u32string& word : bank_.answers()) {
        auto [slot, added] = baseOf.try_emplace(WordBank::signature(word), word);
        // On equal rank the word met first stays the base.
        if (!added && bank_.rank(word) > bank_.rank(slot->second)) slot->second = word;
    }
    for (const auto& [letters, base] : baseOf) {
        const std::vector<std::u32string> spelled = bank_.spelled(letters);
        const auto common = std::count_if(spelled.begin(), spelled.end(),
                                          [this](const std::u32string& word) { return bank_.isAnswer(word); });
        // Letter sets that spell too few answers can never make a level, so they are left out
        // before the supply is counted.
        if (common >= kMinAnswers) queues_[int(letters.size())].push_back({base, letters});
    }
    for (auto& [size, queue] : queues_) {
        // The stable sort below keeps this shuffled order among words of equal rank, so the seed
        // decides between them. Swapping the two steps would lose the ranking.
        shuffle(queue, random_);
        // Common words first, so the early levels of each size are the friendliest.
        std::stable_sort(queue.begin(), queue.end(), [this](const Candidate& a, const Candidate& b) {
            return bank_.rank(a.base) > bank_.rank(b.base);
        });
    }
}

bool LevelBuilder::passedOver(const std::u32string& letters, int size) const {
    // A used letter set is barred for good, while one on the avoid list is barred only until its
    // size has been marked as spent.
    return usedLetters_.count(letters) || (grid_ && !avoidSpent_.count(size) && grid_->avoid.count(letters));
}

std::optional<Level> LevelBuilder::nextLevel(int index) {
    const LevelTarget aim = target(index);
    // A table that fixes each level's aim keeps its wheel size exactly.
    const bool exact = grid_ && grid_->target;
    // Tries the wanted size, then sizes ever further away, the larger one first: for five letters
    // the order is 5, 6, 4, 7, 3. Level 0 never goes smaller. The final step of 4 lets a wanted
    // size of three reach seven.
    for (const int step : {0, 1, -1, 2, -2, 3, -3, 4}) {
        const int size = aim.wheelSize + step;
        if (size < 3 || size > 7 || (index == 0 && step < 0) || (exact && step != 0)) continue;
        // If this finds nothing in a grid table, the size's avoided sets are released and the
        // search repeats. The release happens once per size and also holds for later levels.
        auto best = bestOfSize(size, index, aim);
        // The letter sets to avoid are taken once the size has no other.
        if (!best && grid_ && !grid_->avoid.empty() && avoidSpent_.insert(size).second) best = bestOfSize(size, index, aim);
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<Level> LevelBuilder::bestOfSize(int size, int index, const LevelTarget& aim) {
    auto& queue = queues_[size];
    std::size_t& head = heads_[size];
    std::optional<Level> best;
    std::size_t bestAt = 0;
    int seen = 0;
    // Only candidates that yield a level count towards the window, so the scan may go well past 60
    // queue entries.
    for (std::size_t at = head; at < queue.size() && seen < kWindow; ++at) {
        if (passedOver(queue[at].letters, size)) continue;
        auto level = levelFrom(queue[at], index, aim.answers);
        if (!level) continue;
        ++seen;
        // A tie keeps the earlier candidate, whose base word ranks at least as high because of the
        // queue's order.
        if (!best || fitsBetter(*level, *best, index, aim.answers)) {
            best = std::move(level);
            bestAt = at;
        }
    }
    if (!best) return std::nullopt;
    // Counts the levels that had to use a letter set from the avoid list.
    if (grid_ && grid_->avoid.count(queue[bestAt].letters)) ++shared_;
    // The head moves past used sets at the front of the queue alone; those further back stay in
    // place and are skipped by passedOver.
    usedLetters_.insert(queue[bestAt].letters);
    while (head < queue.size() && usedLetters_.count(queue[head].letters)) ++head;
    // Wheel and special word are drawn for the winner alone, so losing candidates use up no random
    // numbers.
    best->wheel = shuffledWheel(queue[bestAt].base);
    best->special = specialWord(*best, index);
    // The grid was laid out with the unshuffled base as its wheel letters, so they are replaced to
    // match the level's wheel.
    if (best->grid) best->grid->words = Unicode::toUtf8(best->wheel);
    return best;
}

bool LevelBuilder::fitsBetter(const Level& level, const Level& than, int index, int wantedAnswers) const {
    const auto miss = [&](const Level& l) { return std::abs(int(l.answers.size()) - wantedAnswers); };
    // Too many and too few count alike: with six wanted, five and seven answers both miss by one
    // and tie.
    if (miss(level) != miss(than)) return miss(level) < miss(than);
    // In the early levels a tie goes to the level whose least common answer is more common. Later
    // levels leave ties as they are.
    return index < kFriendlyLevels && rarestRank(level) > rarestRank(than);
}

int LevelBuilder::rarestRank(const Level& level) const {
    int rarest = std::numeric_limits<int>::max();
    for (const std::u32string& word : level.answers) rarest = std::min(rarest, bank_.rank(word));
    return rarest;
}

bool LevelBuilder::playable(const std::u32string& word, int index) const {
    if (!bank_.isAnswer(word)) return false;
    // Early levels take only words that the second source confirms, if the bank has one.
    return index >= kConfirmedLevels || !bank_.hasSecondSource() || bank_.confirmed(word);
}

std::optional<Level> LevelBuilder::levelFrom(const Candidate& candidate, int index, int wantedAnswers) {
    const std::vector<std::u32string> spelled = bank_.spelled(candidate.letters);
    std::vector<std::u32string> common;
    std::copy_if(spelled.begin(), spelled.end(), std::back_inserter(common),
                 [&](const std::u32string& word) { return playable(word, index); });
    if (int(common.size()) < kMinAnswers) {
        // Letters that never spell enough answers are dropped for good; those short of confirmed
        // ones only wait for the later levels.
        if (index >= kConfirmedLevels || !bank_.hasSecondSource()) usedLetters_.insert(candidate.letters);
        return std::nullopt;
    }
    Level level;
    if (grid_) {
        // A failed layout does not mark the letters as used, so a later level with another answer
        // target may still take them.
        if (!layOut(level, candidate, std::move(common), index, wantedAnswers)) return std::nullopt;
    } else {
        level.answers = chooseAnswers(candidate, std::move(common), wantedAnswers);
    }
    if (index == 0 && !shortestAreDistinct(level.answers)) return std::nullopt;
    // The candidate's letters stand in for the wheel, which is not shuffled yet; the test does not
    // depend on their order.
    if (index >= kSingleLetterFrom && !hasSingleLetter(candidate.letters, level.answers)) return std::nullopt;
    // Whatever the letters spell beyond the answers becomes a bonus word, including common words
    // cut from the answers and words too rare to be one.
    for (const std::u32string& word : spelled)
        if (std::find(level.answers.begin(), level.answers.end(), word) == level.answers.end())
            level.bonus.push_back(word);
    return level;
}

std::vector<std::u32string> LevelBuilder::rankAnswers(const Candidate& candidate, std::vector<std::u32string> spelled) const {
    const std::uint32_t seed = std::uint32_t(language_.index) * 7919u;
    std::sort(spelled.begin(), spelled.end(), [&](const std::u32string& a, const std::u32string& b) {
        // The base word comes first whatever its rank, because cutting the list must not drop it
        // and the grid starts from its first word.
        if ((a == candidate.base) != (b == candidate.base)) return a == candidate.base;
        if (bank_.rank(a) != bank_.rank(b)) return bank_.rank(a) > bank_.rank(b);
        // Words of equal rank are ordered by a seeded key instead of the alphabet. The seed
        // depends on the language, so the order is the same in each run.
        return WordBank::scatterKey(a, seed) < WordBank::scatterKey(b, seed);
    });
    return spelled;
}

std::vector<std::u32string> LevelBuilder::chooseAnswers(const Candidate& candidate, std::vector<std::u32string> spelled,
                                                        int wanted) {
    spelled = rankAnswers(candidate, std::move(spelled));
    if (int(spelled.size()) > wanted) spelled.resize(std::size_t(wanted));
    return boardOrder(std::move(spelled));
}

bool LevelBuilder::layOut(Level& level, const Candidate& candidate, std::vector<std::u32string> common, int index,
                          int wanted) const {
    const std::vector<std::u32string> ranked = rankAnswers(candidate, std::move(common));
    // A negative target is raised to zero before the conversion, which would otherwise wrap it to
    // a huge number.
    const auto most = std::min(std::size_t(std::max(wanted, 0)), wordwheel::GridLevelRules::kMaxWords);
    level.grid = gridBuilder_->build(index, candidate.base, ranked, most);
    if (!level.grid) return false;
    // The answers are read back from the grid, since the builder may have passed over some of the
    // ranked words.
    for (const wordwheel::PuzzleItemsBean& item : level.grid->PuzzleItems) level.answers.push_back(Unicode::toUtf32(item.puzzle));
    level.answers = boardOrder(std::move(level.answers));
    return true;
}

std::u32string LevelBuilder::shuffledWheel(const std::u32string& base) {
    std::u32string wheel = base;
    // The attempts are limited because some words, such as one letter repeated, have no other
    // order. The base itself can thus come back.
    for (int attempt = 0; attempt < 8 && wheel == base; ++attempt) shuffle(wheel, random_);
    return wheel;
}

std::u32string LevelBuilder::specialWord(const Level& level, int index) {
    // Level 0 returns before any number is drawn. For the others a draw of 0 to 39 out of 100
    // gives a special word.
    if (index == 0 || below(random_, 100) >= kSpecialPercent) return {};
    // Needs at least one answer, as below divides by the count.
    std::u32string word = level.answers[below(random_, level.answers.size())];
    if (!language_.cased()) return word;
    // The lower-case letters count the star cells.
    const std::size_t stars = 1 + below(random_, std::min<std::size_t>(3, word.size()));
    // One to three letters are lowered from the front, never more than the word has: with two
    // stars HOUSE becomes hoUSE.
    for (std::size_t i = 0; i < stars; ++i) word[i] = Unicode::toLower(word[i]);
    return word;
}

} // namespace tools
