// The picture content's tools: the validator (a small sound content passes, and each rule,
// broken once, is reported under its name), the emoji table's reader, the cuts of a word into
// nouns and the keys of an answer.

#include "tools/content/EmojiTable.hpp"
#include "tools/content/PictureCheck.hpp"
#include "tools/content/PictureContent.hpp"
#include "tools/content/RebusFinder.hpp"
#include "tools/content/WordBank.hpp"
#include "tools/pictures/PictureRenderer.hpp"

#include "tests/support/TestWorld.hpp"

#include "platform/formats/Unicode.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tools::test {
namespace {

namespace fs = std::filesystem;

/// A table of 30 emoji: stems e0 to e29, English nouns n0 to n29.
EmojiTable fixtureTable() {
    std::string text;
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        char hex[16];
        // Each row gets its own code point, counted up from 1F400, and its own nouns, so no two
        // rows clash. For i = 2 the row is "1F402", "e2", "n2", "s2", "Clue 2", split by tabs.
        std::snprintf(hex, sizeof hex, "%X", 0x1F400 + i);
        text += std::string(hex) + "\te" + n + "\tn" + n + "\ts" + n + "\tClue " + n + "\n";
    }
    return *EmojiTable::parse(text, "fixture");
}

/// Everything the validator reads, before it is written out.
struct Content {
    // Keyed by resource path without its extension; check() appends ".xml" when it writes the
    // file.
    std::map<std::string, std::vector<PictureLevel>> levels;
    EmojiLevel emoji;
    std::vector<std::string> picWords{"COWBOY"};
    std::vector<std::string> removed; // files taken away after writing, relative to the test folder
};

// The baseline that must break no rule. Each broken case edits a fresh copy, so a flaw here would
// blur what every case proves.
Content soundContent() {
    // Both keys are 18 letters long. The first level's key opens with SUNFISH in order; the second
    // holds COWBOY scattered, including the O twice. The id is two emoji stems joined by "__" and
    // also names the level's picture file.
    const std::vector<PictureLevel> levels = {{"SUNFISH", "SUNFISHABCDEFGJKLM", "Sun", "Fish", "e0__e1"},
                                              {"COW BOY", "AOBCWOYDEFGHJKLMNP", "Cow", "Boy", "e2__e3"}};
    Content content;
    // All four files get the same two levels, so a change to just one of them makes it differ from
    // the rest.
    for (std::string_view name : {PicturePaths::kEnglish, PicturePaths::kEnglishText, PicturePaths::kSpanish, PicturePaths::kQuiz})
        content.levels[std::string(name)] = levels;
    content.emoji.question = "Cow boy";
    content.emoji.answer = {"e2", "e3"};
    // Stems e2 to e25 make 24 options, both answers among them. e27 and e29 stay outside on
    // purpose: they are in the table, and broken cases bring them in.
    for (int i = 2; i < 26; ++i) content.emoji.options.push_back("e" + std::to_string(i));
    return content;
}

class PictureCheckTest : public platform::test::WorldTest {
protected:
    // Listed in lower case, while the blocklist case writes "Badword", so that case also covers
    // matching regardless of case.
    PictureCheckTest() { blocklist.add("en", "badword"); }

    // The temporary stream closes at the end of its statement, so the file is complete before
    // anything reads it. Binary mode keeps picture bytes and line ends unchanged.
    void writeFile(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void writePicture(const fs::path& file) const {
        // 4 by 2 pixels at four bytes each take exactly 32 bytes.
        const pictures::Pixels pixels{4, 2, std::vector<std::uint8_t>(32, 255)};
        const auto bytes = pictures::PictureRenderer::encode(pixels, true);
        writeFile(file, std::string(bytes.begin(), bytes.end()));
    }
    // Writes the whole content under the test folder, then runs the validator on it and returns
    // its problems. The pictures are derived from the content itself, so an edited id or word
    // still gets its files, and only the edited rule should be at stake.
    std::vector<std::string> check(const Content& content) const {
        const fs::path resources = world.dataDir() / "resources", rendered = world.dataDir() / "rendered";
        for (const auto& [name, levels] : content.levels) {
            writeFile(resources / (name + ".xml"), pictureLevelsXml(levels));
            for (const PictureLevel& level : levels) writePicture(rendered / "original" / (level.id + ".webp"));
        }
        writeFile(resources / "EmojiConfig/level1.json", PictureContent::emojiLevelJson(content.emoji));
        for (const Emoji& emoji : table.emoji()) writePicture(rendered / "Emoji_webp" / (emoji.stem + ".webp"));
        std::string words;
        for (const std::string& word : content.picWords) {
            words += word + "\n";
            for (const char* half : {"_1", "_2"}) writePicture(rendered / "DualImages" / (word + half + ".webp"));
        }
        writeFile(resources / "PicWord.txt", words);
        writeFile(resources / "Sprite/DualImages.json", PictureContent::dualImagesJson(content.picWords));
        // Comes after all the writing, since an earlier removal would be undone when the file is
        // written.
        for (const std::string& file : content.removed) fs::remove(world.dataDir() / file);
        const PictureTargets targets{2, 2, 2, 1, 1, 4, 2};
        // True just for the pair n2 and n29, in either order: exactly one side is n29 and the
        // other is n2. As e2 is part of the answer, offering e29 puts a synonym of the answer
        // among the options.
        const auto synonyms = [](std::string_view a, std::string_view b) { return (a == "n29") != (b == "n29") && (a == "n2" || b == "n2"); };
        return PictureCheck(table, synonyms, blocklist, targets).check(resources, rendered);
    }

    EmojiTable table = fixtureTable();
    Blocklist blocklist;
};

TEST_F(PictureCheckTest, SoundContentPasses) { EXPECT_EQ(check(soundContent()), std::vector<std::string>{}); }

// One edit to sound content and the rule it must trigger.
struct BrokenRule {
    std::string_view rule;
    std::function<void(Content&)> breakIt;
};

// Levels count from 1 here. The reference points into the given content, and the other three files
// keep their own copies of the level.
PictureLevel& english(Content& content, int level) { return content.levels[std::string(PicturePaths::kEnglish)][std::size_t(level - 1)]; }

TEST_F(PictureCheckTest, EachBrokenRuleIsReportedUnderItsName) {
    // Each edit aims at one rule and stays close to valid. The short key has 17 letters; the first
    // level's bad key keeps its 18 letters but puts an A before SUNFISH; the second's has one O
    // and no W or Y. Swapping the last option for e29 leaves the count at 24, so the count cannot
    // be what fails.
    const std::vector<BrokenRule> cases = {
        {PictureCheck::kLevels, [](Content& c) { c.levels[std::string(PicturePaths::kQuiz)].pop_back(); }},
        {PictureCheck::kWord, [](Content& c) { english(c, 2).word = "COW  BOY"; }},
        {PictureCheck::kLetters, [](Content& c) { english(c, 2).word = "COW BÖY"; }},
        {PictureCheck::kRows, [](Content& c) { english(c, 2).word = "ABCDE ABCD ABCDE"; }},
        {PictureCheck::kKey, [](Content& c) { english(c, 2).key = "AOBCWOYDEFGHJKLMN"; }},
        {PictureCheck::kFirstLevel, [](Content& c) { english(c, 1).key = "ASUNFISHBCDEFGJKLM"; }},
        {PictureCheck::kSecondLevel, [](Content& c) { english(c, 2).key = "ABCDEFGHIJKLMNOPQR"; }},
        {PictureCheck::kHints, [](Content& c) { english(c, 1).left = ""; }},
        {PictureCheck::kPicture, [](Content& c) { c.removed.push_back("rendered/original/e2__e3.webp"); }},
        {PictureCheck::kPicture, [](Content& c) { english(c, 1).id = "../e0__e1"; }},
        {PictureCheck::kText, [](Content& c) { english(c, 1).right = "Fi\tsh"; }},
        {PictureCheck::kBlocklist, [](Content& c) { english(c, 1).right = "Badword"; }},
        {PictureCheck::kEmojiFile, [](Content& c) { c.removed.push_back("resources/EmojiConfig/level1.json"); }},
        {PictureCheck::kQuestion, [](Content& c) { c.emoji.question = std::string(41, 'a'); }},
        {PictureCheck::kOptions, [](Content& c) { c.emoji.options.pop_back(); }},
        {PictureCheck::kOptions, [](Content& c) { c.emoji.options.back() = "unknown"; }},
        {PictureCheck::kAnswer, [](Content& c) { c.emoji.answer.push_back("e27"); }},
        {PictureCheck::kDistractors, [](Content& c) { c.emoji.options.back() = "e29"; }},
        {PictureCheck::kPicWords, [](Content& c) { c.picWords = {"AAAA"}; }},
        {PictureCheck::kHalves, [](Content& c) { c.removed.push_back("rendered/DualImages/COWBOY_2.webp"); }},
    };
    for (const BrokenRule& broken : cases) {
        SCOPED_TRACE(std::string(broken.rule));
        Content content = soundContent();
        broken.breakIt(content);
        const std::vector<std::string> problems = check(content);
        // The closing bracket is part of the tag, so a rule whose name merely begins the same way
        // does not match.
        const std::string tag = "[" + std::string(broken.rule) + "]";
        // One matching problem is enough. An edit may upset other rules too: a new word, for
        // instance, no longer fits the key left beside it.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(tag); }))
            << testing::PrintToString(problems);
        // Leftovers from one case could otherwise stand in for files the next one lacks.
        fs::remove_all(world.dataDir() / "resources");
        fs::remove_all(world.dataDir() / "rendered");
    }
}

TEST_F(PictureCheckTest, TheWordRulesNameTheFirstRuleAWordBreaks) {
    // The pairs sit on both sides of the limits. Nine letters in one word pass and ten do not; 14
    // letters pass as 8 + 6 but break the rows rule as 5 + 4 + 5, and 15 already break the word
    // rule. An E followed by a separate combining accent is refused, though the precomposed Ú is
    // accepted.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"SUNFLOWER", ""}, {"JUGO DE MANZANA", ""}, {"ABCDEFGHIJ", PictureCheck::kWord},
        {"ABCDE ABCDE ABCDE", PictureCheck::kWord}, {"A B C D E", PictureCheck::kWord}, {"COLIFLOR", ""},
        {"ÑANDÚ", ""}, {"CAFE\u0301", PictureCheck::kLetters}, {"ABCDE ABCD ABCDE", PictureCheck::kRows}, {"ABCDEFGH ABCDEF", ""},
    };
    for (const auto& [word, rule] : cases) {
        SCOPED_TRACE(std::string(word));
        const auto problem = PictureCheck::wordProblem(word, PictureLanguage::Spanish);
        // Cuts the name out of "[name] ...": it starts at index 1, and the position of the bracket
        // less one is its length. No problem becomes an empty string, matching the "" cases.
        EXPECT_EQ(problem ? problem->substr(1, problem->find(']') - 1) : std::string(), rule);
    }
    EXPECT_TRUE(PictureCheck::wordProblem("ÑANDÚ", PictureLanguage::English)) << "English keys have no Ñ";
}

} // namespace
} // namespace tools::test

namespace tools::test {
namespace {

TEST(EmojiTableTest, AMalformedRowIsRefusedWithItsLine) {
    // Must parse alone, so that each refusal below can be blamed on the one row appended to it. It
    // also shows several code points split by a space and several nouns split by a comma.
    const std::string good = "2600 FE0F\tsun\tsun\tsol\tIt shines\n1F33C\tflower\tflower,daisy\tflor\tA bloom\n";
    ASSERT_TRUE(EmojiTable::parse(good, "table"));
    // Some rows are wrong only beside the good ones: "sun" is already a stem there, and "daisy"
    // already belongs to the flower.
    const std::pair<const char*, std::string> cases[] = {
        {"a code point that is no hex", "26X0\tsun2\tsun2\tsol2\tClue\n"},
        {"a surrogate", "D800\tsun2\tsun2\tsol2\tClue\n"},
        {"four columns", "2600\tsun2\tsun2\tsol2\n"},
        {"an unsafe stem", "2600\t../sun\tsun2\tsol2\tClue\n"},
        {"a stem twice", "2600\tsun\tsun2\tsol2\tClue\n"},
        {"a noun for two emoji", "2601\tcloud\tdaisy\tnube\tClue\n"},
        {"an upper-case noun", "2601\tcloud\tCloud\tnube\tClue\n"},
        {"no Spanish noun", "2601\tcloud\tcloud\t\tClue\n"},
        {"a clue over 30 characters", "2601\tcloud\tcloud\tnube\t" + std::string(31, 'x') + "\n"},
    };
    for (const auto& [what, row] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(EmojiTable::parse(good + row, "table"));
    }
    const auto table = EmojiTable::parse(good, "table");
    // A second noun leads to the same entry as the stem.
    EXPECT_EQ(table->byNoun(PictureLanguage::English, "daisy"), table->byStem("flower"));
    EXPECT_EQ(table->byStem("flower")->text, "\U0001F33C");
}

TEST(RebusFinderTest, WordsCutIntoNounsInEveryWay) {
    // The nouns overlap so that "carpet" can be cut after three letters or after four.
    const auto table = EmojiTable::parse("1F697\tcar\tcar\tcoche\tA car\n1F439\tpet\tpet\tmascota\tA pet\n"
                                         "1F3A8\tcarp\tcarp\tcarpa\tA carp\n1F356\tet\tet\tet\tAn et\n",
                                         "table");
    const Blocklist none;
    const RebusFinder finder(*table, none);
    const auto cuts = finder.splits(PictureLanguage::English, "carpet", 2, 2);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0][0].word + "+" + cuts[0][1].word, "car+pet");
    EXPECT_EQ(cuts[1][0].word + "+" + cuts[1][1].word, "carp+et");
    // The last argument is the shortest part allowed: at 3, "carp+et" drops out because "et" has
    // two letters.
    EXPECT_EQ(finder.splits(PictureLanguage::English, "carpet", 2, 3).size(), 1u) << "parts of 3 letters at least";
    // The nouns must cover the whole word; no noun here ends in the final "s".
    EXPECT_TRUE(finder.splits(PictureLanguage::English, "carpets", 2, 2).empty());
}

TEST(PictureKeysTest, TheKeysHoldTheAnswerAndTheFirstLevelsInOrder) {
    const std::u32string alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The space is dropped, so nine answer letters lead and nine more fill the 18 keys.
    const std::string first = PictureContent::keysFor("SUN FLOWER", alphabet, true, 7);
    EXPECT_EQ(platform::Unicode::length(first), 18u);
    EXPECT_TRUE(first.starts_with("SUNFLOWER"));
    const std::string later = PictureContent::keysFor("JUGO DE MANZANA", alphabet, false, 7);
    EXPECT_FALSE(PictureCheck::wordProblem("JUGO DE MANZANA", PictureLanguage::Spanish));
    // In UTF-32 one element is one code point, so erasing one removes a whole letter.
    std::u32string keys = platform::Unicode::toUtf32(later);
    // Each letter found is taken out, so repeats need keys of their own: this answer uses A three
    // times and N twice.
    for (char32_t c : std::u32string(U"JUGODEMANZANA")) {
        const auto at = keys.find(c);
        // Stops the test here, as erasing at npos would throw.
        ASSERT_NE(at, std::u32string::npos);
        keys.erase(at, 1);
    }
    // 18 keys less the 13 letters of the answer.
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(later, PictureContent::keysFor("JUGO DE MANZANA", alphabet, false, 7)) << "the same seed, the same keys";
}

} // namespace
} // namespace tools::test
