#pragma once
// The words of one language that levels are made of, read from the extracted source lists.

#include "tools/content/Language.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

/// Words a level must never hold, by language source key, compared in upper case: whole words,
/// and stems that block every word they begin (an inflected slur as much as its base form).
class Blocklist {
public:
    /// Reads "<source key>.txt" of the folder for every language (one word a line, "#" starts a
    /// comment, a trailing "*" makes a stem), and the forms the word sources derive of them,
    /// "<source key>.blocked" of the source folder; a missing file blocks nothing.
    static Blocklist load(const std::filesystem::path& folder, const std::filesystem::path& sourceDir);
    /// Whether the upper-case word is blocked in the language.
    bool blocks(std::string_view sourceKey, const std::u32string& word) const;
    /// Blocks a word (any case) in a language; "stem*" blocks every word the stem begins.
    void add(std::string_view sourceKey, std::string_view word);

private:
    void addFile(std::string_view sourceKey, const std::filesystem::path& file);

    std::set<std::pair<std::string, std::u32string>> words_;
    std::set<std::pair<std::string, std::u32string>> stems_;
};

/// A language's playable words in upper case (caseless scripts as they are): the answer pool,
/// the wider bonus pool, a commonness rank, and a lookup of every word a set of letters spells.
class WordBank {
public:
    /// Reads <key>.answers, <key>.bonus and the optional <key>.confirm and <key>.rank of the source
    /// folder; nullopt (logged) when a list is missing. Proper names listed in `properNames`
    /// (upper case) are left out.
    static std::optional<WordBank> load(const Language& language, const std::filesystem::path& sourceDir,
                                        const Blocklist& blocklist, const std::set<std::u32string>& properNames);
    /// A bank over given lists (already in source form), for tests.
    static WordBank fromLists(const Language& language, const std::vector<std::string>& answers,
                              const std::vector<std::string>& bonus, const Blocklist& blocklist = {},
                              const std::set<std::u32string>& properNames = {});

    /// The source word in the form a level holds, or nullopt when it may not be played: wrong
    /// length, a character that is no letter of the script, an abbreviation, a proper name, a
    /// letter without a one-to-one upper case, or a kana word of a single mora.
    static std::optional<std::u32string> normalize(std::string_view raw, const Language& language,
                                                   const std::set<std::u32string>& properNames = {});
    /// The morae of a kana word: its kana but the small ones that join the kana before them.
    static std::size_t morae(const std::u32string& kana);
    /// Whether a code point is a letter of the language's script, in either case (English: A to Z).
    static bool isLetter(const Language& language, char32_t c);
    /// A key that scatters words in a fixed order depending only on the word and the seed.
    static std::uint32_t scatterKey(const std::u32string& word, std::uint32_t seed = 0);
    /// The letters of a word in code point order (its anagram signature).
    static std::u32string signature(std::u32string word);

    /// Leaves in the answer pool only the words the test keeps (the others stay bonus words).
    template <typename Keep> void keepAnswersIf(Keep&& keep) {
        std::erase_if(answers_, [&](const std::u32string& word) { return !keep(word) && answerSet_.erase(word); });
    }

    /// The answer pool, sorted.
    const std::vector<std::u32string>& answers() const { return answers_; }
    /// Every pooled word (answers and bonus pool), sorted.
    std::vector<std::u32string> words() const;
    /// Whether a word is in the answer pool.
    bool isAnswer(const std::u32string& word) const;
    /// Whether a word is in the bonus pool (answers included).
    bool isWord(const std::u32string& word) const;
    /// How common a word is (0 when the sources say nothing); with a second source, every
    /// confirmed word ranks above every word it lacks.
    int rank(const std::u32string& word) const;
    /// Whether the language has a second source to confirm its answers.
    bool hasSecondSource() const { return !confirmed_.empty(); }
    /// Whether the second source also lists the word (false without one).
    bool confirmed(const std::u32string& word) const { return confirmed_.count(word) > 0; }
    /// Takes the second source's words (already in source form); the words it confirms rank first.
    void confirmWith(const std::vector<std::string>& lines);
    /// Every pooled word of at least the language's shortest length that the letters spell, each
    /// letter used at most once, in code point order.
    std::vector<std::u32string> spelled(const std::u32string& letters) const;

private:
    explicit WordBank(const Language& language) : language_(&language) {}
    void add(const std::u32string& word, bool answer);
    /// Without counts from the sources, a word is as common as the family of longer words it
    /// starts (plurals, inflections, compounds): rare forms start none.
    void rankByFamily();

    const Language* language_;
    std::vector<std::u32string> answers_;
    std::set<std::u32string> answerSet_;
    std::unordered_map<std::u32string, std::vector<std::u32string>> bySignature_;
    std::unordered_map<std::u32string, int> ranks_;
    std::set<std::u32string> confirmed_;
};

/// The English proper names: words of the English list written only capitalised, in upper case.
std::set<std::u32string> englishProperNames(const std::filesystem::path& sourceDir);

} // namespace tools
