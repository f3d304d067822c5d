/*
 * Checks the three level texts of one language and collects a list of problems instead of stopping
 * at the first. Each text is parsed into lines of a key and its words, and the wheels and words
 * are checked for length and letters on the way. The levels are then checked as a list, and an
 * index from wheel letters to level lets the bonus and special lists be compared with the level
 * they belong to. The checks share one problem list and append to it in the order they run.
 */
#include "tools/content/LevelCheck.hpp"

#include "tools/content/LevelBuilder.hpp"
#include "tools/content/WordBank.hpp"

#include "platform/formats/Unicode.hpp"
#include "wordwheel/LevelRules.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <set>

namespace tools {
namespace {

using platform::Unicode;
using wordwheel::LevelRules;

/// The wheel sizes the generator makes. The shipped levels keep within what the game plays, so
/// that the game refuses none of them.
constexpr std::size_t kMinWheel = 3, kMaxWheel = 7;
// If the generator's range ever goes beyond what the game accepts, the build stops here, before
// such a level can be made.
static_assert(kMinWheel >= LevelRules::kMinWheel && kMaxWheel <= LevelRules::kMaxWheel);
static_assert(std::size_t(LevelBuilder::kMaxAnswers) <= LevelRules::kMaxAnswers);

/// One parsed line: the key before "-" and the words after it.
struct Line {
    // In all three lists the key is a level's wheel, which is how a bonus or special line finds
    // its level.
    std::u32string key;
    std::vector<std::u32string> words;
};

/// The levels by their wheel letters.
using LevelIndex = std::map<std::u32string, const Line*>;

// Keeps references to the language and the problem list, so both must outlive it. Its parse comes
// first, since the other checks work on the lines it returns.
class Checker {
public:
    Checker(const Language& language, std::vector<std::string>& problems) : language_(language), problems_(problems) {}

    // Gives one entry for each line of the text, so entry i stands for line i + 1. "CAT-ACT;CAT"
    // becomes the key CAT with the words ACT and CAT.
    std::vector<Line> parse(const std::string& list, const std::string& text, bool starsInLowerCase = false) {
        std::vector<Line> lines;
        int number = 0;
        for (const std::string& raw : splitLines(text)) {
            ++number;
            const std::string where = list + " line " + std::to_string(number);
            if (!Unicode::isValid(raw)) report(where, "is not UTF-8");
            // The first dash ends the key; a further one stays in a word, where checkWord reports
            // it.
            const std::size_t dash = raw.find('-');
            if (dash == std::string::npos) {
                report(where, "has no \"-\"");
                // An empty entry keeps the later ones in step with their line numbers, which the
                // other checks work out from the index.
                lines.push_back({});
                continue;
            }
            Line line{Unicode::toUtf32(raw.substr(0, dash)), {}};
            const std::string rest = raw.substr(dash + 1);
            std::size_t start = 0;
            while (true) {
                const std::size_t end = rest.find(';', start);
                // At the last word end is npos, and the huge count makes substr take the rest.
                // Nothing after the dash, or a ";" at the end, gives an empty word, which
                // checkWord reports.
                line.words.push_back(Unicode::toUtf32(rest.substr(start, end - start)));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            checkWheel(where, line.key);
            for (const std::u32string& word : line.words) checkWord(where, word, starsInLowerCase);
            lines.push_back(std::move(line));
        }
        return lines;
    }

    void checkLevels(const std::vector<Line>& levels) {
        if (int(levels.size()) != language_.levels)
            report("levelword", "has " + std::to_string(levels.size()) + " levels, the game expects " +
                                    std::to_string(language_.levels));
        std::set<std::u32string> wheels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Line& level = levels[i];
            const std::string where = "levelword line " + std::to_string(i + 1);
            // The other two lists find their level by this text, so two levels sharing it could
            // not be told apart there.
            if (!wheels.insert(level.key).second) report(where, "repeats the wheel " + Unicode::toUtf8(level.key));
            const int count = int(level.words.size());
            if (count < LevelBuilder::kMinAnswers || count > LevelBuilder::kMaxAnswers)
                report(where, "has " + std::to_string(count) + " answers (3 to 12 allowed)");
            checkSpelled(where, level.key, level.words);
            checkUnique(where, level.words);
            // boardOrder puts the shortest word first, so its front is the first word on the
            // board. The test for no words must come before front(), which needs at least one
            // element.
            if (i == 0 && !level.words.empty() && repeatsLetter(boardOrder(level.words).front()))
                report(where, "starts with a word that repeats a letter (the swipe guide needs one that doesn't)");
            if (int(i) >= LevelBuilder::kSingleLetterFrom && !hasSingleLetter(level.key, level.words))
                report(where, "has no wheel letter that occurs once (the letter hint needs one)");
        }
        checkDifficulty(levels);
    }

    // A bonus word must be spelled by the wheel, stand once in its line and not be an answer of
    // the same level.
    void checkBonus(const std::vector<Line>& bonus, const LevelIndex& levelOf) {
        forEachKeyed("eword", bonus, levelOf, [&](const std::string& where, const Line& line, const Line& level) {
            checkSpelled(where, line.key, line.words);
            checkUnique(where, line.words);
            for (const std::u32string& word : line.words)
                if (std::find(level.words.begin(), level.words.end(), word) != level.words.end())
                    report(where, "lists the answer " + Unicode::toUtf8(word) + " as a bonus word");
        });
    }

    void checkSpecial(const std::vector<Line>& special, const LevelIndex& levelOf) {
        forEachKeyed("sword", special, levelOf, [&](const std::string& where, const Line& line, const Line& level) {
            if (line.words.size() != 1) {
                report(where, "must hold exactly one word");
                return;
            }
            // Lower-case letters mark the stars, while the answers are in upper case, so the word
            // is raised before the two are compared.
            const std::u32string upper = Unicode::toUpper(line.words.front());
            if (std::find(level.words.begin(), level.words.end(), upper) == level.words.end())
                report(where, "names " + Unicode::toUtf8(line.words.front()) + ", which is no answer of its level");
        });
    }

private:
    void report(const std::string& where, const std::string& what) { problems_.push_back(where + " " + what); }

    void checkWheel(const std::string& where, const std::u32string& wheel) {
        if (wheel.size() < kMinWheel || wheel.size() > kMaxWheel)
            report(where, "has a wheel of " + std::to_string(wheel.size()) + " letters (" + std::to_string(kMinWheel) + " to " +
                              std::to_string(kMaxWheel) + " allowed)");
        if (!LevelCheck::lettersFit(language_, wheel)) report(where, "has a wheel letter the language cannot show");
    }

    // An empty word, or one with a separator, ends the check early, so it gives one problem
    // without follow-ups about length or letters.
    void checkWord(const std::string& where, const std::u32string& word, bool starsInLowerCase) {
        if (word.empty()) {
            report(where, "has an empty word");
            return;
        }
        if (word.find_first_of(U"-;,0 \t") != std::u32string::npos) {
            report(where, "has a word with a separator, \"0\" or a blank: " + Unicode::toUtf8(word));
            return;
        }
        if (int(word.size()) < language_.minWordLength) report(where, "has the word " + Unicode::toUtf8(word) + ", which is too short");
        // Special words mark their stars in lower case; everything else is in the list's one case.
        if (!LevelCheck::lettersFit(language_, starsInLowerCase ? Unicode::toUpper(word) : word))
            report(where, "has a word with a letter the language cannot show: " + Unicode::toUtf8(word));
    }

    void checkSpelled(const std::string& where, const std::u32string& wheel, const std::vector<std::u32string>& words) {
        for (const std::u32string& word : words)
            if (!wordwheel::LevelRules::spells(wheel, word))
                report(where, "has the word " + Unicode::toUtf8(word) + ", which its wheel cannot spell");
    }

    // Reports each occurrence after the first: "CAT;ACT;CAT" gives one problem, for the second
    // CAT.
    void checkUnique(const std::string& where, const std::vector<std::u32string>& words) {
        std::set<std::u32string> seen;
        for (const std::u32string& word : words)
            if (!seen.insert(word).second) report(where, "repeats the word " + Unicode::toUtf8(word));
    }

    /// Runs the check on every line of a list keyed by wheel letters whose key is a level's, once per key.
    template <typename Check>
    void forEachKeyed(const std::string& list, const std::vector<Line>& lines, const LevelIndex& levelOf, Check&& check) {
        std::set<std::u32string> keys;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string where = list + " line " + std::to_string(i + 1);
            // A line with a repeated key is reported and still compared with its level, so its
            // words are checked too.
            if (!keys.insert(lines[i].key).second) report(where, "repeats the key " + Unicode::toUtf8(lines[i].key));
            const auto found = levelOf.find(lines[i].key);
            if (found == levelOf.end()) report(where, "belongs to no level: " + Unicode::toUtf8(lines[i].key));
            else check(where, lines[i], *found->second);
        }
    }

    /// Chapter by chapter the wheels and the answer counts may dip a little, but they grow overall.
    void checkDifficulty(const std::vector<Line>& levels) {
        std::vector<double> wheel(std::size_t(language_.chapters)), answers(wheel.size()), count(wheel.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Levels past the planned chapters count towards the last one, which keeps the index
            // inside the vectors.
            const std::size_t chapter = std::size_t(std::min(language_.chapterOf(int(i)), language_.chapters - 1));
            wheel[chapter] += double(levels[i].key.size());
            answers[chapter] += double(levels[i].words.size());
            count[chapter] += 1;
        }
        double peakWheel = 0, peakAnswers = 0;
        // Stops at the first chapter without levels, which also keeps the means from dividing by
        // zero.
        for (std::size_t c = 0; c < wheel.size() && count[c] > 0; ++c) {
            const double meanWheel = wheel[c] / count[c], meanAnswers = answers[c] / count[c];
            // The comparison is with the highest mean so far, not with the chapter before, so
            // small dips cannot add up unnoticed. After a peak of 5 letters a mean of 4.25 passes
            // and 4.2 is reported; after a peak of 8 answers, 6 passes and 5.9 is reported.
            if (meanWheel < peakWheel - 0.75 || meanAnswers < peakAnswers - 2.0)
                report("levelword", "gets easier in chapter " + std::to_string(c + 1));
            peakWheel = std::max(peakWheel, meanWheel);
            peakAnswers = std::max(peakAnswers, meanAnswers);
        }
        const std::size_t last = wheel.size() - 1;
        // From first to last chapter the mean wheel must really grow, so equal means are reported
        // as well. A language of one chapter has nothing to compare.
        if (last > 0 && count[0] > 0 && count[last] > 0 && wheel[last] / count[last] <= wheel[0] / count[0])
            report("levelword", "has wheels no bigger in its last chapter than in its first");
    }

    const Language& language_;
    std::vector<std::string>& problems_;
};


} // namespace

// The lower-case test applies just to cased languages, where "CaT" fails on its a. An empty word
// passes, so callers test for emptiness or length themselves.
bool LevelCheck::lettersFit(const Language& language, const std::u32string& word) {
    return std::all_of(word.begin(), word.end(), [&](char32_t c) {
        return WordBank::isLetter(language, c) && !(language.cased() && u_islower(UChar32(c)));
    });
}

std::vector<std::string> LevelCheck::check(const Language& language, const LevelTexts& texts) {
    std::vector<std::string> problems;
    Checker checker(language, problems);
    const std::vector<Line> levels = checker.parse("levelword", texts.levelword);
    const std::vector<Line> bonus = checker.parse("eword", texts.eword);
    // The flag lets the lower-case star letters of this list through the letter check.
    const std::vector<Line> special = checker.parse("sword", texts.sword, true);
    checker.checkLevels(levels);
    LevelIndex levelOf;
    // The index points into levels, which must stay unchanged while it is in use. For a repeated
    // wheel, emplace keeps the first level.
    for (const Line& level : levels) levelOf.emplace(level.key, &level);
    checker.checkBonus(bonus, levelOf);
    checker.checkSpecial(special, levelOf);
    return problems;
}

} // namespace tools
