// The mole-attack rounds: what every dealt round holds over many seeded deals, the lengths and
// mole counts before and after the fifth mole, and lists too short or too uniform to deal from,
// which must end the deal (logged) and never loop.

#include "minigames/DataManager.hpp"
#include "minigames/MoleRound.hpp"
#include "minigames/Seams.hpp"
#include "RisingWords.hpp"

#include "platform/engine/Random.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace minigames::test {
namespace {

// Deals rounds straight from the word store, without a scene or moles. A test loads a list, sets a
// seed and calls MoleRound::Deal, so each result depends on the list, the seed and the level. The
// list has to be loaded before the first deal.
class MoleRoundTest : public platform::test::WorldTest {
protected:
    // The seam holds this test's word list, so it is put back to its default for the tests that
    // follow.
    ~MoleRoundTest() override { MiniGameSeams::get() = MiniGameSeams{}; }

    /// The zipped "Words" reads as this text, loaded into the word store.
    void load(std::string text) {
        // The seam must be in place before Init, which loads the store through it.
        MiniGameSeams::get().Generalfunction_readZipTxt = [text = std::move(text)](const std::string&) { return text; };
        DataManager::Init();
    }
};

TEST_F(MoleRoundTest, EveryRoundHoldsOneUnlistedScrambleAmongListedWordsOfOneLength) {
    // The three-letter words are there as bait: the sets of lengths below fail if one is ever
    // dealt.
    load(risingWords(4, 60) + risingWords(5, 60) + risingWords(6, 60) + risingWords(7, 60) + risingWords(3, 60));
    // Levels 4 and 5 sit on either side of the change from four moles to five, while 0 and 17 lie
    // further out.
    for (int level : {0, 4, 5, 17}) {
        std::set<std::size_t> lengths;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            platform::Random::setSeed(seed);
            const std::optional<MoleRound> round = MoleRound::Deal(level);
            ASSERT_TRUE(round);
            ASSERT_EQ(int(round->words.size()), MoleRound::MoleCount(level));
            const std::size_t length = round->words.front().size();
            lengths.insert(length);
            int unlisted = 0;
            for (std::size_t i = 0; i < round->words.size(); ++i) {
                EXPECT_EQ(round->words[i].size(), length);
                const bool listed = DataManager::IsWord(round->words[i]);
                // Checks both directions at once: the word at wrongIndex is not in the list, and
                // every other word is.
                EXPECT_EQ(!listed, int(i) == round->wrongIndex);
                unlisted += listed ? 0 : 1;
            }
            EXPECT_EQ(unlisted, 1);
            std::string letters = round->misspelled();
            // The listed words have their letters in rising order, so sorting a scramble brings
            // back the word it was made from.
            std::sort(letters.begin(), letters.end());
            EXPECT_TRUE(DataManager::IsWord(letters)) << "a scramble of a listed word";
        }
        const std::set<std::size_t> expected =
            level < MoleRound::kBigLevel ? std::set<std::size_t>{4, 5} : std::set<std::size_t>{4, 5, 6, 7};
        // The set gathers lengths over 200 seeds, so it fails both on a length that is not allowed
        // and on an allowed one that never comes up.
        EXPECT_EQ(lengths, expected);
    }
}

TEST_F(MoleRoundTest, TheMisspelledMoleIsAnyMole) {
    load(risingWords(4, 60) + risingWords(5, 60));
    std::set<int> wrong;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        platform::Random::setSeed(seed);
        wrong.insert(MoleRound::Deal(0)->wrongIndex);
    }
    // Four moles play at level 0, so every index from 0 to 3 must turn up within the hundred
    // seeds.
    EXPECT_EQ(wrong, (std::set<int>{0, 1, 2, 3}));
}

struct ShortListCase {
    const char* name;
    std::string words;
    int level;
    std::optional<std::size_t> length; // of every dealt word; nothing when no round can be dealt
    const char* logged;
};

TEST_F(MoleRoundTest, ALengthThatCannotBeDealtGivesWayAndNoneLeftEndsTheDeal) {
    // A length fails when it has no words or when no scramble leaves the list, as with AAAA or
    // with all 24 orders of ABCD. Level 0 can choose from 4 and 5 letters, level 5 and up from 4
    // to 7, so the seven-letter list deals only in the last case.
    const ShortListCase cases[] = {
        {"missing list", "", 0, std::nullopt, "no round can be dealt"},
        {"only words of other lengths", risingWords(3, 20) + risingWords(6, 20), 0, std::nullopt, "no round can be dealt"},
        {"no scramble leaves the list", "AAAA\nBBBBB\nCCCCCC\nDDDDDDD\n", 9, std::nullopt, "trying another length"},
        {"every order of its letters is listed", "ABCD\nABDC\nACBD\nACDB\nADBC\nADCB\nBACD\nBADC\nBCAD\nBCDA\nBDAC\n"
                                                 "BDCA\nCABD\nCADB\nCBAD\nCBDA\nCDAB\nCDBA\nDABC\nDACB\nDBAC\nDBCA\nDCAB\nDCBA\n",
         0, std::nullopt, "no round can be dealt"},
        {"one length left", "AAAA\n" + risingWords(5, 10), 0, 5, "trying another length"},
        {"longer words once five moles play", risingWords(7, 10), 5, 7, "no word of 4 letters"},
    };
    for (const ShortListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the load, so each case starts from its own list and not from the
        // one before.
        platform::resetStatics();
        load(c.words);
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            platform::Random::setSeed(seed);
            const std::optional<MoleRound> round = MoleRound::Deal(c.level);
            // Checked before the round is used: a list that cannot deal must return nothing for
            // every seed, not just for some.
            ASSERT_EQ(round.has_value(), c.length.has_value());
            if (round) {
                for (const std::string& word : round->words) EXPECT_EQ(word.size(), *c.length);
            }
        }
        EXPECT_TRUE(world.logged(c.logged));
    }
}

TEST(MoleRoundRules, MolesAndBarFollowTheRightHits) {
    // The rows fit a bar of 8 seconds that loses one for every ten levels and stops at 3: level 29
    // gives 8 - 2 = 6, level 50 gives 8 - 5 = 3, and level 200 stays at 3.
    const struct {
        int level, moles;
        float seconds;
    } cases[] = {{0, 4, 8}, {4, 4, 8}, {5, 5, 8}, {9, 5, 8}, {10, 5, 7}, {29, 5, 6}, {49, 5, 4}, {50, 5, 3}, {200, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MoleRound::MoleCount(c.level), c.moles);
        EXPECT_EQ(MoleRound::BarSeconds(c.level), c.seconds);
    }
}

} // namespace
} // namespace minigames::test
