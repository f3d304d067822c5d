// The content tools against fixtures built in code: a sound level list and one broken variant per
// rule, word normalisation in every script, the level builder over a made-up word bank, the
// chapter layout, the chapter, mini-game and definition files, and the content store.

#include "tools/content/ContentCheck.hpp"
#include "tools/content/ContentGenerator.hpp"
#include "tools/content/ContentStore.hpp"
#include "tools/content/Language.hpp"
#include "tools/content/GridCheck.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/LevelBuilder.hpp"
#include "tools/content/LevelCheck.hpp"
#include "tools/content/WordBank.hpp"

#include "platform/formats/Unicode.hpp"
#include "platform/formats/ZipArchive.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace tools::test {
namespace {

using platform::Unicode;

// ---------------------------------------------------------------------------------------------
// Shared helpers

std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\n") {
    // The end follows the last line too, so an empty list gives an empty text and not a lone line
    // end. The chapter file cases pass a carriage return and line feed instead of the default.
    std::string text;
    for (const std::string& line : lines) text += line + std::string(end);
    return text;
}

std::string listOf(const std::vector<std::string>& problems) {
    if (problems.empty()) return " (none)";
    std::string out;
    for (const std::string& problem : problems) out += "\n  " + problem;
    return out;
}

/// Whether some problem contains the text; a failure lists every problem there was.
testing::AssertionResult reports(const std::vector<std::string>& problems, std::string_view text) {
    // A substring of one problem is enough, so a broken list may raise further problems beside the
    // expected one without failing its case.
    for (const std::string& problem : problems)
        if (problem.find(text) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no problem contains \"" << text << "\"; the problems:" << listOf(problems);
}

testing::AssertionResult sound(const std::vector<std::string>& problems) {
    // The failure message prints the problems themselves, because a bare count would not show
    // which rule fired on which line.
    if (problems.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected no problems, got:" << listOf(problems);
}

// The index is the position in languages() and is not range-checked. The tests count on 0 being
// English, 1 German, 2 French, 14 Japanese, 15 Russian and 16 Thai, so reordering that table
// breaks their expectations.
const Language& real(int index) { return languages()[std::size_t(index)]; }

/// A made-up cased language in the non-English chapter layout (chapter 0 = levels 0-4, then ten
/// levels a chapter).
Language testLanguage(int levels, int chapters) {
    // The index 1 keeps this language out of the English chapter layout. The first-level test
    // writes its word lists as tt.answers, tt.bonus and tt.rank, so the prefix tt_ and those file
    // names must change together.
    return {1, "Testish", "tt_", "Testish/tt_chapters", levels, chapters, Script::Cased, 3};
}

/// Every order of three distinct letters of an ASCII word, by position.
std::vector<std::string> arrangements(const std::string& letters) {
    // Letters are taken by position, with i slowest and k fastest: RSTU gives RST, RSU, RTS, RTU
    // and so on, 4 * 3 * 2 = 24 words. The words are distinct only if the letters are. Callers cut
    // the list with resize, which must not ask for more than there are, or empty words would fill
    // the rest.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = 0; j < letters.size(); ++j)
            for (std::size_t k = 0; k < letters.size(); ++k)
                if (i != j && j != k && i != k) out.push_back({letters[i], letters[j], letters[k]});
    return out;
}

/// The rotations of an ASCII word: anagrams its own wheel always spells.
std::vector<std::string> rotations(const std::string& word) {
    // Each step moves the first i letters to the end: ABD gives ABD, BDA and DAB. With distinct
    // letters a word of n letters gives n different words, so a three-letter wheel gets just the
    // three answers the check asks for at least.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < word.size(); ++i) out.push_back(word.substr(i) + word.substr(0, i));
    return out;
}

std::string levelLine(const std::string& wheel, const std::vector<std::string>& words) {
    // The separator goes before each word but the first, so the line has no trailing semicolon,
    // which the check would report as an empty word. ABC with its rotations gives
    // "ABC-ABC;BCA;CAB".
    std::string line = wheel + "-";
    for (std::size_t i = 0; i < words.size(); ++i) line += (i > 0 ? ";" : "") + words[i];
    return line;
}

/// The i-th set of three letters out of A to G in alphabetical order (35 in all): ABC, ABD, ...
std::string triple(int index) {
    // The nested loops count sets in order until n reaches the index: 0 is ABC, 4 is ABG, 5 is ACD
    // and 6 is ACE. Sets with A fill 0 to 14, those starting at B fill 15 to 24, and those
    // starting at C fill 25 to 30.
    int n = 0;
    for (char a = 'A'; a <= 'G'; ++a)
        for (char b = char(a + 1); b <= 'G'; ++b)
            for (char c = char(b + 1); c <= 'G'; ++c)
                if (n++ == index) return {a, b, c};
    // An index of 35 or more ends here with an empty string, which would make an unusable wheel.
    return {};
}

// ---------------------------------------------------------------------------------------------
// LevelCheck

/// The three lists of a language as lines, so that a case can change one line.
struct Lists {
    // The language travels with the lists, so a case can also change the expected level count and
    // leave the lines alone.
    Language language;
    std::vector<std::string> levelword, eword, sword;

    std::vector<std::string> problems() const {
        // The texts are joined afresh on each call, so changes made to the lines since the last
        // call count. A list with no lines becomes an empty text, which the check accepts for
        // bonus and star words.
        return LevelCheck::check(language, {joinLines(levelword), joinLines(eword), joinLines(sword)});
    }
};

// Levels count from 0, so 31 levels end at index 30, the first one under the letter-hint rule. The
// fixture can grow to 35 levels at most before triple runs out of letter sets.
constexpr int kSoundLevels = 31;

/// 31 levels in one chapter (the last falls under the letter-hint rule, and the difficulty rule
/// across chapters stays out of the way) of three-letter wheels whose answers are their rotations.
/// Bonus words are the other orders of the letters; two levels carry a star word.
Lists soundLists() {
    Lists lists{testLanguage(kSoundLevels, 1), {}, {}, {}};
    // Level i takes the i-th letter set, so no two wheels repeat. All letters lie in A to G, which
    // leaves R to Y free for the lines the cases put in.
    for (int i = 0; i < kSoundLevels; ++i) lists.levelword.push_back(levelLine(triple(i), rotations(triple(i))));
    // Line 2 is ABD (answers ABD, BDA, DAB), line 4 is ABF (ABF, BFA, FAB).
    lists.eword = {"ABD-ADB;BAD;DBA", "ABF-AFB;BAF"};
    // Lower-case letters mark the star cells; in upper case the word is an answer of its level.
    lists.sword = {"ABD-abD", "ABF-bFA"};
    return lists;
}

using Change = std::function<void(Lists&)>;

/// Replaces one level line. Cases use wheels out of R to Y, which no sound level has.
Change level(int index, std::string line) {
    return [index, line](Lists& lists) { lists.levelword[std::size_t(index)] = line; };
}

struct ListCase {
    const char* name;
    Change change;
    std::string expected; // a substring of some problem; empty when the lists stay sound
};

// Each case starts from a new copy of the sound lists, so a change cannot leak into the next case.
// The checks are EXPECTs, so one failing case does not hide the ones after it; the trace names the
// case that failed.
void runListCases(const std::vector<ListCase>& cases) {
    for (const ListCase& item : cases) {
        SCOPED_TRACE(item.name);
        Lists lists = soundLists();
        item.change(lists);
        if (item.expected.empty()) EXPECT_TRUE(sound(lists.problems()));
        else EXPECT_TRUE(reports(lists.problems(), item.expected));
    }
}

// The first line is pinned because the cases below quote wheels and line numbers of this fixture.
// If the fixture itself had a problem, a case could pass on that problem and not on the one it
// brings in.
TEST(LevelCheckTest, SoundFixtureHasNoProblems) {
    const Lists lists = soundLists();
    ASSERT_EQ(lists.levelword.front(), "ABC-ABC;BCA;CAB");
    EXPECT_TRUE(sound(lists.problems()));
}

TEST(LevelCheckTest, EachBrokenRuleIsReportedOnItsLine) {
    // RSTU has 24 arrangements, and the first 13 are one more than a level may have. They are all
    // different and all fit the wheel, so the count is the rule this line breaks.
    std::vector<std::string> thirteen = arrangements("RSTU");
    thirteen.resize(13);
    const std::vector<ListCase> cases{
        {"a line without a dash", level(5, "RSTRSTSTR"), "levelword line 6 has no \"-\""},
        {"an empty word", level(5, "RST-RST;;STR;TRS"), "levelword line 6 has an empty word"},
        {"a trailing semicolon", level(5, "RST-RST;STR;TRS;"), "levelword line 6 has an empty word"},
        {"a word with 0", level(5, "RST-RST;STR;TR0"), "levelword line 6 has a word with a separator, \"0\" or a blank: TR0"},
        {"a word with a comma", level(5, "RST-RST;STR;T,R"), "a separator, \"0\" or a blank: T,R"},
        {"a dash among the answers", level(5, "RST-RST;STR;T-R"), "a separator, \"0\" or a blank: T-R"},
        {"a word with a blank", level(5, "RST-RST;STR;TR S"), "a separator, \"0\" or a blank: TR S"},
        {"a word with a tab", level(5, "RST-RST;STR;TR\tS"), "a separator, \"0\" or a blank: TR\tS"},
        {"a word the wheel cannot spell", level(5, "RST-RST;STR;TRU"), "levelword line 6 has the word TRU, which its wheel cannot spell"},
        {"a letter more often than the wheel has it", level(5, "RST-RST;STR;TRR"), "has the word TRR, which its wheel cannot spell"},
        {"a word too short", level(5, "RST-RST;STR;TRS;ST"), "levelword line 6 has the word ST, which is too short"},
        {"a repeated word", level(5, "RST-RST;STR;RST"), "levelword line 6 repeats the word RST"},
        {"a repeated wheel", [](Lists& l) { l.levelword[6] = l.levelword[5]; }, "levelword line 7 repeats the wheel ACD"},
        {"a wheel of 2 letters", level(5, "RS-RSR;SRS;RRS"), "levelword line 6 has a wheel of 2 letters (3 to 7 allowed)"},
        {"a wheel of 8 letters", level(5, "RSTUVWXY-RST;STR;TRS"), "levelword line 6 has a wheel of 8 letters (3 to 7 allowed)"},
        {"2 answers", level(5, "RST-RST;STR"), "levelword line 6 has 2 answers (3 to 12 allowed)"},
        {"13 answers", level(5, levelLine("RSTU", thirteen)), "levelword line 6 has 13 answers (3 to 12 allowed)"},
        {"a lower-case answer", level(5, "RST-RST;str;TRS"), "levelword line 6 has a word with a letter the language cannot show: str"},
        {"a lower-case wheel letter", level(5, "RSt-RSt;StR;tRS"), "levelword line 6 has a wheel letter the language cannot show"},
        {"a line that is not UTF-8", level(5, "RST-RST;STR;TRS\xC3"), "levelword line 6 is not UTF-8"},
        // Board order is shortest first, then code point order: RRS comes before RST though listed last.
        {"level 0 whose first board word repeats a letter", level(0, "RSTR-RST;TRS;RRS"),
         "levelword line 1 starts with a word that repeats a letter"},
        {"level 30 with no letter that occurs once", level(30, "RRSS-RRS;RSR;SRR;SSR"),
         "levelword line 31 has no wheel letter that occurs once"},
        {"level 30 whose only single letter is in no answer", level(30, "RRSST-RRS;RSR;SRR;SSR"),
         "levelword line 31 has no wheel letter that occurs once"},
        {"a bonus word that is an answer", [](Lists& l) { l.eword[0] = "ABD-ADB;DAB"; },
         "eword line 1 lists the answer DAB as a bonus word"},
        {"a bonus word the wheel cannot spell", [](Lists& l) { l.eword[1] = "ABF-AFB;BAX"; },
         "eword line 2 has the word BAX, which its wheel cannot spell"},
        {"a repeated bonus word", [](Lists& l) { l.eword[1] = "ABF-AFB;AFB"; }, "eword line 2 repeats the word AFB"},
        {"an eword key of no level", [](Lists& l) { l.eword.push_back("RST-TSR"); }, "eword line 3 belongs to no level: RST"},
        {"a repeated eword key", [](Lists& l) { l.eword.push_back("ABD-BAD"); }, "eword line 3 repeats the key ABD"},
        {"a sword key of no level", [](Lists& l) { l.sword.push_back("RST-rST"); }, "sword line 3 belongs to no level: RST"},
        {"a repeated sword key", [](Lists& l) { l.sword.push_back("ABD-bDA"); }, "sword line 3 repeats the key ABD"},
        // BAD is a bonus word of ABD, not an answer.
        {"a star word that is no answer", [](Lists& l) { l.sword[0] = "ABD-baD"; },
         "sword line 1 names baD, which is no answer of its level"},
        {"two star words on a line", [](Lists& l) { l.sword[0] = "ABD-abD;BDA"; }, "sword line 1 must hold exactly one word"},
        {"a star word with a letter the language cannot show", [](Lists& l) { l.sword[0] = "ABD-ab1"; },
         "sword line 1 has a word with a letter the language cannot show: ab1"},
        {"a level missing", [](Lists& l) { l.levelword.pop_back(); }, "levelword has 30 levels, the game expects 31"},
        {"a level too many", [](Lists& l) { l.levelword.push_back("RST-RST;STR;TRS"); },
         "levelword has 32 levels, the game expects 31"},
        {"a language expecting more levels", [](Lists& l) { l.language.levels = 40; },
         "levelword has 31 levels, the game expects 40"},
    };
    runListCases(cases);
}

TEST(LevelCheckTest, RuleBoundariesStaySound) {
    // Seven letters have 7 * 6 * 5 = 210 arrangements; the first 12 reach both upper limits at
    // once, the largest wheel and the most answers.
    std::vector<std::string> twelve = arrangements("RSTUVWX");
    twelve.resize(12);
    // These lines sit just inside the limits the broken cases step over. RSTR's shortest words
    // come first on the board, RST before the repeating RSTR. RRSS is fine at index 29 although
    // the same wheel is reported at 30. RRSST passes at 30 because RST uses its single T.
    const std::vector<ListCase> cases{
        {"a wheel of 7 letters with 12 answers", level(5, levelLine("RSTUVWX", twelve)), ""},
        {"a wheel of 3 letters with 3 answers", level(5, "RST-RST;STR;TRS"), ""},
        // Only the first word in board order matters, not the first one listed.
        {"level 0 with a longer word that repeats a letter", level(0, "RSTR-RSTR;RST;TRS;STR"), ""},
        {"level 29, before the letter-hint rule, with no single letter", level(29, "RRSS-RRS;RSR;SRR;SSR"), ""},
        {"level 30 whose single letter is in an answer", level(30, "RRSST-RRS;RST;SRR"), ""},
        {"a star word all in lower case", [](Lists& l) { l.sword[0] = "ABD-abd"; }, ""},
        {"no bonus and no star words", [](Lists& l) { l.eword.clear(); l.sword.clear(); }, ""},
        {"line ends of carriage return and line feed", [](Lists& l) { for (std::string& line : l.levelword) line += '\r'; }, ""},
    };
    runListCases(cases);
}

/// The problems of a one-level list of a real language.
std::vector<std::string> oneLevelProblems(int index, const std::string& line) {
    // A copy, so cutting it to one level leaves the shared table alone. With one level and one
    // chapter, neither the level count nor the comparison between chapters adds problems of its
    // own.
    Language language = real(index);
    language.levels = 1;
    language.chapters = 1;
    // Bonus and star lists stay empty, so a reported problem can come only from the given level
    // line.
    return LevelCheck::check(language, {line + "\n", "", ""});
}

struct ScriptCase {
    const char* name;
    int language;
    std::string line;
    std::string expected; // empty when sound
};

TEST(LevelCheckTest, LettersMustBelongToTheLanguagesScript) {
    // Length limits belong to the language too: two letters suffice in hiragana, while the made-up
    // language finds ST too short. Letters are code points, so the Thai wheel here has four of
    // them, two consonants, a vowel and a tone mark, and a three-letter answer may spend one on
    // the mark.
    const std::vector<ScriptCase> cases{
        {"hiragana", 14, "あいう-あいう;いうあ;うあい", ""},
        {"two-letter hiragana words", 14, "あいう-あい;いう;うあ", ""},
        {"a katakana letter on a hiragana level", 14, "アいう-アいう;いうア;うアい", "has a wheel letter the language cannot show"},
        {"a katakana answer on a hiragana wheel", 14, "あいう-あいう;いうあ;アイ", "has a word with a letter the language cannot show: アイ"},
        // ก and น with the vowel า and the tone mark ่: marks are letters of their own on the wheel.
        {"Thai with its marks", 16, "ก่าน-ก่า;น่า;ก่าน", ""},
        {"a Latin letter on a Thai level", 16, "ก่าX-ก่า;ก่X;Xา่", "has a wheel letter the language cannot show"},
        {"Cyrillic capitals", 15, "КОТ-КОТ;ТОК;ОТК", ""},
        {"a lower-case Cyrillic answer", 15, "КОТ-КОТ;ТОК;кот", "has a word with a letter the language cannot show: кот"},
    };
    for (const ScriptCase& item : cases) {
        SCOPED_TRACE(item.name);
        // The line goes in as level 0, so its first word in board order must not repeat a letter
        // either; the sound lines respect that.
        const auto problems = oneLevelProblems(item.language, item.line);
        if (item.expected.empty()) EXPECT_TRUE(sound(problems));
        else EXPECT_TRUE(reports(problems, item.expected));
    }
}

// The checker allows exactly the letters the generator may produce: a hand-edited list with a
// letter of another script, a currency sign or an unassigned code point must not ship.
TEST(LevelCheckTest, LettersOutsideTheScriptAreReported) {
    // In each line the odd letter stands on the wheel and in the answers, and every answer can be
    // spelled. That leaves the letter itself as the fault, not a word that misses its wheel.
    const std::vector<ScriptCase> cases{
        {"hiragana on a German wheel", 1, "ABあ-ABあ;BあA;あAB", "has a wheel letter the language cannot show"},
        {"a Thai letter on a German wheel", 1, "ABก-ABก;BกA;กAB", "has a wheel letter the language cannot show"},
        {"the baht sign on a Thai wheel", 16, "ก่า฿-ก่า;ก่฿;฿า่", "has a wheel letter the language cannot show"},
        {"an unassigned code point on a Thai wheel", 16, "ก่า\u0E3C-ก่า;ก่\u0E3C;\u0E3Cา่",
         "has a wheel letter the language cannot show"},
        {"a Cyrillic capital on a German wheel", 1, "ABД-ABД;BДA;ДAB", "has a wheel letter the language cannot show"},
    };
    // All of these cases expect a problem, so there is no branch for a sound list as in the test
    // above.
    for (const ScriptCase& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(reports(oneLevelProblems(item.language, item.line), item.expected));
    }
}

/// Levels 0-24 of a three-chapter language (chapters of 5, 10 and 10 levels) with one wheel size
/// and one answer count per chapter; every wheel is a distinct run of consecutive letters.
Lists chapteredLists(std::array<int, 3> wheelSizes, std::array<int, 3> answerCounts) {
    // Five, ten and ten levels make 25: chapter 0 holds levels 0 to 4, chapter 1 holds 5 to 14 and
    // chapter 2 holds 15 to 24. All indices stay below 30, so the letter-hint rule does not
    // interfere.
    Lists lists{testLanguage(25, 3), {}, {}, {}};
    for (int i = 0; i < 25; ++i) {
        const std::size_t chapter = std::size_t(lists.language.chapterOf(i));
        std::string wheel;
        // Level i starts at the i-th letter and wraps after Z: with five letters level 0 is ABCDE
        // and level 24 is YZABC. There are fewer levels than letters, so no two levels start at
        // the same letter and no wheel repeats.
        for (int k = 0; k < wheelSizes[chapter]; ++k) wheel += char('A' + (i + k) % 26);
        // Four letters give 24 words, and a three-letter wheel is taken whole and gives 6. The
        // answer count of a chapter must stay within that, or resize would add empty words.
        std::vector<std::string> words = arrangements(wheel.substr(0, 4));
        words.resize(std::size_t(answerCounts[chapter]));
        lists.levelword.push_back(levelLine(wheel, words));
    }
    return lists;
}

TEST(LevelCheckTest, LevelsMayNotGetEasierFromChapterToChapter) {
    struct Case {
        const char* name;
        std::array<int, 3> wheels, answers;
        std::string expected; // empty when sound
    };
    // Each case gives wheel sizes and answer counts for chapters 1 to 3. Answers may fall from 5
    // to 3, but a fall from 6 to 3 is reported, and a wheel may not shrink even from 6 to 5.
    // Wheels of 4, 4 and 4 show no step down, yet fail because the last chapter must have bigger
    // wheels than the first.
    const std::vector<Case> cases{
        {"wheels and answers growing", {3, 4, 5}, {3, 4, 5}, ""},
        {"answers dipping by two", {3, 4, 5}, {3, 5, 3}, ""},
        {"wheels shrinking by a letter", {3, 6, 5}, {3, 3, 3}, "levelword gets easier in chapter 3"},
        {"wheels shrinking sharply after the first chapter", {6, 4, 7}, {3, 3, 3}, "levelword gets easier in chapter 2"},
        {"answers dropping by three", {3, 4, 5}, {3, 6, 3}, "levelword gets easier in chapter 3"},
        {"wheels never growing", {4, 4, 4}, {3, 4, 5}, "levelword has wheels no bigger in its last chapter than in its first"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto problems = chapteredLists(item.wheels, item.answers).problems();
        if (item.expected.empty()) EXPECT_TRUE(sound(problems));
        else EXPECT_TRUE(reports(problems, item.expected));
    }
}

// ---------------------------------------------------------------------------------------------
// WordBank

TEST(WordBankTest, NormalizeKeepsOnlyPlayableWordsOfEachScript) {
    const std::u32string rejected; // normalize never keeps an empty word
    // properNames comes last because nearly all cases leave it empty; only the Berlin case fills
    // it.
    struct Case {
        const char* name;
        int language;
        std::string raw;
        std::u32string expected;
        std::set<std::u32string> properNames;
    };
    // The cases come in pairs around a rule. The seven-letter épicées passes although it takes
    // nine bytes, while épicerie has eight letters. Capitalised words fail in English and French
    // but pass in German, where nouns are written so, unless the proper names list them. The word
    // krk fails in Polish and passes in Czech. しょ has two letters but one mora and fails, while きっ
    // has two morae and passes.
    const std::vector<Case> cases{
        {"a plain word is upper-cased", 0, "cat", U"CAT", {}},
        {"seven letters is the longest", 0, "letters", U"LETTERS", {}},
        {"two letters is too short", 0, "at", rejected, {}},
        {"eight letters is too long", 0, "absolute", rejected, {}},
        {"length counts letters, not bytes", 2, "épicées", U"ÉPICÉES", {}},
        {"eight accented letters are too many", 2, "épicerie", rejected, {}},
        {"Japanese words may have two letters", 14, "ねこ", U"ねこ", {}},
        {"a digit", 0, "abc1", rejected, {}},
        {"an apostrophe", 0, "don't", rejected, {}},
        {"a hyphen", 0, "re-do", rejected, {}},
        {"English takes only A to Z", 0, "café", rejected, {}},
        {"French takes its accents", 2, "café", U"CAFÉ", {}},
        {"an abbreviation with a plural s", 0, "ACLs", rejected, {}},
        {"an abbreviation in capitals", 0, "NATO", rejected, {}},
        {"an abbreviation in German", 1, "NATO", rejected, {}},
        {"a capitalised word in English", 0, "Paris", rejected, {}},
        {"a capitalised word in French", 2, "Paris", rejected, {}},
        {"a German noun", 1, "Haus", U"HAUS", {}},
        {"a German noun with an umlaut", 1, "Äpfel", U"ÄPFEL", {}},
        {"a German proper name", 1, "Berlin", rejected, {U"BERLIN"}},
        {"sharp s has no one-to-one upper case", 1, "straße", rejected, {}},
        {"sharp s in a German noun", 1, "Fuß", rejected, {}},
        {"no vowel", 0, "psst", rejected, {}},
        {"y counts as a vowel", 0, "gym", U"GYM", {}},
        {"an accented vowel counts", 10, "tűz", U"TŰZ", {}},
        {"ø counts as a vowel", 6, "røg", U"RØG", {}},
        {"no vowel in Polish", 8, "krk", rejected, {}},
        {"Czech syllables may rest on r", 11, "krk", U"KRK", {}},
        {"Czech with accents and no vowel", 11, "čtvrť", U"ČTVRŤ", {}},
        {"Cyrillic in Russian", 15, "кот", U"КОТ", {}},
        {"Latin in Russian", 15, "kot", rejected, {}},
        {"Cyrillic in German", 1, "кот", rejected, {}},
        {"hiragana with small kana", 14, "ぎゅうにゅう", U"ぎゅうにゅう", {}},
        {"katakana in Japanese", 14, "ネコ", rejected, {}},
        {"hiragana and katakana mixed", 14, "ねコ", rejected, {}},
        {"one mora is a bound form, not a word", 14, "しょ", rejected, {}},
        {"one mora of a small yu", 14, "しゅ", rejected, {}},
        {"one mora of a small ya", 14, "ちゃ", rejected, {}},
        {"two morae with a small kana", 14, "きゃく", U"きゃく", {}},
        {"a small tsu is a mora of its own", 14, "きっ", U"きっ", {}},
        {"Thai with a tone mark", 16, "ไก่", U"ไก่", {}},
        {"Thai with a vowel above and after", 16, "น้ำ", U"น้ำ", {}},
        {"the Thai abbreviation mark", 16, "ฯลฯ", rejected, {}},
        {"the Thai repetition mark", 16, "เด็กๆ", rejected, {}},
        {"two Thai letters are too short", 16, "กา", rejected, {}},
        {"bytes that are not UTF-8", 0, "ca\xFFt", rejected, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto word = WordBank::normalize(item.raw, real(item.language), item.properNames);
        // The fallback values keep the test from reading an empty optional: an unexpected word is
        // printed, and an unexpected rejection shows up as a plain mismatch with "(rejected)".
        if (item.expected.empty()) EXPECT_FALSE(word.has_value()) << Unicode::toUtf8(word.value_or(U""));
        else EXPECT_EQ(word.value_or(U"(rejected)"), item.expected);
    }
}

TEST(WordBankTest, MoraeCountEveryKanaButTheSmallOnesThatJoin) {
    // A small ゃ, ゅ, ょ, ぁ or ゎ joins the kana before it, so しょう is しょ and う, two morae, and ぎゅうにゅう
    // is four. The small っ counts by itself, so きって has three.
    const std::vector<std::pair<std::u32string, std::size_t>> cases{
        {U"ねこ", 2}, {U"しょ", 1}, {U"しょう", 2}, {U"ぎゅうにゅう", 4}, {U"きって", 3}, {U"ふぁん", 2}, {U"くゎ", 1},
    };
    for (const auto& [kana, morae] : cases) EXPECT_EQ(WordBank::morae(kana), morae) << Unicode::toUtf8(kana);
}

// The set holds upper-case words, but the spelling in the raw list decides whether it applies.
// "Berlin" is dropped, "berlin" passes with the same set, and without the set "Berlin" is taken
// for an ordinary German noun.
TEST(WordBankTest, ProperNamesDropOnlyCapitalisedWords) {
    const std::set<std::u32string> names{U"BERLIN"};
    EXPECT_FALSE(WordBank::normalize("Berlin", real(1), names));
    EXPECT_EQ(WordBank::normalize("berlin", real(1), names), U"BERLIN");
    EXPECT_EQ(WordBank::normalize("Berlin", real(1)), U"BERLIN");
}

/// A folder of extracted word lists, inside the test world's temporary folder.
class WordBankLoadTest : public platform::test::WorldTest {
protected:
    // Binary mode keeps the line ends as given. A second write under the same name replaces the
    // file.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(world.dataDir() / name, std::ios::binary) << text;
    }
    // Loads English, so a test has to write its lists as en.answers, en.bonus and so on. The
    // result is empty when a needed list is missing, so tests assert has_value before they use the
    // bank.
    std::optional<WordBank> load() const { return WordBank::load(real(0), world.dataDir(), {}, {}); }
};

// The two lines for dog add up to 9 + 1 = 10. The line without a tab is skipped and does not fail
// the load, and EMU, which has no line, gets rank 0.
TEST_F(WordBankLoadTest, RanksComeFromTheRankListSummedPerWord) {
    write("en.answers", "cat\ndog\nemu\n");
    write("en.bonus", "cats\n");
    write("en.rank", "cat\t5\ndog\t9\ndog\t1\nno tab here\n");
    const auto bank = load();
    ASSERT_TRUE(bank.has_value());
    EXPECT_EQ(bank->rank(U"CAT"), 5);
    EXPECT_EQ(bank->rank(U"DOG"), 10);
    EXPECT_EQ(bank->rank(U"EMU"), 0);
}

// With no en.rank file, the rank is the number of other words that begin with the word. CATTY
// counts although it is a bonus word; CAB does not, as it shares just two letters with CAT.
// Nothing longer begins with CATS or DOG, so both get 0.
TEST_F(WordBankLoadTest, WithoutRanksAWordIsAsCommonAsTheWordsItStarts) {
    write("en.answers", "cat\ncats\ncatch\ndog\n");
    write("en.bonus", "catty\ncab\n");
    const auto bank = load();
    ASSERT_TRUE(bank.has_value());
    EXPECT_EQ(bank->rank(U"CAT"), 3); // CATCH, CATS, CATTY
    EXPECT_EQ(bank->rank(U"CATS"), 0);
    EXPECT_EQ(bank->rank(U"DOG"), 0);
}

// Here the bonus list is absent. The rank list is absent as well, but the test above shows that a
// bank loads without it.
TEST_F(WordBankLoadTest, AMissingListIsReported) {
    write("en.answers", "cat\n");
    EXPECT_FALSE(load().has_value());
    EXPECT_TRUE(world.logged("the word lists of English are missing"));
}

// LONDON occurs only with a capital and is kept. "bill" in lower case clears Bill, "paris" has no
// capitalised form here, and Café falls out because English takes no accented letters.
TEST_F(WordBankLoadTest, EnglishProperNamesAreWordsWrittenOnlyCapitalised) {
    write("en.answers", "London\nBill\nbill\nparis\nCafé\n");
    EXPECT_EQ(englishProperNames(world.dataDir()), (std::set<std::u32string>{U"LONDON"}));
}

std::vector<std::u32string> u32(const std::vector<std::string>& words) {
    std::vector<std::u32string> out;
    for (const std::string& word : words) out.push_back(Unicode::toUtf32(word));
    return out;
}

// Each letter of the wheel can be used once per word, so TACT appears when the wheel gains its
// second T and not before. The result mixes answers and bonus words in sorted order, as SCAT
// shows, and is empty when nothing fits.
TEST(WordBankTest, LettersSpellWordsThatFitAsAMultiset) {
    const WordBank bank = WordBank::fromLists(real(0), {"act", "cat", "cats", "sat", "tact", "at", "Cast"}, {"scat", "taco"});
    // TACT needs two Ts, AT is too short, TACO needs an O, Cast was capitalised.
    EXPECT_EQ(bank.spelled(U"TACS"), u32({"ACT", "CAT", "CATS", "SAT", "SCAT"}));
    EXPECT_EQ(bank.spelled(U"TTACS"), u32({"ACT", "CAT", "CATS", "SAT", "SCAT", "TACT"}));
    EXPECT_EQ(bank.spelled(U"TC"), u32({}));
    EXPECT_EQ(bank.answers(), u32({"ACT", "CAT", "CATS", "SAT", "TACT"}));
    EXPECT_TRUE(bank.isWord(U"SCAT"));
    EXPECT_FALSE(bank.isAnswer(U"SCAT"));
    EXPECT_TRUE(bank.isWord(U"CAT")); // the bonus pool includes the answers
}

// A word may be listed twice in one list or once in both. Either way it counts once, in the pool
// of all words and in what a wheel spells, or a level would list the same word twice.
TEST(WordBankTest, ListedTwiceIsOneWord) {
    const WordBank bank = WordBank::fromLists(real(0), {"cat", "cat"}, {"cat", "act"});
    EXPECT_EQ(bank.answers(), u32({"CAT"}));
    EXPECT_EQ(bank.words(), u32({"ACT", "CAT"}));
    EXPECT_EQ(bank.spelled(U"ACT"), u32({"ACT", "CAT"}));
}

// The block removes CAT from both lists, so it is neither an answer nor a bonus word. CATS stays,
// since an entry without a star blocks the whole word and not its beginning. The German entry
// leaves the English ACT alone.
TEST(WordBankTest, BlocklistedWordsAreDroppedInTheirLanguageOnly) {
    Blocklist blocklist;
    blocklist.add("en", "Cat"); // any case blocks the upper-case word
    blocklist.add("de", "act");
    const WordBank bank = WordBank::fromLists(real(0), {"cat", "act", "cats"}, {"cat", "tac"}, blocklist);
    EXPECT_EQ(bank.answers(), u32({"ACT", "CATS"}));
    EXPECT_FALSE(bank.isWord(U"CAT"));
    EXPECT_EQ(bank.spelled(U"TACS"), u32({"ACT", "CATS", "TAC"}));
}

// A trailing star makes an entry a stem. It matches the stem itself and longer words that begin
// with it, but not a shorter word, and not a word that has the stem further in. An entry without a
// star matches the whole word only, so one more letter is enough to pass.
TEST(WordBankTest, AStemBlocksEveryWordItBeginsAndNoOther) {
    Blocklist blocklist;
    blocklist.add("pl", "kurw*");
    blocklist.add("pl", "jeb*");
    blocklist.add("pl", "cwel");
    const struct {
        const char32_t* word;
        bool blocked;
    } cases[] = {{U"KURWA", true}, {U"KURWI", true}, {U"KURW", true}, {U"KUR", false}, {U"POJEBAĆ", false},
                 {U"JEBAĆ", true}, {U"CWEL", true}, {U"CWELE", false}, {U"KAWA", false}};
    for (const auto& c : cases)
        EXPECT_EQ(blocklist.blocks("pl", c.word), c.blocked) << platform::Unicode::toUtf8(c.word);
    EXPECT_FALSE(blocklist.blocks("cs", U"KURWA")) << "a stem blocks in its own language only";
}

TEST_F(WordBankLoadTest, BlocklistFilesSkipCommentsAndTakeTheDerivedForms) {
    // The folder has to exist before the streams open, because they create files but no folders.
    std::filesystem::create_directory(world.dataDir() / "block");
    std::ofstream(world.dataDir() / "block" / "en.txt") << "# cat\ndog bad\n";
    std::ofstream(world.dataDir() / "block" / "fr.txt") << "merde\nencul*\n";
    write("fr.blocked", "merdes\n");
    // The first folder holds the hand-kept lists and the second the derived forms, here
    // fr.blocked. Both feed one blocklist: MERDE comes from the first and MERDES from the second.
    const Blocklist blocklist = Blocklist::load(world.dataDir() / "block", world.dataDir());
    // A line starting with # adds nothing, so CAT stays free, while "dog bad" on a single line
    // gives two entries. The file name sets the language, so the French entries do not touch
    // English.
    EXPECT_FALSE(blocklist.blocks("en", U"CAT"));
    EXPECT_TRUE(blocklist.blocks("en", U"DOG"));
    EXPECT_TRUE(blocklist.blocks("en", U"BAD"));
    EXPECT_TRUE(blocklist.blocks("fr", U"MERDE"));
    EXPECT_TRUE(blocklist.blocks("fr", U"MERDES"));
    EXPECT_TRUE(blocklist.blocks("fr", U"ENCULÉ"));
    EXPECT_FALSE(blocklist.blocks("en", U"MERDE"));
}

// Confirmation ignores case: haus confirms Haus and RAUS confirms raus. It outweighs the rank
// list, so HAUS with 2 and RAUS with no rank at all both come out above the unconfirmed MAUS with
// 50.
TEST_F(WordBankLoadTest, TheSecondSourceConfirmsAnswersAndRanksThemFirst) {
    write("de.answers", "Haus\nMaus\nraus\nlaus\n");
    write("de.bonus", "Haus\n");
    write("de.confirm", "haus\nRAUS\nKlaus\n");
    write("de.rank", "Maus\t50\nHaus\t2\n");
    const auto bank = WordBank::load(real(1), world.dataDir(), {}, {});
    ASSERT_TRUE(bank.has_value());
    EXPECT_TRUE(bank->hasSecondSource());
    EXPECT_TRUE(bank->confirmed(U"HAUS"));
    EXPECT_TRUE(bank->confirmed(U"RAUS"));
    EXPECT_FALSE(bank->confirmed(U"MAUS"));
    EXPECT_FALSE(bank->confirmed(U"KLAUS")) << "only answers are confirmed";
    EXPECT_GT(bank->rank(U"HAUS"), bank->rank(U"MAUS"));
    EXPECT_GT(bank->rank(U"RAUS"), bank->rank(U"MAUS"));
    EXPECT_EQ(bank->answers().size(), 4u) << "an unconfirmed answer stays an answer for later levels";
}

// CATS and SAT contain an S and lose their place among the answers, but they stay words. A wheel
// still spells them, so a player who finds them gets a bonus word and not a refusal.
TEST(WordBankTest, KeepAnswersIfLeavesTheOthersAsBonusWords) {
    WordBank bank = WordBank::fromLists(real(0), {"act", "cat", "cats", "sat"}, {"scat"});
    bank.keepAnswersIf([](const std::u32string& word) { return word.find(U'S') == std::u32string::npos; });
    EXPECT_EQ(bank.answers(), u32({"ACT", "CAT"}));
    EXPECT_FALSE(bank.isAnswer(U"CATS"));
    EXPECT_TRUE(bank.isWord(U"CATS"));
    EXPECT_TRUE(bank.isWord(U"SAT"));
    EXPECT_EQ(bank.spelled(U"TACS"), u32({"ACT", "CAT", "CATS", "SAT", "SCAT"}));
}

// ---------------------------------------------------------------------------------------------
// LevelBuilder

struct WordLists {
    // Raw lower-case words as a list file would give them; WordBank::fromLists normalises them and
    // drops repeats.
    std::vector<std::string> answers, bonus;
};

/// A made-up word bank: every root is "a" and six distinct consonants drawn from a fixed
/// generator. Its answers are the rotations of its first three letters and, for four to seven
/// letters, its prefix and that prefix reversed; the first three letters reversed is a bonus word.
WordLists madeUpWords(int roots) {
    // Twenty consonants without y, which counts as a vowel elsewhere in these tests. The a in
    // front of each root gives every word built from it a vowel, without which normalisation would
    // reject the word.
    const std::string consonants = "bcdfghjklmnpqrstvwxz";
    // The fixed start value gives the same words on every run, so a failing level can be
    // reproduced. Changing it changes every bank built here.
    std::uint32_t state = 12345;
    WordLists lists;
    for (int r = 0; r < roots; ++r) {
        std::string pool = consonants, root = "a";
        for (int k = 0; k < 6; ++k) {
            // The 32-bit state wraps on overflow, which is well defined for unsigned numbers. The
            // pick uses the bits above the lowest eight, since the low bits of such a generator
            // repeat after short cycles.
            state = state * 1664525u + 1013904223u;
            const std::size_t at = (state >> 8) % pool.size();
            root += pool[at];
            // A drawn letter leaves the pool, so the seven letters of a root are all different.
            // That keeps the rotations distinct and gives every wheel letters that occur once, as
            // the letter-hint rule wants.
            pool.erase(at, 1);
        }
        // A root "abcdfgh" gives abc, bca and cab here, then abcd with dcba, abcdf with fdcba and
        // so on up to seven letters. That makes 3 + 4 * 2 = 11 answers from one root, so even the
        // full seven-letter wheel stays within the limit of 12 on its own words.
        for (const std::string& word : rotations(root.substr(0, 3))) lists.answers.push_back(word);
        for (std::size_t n = 4; n <= 7; ++n) {
            const std::string prefix = root.substr(0, n);
            lists.answers.push_back(prefix);
            lists.answers.push_back({prefix.rbegin(), prefix.rend()});
        }
        // The last three steps of the reversed root are its first three letters backwards:
        // "abcdfgh" gives "cba". It is no rotation of abc, so it does not double an answer.
        lists.bonus.push_back({root.rend() - 3, root.rend()});
    }
    return lists;
}

// The same root count gives the same bank for the same language; tests choose a small count when
// they want the builder to run short.
WordBank bankOf(const Language& language, int roots) {
    const WordLists lists = madeUpWords(roots);
    return WordBank::fromLists(language, lists.answers, lists.bonus);
}

/// 35 levels in four chapters: three-letter to seven-letter wheels, and levels from 30 on under
/// the letter-hint rule.
class LevelBuilderTest : public testing::Test {
protected:
    // The members are initialised in this order, and the bank is built from the language, so the
    // language must stay first. The 35 levels split into chapters of 5, 10, 10 and 10.
    Language language = testLanguage(35, 4);
    WordBank bank = bankOf(language, 40);

    // Each call makes a new builder, so calls with the same seed start from the same state and can
    // be compared.
    std::vector<Level> build(std::uint32_t seed) const { return LevelBuilder(language, bank, seed).build(); }
};

// The built levels go through the same text form and check as the level lists, so builder and
// check have to agree on every rule. The sizes run from 3 at the first level to 7 at the last and
// may stay level but not fall.
TEST_F(LevelBuilderTest, BuildsLevelsTheCheckFindsSound) {
    const std::vector<Level> levels = build(7);
    ASSERT_EQ(levels.size(), 35u);
    EXPECT_TRUE(sound(LevelCheck::check(language, formatLevels(levels))));
    EXPECT_EQ(levels.front().wheel.size(), 3u);
    EXPECT_EQ(levels.back().wheel.size(), 7u);
    EXPECT_TRUE(levels.front().special.empty()) << "the first level never carries a star word";
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GE(levels[i].wheel.size(), levels[i - 1].wheel.size()) << "wheels shrink at level " << i;
}

TEST_F(LevelBuilderTest, EverySpelledWordIsAnAnswerOrABonusWord) {
    int bonusWords = 0, specials = 0;
    for (const Level& level : build(7)) {
        SCOPED_TRACE(Unicode::toUtf8(level.wheel));
        // Answers and bonus words together are compared, sorted, with everything the bank spells
        // from the wheel. Equality also fails if a word stands in both groups or is left out.
        std::vector<std::u32string> all = level.answers;
        all.insert(all.end(), level.bonus.begin(), level.bonus.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, bank.spelled(level.wheel));
        // Putting the answers in board order again must change nothing, which shows that the
        // builder already stored them so.
        EXPECT_EQ(level.answers, boardOrder(level.answers));
        for (const std::u32string& word : level.answers) EXPECT_TRUE(bank.isAnswer(word));
        bonusWords += int(level.bonus.size());
        if (level.special.empty()) continue;
        ++specials;
        // One to three leading star letters in lower case, the rest an answer in upper case.
        const std::u32string upper = Unicode::toUpper(level.special);
        EXPECT_NE(std::find(level.answers.begin(), level.answers.end(), upper), level.answers.end());
        // Finds the first letter that equals its own upper case; its position is the number of
        // star letters. For "abD" that is 2, and the rest, "D", must match the upper-case answer
        // from there on.
        const auto stars = std::find_if(level.special.begin(), level.special.end(),
                                        [](char32_t c) { return c == Unicode::toUpper(c); }) - level.special.begin();
        EXPECT_GE(stars, 1);
        EXPECT_LE(stars, 3);
        EXPECT_EQ(level.special.substr(std::size_t(stars)), upper.substr(std::size_t(stars)));
    }
    // Without these two counts the loop above would also pass if no level had a bonus word or a
    // star word at all.
    EXPECT_GT(bonusWords, 0);
    EXPECT_GT(specials, 0);
}

// Comparing all three texts covers the choice of words, their order and the star letters. The
// other seed must give a different level list, or the seed would have no effect.
TEST_F(LevelBuilderTest, SameSeedSameLevels) {
    const LevelTexts first = formatLevels(build(7));
    const LevelTexts again = formatLevels(build(7));
    EXPECT_EQ(first.levelword, again.levelword);
    EXPECT_EQ(first.eword, again.eword);
    EXPECT_EQ(first.sword, again.sword);
    EXPECT_NE(formatLevels(build(8)).levelword, first.levelword);
}

TEST_F(LevelBuilderTest, NoTwoLevelsShareTheirLetters) {
    // Not just distinct wheel strings: two shuffles of the same letters would be the same level.
    std::set<std::u32string> letterSets;
    // insert reports false when the signature is already in the set, so the second of two levels
    // with the same letters is the one that fails and is named.
    for (const Level& level : build(7))
        EXPECT_TRUE(letterSets.insert(WordBank::signature(level.wheel)).second) << Unicode::toUtf8(level.wheel);
}

TEST_F(LevelBuilderTest, GridLevelsAreSoundCrosswordsOnLettersTheNormalLevelsLeft) {
    // The signatures of the 35 normal levels become the letters the grid plan has to avoid. The
    // seed must be the fixture's 7 again only in the sense that these are the levels compared
    // below.
    std::set<std::u32string> normal;
    for (const Level& level : build(7)) normal.insert(WordBank::signature(level.wheel));
    LevelBuilder builder(language, bank, 99, GridPlan{wordwheel::GridTable::Crossword, 10, {}, normal});
    const std::vector<Level> levels = builder.build();
    ASSERT_EQ(levels.size(), 10u);
    // shared() counts the levels that had to take avoided letters. With 40 roots there are enough
    // others, so it stays 0, and the loop confirms that for each wheel.
    EXPECT_EQ(builder.shared(), 0);
    for (const Level& level : levels) {
        SCOPED_TRACE(Unicode::toUtf8(level.wheel));
        EXPECT_FALSE(normal.count(WordBank::signature(level.wheel)));
        ASSERT_TRUE(level.grid.has_value());
        EXPECT_EQ(level.grid->words, Unicode::toUtf8(level.wheel));
        // The grid's words are the answers; what the wheel spells besides them is bonus.
        std::vector<std::u32string> all = level.answers;
        all.insert(all.end(), level.bonus.begin(), level.bonus.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, bank.spelled(level.wheel));
        // Each answer has one item in the grid; an answer without an item could not be solved on
        // the board.
        EXPECT_EQ(level.grid->PuzzleItems.size(), level.answers.size());
    }
    // The built levels are turned into grid text and checked in that form. The loop lets through
    // only problems that mention the difficulty, so any fault in a crossword itself fails the
    // test.
    const GridCheckResult checked =
        GridCheck::check(language, wordwheel::GridTable::Crossword, ContentGenerator::gridText(language, levels, true), 10);
    EXPECT_EQ(checked.levels, 10);
    for (const std::string& problem : checked.problems) EXPECT_THAT(problem, testing::HasSubstr("difficulty")) << problem;
}

TEST_F(LevelBuilderTest, GridLevelsTakeAvoidedLettersOnlyWhenASizeHasNoOther) {
    // Every letter set of the bank is to be avoided: each level shares, and says so.
    const WordBank small = bankOf(language, 4);
    // Every answer's letters are put on the avoid list, so the builder cannot find a free
    // five-letter set. It has to fall back on avoided ones, and shared() must then equal the
    // number of levels.
    std::set<std::u32string> everything;
    for (const std::u32string& word : small.answers()) everything.insert(WordBank::signature(word));
    const auto fives = [](int) { return LevelTarget{5, 4}; };
    LevelBuilder builder(language, small, 99, GridPlan{wordwheel::GridTable::Crossword, 3, fives, everything});
    const std::vector<Level> levels = builder.build();
    // Four roots offer few five-letter sets, so the test asks for some levels and not for all
    // three the plan wants. An empty result would make the checks after it meaningless.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(builder.shared(), int(levels.size()));
    for (const Level& level : levels) EXPECT_EQ(level.wheel.size(), 5u) << "a fixed aim keeps its wheel size";
}

TEST_F(WordBankLoadTest, AFirstLevelTakesTheLettersWhoseRarestAnswerIsCommonest) {
    // BAT spells two common words and a rare one; DEN's three words are all fairly common. The
    // commoner base word alone would put the rare word in front of a new player.
    write("tt.answers", "bat\ntab\nabt\nden\nend\nned\n");
    // The bonus list adds no new word, but the bank does not load without the file.
    write("tt.bonus", "bat\n");
    write("tt.rank", "bat\t100\ntab\t90\nabt\t1\nden\t50\nend\t40\nned\t30\n");
    const Language language = testLanguage(1, 1);
    const auto bank = WordBank::load(language, world.dataDir(), {}, {});
    ASSERT_TRUE(bank.has_value());
    // BAT's answers rank 100, 90 and 1, so its rarest is 1; DEN's rank 50, 40 and 30, so its
    // rarest is 30. The first level goes by the rarest answer, and DEN wins although BAT is the
    // commonest word.
    const std::vector<Level> levels = LevelBuilder(language, *bank, 7).build();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels.front().answers, u32({"DEN", "END", "NED"}));
}

TEST(LevelBuilderSmallBankTest, RunsOutOfWordsWithFewerSoundLevels) {
    // The world has to exist before the builder runs, since the builder's message is read back
    // from its captured log.
    platform::test::TestWorld world;
    const Language language = testLanguage(35, 4);
    // Three roots have one letter set for each length from 3 to 7, so their answers cover at most
    // 15 sets, too few for 35 levels that may not share letters.
    const WordBank bank = bankOf(language, 3);
    const std::vector<Level> levels = LevelBuilder(language, bank, 7).build();
    ASSERT_GT(levels.size(), 0u);
    ASSERT_LT(levels.size(), 35u);
    // Levels count from 0, so the first level that could not be built has the same number as the
    // count of finished ones.
    EXPECT_TRUE(world.logged("ran out of words at level " + std::to_string(levels.size())));
    // What was built keeps every rule but the level count.
    Language built = language;
    // The copy expects just the levels there are. The check then has no missing levels to report,
    // and any problem left is a fault in a built level.
    built.levels = int(levels.size());
    EXPECT_TRUE(sound(LevelCheck::check(built, formatLevels(levels))));
}

TEST(LevelBuilderPlanTest, PreferredWheelsGrowFromThreeToSevenInEveryLanguage) {
    for (const Language& language : languages()) {
        SCOPED_TRACE(std::string(language.name));
        // The bank is empty because the preferred size depends on the level's place in the
        // language and not on the words; nothing is built here.
        const WordBank empty = WordBank::fromLists(language, {}, {});
        const LevelBuilder builder(language, empty, 0);
        EXPECT_EQ(builder.preferredWheelSize(0), 3);
        EXPECT_EQ(builder.preferredWheelSize(language.levels - 1), 7);
        // The size may stay the same from one level to the next but not drop. ASSERT ends the test
        // at the first drop, as one mistake in the curve would otherwise print a line for many
        // levels.
        for (int i = 1; i < language.levels; ++i)
            ASSERT_GE(builder.preferredWheelSize(i), builder.preferredWheelSize(i - 1)) << "level " << i;
    }
}

TEST(LevelBuilderPlanTest, BoardOrderIsShortestFirstThenCodePointOrder) {
    // Length counts letters and not bytes: ÄRA has three letters in four bytes and still comes
    // before BBBB. Among words of equal length Ä sorts after the plain capitals, so ÄRA follows
    // CAT.
    EXPECT_EQ(boardOrder(u32({"BBBB", "CAT", "ACT", "ZZ", "ÄRA"})), u32({"ZZ", "ACT", "CAT", "ÄRA", "BBBB"}));
}

// ---------------------------------------------------------------------------------------------
// Language

TEST(LanguageTest, ChapterRangesTileTheLevelsExactly) {
    for (const Language& language : languages()) {
        SCOPED_TRACE(std::string(language.name));
        // next is the level where the coming chapter has to start. Each range must begin there, so
        // the ranges can neither overlap nor leave a gap, and after the last one next must equal
        // the level count.
        int next = 0;
        for (int chapter = 0; chapter < language.chapters; ++chapter) {
            const auto [first, count] = language.chapterRange(chapter);
            ASSERT_EQ(first, next) << "chapter " << chapter << " does not start where the last one ended";
            ASSERT_GT(count, 0);
            // Checks chapterOf at both ends of the range, where a mistake by one would show. The
            // two functions must agree, since one maps levels to chapters and the other chapters
            // to levels.
            EXPECT_EQ(language.chapterOf(first), chapter);
            EXPECT_EQ(language.chapterOf(first + count - 1), chapter);
            next = first + count;
        }
        EXPECT_EQ(next, language.levels);
    }
}

TEST(LanguageTest, ChapterListPages) {
    EXPECT_EQ(real(0).pages(), 26);
    EXPECT_EQ(real(1).pages(), 17);
    // The numbers fit a first page of two chapters and later pages of four: 2 chapters fill one
    // page, 6 fill two, and the 7th opens a third. German's 64 chapters give 1 + 16 = 17 in the
    // same way.
    Language language = testLanguage(5, 2);
    EXPECT_EQ(language.pages(), 1);
    language.chapters = 6;
    EXPECT_EQ(language.pages(), 2);
    language.chapters = 7;
    EXPECT_EQ(language.pages(), 3);
}

TEST(LanguageTest, ListPathsAndSourceKeys) {
    // The German lists lie in the folder named English and differ by their prefix. The key of
    // Japanese is jp, which the names of its source files have to follow.
    EXPECT_EQ(real(1).listPath("eword"), "English/de_eword");
    EXPECT_EQ(real(14).sourceKey(), "jp");
}

// ---------------------------------------------------------------------------------------------
// Chapter names

std::vector<std::string> themeNames(int count) {
    // Numbered from 1 so that every name is different and none is empty or holds a comma, which
    // separates names in the file.
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("Theme " + std::to_string(i));
    return names;
}

TEST(ChapterFileTest, EveryLanguagesFilePassesTheCheck) {
    for (const Language& language : languages()) {
        SCOPED_TRACE(std::string(language.name));
        // Thirty themes are fewer than German's 64 chapters, so the generator has to make several
        // chapter names from one theme.
        const std::string text = ContentGenerator::chapterFile(language, themeNames(30));
        EXPECT_TRUE(sound(ContentCheck::checkChapters(language, text)));
        // The first line holds the page names and each further line the chapters of one page, so
        // German with its 17 pages has 18 lines.
        EXPECT_EQ(splitLines(text).size(), std::size_t(language.pages()) + 1);
    }
}

TEST(ChapterFileTest, TheCheckReportsMissingAndEmptyNames) {
    const Language& german = real(1);
    const std::vector<std::string> lines = splitLines(ContentGenerator::chapterFile(german, themeNames(30)));
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"one chapter name too few", [](std::vector<std::string>& l) { l.back().erase(l.back().rfind(',')); },
         "has 63 chapter names, the game has 64"},
        {"a page of chapter names missing", [](std::vector<std::string>& l) { l.pop_back(); }, "chapter names, the game has 64"},
        {"one page name too few", [](std::vector<std::string>& l) { l.front().erase(l.front().rfind(',')); },
         "has 16 page names, the chapter list shows 17"},
        {"an empty chapter name", [](std::vector<std::string>& l) { l[2] = "," + l[2].substr(l[2].find(',') + 1); },
         "line 3 has an empty name"},
        {"a trailing comma", [](std::vector<std::string>& l) { l[4] += ","; }, "line 5 has an empty name"},
        {"an empty file", [](std::vector<std::string>& l) { l.clear(); }, "is empty"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::vector<std::string> changed = lines;
        item.change(changed);
        // The changed lines are joined with a carriage return and line feed, so the check is also
        // shown to cope with these line ends.
        EXPECT_TRUE(reports(ContentCheck::checkChapters(german, joinLines(changed, "\r\n")), item.expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Mini-game words

TEST(MiniGameWordsTest, HelloLeadsThenAnswersThenTheOtherWords) {
    const WordBank bank = WordBank::fromLists(real(0), {"cat", "dog", "hello", "tree", "house"}, {"zebra", "cat"});
    const std::vector<std::string> lines = splitLines(ContentGenerator::miniGameWords(bank));
    // This must hold before the ranges below are taken, as they reach five lines in. CAT is in
    // both lists and appears once, which leaves six words.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "HELLO");
    // Compared as a set, so the order of the answers after HELLO is left open; what matters is
    // that all of them come before the bonus word.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 5),
              (std::set<std::string>{"CAT", "DOG", "HELLO", "HOUSE", "TREE"}));
    EXPECT_EQ(lines.back(), "ZEBRA");
}

TEST(MiniGameWordsTest, WithoutHelloNothingIsInvented) {
    const WordBank bank = WordBank::fromLists(real(0), {"cat", "dog"}, {});
    const std::vector<std::string> lines = splitLines(ContentGenerator::miniGameWords(bank));
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), (std::set<std::string>{"CAT", "DOG"}));
}

/// An English bank of HELLO and 12100 made-up answers of three to seven letters ("a" and a
/// base-26 number), more than the draw pool holds, plus a few bonus words.
const WordBank& bigEnglishBank() {
    // Built once on first use and shared by the tests after it, because normalising more than
    // 12000 words for each would be slow. It is const, so no test can change it for another.
    static const WordBank bank = [] {
        std::vector<std::string> answers{"hello"};
        // The counts for three to seven letters add up to 12100. Three-letter words have 26 * 26 =
        // 676 forms after the leading a, so their 600 still fit without a repeat.
        const std::array<int, 5> perLength{600, 2500, 3000, 3000, 3000};
        for (int length = 3; length <= 7; ++length)
            for (int i = 0; i < perLength[std::size_t(length - 3)]; ++i) {
                std::string word(std::size_t(length), 'a');
                // Writes i in base 26 from the last letter backwards and leaves the first letter
                // an a. For three letters, 0 gives "aaa", 1 gives "aab" and 27 gives "abb". The a
                // also supplies the vowel that normalisation asks for.
                for (int at = length - 1, n = i; at > 0; --at, n /= 26) word[std::size_t(at)] = char('a' + n % 26);
                answers.push_back(word);
            }
        // "hello" stands in both lists to show that it is kept once. Neither "zebra" nor "bonus"
        // begins with an a, so they cannot equal a made-up answer.
        return WordBank::fromLists(real(0), answers, {"zebra", "hello", "bonus"});
    }();
    return bank;
}

TEST(MiniGameWordsTest, GeneratedListPassesTheCheck) {
    const WordBank& bank = bigEnglishBank();
    // HELLO and the 12100 made-up words. A lower number would mean that some were rejected or fell
    // together.
    ASSERT_EQ(bank.answers().size(), 12101u);
    const std::vector<std::string> lines = splitLines(ContentGenerator::miniGameWords(bank));
    EXPECT_TRUE(sound(ContentCheck::checkMiniGameWords(joinLines(lines))));
    EXPECT_EQ(lines.front(), "HELLO");
    // Every word exactly once: the draw pool, then everything else.
    EXPECT_EQ(lines.size(), bank.words().size());
    // The set has as many entries as the list has lines only if no word is repeated; together with
    // the size check, that means no word is lost either.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    // The pool takes 12000 of the 12101 answers. The 101 left over and the two bonus words follow
    // it.
    EXPECT_EQ(std::count(lines.begin(), lines.begin() + 12000, "ZEBRA"), 0) << "bonus words are not in the draw pool";
}

TEST(MiniGameWordsTest, TheCheckReportsBrokenLists) {
    const std::vector<std::string> base = splitLines(ContentGenerator::miniGameWords(bigEnglishBank()));
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(Lines&)> change;
        std::string expected; // empty when the list stays sound
    };
    const std::vector<Case> cases{
        {"under 12000 words", [](Lines& l) { l.resize(11999); }, "has 11999 words, the games draw from the first 12000"},
        {"a lower-case word", [](Lines& l) { l[4] = "apple"; }, "line 5 is not an upper-case word: apple"},
        {"a word with a digit", [](Lines& l) { l[12050] = "AB1"; }, "line 12051 is not an upper-case word: AB1"},
        {"a pool word of 8 letters", [](Lines& l) { l[9] = "ABCDEFGH"; },
         "line 10 is in the draw pool but has not 3 to 7 letters: ABCDEFGH"},
        {"a pool word of 2 letters", [](Lines& l) { l[11999] = "AB"; }, "line 12000 is in the draw pool but has not 3 to 7 letters: AB"},
        {"a long word after the pool", [](Lines& l) { l[12000] = "ABCDEFGH"; }, ""},
        {"no three-letter words in the pool",
         [](Lines& l) { std::for_each(l.begin(), l.begin() + 12000, [](std::string& w) { if (w.size() == 3) w += 'S'; }); },
         "has no word of 3 letters in the draw pool"},
        {"no HELLO", [](Lines& l) { l.erase(l.begin()); }, "lacks HELLO"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // A copy, so each case changes the sound list and not what the case before left.
        Lines lines = base;
        item.change(lines);
        const auto problems = ContentCheck::checkMiniGameWords(joinLines(lines));
        if (item.expected.empty()) EXPECT_TRUE(sound(problems));
        else EXPECT_TRUE(reports(problems, item.expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Definitions

TEST(DefinitionsCheckTest, ReportsEntriesTheGameCannotShow) {
    const std::set<std::u32string> answers{U"CAT", U"DOG"};
    // The smallest entry part that passes: a type that is not empty and one meaning with text.
    const std::string meaning = R"({"type":"noun","mean":[{"meanAndex":["a small animal","the cat sat"]}]})";
    // The parts are pasted in as raw JSON, so a case can leave out a field, give it the wrong type
    // or pass nothing, which makes meanPart an empty array.
    const auto entry = [](const std::string& word, const std::string& parts) {
        return R"({"word":")" + word + R"(","meanPart":[)" + parts + "]}";
    };
    struct Case {
        const char* name;
        std::string text;
        std::string expected; // empty when sound
    };
    // Entries count from 1 in the messages. An empty array is sound, so an answer without a
    // definition is no problem, while a definition for a word outside the answers is. Words are
    // compared as written, so cat does not match CAT. Text cut off in the middle and a lone object
    // both count as no JSON array.
    const std::vector<Case> cases{
        {"sound entries", "[" + entry("CAT", meaning) + "," + entry("DOG", meaning + "," + meaning) + "]", ""},
        {"no entries", "[]", ""},
        {"a word no level asks for", "[" + entry("EMU", meaning) + "]", "entry 1 defines EMU, which no level asks for"},
        {"a word in lower case", "[" + entry("cat", meaning) + "]", "entry 1 defines cat, which no level asks for"},
        {"an empty meaning", "[" + entry("CAT", R"({"type":"noun","mean":[{"meanAndex":[""]}]})") + "]",
         "entry 1 (CAT) has a part of speech without a type or meaning"},
        {"a meaning that is not text", "[" + entry("CAT", R"({"type":"noun","mean":[{"meanAndex":[7]}]})") + "]",
         "entry 1 (CAT) has a part of speech without a type or meaning"},
        {"no meanings", "[" + entry("CAT", R"({"type":"noun","mean":[]})") + "]", "(CAT) has a part of speech without"},
        {"a part of speech without mean", "[" + entry("CAT", R"({"type":"noun"})") + "]", "(CAT) has a part of speech without"},
        {"an empty type", "[" + entry("CAT", R"({"type":"","mean":[{"meanAndex":["x"]}]})") + "]", "(CAT) has a part of speech without"},
        {"no parts of speech", "[" + entry("CAT", "") + "]", "entry 1 (CAT) has a part of speech without"},
        {"the second entry broken", "[" + entry("CAT", meaning) + "," + entry("DOG", R"({"type":"noun"})") + "]",
         "entry 2 (DOG) has a part of speech without"},
        {"an entry without a word", R"([{"meanPart":[]}])", "entry 1 has no word"},
        {"an entry that is not an object", R"(["CAT"])", "entry 1 has no word"},
        {"text that is not JSON", "[{\"word\":", "is not a JSON array"},
        {"an object, not an array", "{}", "is not a JSON array"},
        {"empty text", "", "is not a JSON array"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto problems = ContentCheck::checkDefinitions(item.text, answers);
        if (item.expected.empty()) EXPECT_TRUE(sound(problems));
        else EXPECT_TRUE(reports(problems, item.expected));
    }
}

// ---------------------------------------------------------------------------------------------
// ContentStore

/// A fresh resource folder under the temporary directory, removed afterwards. The world keeps
/// the archive reader's complaints about wrong passwords off the console.
class ContentStoreTest : public platform::test::WorldTest {
protected:
    static constexpr const char* kPassword = "wheel-secret";
    // The path has no extension; the store adds .zip for archives and .txt for plain text.
    static constexpr std::string_view kPath = "English/en_levelword";

    ContentStoreTest()
        : root_(std::filesystem::temp_directory_path() /
                ("duoglyph-store-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what a stopped run with the same process id may have left, so that written()
        // starts from an empty folder. The test name in the path keeps tests of one process apart.
        std::filesystem::remove_all(root_);
    }
    ~ContentStoreTest() override {
        // The error code overload does not throw when the folder cannot be removed; an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    ContentStore store(ContentStore::Mode mode, std::string password = kPassword) const {
        // Each call gives a store with its own counts and problems but the same folder, so one
        // store can check what another wrote.
        return ContentStore(root_, std::move(password), mode);
    }
    std::filesystem::path archive() const { return root_ / (std::string(kPath) + ".zip"); }
    std::string archiveText(std::string_view password = kPassword) const {
        // The bytes are kept in a named string because the span only points into it and must not
        // outlive it.
        const std::string bytes = readFile(archive());
        return platform::ZipArchive::text(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), password);
    }

    std::filesystem::path root_;
};

// A store in Write mode puts the archive down, and one in Check mode compares the same content
// without writing, so its count stays 0. Reading with another password gives an empty text.
TEST_F(ContentStoreTest, WrittenArchiveChecksClean) {
    ContentStore writer = store(ContentStore::Mode::Write);
    writer.putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    EXPECT_TRUE(sound(writer.problems()));
    EXPECT_EQ(writer.written(), 1);
    EXPECT_EQ(archiveText(), "ABC-ABC;BCA;CAB\n");
    EXPECT_EQ(archiveText("not-the-password"), "") << "the archive is enciphered";

    ContentStore checker = store(ContentStore::Mode::Check);
    checker.putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    EXPECT_TRUE(sound(checker.problems()));
    EXPECT_EQ(checker.written(), 0);
}

TEST_F(ContentStoreTest, CheckReportsDifferentAndMissingFilesWithoutWriting) {
    // The archive is the one file that exists when the checks begin. Its bytes are kept to show
    // afterwards that Check mode left it alone.
    store(ContentStore::Mode::Write).putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    const std::string bytes = readFile(archive());

    ContentStore checker = store(ContentStore::Mode::Check);
    checker.putArchive(kPath, "ABD-ABD;BDA;DAB\n");
    checker.putArchive("English/en_eword", "ABC-ACB\n");
    checker.putText("English/English_chapter", "Start\r\n");
    // One file differs and two are missing, which makes three problems. Checking goes on after the
    // first, so one run lists every file that is out of date.
    ASSERT_EQ(checker.problems().size(), 3u) << listOf(checker.problems());
    EXPECT_TRUE(reports(checker.problems(), archive().string() + ": differs from the generated content"));
    EXPECT_TRUE(reports(checker.problems(), (root_ / "English/en_eword.zip").string() + ": missing"));
    EXPECT_TRUE(reports(checker.problems(), (root_ / "English/English_chapter.txt").string() + ": missing"));
    EXPECT_EQ(readFile(archive()), bytes);
    EXPECT_FALSE(std::filesystem::exists(root_ / "English/en_eword.zip"));
}

// The text is the same in both calls. The checker cannot read the archive with its own password,
// so the file counts as different, and a changed password shows up as content to write again.
TEST_F(ContentStoreTest, ArchiveOfAnotherPasswordDiffers) {
    store(ContentStore::Mode::Write).putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    ContentStore checker = store(ContentStore::Mode::Check, "another-password");
    checker.putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    EXPECT_TRUE(reports(checker.problems(), "differs from the generated content"));
}

TEST_F(ContentStoreTest, UnchangedContentIsNotRewritten) {
    ContentStore writer = store(ContentStore::Mode::Write);
    writer.putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    const std::string bytes = readFile(archive());
    writer.putArchive(kPath, "ABC-ABC;BCA;CAB\n");
    // The second call finds the same content and does not count as a write. Rewriting would change
    // the file on each run even with equal text.
    EXPECT_EQ(writer.written(), 1);
    // Enciphering salts every archive afresh, so equal bytes show the file was left alone.
    EXPECT_EQ(readFile(archive()), bytes);

    writer.putArchive(kPath, "ABD-ABD;BDA;DAB\n");
    EXPECT_EQ(writer.written(), 2);
    EXPECT_EQ(archiveText(), "ABD-ABD;BDA;DAB\n");
}

// The line ends are part of the content and reach the file as given. The second putText with equal
// text does not write, so the count stays at 1.
TEST_F(ContentStoreTest, PlainTextIsWrittenOnceAndChecked) {
    ContentStore writer = store(ContentStore::Mode::Write);
    writer.putText("German/de_chapters", "Anfang\r\nAnfang 1\r\n");
    writer.putText("German/de_chapters", "Anfang\r\nAnfang 1\r\n");
    EXPECT_EQ(writer.written(), 1);
    EXPECT_EQ(readFile(root_ / "German/de_chapters.txt"), "Anfang\r\nAnfang 1\r\n");

    ContentStore checker = store(ContentStore::Mode::Check);
    checker.putText("German/de_chapters", "Anfang\r\nAnfang 1\r\n");
    EXPECT_TRUE(sound(checker.problems()));
    // The checker keeps its problems from call to call, so it has to be found sound before this
    // second, different text goes in.
    checker.putText("German/de_chapters", "Anfang\r\nAnfang 2\r\n");
    EXPECT_TRUE(reports(checker.problems(), "de_chapters.txt: differs from the generated content"));
}

} // namespace
} // namespace tools::test
