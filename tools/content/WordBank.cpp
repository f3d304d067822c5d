/*
 * Turns raw word lists into a searchable set of words for one language, some of them marked as
 * answers. Loading normalises each line, drops blocked words and files the rest under their sorted
 * letters. That index lets the bank find the words a group of letters can spell without testing
 * the whole list. Confirmation and ranks follow once the lists are in, because they depend on the
 * finished answers and words. Words of cased scripts are held in upper case, in the bank and the
 * blocklist alike, and lookups must use the same form.
 */
#include "tools/content/WordBank.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tools {
namespace {

using platform::Log;
using platform::Unicode;

// Counted in code points, not bytes; normalize drops longer words.
constexpr std::size_t kLongestWord = 7;
/// Added to the rank of a word the second source confirms: above any count a source gives.
constexpr int kConfirmedRank = 1 << 24;

// A file that cannot be opened gives nullopt, while an empty one gives an empty list; load relies
// on the difference. Blank lines are dropped, so callers may use front() on each line.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Runs from the small "ぁ" to the small "ゖ"; the long vowel mark "ー" lies outside it.
bool isHiragana(char32_t c) { return c >= U'\u3041' && c <= U'\u3096'; }

/// The small kana that join the kana before them into one mora (the small tsu is a mora of its own).
bool joinsPreviousKana(char32_t c) {
    return std::u32string_view(U"ぁぃぅぇぉゃゅょゎゕゖ").find(c) != std::u32string_view::npos;
}

/// A kana word of one mora (しょ, しゅ) is a bound part of longer words, never a word alone.
constexpr std::size_t kFewestMorae = 2;

/// Thai consonants, vowels, tone and other marks, without the abbreviation and repetition marks,
/// the baht sign and the unassigned points between.
bool isThaiLetter(char32_t c) {
    const bool assigned = (c >= U'\u0E01' && c <= U'\u0E3A') || (c >= U'\u0E40' && c <= U'\u0E4E');
    return assigned && c != U'\u0E2F' && c != U'\u0E46';
}

UScriptCode scriptOf(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &status);
}

/// The script a cased language's letters must all belong to.
UScriptCode expectedScript(const Language& language) { return language.index == 15 ? USCRIPT_CYRILLIC : USCRIPT_LATIN; }

/// Whether a Latin letter is a vowel, accents aside.
bool isLatinVowel(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed;
    // The decomposition puts the base letter first: "é" becomes "e" and an accent, and "E" is then
    // found in the list. Letters such as "Ø" have no decomposition and are listed themselves.
    const UChar32 base = U_SUCCESS(status) && nfd->getDecomposition(UChar32(c), decomposed) ? decomposed.char32At(0) : UChar32(c);
    return std::u32string_view(U"AEIOUYÆØŒ").find(char32_t(u_toupper(base))) != std::u32string_view::npos;
}

/// Words without a vowel are abbreviations in every Latin-script language here but Czech, whose
/// syllables can rest on "r" and "l".
bool needsVowel(const Language& language) { return expectedScript(language) == USCRIPT_LATIN && language.index != 11; }

bool isEnglishLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Checks the spelling before raising it to upper case, since the capitals tell abbreviations and
// names from plain words. The word must not be empty, because front() is read; normalize checks
// the length before calling.
std::optional<std::u32string> normalizeCased(const std::u32string& word, const Language& language,
                                             const std::set<std::u32string>& properNames) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (!WordBank::isLetter(language, c)) return std::nullopt;
        if (i > 0 && u_isupper(UChar32(c))) return std::nullopt; // abbreviations and mixed case
    }
    if (needsVowel(language) && std::none_of(word.begin(), word.end(), isLatinVowel)) return std::nullopt;
    const bool capitalised = u_isupper(UChar32(word.front()));
    const bool nounsCapitalised = language.index == 1; // German writes every noun with a capital
    // Outside German a leading capital marks a name, so the word is dropped.
    if (capitalised && !nounsCapitalised) return std::nullopt;
    std::u32string upper = Unicode::toUpper(word);
    // A letter that stays lower case has no capital form to show, so its word is dropped.
    if (std::any_of(upper.begin(), upper.end(), [](char32_t c) { return u_islower(UChar32(c)); })) return std::nullopt;
    // Only the capitalised spelling is tested: the same word written in lower case passes.
    if (capitalised && properNames.count(upper)) return std::nullopt;
    return upper;
}

/// Every distinct sub-multiset of the sorted letters with at least `minLength` letters.
void subsets(const std::u32string& sorted, std::size_t at, std::u32string& current, std::size_t minLength,
             std::vector<std::u32string>& out) {
    // Decides for one run of equal letters at a time how many to take. For "AAB" these are 0 to 2
    // of "A" and 0 or 1 of "B", six choices in all; a minimum of 2 letters keeps "AB", "AA" and
    // "AAB". Equal letters must be adjacent, or the same choice would come out twice.
    if (at == sorted.size()) {
        if (current.size() >= minLength) out.push_back(current);
        return;
    }
    std::size_t runEnd = at;
    while (runEnd < sorted.size() && sorted[runEnd] == sorted[at]) ++runEnd;
    const std::size_t run = runEnd - at;
    for (std::size_t take = 0; take <= run; ++take) {
        current.append(take, sorted[at]);
        subsets(sorted, runEnd, current, minLength, out);
        // Restores the shared buffer to its state before this step, ready for the next count.
        current.resize(current.size() - take);
    }
}

} // namespace

Blocklist Blocklist::load(const std::filesystem::path& folder, const std::filesystem::path& sourceDir) {
    Blocklist list;
    // Only a warning: loading goes on, and the files beside the word lists are still read.
    if (!std::filesystem::is_directory(folder)) Log::warning("blocklist: cannot read " + folder.string() + "; nothing is blocked");
    for (const Language& language : languages()) {
        // Each language reads two files, and either may be missing: addFile treats an unreadable
        // file as empty.
        const std::string key(language.sourceKey());
        list.addFile(key, folder / (key + ".txt"));
        list.addFile(key, sourceDir / (key + ".blocked"));
    }
    return list;
}

void Blocklist::addFile(std::string_view sourceKey, const std::filesystem::path& file) {
    for (const std::string& line : readLines(file).value_or(std::vector<std::string>{})) {
        // A line that starts with '#' is a comment; other lines may hold several words separated
        // by white space.
        if (line.front() == '#') continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) add(sourceKey, word);
    }
}

// Tests whole words first, then stems. For "CARPET" with the stems "CAR" and "CARS", the search
// starts after "CAR", since "CARS" sorts behind the word, and the first step back finds the match.
bool Blocklist::blocks(std::string_view sourceKey, const std::u32string& word) const {
    const std::string key(sourceKey);
    if (words_.count({key, word})) return true;
    // The stems sort right before the words they begin: only those up to the word can match.
    for (auto it = stems_.upper_bound({key, word}); it != stems_.begin();) {
        --it;
        // Entries are sorted by language first, so another key means this language has no stems
        // left.
        if (it->first != key) break;
        if (word.starts_with(it->second)) return true;
        // A stem with another first letter cannot begin the word, nor can the ones sorted before
        // it.
        if (it->second.front() != word.front()) break;
    }
    return false;
}

void Blocklist::add(std::string_view sourceKey, std::string_view word) {
    const bool stem = word.ends_with('*');
    if (stem) word.remove_suffix(1);
    // A lone "*" leaves nothing after its star is removed; stored as an empty stem it would block
    // every word of the language.
    if (word.empty()) return;
    std::u32string upper = Unicode::toUpper(Unicode::toUtf32(word));
    (stem ? stems_ : words_).insert({std::string(sourceKey), std::move(upper)});
}

std::optional<WordBank> WordBank::load(const Language& language, const std::filesystem::path& sourceDir,
                                       const Blocklist& blocklist, const std::set<std::u32string>& properNames) {
    const std::string key(language.sourceKey());
    const auto answers = readLines(sourceDir / (key + ".answers"));
    const auto bonus = readLines(sourceDir / (key + ".bonus"));
    // Both lists are required, unlike the confirm and rank files below.
    if (!answers || !bonus) {
        Log::error("word bank: the word lists of " + std::string(language.name) + " are missing in " +
                   sourceDir.string() + " (run extract-words.sh first)");
        return std::nullopt;
    }
    WordBank bank = fromLists(language, *answers, *bonus, blocklist, properNames);
    // Has to follow fromLists, because confirmWith only accepts words that are already answers.
    if (const auto confirm = readLines(sourceDir / (key + ".confirm"))) bank.confirmWith(*confirm);
    const auto ranks = readLines(sourceDir / (key + ".rank"));
    // Without counts, the number of longer words that begin with an answer serves as its rank.
    if (!ranks) bank.rankByFamily();
    else {
        for (const std::string& line : *ranks) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const auto word = normalize(line.substr(0, tab), language);
            // Counts are added up because several spellings, such as a capitalised and a small
            // one, can normalise to the same word. Text that is not a number counts as 0.
            if (word) bank.ranks_[*word] += std::atoi(line.c_str() + tab + 1);
        }
    }
    return bank;
}

WordBank WordBank::fromLists(const Language& language, const std::vector<std::string>& answers,
                             const std::vector<std::string>& bonus, const Blocklist& blocklist,
                             const std::set<std::u32string>& properNames) {
    WordBank bank(language);
    const auto addAll = [&](const std::vector<std::string>& lines, bool answer) {
        for (const std::string& line : lines) {
            const auto word = normalize(line, language, properNames);
            // The blocklist is asked after normalising, since it compares upper-case forms.
            if (word && !blocklist.blocks(language.sourceKey(), *word)) bank.add(*word, answer);
        }
    };
    addAll(answers, true);
    addAll(bonus, false);
    // Puts the answers in code point order, whatever the order of the source list.
    std::sort(bank.answers_.begin(), bank.answers_.end());
    return bank;
}

// Returns the form in which the bank stores a word, or nullopt if the word does not fit. Uncased
// scripts keep their spelling and need only valid letters, plus two morae for hiragana.
std::optional<std::u32string> WordBank::normalize(std::string_view raw, const Language& language,
                                                  const std::set<std::u32string>& properNames) {
    // Checked before decoding, so that broken UTF-8 never reaches the conversion.
    if (!Unicode::isValid(raw)) return std::nullopt;
    const std::u32string word = Unicode::toUtf32(raw);
    if (word.size() < std::size_t(language.minWordLength) || word.size() > kLongestWord) return std::nullopt;
    if (language.cased()) return normalizeCased(word, language, properNames);
    const auto letter = [&](char32_t c) { return isLetter(language, c); };
    if (!std::all_of(word.begin(), word.end(), letter)) return std::nullopt;
    if (language.script == Script::Hiragana && morae(word) < kFewestMorae) return std::nullopt;
    return word;
}

std::size_t WordBank::morae(const std::u32string& kana) {
    // Small joining kana are not counted: "しょう" has three characters but two morae, "しょ" only one.
    return std::size_t(std::count_if(kana.begin(), kana.end(), [](char32_t c) { return !joinsPreviousKana(c); }));
}

bool WordBank::isLetter(const Language& language, char32_t c) {
    switch (language.script) {
    case Script::Hiragana:
        return isHiragana(c);
    case Script::Thai:
        return isThaiLetter(c);
    case Script::Cased:
        break;
    }
    // English takes only A to Z, so "é" is refused here although it is a Latin letter.
    if (language.index == 0) return isEnglishLetter(c);
    return u_isalpha(UChar32(c)) && scriptOf(c) == expectedScript(language);
}

// The arithmetic wraps at 32 bits by design. rankRebuses orders its ties by this value, so a
// change to the hash reorders them.
std::uint32_t WordBank::scatterKey(const std::u32string& word, std::uint32_t seed) {
    std::uint32_t hash = 2166136261u ^ seed; // FNV-1a over the code points
    for (const char32_t c : word) hash = (hash ^ std::uint32_t(c)) * 16777619u;
    return hash;
}

// Words made of the same letters share one signature: "TEA", "EAT" and "ATE" all give "AET".
std::u32string WordBank::signature(std::u32string word) {
    std::sort(word.begin(), word.end());
    return word;
}

void WordBank::rankByFamily() {
    const std::vector<std::u32string> all = words();
    for (const std::u32string& word : answers_) {
        // The upper bound skips the word itself, and the highest code point appended below closes
        // the range of words it begins. With CAR, CARD, CART and CAT in the bank, CAR ranks 2. The
        // list must be sorted for both searches.
        const auto first = std::upper_bound(all.begin(), all.end(), word);
        const auto last = std::lower_bound(first, all.end(), word + U'\U0010FFFF');
        ranks_[word] = int(last - first);
    }
}

std::vector<std::u32string> WordBank::words() const {
    std::vector<std::u32string> all;
    // Holds answers and bonus words alike, each once, because add files no word twice.
    for (const auto& [letters, words] : bySignature_) all.insert(all.end(), words.begin(), words.end());
    std::sort(all.begin(), all.end());
    return all;
}

bool WordBank::isAnswer(const std::u32string& word) const { return answerSet_.count(word) > 0; }

bool WordBank::isWord(const std::u32string& word) const {
    // Finds the group with the same letters first, then looks for the exact spelling in it.
    const auto found = bySignature_.find(signature(word));
    if (found == bySignature_.end()) return false;
    return std::find(found->second.begin(), found->second.end(), word) != found->second.end();
}

int WordBank::rank(const std::u32string& word) const {
    const auto found = ranks_.find(word);
    const int counted = found == ranks_.end() ? 0 : found->second;
    // A confirmed word with a count of 3 ranks 16777219, so it stays ahead of an unconfirmed word
    // with a far higher count.
    return confirmed(word) ? counted + kConfirmedRank : counted;
}

void WordBank::confirmWith(const std::vector<std::string>& lines) {
    // The second source's own capitals say nothing about this list's proper names: a word is
    // confirmed in whichever case either list writes it.
    for (const std::string& line : lines) {
        const std::u32string word = Unicode::toUpper(Unicode::toUtf32(line));
        // Bonus words and unknown words are passed over, so a longer second list adds nothing to
        // the bank.
        if (isAnswer(word)) confirmed_.insert(word);
    }
}

// Looks up each distinct choice of the given letters as a signature. "TEA" with a minimum of 3
// letters has the single key "AET", which leads to all its stored anagrams. The keys differ and a
// word has one signature, so no word appears twice. The number of keys can double with each
// further letter.
std::vector<std::u32string> WordBank::spelled(const std::u32string& letters) const {
    std::vector<std::u32string> keys;
    std::u32string current;
    subsets(signature(letters), 0, current, std::size_t(language_->minWordLength), keys);
    std::vector<std::u32string> words;
    for (const std::u32string& key : keys) {
        const auto found = bySignature_.find(key);
        if (found != bySignature_.end()) words.insert(words.end(), found->second.begin(), found->second.end());
    }
    std::sort(words.begin(), words.end());
    return words;
}

void WordBank::add(const std::u32string& word, bool answer) {
    if (answer && answerSet_.insert(word).second) answers_.push_back(word);
    // A word in both lists is filed once and remains an answer.
    if (!isWord(word)) bySignature_[signature(word)].push_back(word);
}

// Collects the words that the English list writes only with a capital. If both "China" and "china"
// occur, the word is no proper name. A missing file gives an empty set.
std::set<std::u32string> englishProperNames(const std::filesystem::path& sourceDir) {
    std::set<std::u32string> capitalised, common;
    for (const std::string& line : readLines(sourceDir / "en.answers").value_or(std::vector<std::string>{})) {
        const std::u32string word = Unicode::toUtf32(line);
        if (!std::all_of(word.begin(), word.end(), isEnglishLetter)) continue;
        (u_isupper(UChar32(word.front())) ? capitalised : common).insert(Unicode::toUpper(word));
    }
    std::set<std::u32string> names;
    // set_difference needs both ranges sorted, which std::set provides.
    std::set_difference(capitalised.begin(), capitalised.end(), common.begin(), common.end(),
                        std::inserter(names, names.end()));
    return names;
}

} // namespace tools
