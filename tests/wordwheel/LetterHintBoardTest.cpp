// The letter hint on the normal board from level index 30: its guide on the first offer and the
// free use under it, who pays for a use (a stored free use, else 30 coins, else the shop), the
// charge kept when every cell of the letter is shown already, and a level without a letter to
// choose, where the button stays hidden.

#include "NormalBoardTest.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/PreLoading.hpp"
#include "wordwheel/hintyd.hpp"

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::Prefs;

/// Levels 0 to 30 on a wheel with a doubled A: its single letters B, C and D are used 3, 1 and 2
/// times, so the letter hint takes B; level 31's wheel has no single letter.
LevelTable letterLevels() {
    LevelTable levels(31, {"AABCD", "CAB;BAD;DAB"});
    levels.push_back({"AABB", "ABBA;BABA"});
    return levels;
}

class LetterHintBoardTest : public NormalBoardTest {
protected:
    LetterHintBoardTest() : NormalBoardTest(letterLevels()) {
        celue.config = core::ConfigClass{};
        core::NewCelue::single = &celue;
        core::PreLoading::instance()->pretran[GameScene::kHintGuide] =
            platform::Template::parse(R"({"name": "Theme_hintyd", "components": [{"type": "hintyd"}]})", "Prefabs/theme/Theme_hintyd");
        Prefs::setInt(gameCtroP::kCountsUnlockKey, -1);
        Prefs::setInt(ShareClass::FINISHNUM(), 30);
    }
    ~LetterHintBoardTest() override { core::NewCelue::single = nullptr; }

    /// The letter-hint button and its labels.
    void addButtons() override {
        button = world.makeObject("LetterHint", canvas);
        button->setActive(false);
        reveal->mulhintTran = button;
        reveal->mulText = world.makeObject("Letter", button)->addComponent<platform::Text>();
        reveal->coinText = world.makeObject("Price", button)->addComponent<platform::Text>();
        reveal->luckL = world.makeObject("Luck", button)->addComponent<platform::Text>();
    }
    /// Cells of the letter B shown (faintly or filled), in board order.
    int shownB() const {
        int shown = 0;
        for (std::size_t i = 0; i < board->vstr.size(); ++i)
            for (std::size_t j = 0; j < board->vstr[i].size(); ++j)
                shown += board->vstr[i][j] == 'B' && board->valuearr[i][j]->Vtype != GameScene::kEmpty;
        return shown;
    }
    static int coins() { return Prefs::getInt("Total Coin"); }

    core::NewCelue celue;
    platform::GameObject* button = nullptr;
};

TEST_F(LetterHintBoardTest, WhoPaysForALetterHint) {
    struct Case {
        const char* what;
        bool firstOffer;
        int coins, freeUses;
        bool allShown;
        int coinsAfter, freeAfter, shownAfter;
        bool shop;
    };
    const Case cases[] = {
        {"the first offer's guided use is free", true, 20, 0, false, 20, 0, 3, false},
        {"the wallet pays 30", false, 100, 0, false, 70, 0, 3, false},
        {"a stored free use goes first", false, 100, 2, false, 100, 1, 3, false},
        {"a short wallet opens the shop", false, 29, 0, false, 29, 0, 0, true},
        {"every cell shown already: paid all the same", false, 100, 0, true, 70, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.firstOffer) Prefs::deleteKey(Mulhint::kLevelKey);
        else Prefs::setInt(Mulhint::kLevelKey, -1);
        Prefs::setInt("Total Coin", c.coins);
        Prefs::setInt(Mulhint::kFreeLetterHintsKey, c.freeUses);
        Prefs::deleteKey(ShareClass::FINISHWORD());
        core::tanchuang::tcNamelist.clear();
        open(30);
        world.stepSeconds(2);
        ASSERT_TRUE(button->activeSelf()) << "offered from level index 30";
        EXPECT_EQ(reveal->seletkey, "B");
        EXPECT_EQ(hintyd::current(hintyd::kLetterHintGuide), c.firstOffer) << "the guide opens on the first offer only";
        if (c.allShown)
            for (std::size_t i = 0; i < board->vstr.size(); ++i)
                for (std::size_t j = 0; j < board->vstr[i].size(); ++j)
                    if (board->vstr[i][j] == 'B') board->valuearr[i][j]->setValue("B", GameScene::kRevealed);
        reveal->mulhintbtn();
        world.stepSeconds(3);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(Prefs::getInt(Mulhint::kFreeLetterHintsKey), c.freeAfter);
        EXPECT_EQ(shownB(), c.shownAfter);
        EXPECT_EQ(shopOpen(), c.shop);
        EXPECT_EQ(Prefs::getInt(Mulhint::kLevelKey), c.shop ? -1 : 30) << "stored on use";
        EXPECT_EQ(button->activeSelf(), c.shop) << "a use hides the button for the level";
    }
}

TEST_F(LetterHintBoardTest, ALevelWithoutALetterToChooseOrBeforeIndex30HidesTheButton) {
    Prefs::setInt(Mulhint::kLevelKey, -1);
    for (const int guan : {29, 31}) {
        open(guan);
        button->setActive(true);
        board->initGame();
        world.stepSeconds(1);
        EXPECT_FALSE(button->activeSelf()) << "level index " << guan;
        EXPECT_FALSE(reveal->btncanUse) << "level index " << guan;
    }
}

} // namespace
} // namespace wordwheel::test
