#pragma once
// The content of the picture family: the level XML of the picture game in English (with its
// longer-clue twin) and Spanish and of the English quiz, the word-to-emoji levels, and the
// letter-swap game's picture words with their list of picture halves. Every answer is a rebus of
// the emoji table's nouns; the pictures themselves are rendered at build time (tools/pictures).

#include "tools/content/ContentStore.hpp"
#include "tools/content/EmojiTable.hpp"
#include "tools/content/PictureLevel.hpp"
#include "tools/content/RebusFinder.hpp"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

class Blocklist;
class WordNet;

/// Where the picture content lives and how much of it the game asks for.
struct PicturePaths {
    /// The English levels (10 packages of 50).
    static constexpr std::string_view kEnglish = "English";
    /// The English levels with longer clues, read by the A/B group 2.
    static constexpr std::string_view kEnglishText = "English_text";
    /// The Spanish levels (4 packages of 50).
    static constexpr std::string_view kSpanish = "Spanish";
    /// The multi-emoji quiz (English).
    static constexpr std::string_view kQuiz = "English_branch";
    /// The word-to-emoji levels: this path and the level number.
    static constexpr std::string_view kEmojiLevel = "EmojiConfig/level";
    /// The letter-swap game's words.
    static constexpr std::string_view kPicWords = "PicWord";
    /// The sprite list of the words' two pictures.
    static constexpr std::string_view kDualImages = "Sprite/DualImages";
    /// The rendered folders: level pictures by id, emoji images by stem, picture-word halves.
    static constexpr std::string_view kLevelPictures = "original";
    static constexpr std::string_view kEmojiPictures = "Emoji_webp";
    static constexpr std::string_view kHalfPictures = "DualImages";

    static constexpr int kEnglishLevels = 500;
    static constexpr int kSpanishLevels = 200;
    static constexpr int kQuizLevels = 100;
    static constexpr int kEmojiLevels = 1400;
    /// The cells of the word-to-emoji option grid.
    static constexpr std::size_t kOptions = 24;
    /// The picture words made, the commonest first.
    static constexpr std::size_t kPicWordCount = 150;
    /// The most letters of a picture word.
    static constexpr std::size_t kMaxPicWord = 10;
    /// The picture words the letter-swap game's guide spells.
    static constexpr std::string_view kGuideWord = "COWBOY";

    /// The picture-word half names of a word: w + "_1" and w + "_2".
    static std::string halfName(std::string_view word, int half) { return std::string(word) + "_" + std::to_string(half); }
};

/// One word-to-emoji level.
struct EmojiLevel {
    /// The phrase shown.
    std::string question;
    /// The emoji names of the option grid, in cell order.
    std::vector<std::string> options;
    /// The emoji names of the answer, in slot order.
    std::vector<std::string> answer;
};

/// The word sources of the picture content.
struct PictureSources {
    /// The English word list (wamerican).
    std::vector<std::string> englishWords;
    /// Its everyday words (wamerican-small), which rank first.
    std::set<std::string> commonEnglish;
    /// The Spanish word list (wspanish).
    std::vector<std::string> spanishWords;
    /// How common Spanish words are ("word<TAB>count" of the Spanish sources).
    std::unordered_map<std::string, int> spanishRanks;

    /// Reads wamerican, wamerican-small and wspanish from the word-list folder and the Spanish
    /// ranks from the extracted sources; empty lists (logged) where a file is missing.
    static PictureSources load(const std::filesystem::path& dict, const std::filesystem::path& extracted);
};

/// Makes the picture content from the table and the word sources.
class PictureContent {
public:
    /// A maker over the table, WordNet (commonness, collocations, synonyms) and the blocklist.
    PictureContent(const EmojiTable& table, const WordNet& wordnet, const Blocklist& blocklist);

    /// Builds everything; false (logged) when the sources cannot fill a resource.
    bool build(const PictureSources& sources);
    /// Hands every resource to the store.
    void put(ContentStore& store) const;

    /// The picture-game levels of a resource name (kEnglish, kEnglishText, kSpanish, kQuiz).
    const std::vector<PictureLevel>& levels(std::string_view resource) const;
    /// The word-to-emoji levels, level 1 first.
    const std::vector<EmojiLevel>& emojiLevels() const { return emojiLevels_; }
    /// The picture words.
    const std::vector<std::string>& picWords() const { return picWords_; }

    /// The 18 keys of an answer: its letters and distractors drawn from the alphabet, shuffled,
    /// or (for the first tutorial level) its letters in order, then the distractors.
    static std::string keysFor(const std::string& word, const std::u32string& alphabet, bool inOrder, std::uint32_t seed);
    /// The option grid of a word-to-emoji answer: its names and distractors that are no synonym
    /// of an answer part, shuffled.
    std::vector<std::string> optionsFor(const Rebus& answer, std::uint32_t seed) const;
    /// The JSON text of a word-to-emoji level.
    static std::string emojiLevelJson(const EmojiLevel& level);
    /// The text of the sprite list of the picture words' halves.
    static std::string dualImagesJson(const std::vector<std::string>& words);

private:
    bool buildEnglish(std::vector<Rebus>& english);
    bool buildSpanish(std::vector<Rebus>& spanish);
    bool buildQuiz(const std::vector<Rebus>& english);
    bool buildEmojiLevels(const std::vector<Rebus>& english);
    bool buildPicWords(const std::vector<Rebus>& english);
    bool synonymous(const Emoji& a, const Emoji& b) const;

    const EmojiTable& table_;
    const WordNet& wordnet_;
    const Blocklist& blocklist_;
    std::vector<PictureLevel> english_, englishText_, spanish_, quiz_;
    std::vector<EmojiLevel> emojiLevels_;
    std::vector<std::string> picWords_;
};

} // namespace tools
