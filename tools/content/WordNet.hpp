#pragma once
// The WordNet database as the content generator sees it: a word in, its short definitions and a
// couple of example sentences out, per part of speech. The whole database is read into memory
// once; a lookup finds the word or, for inflected forms, its base form the way WordNet's own
// morphology files describe it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

/// One meaning: the definition first, then its example sentences.
struct WordMeaning {
    /// The definition, then up to two example sentences (never empty strings).
    std::vector<std::string> meanAndex;
};

/// The meanings of a word under one part of speech.
struct WordSense {
    /// "noun", "verb", "adjective" or "adverb".
    std::string type;
    /// The meanings, most frequent first.
    std::vector<WordMeaning> mean;
};

/// An in-memory reader of the WordNet database files (index.*, data.*, *.exc).
class WordNet {
public:
    /// At most this many meanings are kept per part of speech.
    static constexpr std::size_t kMaxMeanings = 3;
    /// At most this many example sentences are kept per meaning.
    static constexpr std::size_t kMaxExamples = 2;

    /// Reads the database folder; nullopt (logged) when its index or data files are missing or unreadable.
    static std::optional<WordNet> load(const std::filesystem::path& dir);

    /// The definitions of an English word (any case; looked up in lower case), parts of speech in the
    /// order noun, verb, adjective, adverb; empty when WordNet has no entry for it or its base form.
    std::vector<WordSense> definitions(std::string_view word) const;
    /// Whether the word (lower case, collocations joined with "_") is a lemma of any part of speech.
    bool isLemma(std::string_view lemma) const;
    /// Whether the word is an adjective lemma ("black", "hot").
    bool isAdjective(std::string_view lemma) const;
    /// Every noun lemma, collocations joined with "_", sorted.
    std::vector<std::string> nounLemmas() const;
    /// How often the lemma's senses are tagged in WordNet's sample texts, over every part of
    /// speech: a measure of how common it is (0 for a lemma it does not know).
    int commonness(std::string_view lemma) const;
    /// Whether two noun lemmas share a meaning (a synset).
    bool synonyms(std::string_view a, std::string_view b) const;

private:
    /// What the database holds for one part of speech.
    struct Category {
        std::unordered_map<std::string, std::vector<std::uint32_t>> lemmas; // lemma -> synset offsets
        std::unordered_map<std::string, int> tagCounts;                      // lemma -> tagged senses
        std::unordered_map<std::uint32_t, std::string> glosses;             // synset offset -> gloss
        std::unordered_map<std::string, std::vector<std::string>> exceptions; // inflection -> bases
    };

    WordNet() = default;

    static bool loadCategory(const std::filesystem::path& dir, std::size_t index, Category& category);
    std::vector<const std::vector<std::uint32_t>*> baseForms(std::size_t index, const std::string& word) const;
    std::optional<WordSense> senseOf(std::size_t index, const std::string& word) const;

    std::array<Category, 4> categories_; // noun, verb, adjective, adverb
};

} // namespace tools
