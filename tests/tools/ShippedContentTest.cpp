// The word content the game ships, opened the way the game opens it: the archives with the
// password from the settings, the chapter files as plain text.

#include "tools/content/ContentGenerator.hpp"
#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/formats/ZipArchive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace tools::test {
namespace {

using platform::Resources;
using platform::Settings;

std::vector<std::string> archiveLines(const std::string& path) {
    const std::vector<std::uint8_t> bytes = Resources::loadBytes(path);
    const auto text = platform::ZipArchive::readText(bytes, Settings::getString("content.archivePassword"), path);
    EXPECT_TRUE(text.ok()) << path << ": " << text.error().message;
    return text.ok() ? splitLines(text.value()) : std::vector<std::string>{};
}

/// Every word of a language's three lists (answers, bonus and special words), in upper case.
std::set<std::string> shippedWords(const Language& language) {
    std::set<std::string> words;
    for (const char* list : {"levelword", "eword", "sword"}) {
        for (const std::string& line : archiveLines(language.listPath(list))) {
            std::istringstream listed(line.substr(line.find('-') + 1));
            for (std::string word; std::getline(listed, word, ';');) words.insert(platform::Unicode::toUpper(word));
        }
    }
    return words;
}

const Language& languageOf(std::string_view sourceKey) {
    const auto& all = languages();
    return *std::find_if(all.begin(), all.end(), [&](const Language& l) { return l.sourceKey() == sourceKey; });
}

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { Settings::load(); }
};

TEST_F(ShippedContent, EveryLanguageShipsItsLevelCountAndItsBonusAndStarLists) {
    for (const Language& language : languages()) {
        SCOPED_TRACE(std::string(language.name));
        EXPECT_EQ(archiveLines(language.listPath("levelword")).size(), std::size_t(language.levels));
        EXPECT_FALSE(archiveLines(language.listPath("eword")).empty());
        EXPECT_FALSE(archiveLines(language.listPath("sword")).empty());
        EXPECT_GT(splitLines(Resources::loadText(language.chapterPath)).size(), 1u);
    }
}

TEST_F(ShippedContent, TheChapterFilesAreFoundUnderTheirBackslashPaths) {
    EXPECT_FALSE(Resources::loadText("English\\English_chapter").empty());
    EXPECT_FALSE(Resources::loadText("Denmark\\dk_chapters").empty());
}

TEST_F(ShippedContent, TheSharedListsOpenWithTheSamePassword) {
    EXPECT_GE(archiveLines(std::string(ContentPaths::kMiniGameWords)).size(), ContentPaths::kMiniGamePool);
    const std::vector<std::string> definitions = archiveLines(std::string(ContentPaths::kDefinitions));
    ASSERT_FALSE(definitions.empty());
    EXPECT_EQ(definitions.front().front(), '[');
}

TEST_F(ShippedContent, NoListHoldsAnInflectedVulgarWordANameOrAFragment) {
    // Inflections of blocklisted words (which the blocklist's base forms alone let through),
    // proper names, abbreviations, a Roman numeral, bound suffixes and the fragments, prefixes
    // and suffixes dictionaries list as head words: every one seen in a shipped level once.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"en", {"HOS", "MES", "IDS", "VII"}},
        {"de", {"FICKEND"}},
        {"fr", {"SALOPES"}},
        {"es", {"CAI", "CALI", "CAPI", "CLO", "CHAN", "FOLLA"}},
        {"nl", {"AST", "CAS", "SCHA", "GER", "KANKER"}},
        {"pt", {"ADI", "ATES", "ASE"}},
        {"pl", {"PRE", "PRZE", "PYR", "RYP", "ROZP", "KURWI", "POJEBAĆ", "CWEL"}},
        {"ru", {"ДОП", "ПРОД", "ОТЛ", "ПРИМ", "РАЗВ"}},
        {"jp", {"しょ", "しゅ"}},
        {"th", {"ชาร", "เข้", "เสือก"}},
        {"da", {"NEGRE", "RØVEN", "PISSE", "KUSSE"}},
        {"se", {"NEGERN", "BAJSA", "SLYNA"}},
        {"no", {"NEGRE", "KUKER", "PISSER", "TISPER"}},
        {"fi", {"KUSI", "PISSA", "NATSI", "IRAK", "JAO", "STI", "EPÄ"}},
    };
    for (const auto& [key, banned] : cases) {
        const std::set<std::string> words = shippedWords(languageOf(key));
        ASSERT_FALSE(words.empty()) << key;
        for (const std::string& word : banned) EXPECT_EQ(words.count(word), 0u) << key << ": " << word;
    }
}

TEST_F(ShippedContent, AWrongPasswordOpensNothing) {
    const std::vector<std::uint8_t> bytes = Resources::loadBytes(languages()[0].listPath("levelword"));
    EXPECT_FALSE(platform::ZipArchive::readText(bytes, "not-the-password").ok());
}

} // namespace
} // namespace tools::test
