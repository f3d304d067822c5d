// The shipped level data of all seventeen languages, read through the game's own readers with
// the shipped archive password: every language must be playable to its last level and chapter.

#include "WordWheelTest.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"

#include <gmock/gmock.h>

#include <unordered_set>

namespace wordwheel::test {
namespace {

using ::testing::Each;
using ::testing::Gt;

class CommittedDataTest : public platform::test::WorldTest {
protected:
    CommittedDataTest() {
        platform::Settings::load();
        platform::Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, core::ShareClass::MaxEnglishLevel);
    }

    /// Loads every table of a language, as a language change does.
    static void load(int language) {
        core::ShareClass::languenow = language;
        ReadPuzzle::initLanguage(language);
        ReadChapter::sr.reset();
        ReadChapter::read();
    }
};

TEST_F(CommittedDataTest, EveryLanguageHasItsLevelsChaptersAndWords) {
    for (int language = 0; language < core::ShareClass::kLanguageCount; ++language) {
        SCOPED_TRACE(core::ShareClass::languestr[std::size_t(language)]);
        world.clearLog();
        load(language);
        const auto levels = std::size_t(core::ShareClass::Guannum());
        const auto chapters = std::size_t(core::ShareClass::Packnum());
        ASSERT_GT(levels, 0u);
        EXPECT_GE(ReadPuzzle::levelletter.size(), levels);
        EXPECT_GE(ReadChapter::packname.size(), chapters);
        EXPECT_FALSE(ReadChapter::pagename.empty());

        // Every level has letters and words, and every bonus and star word belongs to a level.
        EXPECT_THAT(ReadPuzzle::levelletter, Each(testing::Not(testing::IsEmpty())));
        EXPECT_THAT(ReadPuzzle::levelword, Each(testing::Not(testing::IsEmpty())));
        const std::unordered_set<std::string> wheels(ReadPuzzle::levelletter.begin(), ReadPuzzle::levelletter.end());
        EXPECT_FALSE(ReadPuzzle::Dic.empty());
        EXPECT_FALSE(ReadPuzzle::sDic.empty());
        for (const auto* table : {&ReadPuzzle::Dic, &ReadPuzzle::sDic})
            for (const auto& [letters, words] : *table) EXPECT_TRUE(wheels.contains(letters)) << letters;

        ASSERT_EQ(core::ShareClass::Maxletter.size(), chapters);
        EXPECT_THAT(core::ShareClass::Maxletter, Each(Gt(2)));
        EXPECT_TRUE(world.logLines().empty()) << world.logLines().front().text;
    }
}

TEST_F(CommittedDataTest, TheChaptersTileTheLevelsWithoutGapsToTheLastLevel) {
    for (int language = 0; language < core::ShareClass::kLanguageCount; ++language) {
        SCOPED_TRACE(core::ShareClass::languestr[std::size_t(language)]);
        core::ShareClass::languenow = language;
        int next = 0;
        for (int chapter = 0; chapter < core::ShareClass::Packnum(); ++chapter) {
            const auto [first, count] = ReadChapter::packValue(chapter);
            ASSERT_EQ(first, next) << "chapter " << chapter;
            ReadChapter::packNow(first + count - 1);
            EXPECT_EQ(core::ShareClass::Pack, chapter);
            EXPECT_TRUE(ReadChapter::packFinish(first + count - 1));
            next = first + count;
        }
        EXPECT_EQ(next, core::ShareClass::Guannum());
    }
}

TEST_F(CommittedDataTest, TheDefinitionsAreFoundByTheWordAsTheListsWriteIt) {
    DictionaryValue::init();
    const auto* abandon = DictionaryValue::getV("ABANDON");
    ASSERT_NE(abandon, nullptr);
    ASSERT_FALSE(abandon->empty());
    EXPECT_FALSE(abandon->front().type.empty());
    ASSERT_FALSE(abandon->front().mean.empty());
    EXPECT_FALSE(abandon->front().mean.front().meanAndex.empty());
    EXPECT_EQ(DictionaryValue::getV("abandon"), nullptr);

    // The definitions are of English level words, written as the list writes them.
    load(0);
    std::size_t defined = 0;
    for (const std::string& words : ReadPuzzle::levelword)
        for (std::string_view word : textPieces(words, ';')) defined += DictionaryValue::getV(std::string(word)) ? 1 : 0;
    EXPECT_GT(defined, 0u);
}

} // namespace
} // namespace wordwheel::test
