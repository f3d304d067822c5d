// The letter counts on the normal board: bought for 45 coins they fly from the purchase button to
// every key and stay for the rest of the level; the button stays locked on the early levels and
// below the level its guide unlocks it from; a short wallet opens the shop instead; and the
// counts bought on a level come back when that level is built again.

#include "NormalBoardTest.hpp"

#include "core/ArcMove.hpp"
#include "core/PreLoading.hpp"
#include "rewards/Seams.hpp"
#include "rewards/taskInformation.hpp"
#include "wordwheel/buyKeyYd.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/KeyParent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// Levels 0 to 20 spell CAT, ACT and CATS; level 21 spells EAT, RAT and TEA.
LevelTable countLevels() {
    LevelTable levels(21, {"CATS", "CAT;ACT;CATS"});
    levels.push_back({"RATE", "RAT;EAT;TEA"});
    return levels;
}

constexpr const char* kCountFlight = R"({"name": "CountFlight", "components": [{"type": "Image"}, {"type": "ArcMove"}]})";

class LetterCountTest : public NormalBoardTest {
protected:
    LetterCountTest() : NormalBoardTest(countLevels()) {
        Prefs::setInt("Total Coin", 100);
        // The purchase guide is done unless a case schedules it.
        Prefs::setInt(gameCtroP::kCountsUnlockKey, -1);
        rewards::seams().NewCelue_questActive = [] { return true; };
    }

    void play(int guan) {
        open(guan);
        board->buykprb = platform::Template::parse(kCountFlight, "Prefabs/board/CountFlight");
        world.stepSeconds(2);
    }
    bool buttonUnlocked() const { return board->buykeyobj->interactable(); }
    /// Letter-count purchases the quests counted.
    static int questCount() { return rewards::taskInformation::instance().TotalLetter(); }
    std::vector<int> counts() const {
        std::vector<int> out;
        for (const auto& key : board->keylist) out.push_back(key->NuminG());
        return out;
    }
    int flying() const {
        int n = 0;
        GameObject& button = board->buykeyobj->gameObject();
        for (int i = 0; i < button.childCount(); ++i) n += button.child(i)->getComponent<core::ArcMove>() != nullptr;
        return n;
    }
    static int coins() { return Prefs::getInt("Total Coin"); }
};

TEST_F(LetterCountTest, TheButtonIsLockedOnTheEarlyLevelsAndBelowItsUnlockLevel) {
    struct Case {
        const char* what;
        int guan, unlockAt; // unlockAt -2: nothing stored
        bool unlocked;
    };
    const Case cases[] = {
        {"level index 15", 15, -2, false},        {"level index 16, its guide done", 16, -1, true},
        {"level index 16 asking first: the guide waits five levels", 16, -2, false},
        {"below the guide's level", 18, 20, false}, {"at the guide's level", 20, 20, true},
        {"the guide done", 17, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.unlockAt == -2) Prefs::deleteKey(gameCtroP::kCountsUnlockKey);
        else Prefs::setInt(gameCtroP::kCountsUnlockKey, c.unlockAt);
        play(c.guan);
        EXPECT_EQ(buttonUnlocked(), c.unlocked);
        EXPECT_EQ(overlay->activeSelf(), !c.unlocked);
        EXPECT_FALSE(KeyParent::buykey) << "no counts before they are bought";
    }
}

TEST_F(LetterCountTest, BuyingPaysTheOnePriceAndTheCountsFlyToEveryKey) {
    play(16);
    ASSERT_TRUE(buttonUnlocked());
    EXPECT_EQ(board->LetterFrequencyCoinText->text(), std::to_string(GameScene::keyNumPrice()));
    board->buykeybtn();
    EXPECT_EQ(coins(), 100 - GameScene::keyNumPrice());
    EXPECT_EQ(GameScene::keyNumPrice(), 45);
    EXPECT_EQ(flying(), int(board->keylist.size())) << "one count for every key";
    EXPECT_EQ(Prefs::getInt(gameCtroP::kCountsBoughtKey), 16);
    EXPECT_EQ(questCount(), 1);
    EXPECT_FALSE(KeyParent::buykey) << "shown once they have landed";
    world.stepSeconds(0.55);
    EXPECT_TRUE(KeyParent::buykey);
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(buttonUnlocked()) << "bought for the rest of the level";
    // C, A, T, S: the letters of CAT, ACT and CATS.
    EXPECT_EQ(counts(), (std::vector<int>{3, 3, 3, 1}));
    judge("CAT");
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 1}));
}

TEST_F(LetterCountTest, AShortWalletOpensTheShopAndLeavesTheButtonUsable) {
    Prefs::setInt("Total Coin", 44);
    play(16);
    board->buykeybtn();
    EXPECT_TRUE(shopOpen());
    EXPECT_EQ(coins(), 44);
    EXPECT_EQ(flying(), 0);
    EXPECT_TRUE(buttonUnlocked());
    EXPECT_FALSE(Prefs::hasKey(gameCtroP::kCountsBoughtKey));
    EXPECT_EQ(questCount(), 0);
}

TEST_F(LetterCountTest, CountsBoughtOnALevelComeBackOnThatLevelOnly) {
    play(16);
    board->buykeybtn();
    world.stepSeconds(1);
    judge("ACT");
    play(16); // the board built again on the same level, as after a restart
    EXPECT_TRUE(KeyParent::buykey);
    EXPECT_EQ(coins(), 55) << "nothing paid again";
    EXPECT_FALSE(buttonUnlocked());
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 1})) << "the restored word is not counted";
    play(17);
    EXPECT_FALSE(KeyParent::buykey);
    EXPECT_FALSE(Prefs::hasKey(gameCtroP::kCountsBoughtKey)) << "another level forgets the purchase";
    EXPECT_TRUE(buttonUnlocked());
}

TEST_F(LetterCountTest, ALetterLeftInNoUnfoundWordCountsZero) {
    Prefs::setString(ShareClass::FINISHWORD(), "RAT;000,,000,");
    Prefs::setInt(ShareClass::NOWL(), 21);
    play(21);
    ASSERT_EQ(board->vstrF, std::vector<std::string>{"RAT"});
    board->buykeybtn();
    world.stepSeconds(0.6);
    for (const auto& key : board->keylist)
        EXPECT_EQ(key->NuminG(), key->tvalue() == "R" ? 0 : 2) << key->tvalue();
}

TEST_F(LetterCountTest, WhileItsGuideRunsTheGuideShowsTheCountsForFree) {
    core::PreLoading::instance()->pretran[buyKeyYd::kTemplate] =
        platform::Template::parse(R"({"name": "Theme_buyKeyYd", "components": [{"type": "buyKeyYd"}]})", "Prefabs/theme/Theme_buyKeyYd");
    Prefs::setInt(gameCtroP::kCountsUnlockKey, 16);
    play(16);
    ASSERT_TRUE(buyKeyYd::flag);
    EXPECT_EQ(Prefs::getInt(gameCtroP::kCountsUnlockKey), -1) << "shown once";
    EXPECT_TRUE(buttonUnlocked()) << "the purchase button is the way on";
    ASSERT_TRUE(buyKeyYd::single);
    buyKeyYd::single->tyback();
    EXPECT_TRUE(buyKeyYd::flag) << "the back key waits for the purchase";
    board->buykeybtn();
    world.stepSeconds(1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(Prefs::getInt(gameCtroP::kCountsBoughtKey), 16);
    EXPECT_TRUE(KeyParent::buykey) << "the counts show";
    EXPECT_FALSE(buttonUnlocked());
}

} // namespace
} // namespace wordwheel::test
