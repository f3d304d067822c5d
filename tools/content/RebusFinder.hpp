#pragma once
// Answers the pictures can spell: words and phrases whose parts are the nouns of the emoji table
// (SUN + FLOWER = SUNFLOWER, ICE + CREAM = ICE CREAM, ESTRELLA DE MAR).

#include "tools/content/EmojiTable.hpp"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

class Blocklist;
class WordNet;

/// One pictured part of an answer: the emoji and the word of the answer it stands for.
struct RebusPart {
    /// The emoji shown.
    const Emoji* emoji = nullptr;
    /// The noun it stands for here (lower case).
    std::string word;
};

/// An answer spelled by two to four pictures.
struct Rebus {
    /// The answer's words as written, lower case ("sunflower"; "ice", "cream"; "estrella", "de", "mar").
    std::vector<std::string> words;
    /// The pictured parts in reading order.
    std::vector<RebusPart> parts;
    /// How common the answer is (higher is commoner), then how common its parts are.
    std::pair<int, int> rank{0, 0};

    /// The picture id: the parts' stems joined by "__".
    std::string id() const;
    /// The answer as a sentence: its words joined by blanks, the first letter upper case.
    std::string question() const;
    /// The answer in upper case, words joined by single blanks.
    std::string upper() const;
    /// The answer's letters in lower case without blanks: answers with the same key are the same answer.
    std::string key() const;
};

/// Finds the answers of a language in its word sources.
class RebusFinder {
public:
    /// A finder over the table; words the blocklist blocks never answer.
    RebusFinder(const EmojiTable& table, const Blocklist& blocklist);

    /// Ways to cut a lower-case word into `count` nouns of the language, each of at least
    /// `shortest` letters, in order of the cuts.
    std::vector<std::vector<RebusPart>> splits(PictureLanguage language, std::string_view word, std::size_t count,
                                               std::size_t shortest) const;

    /// English answers: words of the list that WordNet knows and that cut into two or three nouns
    /// (the common list's words rank first), and WordNet's noun collocations whose words are nouns
    /// of the table or small linking words; commonest first.
    std::vector<Rebus> english(const std::vector<std::string>& words, const std::set<std::string>& common,
                               const WordNet& wordnet) const;
    /// Spanish answers: words of the list that cut into two nouns, and "<noun> de <noun>" phrases
    /// made of the English noun pairs of the emoji's first nouns whose first word is no adjective
    /// (the head noun first, as Spanish writes it); the ranks are the Spanish source's counts and the English pair's.
    std::vector<Rebus> spanish(const std::vector<std::string>& words, const std::unordered_map<std::string, int>& ranks,
                               const std::vector<Rebus>& english, const WordNet& wordnet) const;

private:
    bool blocked(PictureLanguage language, const std::vector<std::string>& words) const;
    static std::vector<std::string> wordsOf(const std::vector<RebusPart>& parts);

    const EmojiTable& table_;
    const Blocklist& blocklist_;
};

/// Sorts answers commonest first (ties in a fixed scattered order) and keeps the first of each key.
void rankRebuses(std::vector<Rebus>& answers);

} // namespace tools
