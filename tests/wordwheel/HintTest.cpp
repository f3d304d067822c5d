// The hint on the normal board: the order in which it reveals the cells, who pays for it (a free
// hint, the guided one, the wallet, or nobody while the shop opens), the letter flying into its
// cell, a hint completing the level, the star coins of a hinted cell, and the labels.

#include "NormalBoardTest.hpp"

#include "core/ArcMove.hpp"
#include "core/CoreTypes.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Time.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/themeHint.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

// Each row holds the wheel letters and the words to find. The board sorts the words itself: CAFE
// stands first in row 0, but it is word 2 on the board. The "word:letter" positions in these tests
// therefore count in board order, not in the order of this table.
const LevelTable kHintLevels{
    {"ABCDEF", "CAFE;BAD;ACE"}, // 0: ACE, BAD, CAFE in board order
    {"AB", "AB"},               // 1: one word of two letters
    {"CATS", "CATS;CAT"},       // 2: CAT, CATS
};

/// A popup that is current while shown and counts the back actions that close it.
class GuidePopup : public core::tanchuang {
public:
    int closed = 0;
    // Only counts and does not call the base version, so the popup object is still there when a
    // test reads closed after the hint.
    void tyback() override { ++closed; }

protected:
    void onEnable() override { nowPopup(this); }
};

constexpr const char* kHintLetter = R"({"name": "HintLetter", "components": [{"type": "Image"}, {"type": "ArcMove"}, {"type": "themeHint"}]})";

// Tests open a level with play(), tap through hintOnce() and then read the board, the stored
// values and the wallet. Those stored values outlive a single play(), so a test that loops over
// cases has to reset what the previous case left behind.
class HintTest : public NormalBoardTest {
protected:
    HintTest() : NormalBoardTest(kHintLevels) {
        core::registerCoreTypes();
        registerWordWheelTypes();
        platform::registerType<GuidePopup, core::tanchuang>("GuidePopup");
        // The starting wallet that the sums written as "100 - ..." in the later tests count from.
        Prefs::setInt("Total Coin", 100);
    }

    /// Opens a level and lets its keys land.
    void play(int guan) {
        open(guan);
        world.stepSeconds(2);
    }
    /// One tap of the hint button; the cell it took ("word:letter=L") once the letter landed, or "".
    std::string hintOnce() {
        // The empty cells are remembered before the tap, so cells shown earlier cannot be mistaken
        // for the hinted one. The pointers stay comparable because a tap does not rebuild the
        // board.
        std::vector<const ValueParent*> empty;
        for (const auto& word : board->valuearr)
            for (const ValueParent* cell : word)
                if (cell->Vtype == GameScene::kEmpty) empty.push_back(cell);
        board->hintbtn();
        // Long enough for the flight: the flying-letter test finds the letter still on its way
        // after 0.3 seconds and gone after 0.6.
        world.stepSeconds(0.6);
        for (std::size_t i = 0; i < board->valuearr.size(); ++i)
            for (std::size_t j = 0; j < board->valuearr[i].size(); ++j) {
                const ValueParent* cell = board->valuearr[i][j];
                if (cell->Vtype != GameScene::kEmpty && std::find(empty.begin(), empty.end(), cell) != empty.end())
                    return std::to_string(i) + ":" + std::to_string(j) + "=" + board->vstr[i][j];
            }
        return "";
    }
    // Lists only cells in the kRevealed state, so letters filled in by a found word do not appear.
    // The letter comes from the cell itself, not from the word list, which also checks what a
    // rebuilt board put there.
    std::vector<std::string> faint() const {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < board->valuearr.size(); ++i)
            for (std::size_t j = 0; j < board->valuearr[i].size(); ++j)
                if (const ValueParent* c = board->valuearr[i][j]; c->Vtype == GameScene::kRevealed)
                    cells.push_back(std::to_string(i) + ":" + std::to_string(j) + "=" + c->value);
        return cells;
    }
    /// A popup shown over the board, opened under a name (empty: opened from a template).
    GuidePopup* showPopup(const std::string& name) {
        // The name has to be recorded before the component is added, because onEnable makes the
        // popup the current one.
        if (!name.empty()) core::tanchuang::tcName(name);
        return world.makeObject("Popup", canvas)->addComponent<GuidePopup>();
    }
    static int coins() { return Prefs::getInt("Total Coin"); }
};

// The hint goes column by column: the first letter of every word in board order, then every second
// letter, and so on. With ACE, BAD and CAFE the seventh hint is therefore 0:2, the E of ACE. A
// cell already shown is skipped, so in the second case C follows A directly.
TEST_F(HintTest, SuccessiveHintsRevealTheFirstLettersShortestWordFirstThenTheSecondLetters) {
    struct Case {
        const char* what;
        std::vector<std::string> shownBefore; // cells already Revealed, "word:letter"
        std::vector<std::string> hinted;
    };
    const Case cases[] = {
        {"nothing shown", {}, {"0:0=A", "1:0=B", "2:0=C", "0:1=C", "1:1=A", "2:1=A", "0:2=E"}},
        {"the B of BAD already shown", {"1:0"}, {"0:0=A", "2:0=C", "0:1=C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seven hints at 15 coins cost 105, more than the fixture's 100, and the last one would
        // open the shop instead of revealing a letter.
        Prefs::setInt("Total Coin", 1000);
        // Hints save their letters at once, so without this the second case would start with the
        // cells of the first.
        Prefs::deleteKey(ShareClass::FINISHWORD());
        play(0);
        ASSERT_EQ(board->vstr, (std::vector<std::string>{"ACE", "BAD", "CAFE"}));
        for (const std::string& cell : c.shownBefore) {
            // Reads one digit on each side of the colon, so it works for word and letter positions
            // up to 9.
            const std::size_t word = std::size_t(cell[0] - '0'), letter = std::size_t(cell[2] - '0');
            board->valuearr[word][letter]->setValue(std::string(1, board->vstr[word][letter]), GameScene::kRevealed);
        }
        for (const std::string& expected : c.hinted) EXPECT_EQ(hintOnce(), expected);
    }
}

TEST_F(HintTest, WhoPaysForAHint) {
    struct Case {
        const char* what;
        int coins, freeHints;
        const char* popup; // "": none; "hintyd": the hint guide; another name: another popup
        bool shop, revealed;
        int coinsAfter, freeAfter;
        bool popupClosed;
    };
    // A hint costs 15, so 100 becomes 85 and 14 is one coin short. The guide case has 14 coins and
    // no free hint, which leaves the guide as the only thing that can let that hint through.
    const Case cases[] = {
        {"the wallet pays", 100, 0, "", false, true, 85, 0, false},
        {"fourteen coins open the shop", 14, 0, "", true, false, 14, 0, false},
        {"a free hint first", 100, 2, "", false, true, 100, 1, false},
        {"the last free hint with an empty wallet", 0, 1, "", false, true, 0, 0, false},
        {"the guided hint is free and closes the guide", 14, 0, "hintyd", false, true, 14, 0, true},
        {"another popup does not make it free", 14, 0, "CrossPause", true, false, 14, 0, false},
        {"another popup stays while the wallet pays", 100, 0, "CrossPause", false, true, 85, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::setInt("Total Coin", c.coins);
        Prefs::setInt(Mulhint::kFreeHintsKey, c.freeHints);
        // The key must be absent at the start of each case, since its presence afterwards is taken
        // as proof that this case took a hint.
        Prefs::deleteKey(GameScene::kHintGuide);
        Prefs::deleteKey(ShareClass::FINISHWORD());
        play(0);
        GuidePopup* popup = *c.popup ? showPopup(c.popup) : nullptr;
        // The report counter keeps running across the cases, so only its growth during this hint
        // is compared.
        const int reportsBefore = hintReports;
        const bool revealed = !hintOnce().empty();
        EXPECT_EQ(revealed, c.revealed);
        EXPECT_EQ(shopOpen(), c.shop);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(Prefs::getInt(Mulhint::kFreeHintsKey), c.freeAfter);
        EXPECT_EQ(Prefs::hasKey(GameScene::kHintGuide), revealed) << "a hint taken marks the guide as done";
        EXPECT_EQ(Prefs::hasKey(ShareClass::FINISHWORD()), revealed) << "the revealed letter is saved at once";
        // The guided hint reveals a letter but is expected to add no report, which is why a closed
        // popup lowers the expected count to 0.
        EXPECT_EQ(hintReports - reportsBefore, revealed && !c.popupClosed ? 1 : 0) << "only a taken hint is reported";
        if (popup) {
            EXPECT_EQ(popup->closed, c.popupClosed ? 1 : 0);
        }
        // The popup and the static list of names would otherwise carry over and decide who pays in
        // the next case.
        if (popup) platform::destroyImmediate(&popup->gameObject());
        core::tanchuang::tcNamelist.clear();
    }
}

TEST_F(HintTest, TheLabelsShowThePriceTheWalletPaysOrTheFreeHintsLeft) {
    for (int freeHints : {0, 3}) {
        Prefs::setInt(Mulhint::kFreeHintsKey, freeHints);
        play(0);
        const bool priced = freeHints == 0;
        EXPECT_EQ(reveal->hinttext->gameObject().activeSelf(), priced);
        EXPECT_EQ(reveal->luckh->gameObject().activeSelf(), !priced);
        // The price text is expected even while its label is hidden behind the free-hint count, so
        // it is right as soon as the label appears.
        EXPECT_EQ(reveal->hinttext->text(), std::to_string(GameScene::hintPrice()));
        if (!priced) {
            EXPECT_EQ(reveal->luckh->text(), "x3");
        }
    }
    // The board from the last pass is still open. Setting the stored count to 1 makes the next
    // hint use up the last free one, and the hint itself has to switch the labels without the
    // level being reopened.
    Prefs::setInt(Mulhint::kFreeHintsKey, 1);
    hintOnce();
    EXPECT_TRUE(reveal->hinttext->gameObject().activeSelf()) << "the price shows once the free hints are used up";
    const int before = coins();
    hintOnce();
    EXPECT_EQ(before - coins(), GameScene::hintPrice()) << "the payment is the price the label shows";
}

TEST_F(HintTest, TheLetterFliesFromTheButtonIntoItsCellAndShowsThereFaintly) {
    play(0);
    // The template is set after play(), on the board that is already built, and must be in place
    // before the button is tapped.
    reveal->hintobj = platform::Template::parse(kHintLetter, "Prefabs/board/HintLetter");
    themeHint::size = 240;
    board->hintbtn();
    ASSERT_EQ(hintButton->childCount(), 3) << "the two labels and the flying letter";
    GameObject* letter = hintButton->child(2);
    EXPECT_EQ(letter->name(), "HintLetter");
    // The target is the A of ACE, the first cell in the hint order.
    const platform::Vec3 cell = board->valuearr[0][0]->transform().position();
    auto* arc = letter->getComponent<core::ArcMove>();
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->end.x, cell.x, 0.01f);
    EXPECT_NEAR(arc->end.y, cell.y, 0.01f);
    EXPECT_EQ(board->valuearr[0][0]->Vtype, GameScene::kFilling) << "taken at once";
    // The raw pointer must not be used once the letter is destroyed. The Ref turns false at that
    // point, so it is the one to ask after the second wait.
    const platform::Ref<GameObject> held(letter);
    world.stepSeconds(0.3);
    EXPECT_NEAR(letter->transform().localScale().x, 2, 0.5f) << "it grows toward the cell's size";
    world.stepSeconds(0.3);
    EXPECT_FALSE(held) << "gone on arrival";
    EXPECT_EQ(board->valuearr[0][0]->Vtype, GameScene::kRevealed);
    // Found words stand before the semicolon, here none. After it comes one group per word in
    // board order, with 0 for each hidden cell: A00 for ACE, 000 for BAD, 0000 for CAFE.
    EXPECT_EQ(progress(), ";A00,000,0000,");
}

TEST_F(HintTest, AHintCompletingTheLastWordEndsTheLevelOnce) {
    // Matches the index of the level played, so finishing it once moves the count from 1 to 2 and
    // a second completion would show as 3.
    Prefs::setInt(ShareClass::FINISHNUM(), 1);
    play(1);
    EXPECT_EQ(hintOnce(), "0:0=A");
    board->hintbtn(); // B: the only word is complete
    EXPECT_TRUE(board->sucflag) << "the board is blocked at once";
    // The word counts as found on the tap itself, before any time has passed for the B to land.
    EXPECT_EQ(board->vstrF, std::vector<std::string>{"AB"});
    // Taken before the extra taps, so that any charge they cause shows up as a difference.
    const int paid = 100 - coins();
    board->hintbtn();
    board->hintbtn();
    world.stepSeconds(4);
    EXPECT_EQ(100 - coins(), paid) << "a solved level has no cell left to hint";
    EXPECT_EQ(paid, 2 * GameScene::hintPrice());
    EXPECT_EQ(popups, 1) << "one level-complete step";
    EXPECT_EQ(Prefs::getInt(ShareClass::FINISHNUM()), 2);
    EXPECT_EQ(Prefs::getInt(ShareClass::NOWL()), 2);
    EXPECT_FALSE(Prefs::hasKey(ShareClass::FINISHWORD()));
}

TEST_F(HintTest, AHintedStarCellPaysItsCoinsOnceEvenAfterARestart) {
    // Has to be set before the level opens, since the stars are placed when the board is built;
    // the assertion on hasStar confirms it took effect.
    ReadPuzzle::sDic["CATS"] = "CAT";
    Prefs::setInt(ShareClass::FINISHNUM(), 2);
    Prefs::setInt("Total Coin", 100);
    play(2);
    ASSERT_EQ(board->vstr[0], "CAT");
    ASSERT_TRUE(board->valuearr[0][0]->hasStar);
    EXPECT_EQ(hintOnce(), "0:0=C");
    world.stepSeconds(2);
    // 100 - 15 + 1 = 86: the price of the hint, then the one coin on the C.
    EXPECT_EQ(coins(), 100 - 15 + 1) << "the hint paid the star of its cell";
    // Progress is deliberately not deleted here, so the C comes back as a faint cell whose star is
    // already paid.
    play(2); // the board is built again on the half-played level
    ASSERT_EQ(faint(), std::vector<std::string>{"0:0=C"});
    judge("CAT");
    world.stepSeconds(3);
    // 100 - 15 + 3 = 88. Placing CAT adds only the coins of A and T; paying the C again would give
    // 89.
    EXPECT_EQ(coins(), 100 - 15 + 3) << "three stars, one coin each, each paid once";
}

TEST_F(HintTest, AWordPlacementEndsTheLetterHintsFrames) {
    play(2);
    ValueParent* framed = board->valuearr[1][0];
    framed->transform().setLocalScale({1.05f, 1.05f, 1});
    // The state of a running letter hint is planted by hand: one framed cell, enlarged to 1.05 so
    // that the return to scale 1 can be seen, and the flag at -1.
    reveal->hintV = {platform::Ref<ValueParent>(framed)};
    reveal->fhactionflag = -1;
    judge("CAT");
    EXPECT_TRUE(reveal->hintV.empty());
    EXPECT_FLOAT_EQ(framed->transform().localScale().x, 1);
    EXPECT_EQ(reveal->fhactionflag, -1) << "until the next letter hint";
    // From 0 the next placement raises the flag to 1, whereas at -1 the placement of CAT above
    // left it alone.
    reveal->fhactionflag = 0;
    judge("CATS");
    EXPECT_EQ(reveal->fhactionflag, 1) << "with no frames left a placement is only counted";
}

} // namespace
} // namespace wordwheel::test
