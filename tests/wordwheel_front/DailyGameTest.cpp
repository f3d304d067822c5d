// The daily board's definition tap: what is open decides whether the definition opens, and with
// which hidden-letter list.

#include "wordwheel_front/DailyGame.hpp"

#include "FrontTest.hpp"

#include <gmock/gmock.h>

namespace wordwheel_front::test {
namespace {

using ::testing::ElementsAre;

/// A definition request as the definition purchase received it.
struct Opened {
    std::string word;
    std::optional<std::vector<int>> hidden;
};

class DailyGameTest : public FrontTest {
protected:
    DailyGameTest() {
        board = world.makeObject("Board")->addComponent<DailyGame>();
        // Word 0 "PEAR" with E and R revealed; word 1 "PEA" all revealed.
        seams.GameScene_vstr = [this](int n) -> std::optional<std::string> {
            if (n < 0 || n >= int(words.size())) return std::nullopt;
            return words[std::size_t(n)];
        };
        seams.GameScene_valuearr = [this](int n) { return cells.at(std::size_t(n)); };
        seams.tanchuang_nowPopupName = [this] { return popup; };
        seams.tanchuang_tyback = [this] { calls.push_back("tyback"); };
        seams.DictionaryBuy_Open = [this](const std::string& word, const std::optional<std::vector<int>>& hidden) {
            calls.push_back("open");
            opened.push_back({word, hidden});
        };
    }

    DailyGame* board = nullptr;
    std::vector<std::string> words{"PEAR", "PEA"};
    std::vector<std::vector<int>> cells{{0, 2, 0, 1}, {2, 1, 2}};
    std::optional<std::string> popup;
    std::vector<std::string> calls;
    std::vector<Opened> opened;
};

TEST_F(DailyGameTest, WithNoPopupTheDefinitionOpensWithTheStillHiddenLetters) {
    board->CiJieshi(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].word, "PEAR");
    ASSERT_TRUE(opened[0].hidden.has_value());
    EXPECT_THAT(*opened[0].hidden, ElementsAre(0, 2));
}

TEST_F(DailyGameTest, AFullyRevealedWordStillOpensWithAnEmptyListNotWithoutOne) {
    // Without a list the purchase would count the word as bought; an empty list only says that
    // nothing is hidden.
    board->CiJieshi(1);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0].hidden.has_value());
    EXPECT_TRUE(opened[0].hidden->empty());
}

TEST_F(DailyGameTest, TheDefinitionGuideClosesFirstAndTheDefinitionOpensWithoutAList) {
    popup = "Dicyd";
    board->CiJieshi(0);
    EXPECT_THAT(calls, ElementsAre("tyback", "open"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].word, "PEAR");
    EXPECT_FALSE(opened[0].hidden.has_value());
}

TEST_F(DailyGameTest, AnyOtherPopupLeavesTheTapWithoutEffect) {
    for (const char* name : {"CrossPause", "dicyd", "Dicyd(Clone)", ""}) {
        popup = name;
        board->CiJieshi(0);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(DailyGameTest, AWordTheBoardDoesNotHaveOpensNothingAndKeepsTheGuide) {
    popup = "Dicyd";
    board->CiJieshi(2);
    board->CiJieshi(-1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.logged("no word 2"));
}

TEST_F(DailyGameTest, WithoutTheDefinitionPurchaseTheTapIsDroppedAndLoggedOnce) {
    seams.DictionaryBuy_Open = nullptr;
    board->CiJieshi(0);
    board->CiJieshi(1);
    int lines = 0;
    for (const auto& line : world.logLines())
        if (line.text.find("DictionaryBuy_Open") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace wordwheel_front::test
