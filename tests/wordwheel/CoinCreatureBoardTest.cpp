// The coin creature on the normal board: placed on the newest level the strategy lists, on the
// longest run of words other than the first; finding its word catches it for one coin, stored at
// once, and it moves on to the next run; a hinted cell under it catches it too; a replayed level
// has none.

#include "NormalBoardTest.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "wordwheel/FrogAndUFO.hpp"

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr const char* kFrog = R"({"name": "Frog", "components": [{"type": "Image"}, {"type": "Frogjump", "Frog": "Frog"}]})";

class CoinCreatureBoardTest : public NormalBoardTest {
protected:
    CoinCreatureBoardTest() : NormalBoardTest(LevelTable(3, {"CATS", "CAT;ACT;CATS"})) {
        celue.config = core::ConfigClass{};
        celue.config->Strategies.UFO_Levels.EN.SingleLevels = "1";
        core::NewCelue::single = &celue;
        Prefs::setInt("4_3frogyd", 1);
        Prefs::setInt(gameCtroP::kSwipeTutorialKey, 1);
        Prefs::setInt("Total Coin", 10);
    }
    ~CoinCreatureBoardTest() override { core::NewCelue::single = nullptr; }
    void addButtons() override { board->frogorUfo = platform::Template::parse(kFrog, "Prefabs/board/Frog"); }

    /// The word index of the cell the creature sits on, -1 without one.
    int creatureWord() const {
        const FrogAndUFO* creature = FrogAndUFO::single.get();
        for (std::size_t i = 0; creature && i < board->valuearr.size(); ++i)
            for (const ValueParent* cell : board->valuearr[i])
                if (&cell->gameObject() == creature->gameObject().parent()) return int(i);
        return -1;
    }
    static int coins() { return Prefs::getInt("Total Coin"); }

    core::NewCelue celue;
};

TEST_F(CoinCreatureBoardTest, FindingItsWordCatchesItForOneCoinAndItMovesToTheNextRun) {
    open(0);
    world.stepSeconds(1);
    ASSERT_EQ(board->vstr, (std::vector<std::string>{"ACT", "CAT", "CATS"}));
    EXPECT_EQ(creatureWord(), 1) << "the run of three-letter words, the first word left out";
    judge("CAT");
    EXPECT_EQ(coins(), 11) << "stored at the catch, before its coin flies";
    EXPECT_EQ(FrogAndUFO::catchnum, 1);
    EXPECT_EQ(creatureWord(), 2) << "the longer word, met first, on a tie";
    judge("ACT");
    EXPECT_EQ(coins(), 11) << "another word makes it hop within its own";
    world.stepSeconds(2);
    EXPECT_EQ(creatureWord(), 2);
}

TEST_F(CoinCreatureBoardTest, AHintOnItsCellCatchesItAndAReplayHasNone) {
    Prefs::setInt("Total Coin", 100);
    open(0);
    world.stepSeconds(1);
    ASSERT_EQ(creatureWord(), 1);
    board->hintbtn();
    board->hintbtn();
    world.stepSeconds(1);
    EXPECT_EQ(FrogAndUFO::catchnum, 1) << "the second hint shows the first letter of CAT";
    EXPECT_EQ(coins(), 100 - 2 * GameScene::hintPrice() + 1);
    Prefs::setInt(ShareClass::FINISHNUM(), 1);
    open(0);
    world.stepSeconds(1);
    EXPECT_FALSE(FrogAndUFO::single) << "never on a replayed level";
}

} // namespace
} // namespace wordwheel::test
