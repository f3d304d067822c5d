#include "tools/content/WordNet.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <span>

namespace tools {
namespace {

using platform::Log;

/// A suffix rule of WordNet's morphology: a word ending in `suffix` may be `ending` in its base form.
struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};

constexpr Detachment kNounRules[] = {{"s", ""},     {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                     {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Detachment kVerbRules[] = {{"s", ""},  {"ies", "y"}, {"es", "e"},  {"es", ""},
                                     {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

/// How one part of speech is named in the file names and in our content.
struct CategoryInfo {
    std::string_view file; // the suffix of index.*, data.* and the prefix of *.exc
    std::string_view type;
    std::span<const Detachment> rules;
};

constexpr CategoryInfo kCategories[] = {
    {"noun", "noun", kNounRules},
    {"verb", "verb", kVerbRules},
    {"adj", "adjective", kAdjectiveRules},
    {"adv", "adverb", {}},
};

/// Glosses with these words mark a sense we never show to players.
constexpr std::string_view kUnsuitable[] = {"offensive", "obscene", "vulgar", "slur", "disparaging", "derogatory"};

constexpr std::string_view kBlanks = " \t\r\n";

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

/// The next blank-separated field of a line, taken off its front (empty at the end).
std::string_view nextField(std::string_view& rest) {
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end);
    return field;
}

std::optional<std::uint32_t> numberOf(std::string_view field) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in) return std::nullopt;
    std::string text(size, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

/// Calls `parse` on every line that is not blank and not part of the licence header (those start
/// with a space); warns once about the lines `parse` rejected.
template <typename Parse>
void forEachLine(std::string_view text, const std::filesystem::path& path, Parse parse) {
    std::size_t rejected = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || isBlank(line.front())) continue;
        if (!parse(line)) ++rejected;
    }
    if (rejected > 0)
        Log::warning("WordNet: skipped " + std::to_string(rejected) + " unreadable lines in " + path.string());
}

/// An index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
bool parseIndexLine(std::string_view line, std::unordered_map<std::string, std::vector<std::uint32_t>>& lemmas,
                    std::unordered_map<std::string, int>& tagCounts) {
    const std::string_view lemma = nextField(line);
    nextField(line); // the part of speech, known from the file
    const auto synsets = numberOf(nextField(line));
    const auto pointers = numberOf(nextField(line));
    if (!synsets || !pointers) return false;
    for (std::uint32_t i = 0; i < *pointers; ++i) nextField(line);
    nextField(line); // sense_cnt repeats synset_cnt
    const auto tagged = numberOf(nextField(line));
    std::vector<std::uint32_t> offsets;
    for (std::uint32_t i = 0; i < *synsets; ++i) {
        const auto offset = numberOf(nextField(line));
        if (!offset) return false;
        offsets.push_back(*offset);
    }
    if (offsets.empty() || !tagged || !nextField(line).empty()) return false;
    lemmas[std::string(lemma)] = std::move(offsets);
    tagCounts[std::string(lemma)] = int(*tagged);
    return true;
}

/// A data line: its own synset offset first, the gloss after " | ".
bool parseDataLine(std::string_view line, std::unordered_map<std::uint32_t, std::string>& glosses) {
    const std::size_t bar = line.find(" | ");
    std::string_view head = line.substr(0, bar);
    const auto offset = numberOf(nextField(head));
    if (bar == std::string_view::npos || !offset) return false;
    glosses[*offset] = std::string(trimmed(line.substr(bar + 3)));
    return true;
}

/// An exception line: an inflected form, then one or more base forms.
bool parseExceptionLine(std::string_view line, std::unordered_map<std::string, std::vector<std::string>>& exceptions) {
    const std::string_view inflected = nextField(line);
    std::vector<std::string> bases;
    for (std::string_view base = nextField(line); !base.empty(); base = nextField(line)) bases.emplace_back(base);
    if (bases.empty()) return false;
    exceptions[std::string(inflected)] = std::move(bases);
    return true;
}

bool isUnsuitable(std::string_view gloss) {
    const std::string lower = asciiLower(gloss);
    return std::any_of(std::begin(kUnsuitable), std::end(kUnsuitable),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

bool isSeparator(char c) { return c == ';' || c == ':' || c == ','; }

/// Whether the end of the text is inside a parenthesis, like "(e.g., " before a quoted phrase.
bool endsInsideParentheses(std::string_view text) {
    return std::count(text.begin(), text.end(), '(') > std::count(text.begin(), text.end(), ')');
}

/// Where the examples start: at the first opening double quote that follows a separator
/// (";" mostly, sometimes ":" or ","). A quoted phrase inside the definition follows a word instead.
std::size_t examplesStart(std::string_view gloss) {
    bool opening = true;
    for (std::size_t at = gloss.find('"'); at != std::string_view::npos; at = gloss.find('"', at + 1)) {
        const std::string_view before = trimmed(gloss.substr(0, at));
        if (opening && (before.empty() || (isSeparator(before.back()) && !endsInsideParentheses(before))))
            return at;
        opening = !opening;
    }
    return gloss.size();
}

/// The next quoted example, taken off the front. Whatever lies between quotes goes: separators,
/// and the attributions of quotations ("...\"- Author"). An unclosed quote runs to the end.
std::string_view nextQuoted(std::string_view& rest) {
    const std::size_t open = std::min(rest.find('"'), rest.size());
    rest.remove_prefix(std::min(open + 1, rest.size()));
    const std::size_t close = std::min(rest.find('"'), rest.size());
    const std::string_view example = rest.substr(0, close);
    rest.remove_prefix(std::min(close + 1, rest.size()));
    return example;
}

/// The text without its last double quote when that one has no partner (a typo in a few glosses).
std::string withoutStrayQuote(std::string_view text) {
    std::string kept(text);
    if (std::count(kept.begin(), kept.end(), '"') % 2 != 0) kept.erase(kept.rfind('"'), 1);
    return kept;
}

/// A piece as we show it: no surrounding blanks or separators, valid UTF-8.
std::string cleaned(std::string_view piece) {
    piece = trimmed(piece);
    while (!piece.empty() && isSeparator(piece.back()))
        piece = trimmed(piece.substr(0, piece.size() - 1));
    return platform::Unicode::sanitize(piece);
}

/// The definition and examples of a gloss; nullopt when it has no definition or must not be shown.
std::optional<WordMeaning> meaningOf(std::string_view gloss) {
    if (isUnsuitable(gloss)) return std::nullopt;
    const std::size_t start = examplesStart(gloss);
    std::string definition = cleaned(withoutStrayQuote(gloss.substr(0, start)));
    if (definition.empty()) return std::nullopt;
    WordMeaning meaning{{std::move(definition)}};
    std::string_view rest = gloss.substr(start);
    while (!rest.empty() && meaning.meanAndex.size() <= WordNet::kMaxExamples) {
        std::string example = cleaned(nextQuoted(rest));
        if (!example.empty()) meaning.meanAndex.push_back(std::move(example));
    }
    return meaning;
}

bool hasDefinition(const WordSense& sense, const std::string& definition) {
    return std::any_of(sense.mean.begin(), sense.mean.end(),
                       [&](const WordMeaning& meaning) { return meaning.meanAndex.front() == definition; });
}

/// The word as WordNet's index spells it: lower case, collocations joined with "_".
std::string lemmaKey(std::string_view word) {
    std::string key = platform::Unicode::toLower(trimmed(word));
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

} // namespace

std::optional<WordNet> WordNet::load(const std::filesystem::path& dir) {
    WordNet wordNet;
    for (std::size_t index = 0; index < wordNet.categories_.size(); ++index)
        if (!loadCategory(dir, index, wordNet.categories_[index])) return std::nullopt;
    return wordNet;
}

bool WordNet::loadCategory(const std::filesystem::path& dir, std::size_t index, Category& category) {
    const std::string_view file = kCategories[index].file;
    const auto indexPath = dir / ("index." + std::string(file));
    const auto dataPath = dir / ("data." + std::string(file));
    const auto indexText = readFile(indexPath);
    const auto dataText = readFile(dataPath);
    if (!indexText || !dataText) {
        Log::error("WordNet: cannot read " + (indexText ? dataPath : indexPath).string());
        return false;
    }
    forEachLine(*indexText, indexPath, [&](std::string_view line) { return parseIndexLine(line, category.lemmas, category.tagCounts); });
    forEachLine(*dataText, dataPath, [&](std::string_view line) { return parseDataLine(line, category.glosses); });
    // Without an exception list only the regular suffix rules find base forms.
    const auto exceptionPath = dir / (std::string(file) + ".exc");
    if (const auto exceptionText = readFile(exceptionPath))
        forEachLine(*exceptionText, exceptionPath,
                    [&](std::string_view line) { return parseExceptionLine(line, category.exceptions); });
    return true;
}

std::vector<WordSense> WordNet::definitions(std::string_view word) const {
    std::vector<WordSense> senses;
    const std::string key = lemmaKey(word);
    if (key.empty()) return senses;
    for (std::size_t index = 0; index < categories_.size(); ++index)
        if (auto sense = senseOf(index, key)) senses.push_back(std::move(*sense));
    return senses;
}

bool WordNet::isLemma(std::string_view lemma) const {
    const std::string key(lemma);
    return std::any_of(categories_.begin(), categories_.end(), [&](const Category& c) { return c.lemmas.count(key) > 0; });
}

bool WordNet::isAdjective(std::string_view lemma) const { return categories_[2].lemmas.count(std::string(lemma)) > 0; }

std::vector<std::string> WordNet::nounLemmas() const {
    std::vector<std::string> nouns;
    for (const auto& entry : categories_[0].lemmas) nouns.push_back(entry.first);
    std::sort(nouns.begin(), nouns.end());
    return nouns;
}

int WordNet::commonness(std::string_view lemma) const {
    const std::string key(lemma);
    int count = 0;
    for (const Category& category : categories_)
        if (const auto found = category.tagCounts.find(key); found != category.tagCounts.end()) count += found->second;
    return count;
}

bool WordNet::synonyms(std::string_view a, std::string_view b) const {
    const auto& nouns = categories_[0].lemmas;
    const auto first = nouns.find(std::string(a)), second = nouns.find(std::string(b));
    if (first == nouns.end() || second == nouns.end()) return false;
    return std::any_of(first->second.begin(), first->second.end(), [&](std::uint32_t offset) {
        return std::find(second->second.begin(), second->second.end(), offset) != second->second.end();
    });
}

std::vector<const std::vector<std::uint32_t>*> WordNet::baseForms(std::size_t index, const std::string& word) const {
    const Category& category = categories_[index];
    if (const auto found = category.lemmas.find(word); found != category.lemmas.end()) return {&found->second};
    std::vector<const std::vector<std::uint32_t>*> bases;
    if (const auto exception = category.exceptions.find(word); exception != category.exceptions.end())
        for (const std::string& base : exception->second)
            if (const auto found = category.lemmas.find(base); found != category.lemmas.end())
                if (std::find(bases.begin(), bases.end(), &found->second) == bases.end()) bases.push_back(&found->second);
    if (!bases.empty()) return bases;
    for (const Detachment& rule : kCategories[index].rules) {
        if (word.size() <= rule.suffix.size() || !word.ends_with(rule.suffix)) continue;
        const std::string candidate = word.substr(0, word.size() - rule.suffix.size()) + std::string(rule.ending);
        if (const auto found = category.lemmas.find(candidate); found != category.lemmas.end()) return {&found->second};
    }
    return {};
}

std::optional<WordSense> WordNet::senseOf(std::size_t index, const std::string& word) const {
    const Category& category = categories_[index];
    WordSense sense{std::string(kCategories[index].type), {}};
    for (const std::vector<std::uint32_t>* offsets : baseForms(index, word)) {
        for (const std::uint32_t offset : *offsets) {
            if (sense.mean.size() == kMaxMeanings) return sense;
            const auto gloss = category.glosses.find(offset);
            if (gloss == category.glosses.end()) continue;
            auto meaning = meaningOf(gloss->second);
            if (meaning && !hasDefinition(sense, meaning->meanAndex.front())) sense.mean.push_back(std::move(*meaning));
        }
    }
    if (sense.mean.empty()) return std::nullopt;
    return sense;
}

} // namespace tools
