/*
 * Checks the content of the picture games, both the level files and the rendered pictures they
 * name, and returns a list of problems tagged with their rule. A run goes through the XML level
 * lists, then the emoji levels in JSON, then the word list with its picture halves. A list or
 * level that cannot be read becomes a problem itself, and the run goes on with the next. Pictures
 * are decoded through a cache of sizes kept for each thread, which is emptied at the start of a
 * run so that changed files are read again.
 */
#include "tools/content/PictureCheck.hpp"

#include "tools/content/ContentStore.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/PictureContent.hpp"
#include "tools/content/WordBank.hpp"

#include "picturegame/PictureLevelRules.hpp"

#include "platform/formats/ImageDecoder.hpp"
#include "platform/formats/Unicode.hpp"

#include <nlohmann/json.hpp>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <set>

namespace tools {
namespace {

using picturegame::PictureLevelRules;
using platform::Unicode;
using Json = nlohmann::json;

// The problem texts below spell these limits out as plain numbers, so a change here needs the same
// change there.
constexpr std::size_t kMaxWords = 4;
constexpr std::size_t kMaxWordLetters = 9;
// Counts letters without the blanks. The longest answer of 14 and the 4 spare letters asked for
// below together fill the 18 keys.
constexpr std::size_t kMaxLetters = 14;
constexpr std::size_t kFewestDistractorKeys = 4;
constexpr std::size_t kMaxHint = 30;
constexpr std::size_t kMaxQuestion = 40;
constexpr std::size_t kFewestDistractorOptions = 3;

// Drops the blanks between words, since the keys hold letters alone: "HOT DOG" becomes HOTDOG.
std::u32string lettersOf(std::string_view word) {
    std::u32string letters = Unicode::toUtf32(word);
    std::erase(letters, U' ');
    return letters;
}

// Splits at each single blank and keeps empty pieces, so a leading, trailing or double blank shows
// up as an empty word, which wordProblem refuses. An empty text gives one empty word.
std::vector<std::u32string> wordsOf(std::string_view text) {
    std::vector<std::u32string> words(1);
    for (char32_t c : Unicode::toUtf32(text)) {
        if (c == U' ') words.emplace_back();
        else words.back() += c;
    }
    return words;
}

// Composed form matters because letters are compared one code point at a time: Ñ must be one code
// point, not N with a combining tilde.
bool isNfc(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // The first status test keeps a failed lookup from being dereferenced. An ICU error at either
    // step counts as not normalized.
    const bool normal = U_SUCCESS(status) && nfc->isNormalized(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size()))), status);
    return normal && U_SUCCESS(status);
}

// Covers the control characters below the blank, tabs and line breaks included, and the range 0x7F
// to 0x9F.
bool hasControl(std::string_view text) {
    const std::u32string points = Unicode::toUtf32(text);
    return std::any_of(points.begin(), points.end(), [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
}

/// Whether the letters contain the word's letters as often as the word does; the letters left over.
std::optional<std::u32string> without(std::u32string letters, const std::u32string& word) {
    // Each letter of the word uses up one key. From ABBC the word AB leaves BC, while BB taken
    // from ABC fails at the second B. The letters are a copy, so the caller's keys stay whole.
    for (char32_t c : word) {
        const std::size_t at = letters.find(c);
        if (at == std::u32string::npos) return std::nullopt;
        letters.erase(at, 1);
    }
    return letters;
}

/// The decoded picture's size, or nullopt when the file is missing or no WebP; decoded once a path
/// and check (the level XML of both English groups name the same pictures).
class PictureSizes {
public:
    // A failure is remembered like a size, so a missing or broken picture is not read again until
    // clear.
    std::optional<std::pair<int, int>> of(const std::filesystem::path& file) {
        const auto known = sizes_.find(file.string());
        if (known != sizes_.end()) return known->second;
        const std::string bytes = readFile(file);
        std::optional<std::pair<int, int>> size;
        // Without any bytes there is nothing to decode, and the size stays nullopt.
        if (!bytes.empty())
            if (const auto image = platform::ImageDecoder::decodeWebp(
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file.string()))
                size = std::make_pair(image->width, image->height);
        return sizes_[file.string()] = size;
    }

    /// Forgets every picture, so that a new check reads the files afresh.
    void clear() { sizes_.clear(); }

private:
    std::map<std::string, std::optional<std::pair<int, int>>> sizes_;
};

// One cache for each thread needs no lock, but clearing it affects the calling thread alone.
PictureSizes& pictureSizes() {
    thread_local PictureSizes sizes;
    return sizes;
}

// The name under which the blocklist is asked about a language.
std::string sourceKey(PictureLanguage language) { return language == PictureLanguage::English ? "en" : "es"; }

/// Whether a picture id is a safe file name: letters, digits and "_", not starting or ending with "_".
bool isIdText(std::string_view id) {
    // Without dots and slashes an id cannot lead out of the picture folder. The test for an empty
    // id comes first because front and back need a character.
    return !id.empty() && id.size() <= 200 && id.front() != '_' && id.back() != '_' &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Code points from 0xC0 up count as letters, so an accented letter does not split a word in two.
// Digits, blanks, hyphens and "_" end a word.
bool isWordLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0; }

} // namespace

// checkLevel looks for the "] " after the rule to put the level's place in, so the two must change
// together.
std::string pictureProblem(std::string_view rule, const std::string& where, const std::string& what) {
    return "[" + std::string(rule) + "] " + where + ": " + what;
}

PictureCheck::PictureCheck(const EmojiTable& table, Synonyms synonyms, const Blocklist& blocklist, PictureTargets targets)
    : table_(table), synonyms_(std::move(synonyms)), blocklist_(blocklist), targets_(targets) {}

// Capitals alone, with the accented letters as single code points; a word or key in lower case
// therefore does not match.
std::u32string PictureCheck::alphabet(PictureLanguage language) {
    const std::u32string latin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return language == PictureLanguage::English ? latin : latin + U"ÁÉÍÓÚÜÑ";
}

// Returns the first problem found, going from the word's shape to its letters and then to the
// answer rows. "HOT DOG" has two words and six letters and so passes the first step.
std::optional<std::string> PictureCheck::wordProblem(std::string_view word, PictureLanguage language) {
    const std::vector<std::u32string> words = wordsOf(word);
    const std::u32string letters = lettersOf(word);
    // A word equal to its own upper-case form has no lower-case letters. The test for an empty
    // word catches misplaced blanks.
    const bool upperWords = std::all_of(words.begin(), words.end(), [](const std::u32string& w) {
        return !w.empty() && w.size() <= kMaxWordLetters && Unicode::toUpper(w) == w;
    });
    if (!Unicode::isValid(word) || words.size() > kMaxWords || !upperWords || letters.size() > kMaxLetters)
        return pictureProblem(kWord, std::string(word), "not 1 to 4 upper-case words of at most 9 letters, 14 in all, one blank apart");
    const std::u32string allowed = alphabet(language);
    // A letter must belong to the language and also have a glyph name in the game's rules.
    const bool known = std::all_of(letters.begin(), letters.end(), [&](char32_t c) {
        return allowed.find(c) != std::u32string::npos && PictureLevelRules::glyphName(c);
    });
    if (!known || !isNfc(word)) return pictureProblem(kLetters, std::string(word), "a letter the keys do not have, or not in NFC");
    // The rows depend on the length of each word, not on the total alone, so the words are handed
    // over separately.
    std::vector<std::size_t> lengths;
    for (const std::u32string& w : words) lengths.push_back(w.size());
    if (!PictureLevelRules::fitsRows(lengths)) return pictureProblem(kRows, std::string(word), "does not fit the answer rows");
    return std::nullopt;
}

// Collects runs of letters in upper case and asks the blocklist about one run at a time. An id
// such as "hot_dog" is therefore asked about as HOT and DOG.
bool PictureCheck::blocked(PictureLanguage language, std::string_view text) const {
    std::u32string word;
    // The added blank ends the last word, which would otherwise never be looked up.
    for (char32_t c : Unicode::toUtf32(std::string(text) + " ")) {
        if (isWordLetter(c)) {
            word += Unicode::toUpper(c);
            continue;
        }
        if (!word.empty() && blocklist_.blocks(sourceKey(language), word)) return true;
        word.clear();
    }
    return false;
}

// Goes through all the rules even after one fails, so a single run shows everything to mend in a
// level.
void PictureCheck::checkLevel(const PictureLevel& level, int number, PictureLanguage language, const std::filesystem::path& rendered,
                              const std::string& where, std::vector<std::string>& problems) const {
    // The picture id is included because its parts are words too, and the blocklist applies to
    // them as well.
    const std::string fields[] = {level.word, level.key, level.left, level.right, level.id};
    for (const std::string& field : fields) {
        if (!Unicode::isValid(field) || hasControl(field)) problems.push_back(pictureProblem(kText, where, "a field is not UTF-8 text"));
        if (blocked(language, field)) problems.push_back(pictureProblem(kBlocklist, where, "\"" + field + "\" holds a blocked word"));
    }
    if (const auto problem = wordProblem(level.word, language)) {
        // wordProblem names the word but not the level. The place goes in right after the tag, so
        // "[rule] CAT: text" becomes "[rule] place CAT: text".
        const std::size_t rule = problem->find("] ") + 2;
        problems.push_back(problem->substr(0, rule) + where + " " + problem->substr(rule));
    }
    const std::u32string keys = Unicode::toUtf32(level.key), answer = lettersOf(level.word), allowed = alphabet(language);
    // The keys left once the answer is taken out, or nullopt when the keys cannot spell it. An
    // answer of 14 letters in 18 keys leaves 4, just enough.
    const auto spare = without(keys, answer);
    const bool alphabetic = std::all_of(keys.begin(), keys.end(), [&](char32_t c) { return allowed.find(c) != std::u32string::npos; });
    if (keys.size() != PictureLevelRules::kKeys || !alphabetic || !spare || spare->size() < kFewestDistractorKeys)
        problems.push_back(pictureProblem(kKey, where, "the keys \"" + level.key + "\" are not 18 letters covering the answer with 4 to spare"));
    // The answer has lost its blanks here, so for "HOT DOG" the keys must begin with HOTDOG.
    if (number == 1 && !keys.starts_with(answer))
        problems.push_back(pictureProblem(kFirstLevel, where, "the tutorial's first keys are not the answer in order"));
    if (number == 2 && (!spare || spare->empty()))
        problems.push_back(pictureProblem(kSecondLevel, where, "the tutorial's trash hint needs a letter the answer lacks"));
    for (const std::string* hint : {&level.left, &level.right}) {
        // The limit is in characters, not bytes, so an accented letter does not use up more of it.
        const std::size_t length = Unicode::length(*hint);
        if (length == 0 || length > kMaxHint) problems.push_back(pictureProblem(kHints, where, "a hint is not 1 to 30 characters"));
    }
    const std::filesystem::path picture = rendered / PicturePaths::kLevelPictures / (level.id + ".webp");
    // The id is tested before it is used as a path, so a malformed one never reaches the file
    // system and counts as having no picture.
    const auto size = isIdText(level.id) ? pictureSizes().of(picture) : std::nullopt;
    if (!size || *size != std::make_pair(targets_.pictureWidth, targets_.pictureHeight))
        problems.push_back(pictureProblem(kPicture, where, "the picture \"" + level.id + "\" is unsafe, missing, undecodable or of another size"));
}

// Matches the levels by element name, not by their order in the file, and expects exactly the
// numbers 1 to count.
void PictureCheck::checkLevels(const std::filesystem::path& resources, const std::filesystem::path& rendered, std::string_view name,
                               PictureLanguage language, int count, std::vector<std::string>& problems) const {
    const std::string source = std::string(name) + ".xml";
    const auto levels = readPictureLevels(readFile(resources / source), source);
    if (!levels) {
        problems.push_back(pictureProblem(kLevels, source, "is missing or no XML document"));
        return;
    }
    // Points into levels, which has to live until the loops below are done. When an element
    // appears twice, the first one is kept and checked.
    std::map<std::string, const PictureLevel*> byName;
    for (const auto& [element, level] : *levels)
        if (!byName.emplace(element, &level).second) problems.push_back(pictureProblem(kLevels, source, element + " appears twice"));
    for (int number = 1; number <= count; ++number) {
        const auto found = byName.find(pictureLevelName(number));
        if (found == byName.end()) {
            problems.push_back(pictureProblem(kLevels, source, pictureLevelName(number) + " is missing"));
            continue;
        }
        checkLevel(*found->second, number, language, rendered, source + " " + found->first, problems);
        // A level found is taken out, so what is left after the loop are elements outside the
        // expected numbers.
        byName.erase(found);
    }
    for (const auto& extra : byName) problems.push_back(pictureProblem(kLevels, source, extra.first + " is no level 1 to the count"));
}

void PictureCheck::checkEmojiLevels(const std::filesystem::path& resources, const std::filesystem::path& rendered,
                                    std::vector<std::string>& problems) const {
    // Shared by all the emoji levels, so that a question is caught when it comes back in a later
    // one.
    std::set<std::string> questions;
    const auto isStrings = [](const Json& list) {
        return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& item) { return item.is_string(); });
    };
    for (int number = 1; number <= targets_.emojiLevels; ++number) {
        const std::string where = std::string(PicturePaths::kEmojiLevel) + std::to_string(number) + ".json";
        // With exceptions turned off, a missing or broken file gives a discarded value, which is
        // no object and so fails the next test.
        const Json level = Json::parse(readFile(resources / where), nullptr, false);
        // The object test must come first, since value() throws on anything else. A missing field
        // falls back to null, which is neither a string nor a list. After this the conversions
        // below cannot meet a wrong type.
        if (!level.is_object() || !level.value("question", Json()).is_string() || !isStrings(level.value("optionlist", Json())) ||
            !isStrings(level.value("answer", Json()))) {
            problems.push_back(pictureProblem(kEmojiFile, where, "is missing or not a question with option and answer lists"));
            continue;
        }
        const std::string question = level["question"];
        const auto options = level["optionlist"].get<std::vector<std::string>>();
        const auto answer = level["answer"].get<std::vector<std::string>>();
        if (!Unicode::isValid(question) || hasControl(question)) problems.push_back(pictureProblem(kText, where, "the question is not UTF-8 text"));
        if (blocked(PictureLanguage::English, question)) problems.push_back(pictureProblem(kBlocklist, where, "the question holds a blocked word"));
        const std::size_t length = Unicode::length(question);
        // Questions are compared in lower case, so a change of capitals does not make a new one.
        // One of a wrong length is not remembered.
        if (length == 0 || length > kMaxQuestion || !questions.insert(Unicode::toLower(question)).second)
            problems.push_back(pictureProblem(kQuestion, where, "the question is not 1 to 40 characters or repeats"));
        const bool pictured = std::all_of(options.begin(), options.end(), [&](const std::string& name) {
            // The emoji table is asked first, so a name becomes part of a path just when the table
            // knows it.
            return table_.byStem(name) && pictureSizes().of(rendered / PicturePaths::kEmojiPictures / (name + ".webp"));
        });
        if (options.size() != PicturePaths::kOptions || !pictured)
            problems.push_back(pictureProblem(kOptions, where, "not 24 options, each an emoji with its picture"));
        // Answer parts are struck off a copy of the options. A part used twice must therefore be
        // offered twice, and what stays are the distractors: 20 of 24 for an answer of four parts.
        std::vector<std::string> spare = options;
        bool covered = answer.size() >= 2 && answer.size() <= 4;
        for (const std::string& name : answer) {
            const auto at = std::find(spare.begin(), spare.end(), name);
            covered = covered && at != spare.end();
            if (at != spare.end()) spare.erase(at);
        }
        if (!covered) problems.push_back(pictureProblem(kAnswer, where, "the answer is not 2 to 4 names among the options"));
        // Compares each English name of the distractor with each name of each answer part. One
        // equal or synonymous pair is enough, since the player could then pick either with good
        // reason. Names the table does not know are passed over here.
        const auto synonymous = [&](const std::string& distractor) {
            const Emoji* d = table_.byStem(distractor);
            return d && std::any_of(answer.begin(), answer.end(), [&](const std::string& part) {
                       const Emoji* a = table_.byStem(part);
                       if (!a) return false;
                       for (const std::string& x : d->english)
                           for (const std::string& y : a->english)
                               if (x == y || synonyms_(x, y)) return true;
                       return false;
                   });
        };
        if (spare.size() < kFewestDistractorOptions || std::any_of(spare.begin(), spare.end(), synonymous))
            problems.push_back(pictureProblem(kDistractors, where, "fewer than 3 distractors, or one means what an answer part means"));
    }
}

// Checks the word list first, then that both halves of each word are listed and have a picture.
void PictureCheck::checkPicWords(const std::filesystem::path& resources, const std::filesystem::path& rendered,
                                 std::vector<std::string>& problems) const {
    const std::string source = std::string(PicturePaths::kPicWords) + ".txt";
    const std::vector<std::string> words = splitLines(readFile(resources / source));
    const bool sound = std::all_of(words.begin(), words.end(), [](const std::string& word) {
        // Two different letters are needed: "AA" fails and "ABA" passes.
        const std::set<char> distinct(word.begin(), word.end());
        return word.size() >= 2 && word.size() <= PicturePaths::kMaxPicWord && distinct.size() >= 2 &&
               std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    });
    // An empty list passes the letter test, but is still reported because the guide word is not in
    // it.
    if (words.size() < targets_.picWords || !sound || std::find(words.begin(), words.end(), PicturePaths::kGuideWord) == words.end())
        problems.push_back(pictureProblem(kPicWords, source, "needs " + std::to_string(targets_.picWords) +
                                                                 " words of 2 to 10 letters A to Z, two of them different, COWBOY among them"));
    const std::string listSource = std::string(PicturePaths::kDualImages) + ".json";
    const Json list = Json::parse(readFile(resources / listSource), nullptr, false);
    // Stays empty when the file is missing or has another shape, so the halves of each word are
    // then reported one by one.
    std::set<std::string> listed;
    if (list.is_object() && list.value("list", Json()).is_array())
        for (const Json& entry : list["list"])
            if (entry.is_string()) listed.insert(entry.get<std::string>());
    for (const std::string& word : words)
        for (const int half : {1, 2}) {
            const std::string name = PicturePaths::halfName(word, half);
            // The list names a half with its folder in front, while the file on disk is found by
            // folder, name and ".webp".
            const std::string entry = std::string(PicturePaths::kHalfPictures) + "/" + name;
            if (!listed.count(entry) || !pictureSizes().of(rendered / PicturePaths::kHalfPictures / (name + ".webp")))
                problems.push_back(pictureProblem(kHalves, listSource, name + " is not listed or has no picture"));
        }
}

std::vector<std::string> PictureCheck::check(const std::filesystem::path& resources, const std::filesystem::path& rendered) const {
    std::vector<std::string> problems;
    // Must come before the checks, or sizes from an earlier run on this thread would hide pictures
    // changed since.
    pictureSizes().clear();
    checkLevels(resources, rendered, PicturePaths::kEnglish, PictureLanguage::English, targets_.englishLevels, problems);
    // Both English lists have the same number of levels. Pictures they share are decoded once,
    // thanks to the cache.
    checkLevels(resources, rendered, PicturePaths::kEnglishText, PictureLanguage::English, targets_.englishLevels, problems);
    checkLevels(resources, rendered, PicturePaths::kSpanish, PictureLanguage::Spanish, targets_.spanishLevels, problems);
    checkLevels(resources, rendered, PicturePaths::kQuiz, PictureLanguage::English, targets_.quizLevels, problems);
    checkEmojiLevels(resources, rendered, problems);
    checkPicWords(resources, rendered, problems);
    return problems;
}

} // namespace tools
