#pragma once
// The validator of the picture content: the level XML of both languages and the quiz, the
// word-to-emoji levels and the picture words, read as the game reads them, with the rendered
// pictures they name. Every problem starts with the rule it breaks, in brackets.

#include "tools/content/EmojiTable.hpp"
#include "tools/content/PictureLevel.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class Blocklist;

/// How much content the validator asks for (its targets), and the size of a level picture.
struct PictureTargets {
    int englishLevels = 500;
    int spanishLevels = 200;
    int quizLevels = 100;
    int emojiLevels = 1400;
    std::size_t picWords = 100;
    int pictureWidth = 860;
    int pictureHeight = 380;
};

/// Checks the picture content against the emoji table, a synonym test and the blocklist.
class PictureCheck {
public:
    /// Whether two nouns share a meaning.
    using Synonyms = std::function<bool(std::string_view, std::string_view)>;

    /// The rules, one check each, as they name their problems.
    static constexpr std::string_view kLevels = "levels", kWord = "word", kLetters = "letters", kRows = "rows",
                                      kKey = "key", kFirstLevel = "first-level", kSecondLevel = "second-level",
                                      kHints = "hints", kPicture = "picture", kText = "text", kBlocklist = "blocklist",
                                      kEmojiFile = "emoji-file", kQuestion = "question", kOptions = "options",
                                      kAnswer = "answer", kDistractors = "distractors", kPicWords = "picwords",
                                      kHalves = "halves";

    /// A validator over the table, the synonym test and the blocklist, holding the content to the targets.
    PictureCheck(const EmojiTable& table, Synonyms synonyms, const Blocklist& blocklist, PictureTargets targets = {});

    /// Every problem of the content under the resource folder, whose pictures are in `rendered`.
    std::vector<std::string> check(const std::filesystem::path& resources, const std::filesystem::path& rendered) const;

    /// Why an answer cannot be a level's Word in the language, naming the rule; nothing when it can.
    static std::optional<std::string> wordProblem(std::string_view word, PictureLanguage language);
    /// The letters a language's keys and answers may use: A to Z, and for Spanish Á É Í Ó Ú Ü Ñ.
    static std::u32string alphabet(PictureLanguage language);

private:
    void checkLevels(const std::filesystem::path& resources, const std::filesystem::path& rendered, std::string_view name,
                     PictureLanguage language, int count, std::vector<std::string>& problems) const;
    void checkLevel(const PictureLevel& level, int number, PictureLanguage language, const std::filesystem::path& rendered,
                    const std::string& where, std::vector<std::string>& problems) const;
    void checkEmojiLevels(const std::filesystem::path& resources, const std::filesystem::path& rendered,
                          std::vector<std::string>& problems) const;
    void checkPicWords(const std::filesystem::path& resources, const std::filesystem::path& rendered,
                       std::vector<std::string>& problems) const;
    bool blocked(PictureLanguage language, std::string_view text) const;

    const EmojiTable& table_;
    Synonyms synonyms_;
    const Blocklist& blocklist_;
    PictureTargets targets_;
};

/// The problem line of a rule: "[rule] where: what".
std::string pictureProblem(std::string_view rule, const std::string& where, const std::string& what);

} // namespace tools
