// The rules of the guides, the coin creature, the letter hint and the skip offer: which keys the
// swipe guide traces, which letter the letter hint takes, where the creature goes and how long a
// catch waits, the skip thresholds and when they open the offer, the letter-count guide's
// schedule, the hint price under the next level's discount, and the lucky-day discount kept off.

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/Discount.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/Frogjump.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/Skiplevel.hpp"
#include "wordwheel/buyKeyYd.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/lucktime.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using Letters = std::vector<std::string>;

// Runs the static rules behind the guides, the coin creature, the letter hint and the skip offer
// on tables of small cases, mostly without a scene. Rules that are pure functions are called
// directly with their inputs. The skip offer and the hint price also read shared state, so their
// fixtures set up the strategy config, the current level and the stored prefs before calling them.
// The skip offer's state is static too: init() fills it from the config, and isopen() then counts
// on it. The last test covers the discount event and the countdown badge.
TEST(SwipeGuideTest, EachLetterOfTheWordIsTracedOnAKeyOfItsOwn) {
    struct Case {
        const char* what;
        Letters word, keys;
        // One entry per letter of the word: the index of the first key with that letter not yet
        // taken, or -1 when none is left. For O, T, O on the keys T, O, O the first O takes key 1,
        // T takes key 0 and the second O takes key 2.
        std::vector<int> traced;
    };
    const Case cases[] = {
        {"letters once each", {"A", "R", "M"}, {"M", "A", "R"}, {1, 2, 0}},
        {"a doubled letter takes both its keys", {"T", "O", "O"}, {"O", "T", "O"}, {1, 0, 2}},
        {"a letter again after another", {"O", "T", "O"}, {"T", "O", "O"}, {1, 0, 2}},
        {"more of a letter than keys", {"O", "O", "O"}, {"O", "O", "T"}, {0, 1, -1}},
        {"a letter no key carries", {"C", "A", "T"}, {"A", "T"}, {-1, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(huaciYd::guideKeys(c.word, c.keys), c.traced) << c.what;
    // The result is the quoted letters before the last one, joined by commas, so a word of one
    // letter gives an empty string.
    EXPECT_EQ(huaciYd::leadingLetters({"A", "R", "M"}), "\"A\",\"R\"");
    EXPECT_EQ(huaciYd::leadingLetters({"A"}), "");
}

// Only letters that stand once on the wheel can be chosen, and they are ranked by their use in the
// answers. With a repeated wheel letter the top count wins: for AABCD, B and C are used three
// times and D once. Without one, the second place in the ranking sets the count: for ABCD, C has 3
// and A, B and D have 2, so those three are the choices. Counts of 2, 2, 1, 1 have 2 in second
// place, so the top pair is chosen.
TEST(LetterHintTest, TheLetterComesFromTheWheelsSingleLettersByTheirUseInTheAnswers) {
    struct Case {
        const char* what;
        std::string wheel;
        Letters words, choices;
    };
    const Case cases[] = {
        {"a repeated wheel letter: the single letters used most", "AABCD", {"ABC", "BCD", "CAB"}, {"B", "C"}},
        {"no repeated letter: those used second most", "ABCD", {"ABC", "BCD", "CDA"}, {"A", "B", "D"}},
        {"two share the highest count: it is the second too", "ABCD", {"AB", "AB", "CD"}, {"A", "B"}},
        {"one letter used alone: no second count, the one there is", "ABC", {"AA"}, {"A"}},
        {"a single letter no answer uses is no choice", "AABCD", {"AB", "AC"}, {"B", "C"}},
        {"every wheel letter repeated: nothing to offer", "AABB", {"AB", "BA"}, {}},
        {"no answer uses a single letter: nothing to offer", "AABBC", {"AB", "ABBA"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Mulhint::letterChoices(c.wheel, c.words), c.choices) << c.what;
}

// Words of one length stand together and form a run, measured by its unfound words. The result
// lists the indexes of the winning run from last to first. In AB, CD, EF, GHI with AB and CD
// found, both runs have one word left, and the tie goes to the longer word at index 3. When every
// word is found the list is empty.
TEST(CoinCreatureTest, ItMovesToTheUnfoundWordsOfTheLongestRun) {
    struct Case {
        const char* what;
        Letters words, found;
        std::vector<int> candidates;
    };
    const Case cases[] = {
        {"the larger run wins", {"ACT", "CAT", "CATS"}, {}, {1, 0}},
        {"found words leave their run", {"ACT", "CAT", "CATS"}, {"CAT", "ACT"}, {2}},
        {"a tie keeps the longer words, met first", {"AB", "CD", "EFG", "HIJ"}, {}, {3, 2}},
        {"a run larger only before its words were found", {"AB", "CD", "EF", "GHI"}, {"AB", "CD"}, {3}},
        {"every word found", {"ACT", "CAT"}, {"ACT", "CAT"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FrogAndUFO::candidates(c.words, c.found), c.candidates) << c.what;
}

TEST(CoinCreatureTest, ACatchDeepInAWordWaitsBeforeItsEffectAndTheJumpShowsItsFramesThereAndBack) {
    struct Case {
        int letter;
        float wait;
    };
    // The first three letters wait nothing, and each later one adds 0.05 seconds: letter 6 is four
    // past letter 2, so it waits 4 * 0.05 = 0.2.
    for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 0.05f}, Case{6, 0.2f}, Case{10, 0.4f}})
        EXPECT_FLOAT_EQ(FrogAndUFO::catchDelay(c.letter), c.wait) << "letter " << c.letter;
    std::vector<int> frames;
    // The frames climb to 4 at step 4 and come back down, so step 5 shows frame 3 and step 8 is at
    // frame 0 again.
    for (int step = 0; step <= 8; ++step) frames.push_back(Frogjump::jumpFrame(step));
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
}

// A threshold is the factor times the wheel's letters times the words. Here 6 * 5 = 30, so the
// factors 1, 2 and 3 give 30, 60 and 90. A factor of 0 or less is dropped, not turned into a
// threshold that is met at once.
TEST(SkipOfferTest, TheThresholdsComeFromTheFactorsAboveZero) {
    struct Case {
        const char* what;
        std::vector<int> factors, thresholds;
    };
    const Case cases[] = {
        {"three factors", {1, 2, 3}, {30, 60, 90}},
        {"two factors", {1, 2}, {30, 60}},
        {"one factor", {2}, {60}},
        {"no factor", {}, {}},
        {"factors not above 0 are dropped", {0, 2, -1}, {60}},
    };
    for (const Case& c : cases) EXPECT_EQ(Skiplevel::thresholds(c.factors, 6, 5), c.thresholds) << c.what;
}

// The offer opens when the count is exactly a threshold, so 29 and 91 do nothing. At an earlier
// threshold at most three words may still be open: 30 opens with 3 and not with 4. The last
// threshold, 90, opens even with ten.
TEST(SkipOfferTest, TheLastThresholdOpensTheOfferAlwaysTheOthersWithFewWordsLeft) {
    struct Case {
        int count, openWords;
        bool opens;
    };
    const std::vector<int> limits{30, 60, 90};
    for (const Case& c : {Case{29, 1, false}, Case{30, 4, false}, Case{30, 3, true}, Case{60, 1, true}, Case{90, 10, true},
                          Case{91, 1, false}})
        EXPECT_EQ(Skiplevel::opensAt(c.count, limits, c.openWords), c.opens) << c.count << " with " << c.openWords << " open";
    // With no thresholds there is no last one to reach, so nothing opens.
    EXPECT_FALSE(Skiplevel::opensAt(1, {}, 0));
}

// Gives the skip offer a strategy to read: a config held by the fixture, the current level 10, and
// a stored maximum of 100 levels.
class SkipOfferStrategyTest : public platform::test::WorldTest {
protected:
    SkipOfferStrategyTest() {
        celue.config = core::ConfigClass{};
        // The shared pointer refers to this fixture's member, so the destructor must clear it or
        // it would dangle into the next test.
        core::NewCelue::single = &celue;
        ShareClass::guan = 10;
        Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, 100);
    }
    ~SkipOfferStrategyTest() override { core::NewCelue::single = nullptr; }
    core::NewCelue celue;
};

TEST_F(SkipOfferStrategyTest, AnOfferNeedsAFactorAboveZeroAndAPriceOfOneCoinOrMore) {
    struct Case {
        const char* what;
        int price;
        std::vector<int> factors;
        bool active;
        std::vector<int> thresholds;
    };
    const Case cases[] = {
        {"the built-in two factors", 60, {1, 2}, true, {30, 60}},
        {"three factors", 60, {1, 2, 3}, true, {30, 60, 90}},
        {"no factor above 0", 60, {0, -2}, false, {}},
        {"no factor at all", 60, {}, false, {}},
        {"a price of 0", 0, {1, 2}, false, {}},
        {"a negative price", -5, {1, 2}, false, {}},
    };
    for (const Case& c : cases) {
        celue.config->Strategies.SkipLevel = {.SkipLevelsEnable = 10, .SkipLevelsCoins = c.price, .SkipLevelsTimes_Letter_Words_X = c.factors};
        // The static active flag and thresholds are overwritten in each round. The early cases
        // switch the offer on, so the later ones also show that init() switches it off and empties
        // the thresholds.
        Skiplevel::init(6, 5);
        EXPECT_EQ(Skiplevel::active, c.active) << c.what;
        EXPECT_EQ(Skiplevel::arr, c.thresholds) << c.what;
    }
    Skiplevel::init(4, 5);
    EXPECT_FALSE(Skiplevel::active) << "a wheel of four letters";
}

TEST_F(SkipOfferStrategyTest, WrongAttemptsAreCountedAndStoredOnlyWhileTheOfferIsPossible) {
    celue.config->Strategies.SkipLevel = {.SkipLevelsEnable = 10, .SkipLevelsCoins = 60, .SkipLevelsTimes_Letter_Words_X = {1}};
    // The count is stored before init(), which loads it into num. The next wrong attempt then
    // makes it 8, well short of the threshold of 30.
    Prefs::setInt("skiplevelnum4_4", 7);
    Skiplevel::init(6, 5);
    EXPECT_EQ(Skiplevel::num, 7) << "the stored count of the level goes on";
    Skiplevel::isopen();
    EXPECT_EQ(Prefs::getInt("skiplevelnum4_4"), 8);
    ShareClass::isDayGame = true;
    Skiplevel::isopen();
    EXPECT_EQ(Skiplevel::num, 8) << "the daily challenge counts nothing";
    // The daily flag is cleared again so that the last step is held back by the price of 0 and not
    // by the daily challenge.
    ShareClass::isDayGame = false;
    celue.config->Strategies.SkipLevel.SkipLevelsCoins = 0;
    Skiplevel::init(6, 5);
    Skiplevel::isopen();
    EXPECT_EQ(Prefs::getInt("skiplevelnum4_4"), 8);
}

// The first asking stores a level and shows nothing: 16 for levels up to 15, otherwise five levels
// ahead, so 40 gives 45. Once the player is on or past the stored level the guide shows and -1 is
// stored, which ends it for good. With the flag off nothing is stored or shown, even on the
// scheduled level.
TEST(LetterCountGuideTest, TheGuideIsScheduledOnTheFirstAskingLevelAndShownOnce) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        int level;
        bool on;
        // Empty means there is nothing to write, which differs from -1, the stored mark of a guide
        // already shown.
        std::optional<int> store;
        bool show;
    };
    const Case cases[] = {
        {"first asked on level 3", std::nullopt, 3, true, 16, false},
        {"first asked on level 15", std::nullopt, 15, true, 16, false},
        {"first asked on level 16", std::nullopt, 16, true, 21, false},
        {"first asked on level 40", std::nullopt, 40, true, 45, false},
        {"the scheduled level 16", 16, 16, true, -1, true},
        {"before the scheduled level", 45, 44, true, std::nullopt, false},
        {"the scheduled level 45", 45, 45, true, -1, true},
        {"past the scheduled level", 16, 30, true, -1, true},
        {"the flag off", 16, 16, false, std::nullopt, false},
        {"done", -1, 50, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const buyKeyYd::Step step = buyKeyYd::schedule(c.stored, c.level, c.on);
        EXPECT_EQ(step.store, c.store) << c.what;
        EXPECT_EQ(step.show, c.show) << c.what;
    }
}

class HintDiscountTest : public platform::test::WorldTest {};

// The price is 15, and 10 when the marker is stored and the current level equals the finished
// count. Level 3 with 5 finished is a replay, so it pays 15 despite the marker.
TEST_F(HintDiscountTest, TheNextLevelsDiscountLowersTheHintOnTheFrontierLevelOnly) {
    struct Case {
        const char* what;
        bool marker;
        int level, finished;
        int price;
    };
    const Case cases[] = {
        {"no discount", false, 5, 5, 15},
        {"the discount on the frontier level", true, 5, 5, 10},
        {"the discount on a replayed level", true, 3, 5, 15},
    };
    for (const Case& c : cases) {
        if (c.marker) Prefs::setInt(GameScene::kHintDiscountKey, 1);
        else Prefs::deleteKey(GameScene::kHintDiscountKey);
        ShareClass::guan = c.level;
        Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        EXPECT_EQ(GameScene::hintPrice(), c.price) << c.what;
    }
}

// Isopen() returns false throughout, so its effect is seen through the event: the listener is
// raised when no popup is up and left alone while one is.
TEST_F(HintDiscountTest, TheLuckyDayDiscountStaysOffAndItsStepPassesTheTurnOnOnlyWithNoPopupUp) {
    platform::GameObject* dim = world.makeObject("zhepanl");
    ShareClass::zhepanl(dim);
    ShareClass::zhepanlset(false);
    EXPECT_FALSE(Discount::Isopen()) << "without listeners nothing happens";
    int raised = 0;
    Discount::backevent.add(this, [&raised] { ++raised; });
    EXPECT_FALSE(Discount::Isopen());
    EXPECT_EQ(raised, 1);
    ShareClass::zhepanlset(true);
    EXPECT_FALSE(Discount::Isopen());
    EXPECT_EQ(raised, 1) << "a popup is up";
    // The event is static and the listener holds a reference to the local counter, so it must be
    // removed before the test ends.
    Discount::backevent.remove(this);
    EXPECT_FALSE(Discount::isluckday());
    EXPECT_EQ(Discount::percentOff(1), 50);
    EXPECT_EQ(Discount::percentOff(2), 20);
    Prefs::setString(lucktime::kClosedKey, "12/28/2026");
    platform::GameObject* badge = world.makeObject("Badge");
    badge->addComponent<lucktime>();
    world.step();
    EXPECT_FALSE(badge->activeSelf()) << "the countdown badge hides as it wakes";
}

} // namespace
} // namespace wordwheel::test
