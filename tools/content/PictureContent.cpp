/*
 * Turns ranked noun-picture answers into the level lists, quiz, word-to-emoji grids and picture
 * words that the store receives. PictureSources::load reads the word lists, build finds and ranks
 * the English answers, passes them to the Spanish search, then runs five builders that stop at the
 * first failure. The quiz builder reads the finished English levels, so it has to come after them.
 * Random draws are seeded from one constant plus a level's index, so equal inputs give equal
 * content. The results stay in members that put writes out, so build must have succeeded before
 * put is called.
 */
#include "tools/content/PictureContent.hpp"

#include "tools/content/Level.hpp"
#include "tools/content/PictureCheck.hpp"
#include "tools/content/WordBank.hpp"
#include "tools/content/WordNet.hpp"

#include "picturegame/PictureLevelRules.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <sstream>

namespace tools {
namespace {

using platform::Log;
using platform::Unicode;

/// The fixed seed of the picture content's draws.
constexpr std::uint32_t kSeed = 20261228;

/// The letters drawn as distractors, in both languages (an accented one would give the answer away).
const std::u32string kDistractorLetters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The first two levels, which the tutorial plays: answers anyone reads off their pictures.
const std::vector<std::string> kEnglishTutorial = {"sunflower", "starfish"};
// Both tutorial lists are spelled the way Rebus::key() spells an answer, without spaces, because
// pinFirst compares the strings exactly.
const std::vector<std::string> kSpanishTutorial = {"hojalata", "jugodemanzana"};

/// Shuffles in place with the generator (the same sequence on every standard library).
template <typename T> void shuffle(std::vector<T>& items, std::mt19937& random) {
    // Walks from the back, swapping the last open place with one at or before it. The modulo
    // stands in for std::uniform_int_distribution, whose results differ between libraries, while
    // the output of std::mt19937 is fixed by the standard. Lists of zero or one item draw nothing
    // from the generator.
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    const std::vector<std::string> lines = splitLines(readFile(file));
    // An empty list is logged but still returned, so loading goes on and the shortage surfaces
    // later, when a builder cannot fill its count.
    if (lines.empty()) Log::error("picture content: cannot read " + file.string());
    return lines;
}

std::string capitalised(const std::string& word) {
    // Works on code points because a first letter such as á takes two bytes in UTF-8 and could not
    // be upper-cased as a single char.
    std::u32string letters = Unicode::toUtf32(word);
    if (!letters.empty()) letters[0] = Unicode::toUpper(letters[0]);
    return Unicode::toUtf8(letters);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : std::string(separator)) + part;
    return out;
}

/// Moves the answers with the given keys to the front, in that order; false (logged) when one is missing.
bool pinFirst(std::vector<Rebus>& answers, const std::vector<std::string>& keys, std::string_view language) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The search starts at i, so answers pinned in earlier rounds are not moved again.
        const auto found = std::find_if(answers.begin() + std::ptrdiff_t(i), answers.end(),
                                        [&](const Rebus& rebus) { return rebus.key() == keys[i]; });
        if (found == answers.end()) {
            Log::error("picture content: the " + std::string(language) + " tutorial answer " + keys[i] + " cannot be pictured");
            return false;
        }
        // Rotating instead of swapping keeps the ranking of the answers that are passed over:
        // pinning C in A, B, C, D gives C, A, B, D.
        std::rotate(answers.begin() + std::ptrdiff_t(i), found, found + 1);
    }
    return true;
}

/// The answers a level can show in the language, with the given numbers of pictures, in order.
std::vector<Rebus> playable(const std::vector<Rebus>& answers, PictureLanguage language, std::size_t fewest, std::size_t most) {
    std::vector<Rebus> kept;
    // Both bounds are inclusive and the ranking order is kept. The word test is the validator's
    // own, so an answer it would reject as a level's Word is dropped here.
    for (const Rebus& rebus : answers)
        if (rebus.parts.size() >= fewest && rebus.parts.size() <= most && !PictureCheck::wordProblem(rebus.upper(), language))
            kept.push_back(rebus);
    return kept;
}

bool enough(const std::vector<Rebus>& answers, int count, std::string_view what) {
    // Guards levelsOf, which indexes the first count answers without checking the size.
    if (answers.size() >= std::size_t(count)) return true;
    Log::error("picture content: only " + std::to_string(answers.size()) + " answers for the " + std::to_string(count) + " " +
               std::string(what));
    return false;
}

/// The levels of the first `count` answers; the hints are what `hint` says of each part.
template <typename Hint> std::vector<PictureLevel> levelsOf(const std::vector<Rebus>& answers, int count, Hint hint) {
    std::vector<PictureLevel> levels;
    for (int i = 0; i < count; ++i) {
        const Rebus& rebus = answers[std::size_t(i)];
        const std::string word = rebus.upper();
        // Only the first level keeps its letters in order. The seed depends on the index alone, so
        // replacing one level's answer leaves the key draws of the others as they were.
        const std::string keys = PictureContent::keysFor(word, kDistractorLetters, i == 0, kSeed + std::uint32_t(i));
        std::vector<std::string> right;
        // The first part becomes the left hint and the remaining ones share the right hint: parts
        // A, B, C give "A" and "B, C". Callers pass answers of at least two parts, so front() is
        // valid.
        for (std::size_t part = 1; part < rebus.parts.size(); ++part) right.push_back(hint(rebus.parts[part]));
        levels.push_back({word, keys, hint(rebus.parts.front()), joined(right, ", "), rebus.id()});
    }
    return levels;
}

std::string partWord(const RebusPart& part) { return capitalised(part.word); }
std::string partClue(const RebusPart& part) { return part.emoji->clue; }

} // namespace

PictureSources PictureSources::load(const std::filesystem::path& dict, const std::filesystem::path& extracted) {
    PictureSources sources;
    sources.englishWords = linesOf(dict / "american-english");
    const std::vector<std::string> common = linesOf(dict / "american-english-small");
    sources.commonEnglish = {common.begin(), common.end()};
    sources.spanishWords = linesOf(dict / "spanish");
    for (const std::string& line : linesOf(extracted / "es.rank")) {
        std::istringstream cells(line);
        std::string word;
        int count = 0;
        // A line counts only with a number after the tab: "casa<TAB>120" stores 120 under casa,
        // while a line without a tab or number is skipped. A repeated word keeps its last count.
        if (std::getline(cells, word, '\t') && cells >> count) sources.spanishRanks[word] = count;
    }
    return sources;
}

// Only references are kept, so the table, WordNet and the blocklist must outlive this object.
PictureContent::PictureContent(const EmojiTable& table, const WordNet& wordnet, const Blocklist& blocklist)
    : table_(table), wordnet_(wordnet), blocklist_(blocklist) {}

bool PictureContent::build(const PictureSources& sources) {
    const RebusFinder finder(table_, blocklist_);
    std::vector<Rebus> english = finder.english(sources.englishWords, sources.commonEnglish, wordnet_);
    rankRebuses(english);
    std::vector<Rebus> spanish = finder.spanish(sources.spanishWords, sources.spanishRanks, english, wordnet_);
    rankRebuses(spanish);
    Log::info("picture content: " + std::to_string(english.size()) + " English and " + std::to_string(spanish.size()) +
              " Spanish answers");
    return buildEnglish(english) && buildSpanish(spanish) && buildQuiz(english) && buildEmojiLevels(english) &&
           buildPicWords(english);
}

bool PictureContent::buildEnglish(std::vector<Rebus>& english) {
    // Pinning reorders this filtered copy, so the ranked list that the later builders share stays
    // untouched.
    std::vector<Rebus> pairs = playable(english, PictureLanguage::English, 2, 2);
    if (!pinFirst(pairs, kEnglishTutorial, "English") || !enough(pairs, PicturePaths::kEnglishLevels, "English levels")) return false;
    english_ = levelsOf(pairs, PicturePaths::kEnglishLevels, partWord);
    // The same pairs and seeds as above give identical words, keys and ids; the two sets differ
    // only in their hints.
    englishText_ = levelsOf(pairs, PicturePaths::kEnglishLevels, partClue);
    return true;
}

bool PictureContent::buildSpanish(std::vector<Rebus>& spanish) {
    std::vector<Rebus> pairs = playable(spanish, PictureLanguage::Spanish, 2, 2);
    if (!pinFirst(pairs, kSpanishTutorial, "Spanish") || !enough(pairs, PicturePaths::kSpanishLevels, "Spanish levels")) return false;
    spanish_ = levelsOf(pairs, PicturePaths::kSpanishLevels, partWord);
    return true;
}

bool PictureContent::buildQuiz(const std::vector<Rebus>& english) {
    // Three or four pictures first, then pairs the picture game does not already play.
    std::vector<Rebus> quiz = playable(english, PictureLanguage::English, 3, 4);
    std::set<std::string> played;
    // The ids come from the levels actually built, so pairs that were pinned or ranked within the
    // English count are left out, while lower-ranked pairs can still fill the quiz.
    for (const PictureLevel& level : english_) played.insert(level.id);
    for (const Rebus& rebus : playable(english, PictureLanguage::English, 2, 2))
        if (!played.count(rebus.id())) quiz.push_back(rebus);
    if (!enough(quiz, PicturePaths::kQuizLevels, "quiz levels")) return false;
    quiz_ = levelsOf(quiz, PicturePaths::kQuizLevels, partWord);
    return true;
}

bool PictureContent::buildEmojiLevels(const std::vector<Rebus>& english) {
    std::set<std::string> questions;
    for (const Rebus& rebus : english) {
        if (emojiLevels_.size() == std::size_t(PicturePaths::kEmojiLevels)) break;
        const std::string question = rebus.question();
        // Length is counted in characters, and exactly 40 is accepted. The length test runs first,
        // so an overlong question is not remembered; of questions that differ only in case, the
        // best ranked is kept.
        if (Unicode::length(question) > 40 || !questions.insert(Unicode::toLower(question)).second) continue;
        std::vector<std::string> answer;
        for (const RebusPart& part : rebus.parts) answer.push_back(part.emoji->stem);
        // The seed is the number of levels accepted so far, so skipped answers use up no seed.
        emojiLevels_.push_back({question, optionsFor(rebus, kSeed + std::uint32_t(emojiLevels_.size())), answer});
    }
    const bool full = emojiLevels_.size() == std::size_t(PicturePaths::kEmojiLevels);
    if (!full) Log::error("picture content: only " + std::to_string(emojiLevels_.size()) + " word-to-emoji questions");
    return full;
}

bool PictureContent::buildPicWords(const std::vector<Rebus>& english) {
    for (const Rebus& rebus : english) {
        const std::string word = rebus.upper();
        const std::set<char> letters(word.begin(), word.end());
        // Spaces and the bytes of accented letters fail this test, so for words that pass, size()
        // equals the number of letters.
        const bool alphabetic = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // One way to cut the word, so that its two halves are known from the word alone.
        const bool oneCut = rebus.words.size() == 1 && rebus.parts.size() == 2 &&
                            RebusFinder(table_, blocklist_).splits(PictureLanguage::English, rebus.words.front(), 2, 2).size() == 1;
        // At least two different letters are required, since swapping letters in a word of one
        // repeated letter would change nothing.
        if (alphabetic && oneCut && word.size() <= PicturePaths::kMaxPicWord && letters.size() >= 2) picWords_.push_back(word);
        if (picWords_.size() == PicturePaths::kPicWordCount) break;
    }
    const bool guide = std::find(picWords_.begin(), picWords_.end(), PicturePaths::kGuideWord) != picWords_.end();
    // The loop aims for kPicWordCount, but a list of 100 or more is accepted as long as it holds
    // the guide word.
    if (!guide || picWords_.size() < 100) {
        Log::error("picture content: " + std::to_string(picWords_.size()) + " picture words" + (guide ? "" : ", without COWBOY"));
        return false;
    }
    return true;
}

std::string PictureContent::keysFor(const std::string& word, const std::u32string& alphabet, bool inOrder, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::u32string answer;
    // Splitting by code point makes Ñ or Á a single key. Spaces get no key, so a phrase is typed
    // as one run of letters.
    for (char32_t c : Unicode::toUtf32(word))
        if (c != U' ') answer += c;
    // Distractors fill the keys up to kKeys: with 18 keys, SUNFLOWER has 9 letters and gets 9
    // more. An answer already that long gets none. The alphabet must not be empty, as its size is
    // the divisor of the draw.
    std::vector<char32_t> extra;
    while (answer.size() + extra.size() < picturegame::PictureLevelRules::kKeys) extra.push_back(alphabet[random() % alphabet.size()]);
    std::vector<char32_t> keys(answer.begin(), answer.end());
    keys.insert(keys.end(), extra.begin(), extra.end());
    if (!inOrder) shuffle(keys, random);
    return Unicode::toUtf8(std::u32string(keys.begin(), keys.end()));
}

bool PictureContent::synonymous(const Emoji& a, const Emoji& b) const {
    // One shared or synonymous noun among all pairs is enough; an emoji without English nouns
    // matches nothing.
    for (const std::string& first : a.english)
        for (const std::string& second : b.english)
            if (first == second || wordnet_.synonyms(first, second)) return true;
    return false;
}

std::vector<std::string> PictureContent::optionsFor(const Rebus& answer, std::uint32_t seed) const {
    std::mt19937 random(seed);
    // The answer's own names go in first, so they are in the grid however few distractors follow.
    std::vector<std::string> options;
    for (const RebusPart& part : answer.parts) options.push_back(part.emoji->stem);
    std::vector<const Emoji*> pool;
    // Comparing with each answer part also removes the answer's own emoji, which share their nouns
    // with themselves, so they do not appear a second time as distractors.
    for (const Emoji& emoji : table_.emoji())
        if (std::none_of(answer.parts.begin(), answer.parts.end(), [&](const RebusPart& part) { return synonymous(emoji, *part.emoji); }))
            pool.push_back(&emoji);
    shuffle(pool, random);
    // A two-part answer takes 22 distractors to reach 24 options; if the pool runs out earlier,
    // the grid stays smaller.
    for (std::size_t i = 0; options.size() < PicturePaths::kOptions && i < pool.size(); ++i) options.push_back(pool[i]->stem);
    // The second shuffle moves the answer's names away from the front, where they would give the
    // solution away.
    shuffle(options, random);
    return options;
}

std::string PictureContent::emojiLevelJson(const EmojiLevel& level) {
    // ordered_json writes the fields in the order given here, where plain json would sort them by
    // name.
    const nlohmann::ordered_json json = {{"question", level.question}, {"optionlist", level.options}, {"answer", level.answer}};
    return json.dump(1) + "\n";
}

std::string PictureContent::dualImagesJson(const std::vector<std::string>& words) {
    // Created explicitly as an array so that an empty word list is written as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& word : words)
        for (const int half : {1, 2}) list.push_back(std::string(PicturePaths::kHalfPictures) + "/" + PicturePaths::halfName(word, half));
    return nlohmann::ordered_json{{"list", list}}.dump(1) + "\n";
}

const std::vector<PictureLevel>& PictureContent::levels(std::string_view resource) const {
    if (resource == PicturePaths::kEnglishText) return englishText_;
    if (resource == PicturePaths::kSpanish) return spanish_;
    if (resource == PicturePaths::kQuiz) return quiz_;
    // Any other name, not just kEnglish, ends up with the English levels.
    return english_;
}

void PictureContent::put(ContentStore& store) const {
    for (const std::string_view resource : {PicturePaths::kEnglish, PicturePaths::kEnglishText, PicturePaths::kSpanish, PicturePaths::kQuiz})
        store.putText(resource, pictureLevelsXml(levels(resource)), ".xml");
    // File numbers start at 1, so the first entry is stored as "EmojiConfig/level1".
    for (std::size_t i = 0; i < emojiLevels_.size(); ++i)
        store.putText(std::string(PicturePaths::kEmojiLevel) + std::to_string(i + 1), emojiLevelJson(emojiLevels_[i]), ".json");
    store.putText(PicturePaths::kPicWords, joined(picWords_, "\n") + "\n");
    store.putText(PicturePaths::kDualImages, dualImagesJson(picWords_), ".json");
}

} // namespace tools
