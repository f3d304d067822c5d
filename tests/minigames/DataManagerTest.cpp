// The mini-games' word store: what a word list loads as (missing, empty, short, full), the draws
// over seeded randomness, and the picture-word rounds.

#include "minigames/DataManager.hpp"
#include "minigames/Seams.hpp"

#include "platform/engine/Random.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace minigames::test {
namespace {

/// n words of a length, all different ("AAA", "AAB", ...), one a line.
std::string wordsOf(int length, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        std::string word(std::size_t(length), 'A');
        // Writes i in base 26 from the last letter backwards, with 'A' as zero: for length 3, i =
        // 27 gives 'B' at the end (27 % 26 = 1), then 'B' before it, so "ABB". The words differ
        // only while n is at most 26 to the power of length (17,576 for three letters), as higher
        // digits are cut off.
        for (int k = 0, v = i; k < length && v > 0; ++k, v /= 26) word[std::size_t(length - 1 - k)] = char('A' + v % 26);
        text += word + "\n";
    }
    return text;
}

class DataManagerTest : public platform::test::WorldTest {
protected:
    // The fixed seed makes the draws repeat from run to run, so the checks on counts below give
    // the same answer each time.
    DataManagerTest() { platform::Random::setSeed(7); }
    // Puts the default seams back, because a reader installed by one test would otherwise stay for
    // the next; one of them captures a local counter by reference and must not outlive its test.
    ~DataManagerTest() override { MiniGameSeams::get() = MiniGameSeams{}; }

    /// The zipped "Words" reads as this text.
    void words(std::string text) {
        // The lambda keeps its own copy of the text, so the caller's string may go away. Any other
        // path reads as empty, so a load under the wrong name shows up as an empty list.
        MiniGameSeams::get().Generalfunction_readZipTxt = [text = std::move(text)](const std::string& path) {
            return path == DataManager::kWordsResource ? text : std::string();
        };
    }
    /// How often each length comes out of many word-limit draws.
    static std::map<std::size_t, int> lengthsDrawn(int draws) {
        std::map<std::size_t, int> lengths;
        // A draw that fails is counted under length 0, so it appears as an unexpected key in the
        // result instead of disappearing.
        for (int i = 0; i < draws; ++i) ++lengths[DataManager::RandWordLimit().value_or("").size()];
        return lengths;
    }
};

struct LoadCase {
    const char* name;
    bool installed; // whether the letter-wheel zip reader is there at all
    std::string text;
    std::vector<std::string> list;
    int pool;
};

TEST_F(DataManagerTest, TheListIsSplitAtEveryLineEndAndEmptyListsDrawNothing) {
    const LoadCase cases[] = {
        {"no zip reader", false, "", {}, 0},
        {"missing or unreadable", true, "", {}, 0},
        {"only line ends", true, "\r\n\n\r", {}, 0},
        {"mixed line ends", true, "CAT\r\nDOGS\rHELLO\n\nOCEAN", {"CAT", "DOGS", "HELLO", "OCEAN"}, 4},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list loads only once, so without this reset a row would still see the words of the
        // row before it.
        platform::resetStatics();
        MiniGameSeams::get() = MiniGameSeams{};
        if (c.installed) words(c.text);
        DataManager::Init();
        EXPECT_EQ(DataManager::WordList(), c.list);
        EXPECT_EQ(DataManager::PoolSize(), c.pool);
        if (c.list.empty()) {
            EXPECT_EQ(DataManager::RandWord(), std::nullopt);
            EXPECT_EQ(DataManager::RandWordLimit(), std::nullopt);
            // Asking for three words gives an empty list here, not three blanks.
            EXPECT_TRUE(DataManager::RandWordList(5, 3).empty());
            EXPECT_TRUE(world.logged("no word to draw"));
        }
    }
}

TEST_F(DataManagerTest, TheListLoadsOnceAndTheGroupsAreRebuiltForEachSwipeGame) {
    int reads = 0;
    MiniGameSeams::get().Generalfunction_readZipTxt = [&reads](const std::string&) {
        ++reads;
        return std::string("CAT\nDOGS\n");
    };
    DataManager::Init();
    DataManager::InitSwipe();
    DataManager::InitSwipe();
    EXPECT_EQ(reads, 1);
    // "DOGS" is the only four-letter word, so both draws must give it whatever the seed; this also
    // shows that a list may repeat a word.
    EXPECT_EQ(DataManager::RandWordList(4, 2), (std::vector<std::string>{"DOGS", "DOGS"}));
}

TEST_F(DataManagerTest, DrawsComeFromTheFirst12000EntriesAndEveryEntryIsAWord) {
    // 12,000 four-letter words, then three-letter words that only count as words.
    words(wordsOf(4, DataManager::kPoolSize) + wordsOf(3, 50));
    DataManager::InitSwipe();
    EXPECT_EQ(DataManager::PoolSize(), DataManager::kPoolSize);
    // If draws ran over all 12,050 entries, about 8 of these 2,000 (2,000 * 50 / 12,050) would be
    // three letters long.
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(DataManager::RandWord()->size(), 4u);
    // "AAB" is entry 12,002, outside the pool, yet it still counts as a word. Lookup covers the
    // full list and is case-sensitive, as "aaaa" below shows.
    EXPECT_TRUE(DataManager::IsWord("AAB"));
    EXPECT_TRUE(DataManager::IsWord("AAAA"));
    EXPECT_FALSE(DataManager::IsWord("ZZZZZ"));
    EXPECT_FALSE(DataManager::IsWord("aaaa"));
    EXPECT_TRUE(DataManager::RandWordList(3, 4).empty());
    EXPECT_TRUE(world.logged("no word of 3 letters to draw"));
    // Three-letter words exist only past the pool, so that length is not a candidate and every
    // draw falls on four.
    EXPECT_EQ(lengthsDrawn(200), (std::map<std::size_t, int>{{4u, 200}}));
}

// The length is picked first, evenly among those that have words, and only then a word of it. In
// the first case "CAT" is one of 1,271 words: an even draw over words would give it about 5 times
// in 6,000, while an even draw over lengths gives it about 1,200 times.
TEST_F(DataManagerTest, EveryLengthThatHasWordsIsDrawnAsOftenHoweverManyWordsItHas) {
    struct Case {
        const char* name;
        std::string text;
        std::set<std::size_t> lengths;
    };
    const Case cases[] = {
        {"every length, one 3-letter word", "CAT\n" + wordsOf(4, 50) + wordsOf(5, 300) + wordsOf(6, 20) + wordsOf(7, 900),
         {3, 4, 5, 6, 7}},
        {"two lengths missing", wordsOf(4, 5) + wordsOf(6, 500) + wordsOf(7, 2), {4, 6, 7}},
        {"other lengths never drawn", "AB\nLONGWORDS\n" + wordsOf(5, 3), {5}},
    };
    constexpr int kDraws = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::resetStatics();
        // Each row starts from the same seed, so its counts do not depend on the rows before it.
        platform::Random::setSeed(11);
        words(c.text);
        DataManager::InitSwipe();
        const std::map<std::size_t, int> drawn = lengthsDrawn(kDraws);
        std::set<std::size_t> seen;
        // With five lengths this is 1,200, give or take 120; with three it is 2,000, give or take
        // 200.
        const int expected = kDraws / int(c.lengths.size());
        for (const auto& [length, count] : drawn) {
            seen.insert(length);
            EXPECT_NEAR(count, expected, expected / 10) << length << " letters";
        }
        // The loop sees only lengths that came up, so this comparison is what catches a length
        // that was never drawn, or a failed draw counted as 0.
        EXPECT_EQ(seen, c.lengths);
    }
}

TEST_F(DataManagerTest, AWordListOfOneLengthTakesEachWordAsOftenAsItStandsInThePool) {
    // The rejection draw over the pool keeps "CAT" twice as often as "DOG": so must the group draw.
    words("CAT\nHELLO\nCAT\nDOG\nTREES\n");
    DataManager::Init();
    std::map<std::string, int> drawn;
    for (const std::string& word : DataManager::RandWordList(3, 3000)) ++drawn[word];
    // Exactly two keys means that no word of another length slipped in.
    ASSERT_EQ(drawn.size(), 2u);
    // The pool holds "CAT" twice and "DOG" once, so 3,000 draws split about 2,000 to 1,000. The
    // margin of 150 is nearly six standard deviations (about 26).
    EXPECT_NEAR(drawn["CAT"], 2000, 150);
    EXPECT_NEAR(drawn["DOG"], 1000, 150);
    for (const char* word : {"CAT", "DOG", "TREES"}) EXPECT_TRUE(DataManager::IsWord(word)) << word;
    EXPECT_FALSE(DataManager::IsWord("CATS"));
    // Two five-letter words are there to draw, so only the count of zero makes this list empty.
    EXPECT_TRUE(DataManager::RandWordList(5, 0).empty());
    for (int len : {0, 2, 8}) EXPECT_TRUE(DataManager::RandWordList(len, 2).empty()) << len;
}

class PicWordTest : public DataManagerTest {
protected:
    PicWordTest() : resources(world.dataDir()) {}

    /// Loads these picture words and draws n times.
    std::vector<std::string> draws(const std::string& list, int n) {
        resources.write(DataManager::kPicWordResource + ".txt", list);
        DataManager::InitPicWord();
        std::vector<std::string> out;
        // A failed draw is kept as an empty string, so the result has n entries in any case.
        for (int i = 0; i < n; ++i) out.push_back(DataManager::RnadPicWord().value_or(""));
        return out;
    }

    platform::test::TempResources resources;
};

TEST_F(PicWordTest, TwoWordsAlternateAndOneWordComesEveryTime) {
    const std::vector<std::string> two = draws("MOON\r\nSTAR\r\n", 6);
    // With two words a round is a single draw, so this compares neighbours across rounds: the word
    // just shown must not open the next one.
    for (std::size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << i;
    platform::resetStatics();
    EXPECT_EQ(draws("MOON\n", 3), (std::vector<std::string>{"MOON", "MOON", "MOON"}));
}

TEST_F(PicWordTest, ARoundGivesNMinusOneDifferentWordsThenStartsOverOnTheWholeList) {
    const std::vector<std::string> list = {"APPLE", "BREAD", "CLOUD", "DREAM", "EARTH"};
    std::string text;
    for (const std::string& word : list) text += word + "\n";
    // Five words make rounds of four draws, so 400 draws are 100 rounds; round r covers draws 4r
    // to 4r + 3.
    const std::vector<std::string> drawn = draws(text, 400);
    const std::set<std::string> firstRound(drawn.begin(), drawn.begin() + 4);
    EXPECT_EQ(firstRound.size(), 4u);
    std::set<std::string> later;
    for (std::size_t round = 1; round < 100; ++round) {
        const std::set<std::string> one(drawn.begin() + std::ptrdiff_t(4 * round), drawn.begin() + std::ptrdiff_t(4 * round + 4));
        EXPECT_EQ(one.size(), 4u) << round;
        later.insert(one.begin(), one.end());
    }
    // Each round leaves one word out. All five must turn up after the first round, which shows
    // that the left-out word comes back into play.
    EXPECT_EQ(later, std::set<std::string>(list.begin(), list.end()));
}

TEST_F(PicWordTest, WithoutPictureWordsOrPicturesNothingIsDrawnAndNoPictureShows) {
    EXPECT_EQ(draws("", 1), (std::vector<std::string>{""}));
    EXPECT_TRUE(world.logged("no picture word to draw"));
    EXPECT_EQ(DataManager::Pic("MOON_1"), nullptr);
}

} // namespace
} // namespace minigames::test
