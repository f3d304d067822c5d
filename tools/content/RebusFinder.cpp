/*
 * Builds picture puzzles by cutting words into nouns that have an emoji, or by matching the words
 * of a phrase against the same emoji table. Blocked words and repeated pictures are dropped on the
 * way. The Spanish phrases are derived from English results, so the English search has to run
 * first. Both searches return candidates in the order found, possibly with one answer several
 * times; rankRebuses then sorts them and removes the duplicates. The finder keeps references to
 * the table and the blocklist, so both must outlive it.
 */
#include "tools/content/RebusFinder.hpp"

#include "tools/content/WordBank.hpp"
#include "tools/content/WordNet.hpp"

#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <map>

namespace tools {
namespace {

using platform::Unicode;

/// Words a collocation may hold besides its pictured nouns ("bird of paradise").
const std::set<std::string, std::less<>> kLinkingWords = {"a", "an", "and", "at", "for", "in", "of", "on", "the", "to", "with"};

/// Colours, which never name people: "black man" is no picture puzzle.
const std::set<std::string, std::less<>> kColours = {"black", "white", "red", "yellow", "brown", "green", "blue"};
// coloursPeople looks for one of these directly after a colour, so "black bird" passes its test.
const std::set<std::string, std::less<>> kPeople = {"man", "woman", "boy", "girl", "lady", "baby", "son", "daughter"};

/// Whether one emoji would show twice (BATHTUB: the bath is also the tub).
bool repeats(const std::vector<RebusPart>& parts) {
    // Compares table entries, not words: two different nouns of one emoji still count as a repeat.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].emoji == parts[j].emoji) return true;
    return false;
}

/// Whether a colour stands before a person in the words.
bool coloursPeople(const std::vector<std::string>& words) {
    // Starts at 1 because each word is tested with the one before it; lists of fewer than two
    // words never match.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (kColours.count(words[i - 1]) && kPeople.count(words[i])) return true;
    return false;
}

/// The longest answer of the picture game's board, in letters.
constexpr std::size_t kMaxLetters = 14;

// Cuts "ice_cream" into "ice" and "cream". Two separators in a row give an empty part, which
// isLowerAscii later rejects.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos, and substr clamps the oversized length to the rest of
        // the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool isLowerAscii(std::string_view word) {
    // The empty word needs its own test, since all_of accepts an empty range. Words that pass hold
    // one byte per letter, so their size() is their letter count.
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

/// How common the parts' words are together.
int partsRank(const std::vector<RebusPart>& parts, const WordNet& wordnet) {
    int sum = 0;
    for (const RebusPart& part : parts) sum += wordnet.commonness(part.word);
    return sum;
}

} // namespace

std::string Rebus::id() const {
    std::string id;
    // Parts with the stems "sun" and "flower" give "sun__flower"; the order of the parts matters,
    // so the reverse pair has another id.
    for (const RebusPart& part : parts) id += (id.empty() ? "" : "__") + part.emoji->stem;
    return id;
}

// Works on UTF-32 so that an accented first letter is raised as one character: "ice", "cream"
// becomes "Ice cream".
std::string Rebus::question() const {
    std::u32string text;
    for (const std::string& word : words) text += (text.empty() ? U"" : U" ") + Unicode::toUtf32(word);
    if (!text.empty()) text[0] = Unicode::toUpper(text[0]);
    return Unicode::toUtf8(text);
}

std::string Rebus::upper() const { return Unicode::toUpper(question()); }

// Leaves out the blanks so that "ice", "cream" and a closed "icecream" share one key and
// rankRebuses keeps only one of them.
std::string Rebus::key() const {
    std::string key;
    for (const std::string& word : words) key += word;
    return key;
}

RebusFinder::RebusFinder(const EmojiTable& table, const Blocklist& blocklist) : table_(table), blocklist_(blocklist) {}

// Tries each cut whose head is a noun and lets a recursive call split the tail into one part
// fewer. With count 2 and shortest 2, "sunflower" has 9 letters and is cut after letters 2 to 7;
// the cut after 3 tests "sun" and then "flower". A count of 0 finds nothing.
std::vector<std::vector<RebusPart>> RebusFinder::splits(PictureLanguage language, std::string_view word, std::size_t count,
                                                         std::size_t shortest) const {
    std::vector<std::vector<RebusPart>> found;
    if (count == 0) return found;
    // Cuts are made between code points, so a letter such as "ñ" is never torn into bytes.
    const std::u32string letters = Unicode::toUtf32(word);
    if (count == 1) {
        if (letters.size() < shortest) return found;
        if (const Emoji* emoji = table_.byNoun(language, word)) found.push_back({{emoji, std::string(word)}});
        return found;
    }
    // The bound leaves the tail at least `shortest` letters, and writing it as a sum avoids an
    // unsigned underflow for short words.
    for (std::size_t cut = shortest; cut + shortest <= letters.size(); ++cut) {
        const std::string head = Unicode::toUtf8(letters.substr(0, cut));
        const Emoji* emoji = table_.byNoun(language, head);
        if (!emoji) continue;
        // A tail that cannot be split returns an empty list, so this head then adds nothing.
        for (auto& rest : splits(language, Unicode::toUtf8(letters.substr(cut)), count - 1, shortest)) {
            rest.insert(rest.begin(), RebusPart{emoji, head});
            found.push_back(std::move(rest));
        }
    }
    return found;
}

bool RebusFinder::blocked(PictureLanguage language, const std::vector<std::string>& words) const {
    const std::string_view key = language == PictureLanguage::English ? "en" : "es";
    // One blocked word rejects the whole list. The words are raised to upper case because the
    // blocklist stores its entries that way.
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return blocklist_.blocks(key, Unicode::toUtf32(Unicode::toUpper(word)));
    });
}

std::vector<std::string> RebusFinder::wordsOf(const std::vector<RebusPart>& parts) {
    std::vector<std::string> words;
    for (const RebusPart& part : parts) words.push_back(part.word);
    return words;
}

std::vector<Rebus> RebusFinder::english(const std::vector<std::string>& words, const std::set<std::string>& common,
                                        const WordNet& wordnet) const {
    std::vector<Rebus> found;
    // Closed compounds: SUNFLOWER, CARPET; common words first, then by WordNet's counts.
    for (const std::string& word : words) {
        // The ASCII test comes first, which lets size() stand for the number of letters in the
        // next one.
        if (!isLowerAscii(word) || word.size() > kMaxLetters || !wordnet.isLemma(word) || wordnet.definitions(word).empty() ||
            blocked(PictureLanguage::English, {word}))
            continue;
        // The same word may cut in several ways, and each way becomes a candidate of its own with
        // the same key.
        for (const std::size_t count : {2, 3})
            for (auto& parts : splits(PictureLanguage::English, word, count, 2)) {
                const std::vector<std::string> partWords = wordsOf(parts);
                if (repeats(parts) || blocked(PictureLanguage::English, partWords) || coloursPeople(partWords)) continue;
                // A word of the common list gains 1000: with a count of 3 it ranks 1003, ahead of
                // an unlisted word with a count of 900.
                const int rank = wordnet.commonness(word) + (common.count(word) ? 1000 : 0);
                // Taken before the parts are moved into the result.
                const int partRank = partsRank(parts, wordnet);
                found.push_back({{word}, std::move(parts), {rank, partRank}});
            }
    }
    // Collocations: ICE CREAM, BIRD OF PARADISE.
    for (const std::string& lemma : wordnet.nounLemmas()) {
        // Only lemmas of several words go on; WordNet joins their words with underscores.
        if (lemma.find('_') == std::string::npos || wordnet.definitions(lemma).empty()) continue;
        const std::vector<std::string> phrase = splitAt(lemma, '_');
        if (!std::all_of(phrase.begin(), phrase.end(), isLowerAscii) || blocked(PictureLanguage::English, phrase) ||
            coloursPeople(phrase))
            continue;
        std::vector<RebusPart> parts;
        bool pictured = true;
        for (const std::string& word : phrase) {
            if (kLinkingWords.count(word)) continue;
            const Emoji* emoji = table_.byNoun(PictureLanguage::English, word);
            // One word without a picture spoils the phrase for good, because the flag is never
            // raised again.
            pictured = pictured && emoji;
            if (emoji) parts.push_back({emoji, word});
        }
        // Linking words show no picture but stay in the answer: "bird of paradise" has three words
        // and two parts. At either end they would leave the phrase incomplete, so such phrases are
        // dropped.
        if (!pictured || parts.size() < 2 || parts.size() > 4 || repeats(parts) || kLinkingWords.count(phrase.front()) ||
            kLinkingWords.count(phrase.back()))
            continue;
        const int partRank = partsRank(parts, wordnet);
        found.push_back({phrase, std::move(parts), {wordnet.commonness(lemma), partRank}});
    }
    return found;
}

std::vector<Rebus> RebusFinder::spanish(const std::vector<std::string>& words, const std::unordered_map<std::string, int>& ranks,
                                        const std::vector<Rebus>& english, const WordNet& wordnet) const {
    const auto rankOf = [&](const std::string& word) {
        const auto found = ranks.find(word);
        // A word without a count ranks 0 and is not left out.
        return found == ranks.end() ? 0 : found->second;
    };
    std::vector<Rebus> found;
    // Closed compounds: COLIFLOR, HOJALATA (no adverbs in -mente, no noun twice).
    for (const std::string& word : words) {
        // Comparing with the lower-case form drops words that hold a capital.
        if (word.ends_with("mente") || Unicode::toLower(word) != word || blocked(PictureLanguage::Spanish, {word})) continue;
        // Each part needs three letters here, against two in English. A count of 2 yields exactly
        // two parts, so the indices below are valid.
        for (auto& parts : splits(PictureLanguage::Spanish, word, 2, 3)) {
            if (repeats(parts) || blocked(PictureLanguage::Spanish, wordsOf(parts))) continue;
            const int partRank = rankOf(parts[0].word) + rankOf(parts[1].word);
            found.push_back({{word}, std::move(parts), {rankOf(word), partRank}});
        }
    }
    // Phrases from the English noun pairs: apple juice, JUGO DE MANZANA.
    const std::set<std::string> listed(words.begin(), words.end());
    for (const Rebus& pair : english) {
        // The Spanish nouns translate an emoji's first English noun, not its other senses (the
        // grape's "vine" is no "uva").
        const bool firstNouns = pair.parts.size() == 2 && pair.parts[0].word == pair.parts[0].emoji->english.front() &&
                                pair.parts[1].word == pair.parts[1].emoji->english.front();
        // Two words rule out closed compounds and phrases with a linking word, so the parts match
        // the words one to one.
        if (pair.words.size() != 2 || !firstNouns || wordnet.isAdjective(pair.words[0])) continue;
        // English puts the head noun last and Spanish puts it first: "apple juice" has the head
        // "juice" and becomes "jugo de manzana".
        const Emoji* head = pair.parts[1].emoji;
        const Emoji* modifier = pair.parts[0].emoji;
        const std::vector<std::string> phrase = {head->spanish.front(), "de", modifier->spanish.front()};
        // Both nouns must also stand in the Spanish word list.
        if (head == modifier || !listed.count(phrase[0]) || !listed.count(phrase[2]) || blocked(PictureLanguage::Spanish, phrase))
            continue;
        found.push_back({phrase, {{head, phrase[0]}, {modifier, phrase[2]}}, pair.rank});
    }
    return found;
}

void rankRebuses(std::vector<Rebus>& answers) {
    std::stable_sort(answers.begin(), answers.end(), [](const Rebus& a, const Rebus& b) {
        // Pairs compare by their first number, then the second, so the commonness of the parts
        // only decides between equally common answers.
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.parts.size() != b.parts.size()) return a.parts.size() < b.parts.size();
        // A hash of the id breaks the remaining ties, giving the same order on each run without
        // sorting alphabetically.
        return WordBank::scatterKey(Unicode::toUtf32(a.id())) < WordBank::scatterKey(Unicode::toUtf32(b.id()));
    });
    std::set<std::string> seen;
    // Must follow the sort: the first answer of each key stays, which is then the best ranked one.
    std::erase_if(answers, [&](const Rebus& rebus) { return !seen.insert(rebus.key()).second; });
}

} // namespace tools
