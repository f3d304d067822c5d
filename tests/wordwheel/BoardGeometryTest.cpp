// The board geometry: board points, the word order, the answer layout in rows and columns, the
// crossword grid, the wheel key slots and their shuffle, and the all-levels-done check.

#include "BoardTest.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/AskFrends.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/point.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace wordwheel::test {
namespace {

using platform::Vec2;
using ::testing::ElementsAre;

TEST(PointTest, ComparesXFirstThenY) {
    static_assert(point(2, 5) < point(2, 7));
    static_assert(point(3, 0) > point(2, 9));
    struct Case {
        point a, b;
        bool equal, less;
    };
    for (const Case& c : {Case{{1, 1}, {1, 1}, true, false}, Case{{1, 1}, {1, 2}, false, true}, Case{{1, 9}, {2, 0}, false, true},
                          Case{{-1, 0}, {-2, 5}, false, false}}) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.x << "," << c.a.y;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.a.x << "," << c.a.y;
        EXPECT_EQ(c.a < c.b, c.less) << c.a.x << "," << c.a.y;
        EXPECT_EQ(c.b > c.a, c.less) << c.a.x << "," << c.a.y;
    }
}

class BoardGeometryTest : public BoardTest {
protected:
    BoardGeometryTest() {
        pool = makePool();
        share = world.makeObject("AskFrends")->addComponent<AskFrends>();
    }

    /// Fresh cells for words of these lengths, in board order.
    WordCells wordsOf(const std::vector<int>& lengths) {
        WordCells words;
        for (int n : lengths) {
            words.emplace_back();
            for (int i = 0; i < n; ++i) words.back().push_back(pool->Getvbtn());
        }
        return words;
    }
    static Vec2 placeOf(const ValueParent* cell) { return {cell->PosX, cell->PosY}; }

    Generalfunction& geometry = Generalfunction::instance();
    valueKeyarry* pool = nullptr;
    AskFrends* share = nullptr;
};

TEST_F(BoardGeometryTest, ThePanelKeepsAMarginOnEverySide) {
    Generalfunction::setPanV({1610, 810});
    EXPECT_FLOAT_EQ(Generalfunction::panx, 1500);
    EXPECT_FLOAT_EQ(Generalfunction::pany, 700);
    EXPECT_TRUE(world.logged("panx 1500 pany 700"));
}

TEST_F(BoardGeometryTest, WordsSortShortestFirstThenInCollationOrder) {
    // Byte order would put "abd" before "ábc"; byte length would make "ábc" a four-letter word.
    std::vector<std::string> words{"zeta", "Apple", "abd", "ábc", "be", "cab"};
    Generalfunction::cipaixu(words);
    EXPECT_THAT(words, ElementsAre("be", "ábc", "abd", "cab", "zeta", "Apple"));
    std::vector<std::string> none;
    Generalfunction::cipaixu(none);
    EXPECT_TRUE(none.empty());
}

// Worked by hand for a usable panel of 1500 x 700: rows stack in (r + 1) / 5 + r cell heights,
// a column of words n long is n + (n - 1) / 10 cells wide with 0.4 between columns, the size is
// the best candidate's and at most 700 / 3.5.
TEST_F(BoardGeometryTest, AnswerWordsAreLaidOutInColumnsAndRows) {
    struct Case {
        std::vector<int> lengths;
        int columns, rows;
        float size;
        Vec2 first, last; // first cell of the first and of the last word
    };
    const Case cases[] = {
        {{3, 3, 4}, 1, 3, 184.211f, {607.368f, -188.947f}, {506.053f, -631.053f}},
        {{3, 3, 4, 4}, 1, 4, 140.000f, {656.000f, -158.000f}, {579.000f, -662.000f}},
        {{3, 3, 3, 4, 5}, 2, 3, 166.667f, {143.333f, -188.947f}, {743.333f, -410.000f}},
        {{3, 3, 3, 4, 4, 5}, 2, 3, 166.667f, {143.333f, -188.947f}, {743.333f, -631.053f}},
        {{3, 3, 3, 3, 4, 4, 5}, 2, 4, 140.000f, {250.000f, -158.000f}, {754.000f, -494.000f}},
        {{3, 3, 3, 3, 4, 4, 4, 5}, 2, 4, 140.000f, {250.000f, -158.000f}, {754.000f, -662.000f}},
        {{3, 3, 3, 3, 3, 4, 4, 4, 5}, 2, 5, 112.903f, {358.387f, -139.032f}, {764.839f, -545.484f}},
        {{3, 3, 3, 3, 3, 4, 4, 4, 4, 5}, 2, 5, 112.903f, {358.387f, -139.032f}, {764.839f, -680.968f}},
        {{3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5}, 3, 4, 109.489f, {114.745f, -158.000f}, {1023.504f, -494.000f}},
        {{3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5}, 3, 4, 109.489f, {114.745f, -158.000f}, {1023.504f, -662.000f}},
    };
    Generalfunction::setPanV({1610, 810});
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.lengths.size()) + " words";
        const WordCells words = wordsOf(c.lengths);
        float size = 0;
        EXPECT_EQ(geometry.GetSizeAndClumn(words, size), c.columns) << what;
        EXPECT_NEAR(geometry.initValue(words), c.size, 0.01f) << what;
        EXPECT_EQ(share->Column, c.columns) << what;
        expectAt(placeOf(words.front().front()), c.first, what + ", first word");
        expectAt(placeOf(words.back().front()), c.last, what + ", last word");
        // Every letter of a word follows the first one across, 1.1 cells apart, at the cell size.
        const std::vector<ValueParent*>& longest = words.back();
        for (std::size_t i = 0; i < longest.size(); ++i) {
            expectAt(placeOf(longest[i]), {c.last.x + float(i) * c.size * 1.1f, c.last.y}, what + ", letter " + std::to_string(i));
            EXPECT_NEAR(longest[i]->transform().size().x, c.size, 0.01f) << what;
        }
        // Columns fill top to bottom: word rows - 1 ends the first column on the lowest row and
        // the next word opens the second column on the top row.
        float lowest = 0;
        for (const auto& word : words) lowest = std::min(lowest, word.front()->PosY);
        EXPECT_NEAR(words[std::size_t(c.rows - 1)].front()->PosY, lowest, 0.01f) << what;
        if (c.columns > 1) {
            EXPECT_NEAR(words[std::size_t(c.rows)].front()->PosY, c.first.y, 0.01f) << what;
        }
    }
    EXPECT_TRUE(world.logged("Clumn : 3"));
}

TEST_F(BoardGeometryTest, TwoWordsSitAtAThirdAndTwoThirdsWhateverTheirLength) {
    Generalfunction::setPanV({1190, 810}); // 1080 x 700
    for (const std::vector<int>& lengths : {std::vector<int>{3, 7}, std::vector<int>{5, 5}}) {
        const WordCells words = wordsOf(lengths);
        const float size = geometry.initValue(words);
        EXPECT_NEAR(words[0][0]->PosY, -700.0f / 3 - 60, 0.01f);
        EXPECT_NEAR(words[1][0]->PosY, -1400.0f / 3 - 60, 0.01f);
        // Each word is centred across on its own.
        for (const auto& word : words) {
            const float n = float(word.size());
            EXPECT_NEAR(word[0]->PosX, size * 0.5f + (1080 - size * (n + (n - 1) / 10)) * 0.5f + 60, 0.01f);
        }
    }
}

TEST_F(BoardGeometryTest, SevenWordsTryOneToSixColumnsAndFourBeatsTheWiderTies) {
    const WordCells words = wordsOf({3, 3, 3, 3, 4, 4, 5});
    // The widest column words of 1 .. 6 columns (7, 4, 3, 2, 2 and 2 rows), with the gaps.
    const float widths[] = {5.4f, 9.0f, 13.7f, 17.3f, 23.1f, 28.9f};
    for (int c = 1; c <= 6; ++c) EXPECT_NEAR(geometry.ClumuUnit(words, c), widths[c - 1], 1e-4f) << c << " columns";

    struct Case {
        Vec2 panel;
        int columns;
        float size;
    };
    // Very wide: 4, 5 and 6 columns all give 700 / 2.6; the tie keeps 4, then the 700 / 3.5 cap.
    // Narrower: 2 columns of 4 rows fit 140 by height and 1500 / 9 by width; on a narrow panel
    // one column of 7 rows (700 / 8.6) beats 500 / 9.
    for (const Case& c : {Case{{10000, 700}, 4, 200.0f}, Case{{1500, 700}, 2, 140.0f}, Case{{500, 700}, 1, 700 / 8.6f}}) {
        Generalfunction::panx = c.panel.x;
        Generalfunction::pany = c.panel.y;
        float size = 0;
        EXPECT_EQ(geometry.GetSizeAndClumn(words, size), c.columns) << c.panel.x;
        EXPECT_NEAR(size, c.size, 0.01f) << c.panel.x;
    }
}

TEST_F(BoardGeometryTest, FewWordsStayInOneColumnAndNoWordsLayOutNothing) {
    Generalfunction::panx = 10000;
    Generalfunction::pany = 700;
    float size = -1;
    EXPECT_EQ(geometry.GetSizeAndClumn(wordsOf({3, 3, 3, 3}), size), 1);
    EXPECT_EQ(geometry.GetSizeAndClumn({}, size), 0);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(geometry.initValue({}), 0);
    EXPECT_EQ(geometry.ClumuUnit({}, 3), 0);
}

TEST_F(BoardGeometryTest, WithoutTheShareImageTheColumnCountIsDroppedOnce) {
    platform::destroyImmediate(&share->gameObject());
    Generalfunction::setPanV({1610, 810});
    EXPECT_NEAR(geometry.initValue(wordsOf({3, 3, 4})), 184.211f, 0.01f);
    geometry.initValue(wordsOf({3, 4}));
    EXPECT_TRUE(world.logged("AskFrends is not installed yet"));
    EXPECT_EQ(world.logLines().size(), 1u);
}

class CrosswordTest : public BoardGeometryTest {
protected:
    /// A 10 x 10 level: CAT across and COW down from the corner, WAX across from COW's W.
    static LevelBean level() {
        LevelBean level;
        level.columnLength = 10;
        level.rowLength = 10;
        level.PuzzleItems = {{0, 0, "CAT", 0}, {0, 1, "COW", 0}, {2, 0, "WAX", 0}};
        return level;
    }
};

TEST_F(CrosswordTest, CrossingWordsShareCellsOnAGridOfAtMost145) {
    const LevelBean grid = level();
    Generalfunction::panx = 3000;
    Generalfunction::pany = 3000;
    WordCells value;
    std::vector<std::string> vstr;
    EXPECT_FLOAT_EQ(geometry.CrossValue(value, vstr, &grid), 145);
    EXPECT_THAT(vstr, ElementsAre("CAT", "COW", "WAX"));
    ASSERT_EQ(value.size(), 3u);
    EXPECT_EQ(value[0][0], value[1][0]); // C
    EXPECT_EQ(value[1][2], value[2][0]); // W
    EXPECT_EQ(cellsMade(), 7);
    // Grid origin: half a cell plus half the free panel plus 55, at 1.1 cells a step.
    const float origin = 72.5f + (3000 - 10.9f * 145) * 0.5f + 55;
    expectAt(placeOf(value[0][2]), {origin + 2 * 159.5f, -origin}, "T");
    expectAt(placeOf(value[1][1]), {origin, -origin - 159.5f}, "O");
    expectAt(placeOf(value[2][2]), {origin + 2 * 159.5f, -origin - 2 * 159.5f}, "X");
    EXPECT_NEAR(value[2][2]->transform().size().x, 145, 0.01f);
}

TEST_F(CrosswordTest, EveryShippedGridLevelLaysOutOneLetterACell) {
    platform::Settings::load();
    Generalfunction::panx = 1500;
    Generalfunction::pany = 900;
    const auto layOutAll = [&](const std::vector<LevelBean>& table, const std::string& name) {
        ASSERT_FALSE(table.empty()) << name;
        for (std::size_t k = 0; k < table.size(); ++k) {
            WordCells value;
            std::vector<std::string> vstr;
            ASSERT_GT(geometry.CrossValue(value, vstr, &table[k]), 0) << name << " level " << k;
            std::map<ValueParent*, char32_t> letterOf;
            for (std::size_t w = 0; w < value.size(); ++w) {
                const std::u32string letters = platform::Unicode::toUtf32(vstr[w]);
                ASSERT_EQ(letters.size(), value[w].size());
                for (std::size_t i = 0; i < letters.size(); ++i) {
                    const auto [cell, added] = letterOf.emplace(value[w][i], letters[i]);
                    ASSERT_EQ(cell->second, letters[i]) << name << " level " << k << ", " << vstr[w];
                }
            }
            for (const auto& [cell, letter] : letterOf) pool->clearV(cell);
            world.step(); // the cleared cells' stopped routines are dropped
        }
    };
    for (const int language : core::ShareClass::allowCross) {
        core::ShareClass::languenow = language;
        ReadPuzzle::initCross();
        layOutAll(ReadPuzzle::germancrosslevel, core::ShareClass::Getlanguage());
    }
    ReadPuzzle::initDaily();
    layOutAll(ReadPuzzle::dailyleve, "daily");
}

TEST_F(CrosswordTest, AMissingLevelOrPoolLaysOutNothing) {
    Generalfunction::panx = 3000;
    Generalfunction::pany = 3000;
    WordCells value{{nullptr}};
    std::vector<std::string> vstr{"old"};
    EXPECT_EQ(geometry.CrossValue(value, vstr, ReadPuzzle::GetGermanCrossLevel(4)), 0);
    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(vstr.empty());
    const LevelBean grid = level();
    platform::destroyImmediate(&pool->gameObject());
    EXPECT_EQ(geometry.CrossValue(value, vstr, &grid), 0);
    EXPECT_TRUE(world.logged("has no cell pool"));
}

TEST_F(BoardGeometryTest, KeySlotsLieOnTheCircleAndAreShuffled) {
    // Radius 240 around (0, 10): odd counts start at the top, even counts at the left.
    const std::vector<std::vector<Vec2>> slots = {
        {{0, 250}, {207.846f, -110}, {-207.846f, -110}},
        {{-240, 10}, {0, 250}, {240, 10}, {0, -230}},
        {{0, 250}, {228.254f, 84.164f}, {141.068f, -184.164f}, {-141.068f, -184.164f}, {-228.254f, 84.164f}},
        {{-240, 10}, {-120, 217.846f}, {120, 217.846f}, {240, 10}, {120, -197.846f}, {-120, -197.846f}},
        {{0, 250}, {187.640f, 159.638f}, {233.983f, -43.405f}, {104.132f, -206.233f}, {-104.132f, -206.233f},
         {-233.983f, -43.405f}, {-187.640f, 159.638f}},
    };
    for (const std::vector<Vec2>& expected : slots) {
        const int num = int(expected.size());
        std::vector<std::vector<Vec2>> orders;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            platform::Random::setSeed(seed);
            geometry.InitPosition(num, 240);
            EXPECT_EQ(geometry.vnum, num);
            ASSERT_EQ(geometry.position.size(), expected.size());
            // Each slot exactly once: the shuffle is a permutation of the circle's slots.
            std::vector<bool> seen(expected.size(), false);
            for (Vec2 p : geometry.position) {
                const auto at = std::find_if(expected.begin(), expected.end(), [p](Vec2 e) {
                    return std::abs(e.x - p.x) < 0.01f && std::abs(e.y - p.y) < 0.01f;
                });
                ASSERT_NE(at, expected.end()) << num << " keys: " << p.x << "," << p.y;
                EXPECT_FALSE(seen[std::size_t(at - expected.begin())]) << num << " keys";
                seen[std::size_t(at - expected.begin())] = true;
            }
            orders.push_back(geometry.position);
        }
        const bool varied = std::any_of(orders.begin(), orders.end(), [&](const std::vector<Vec2>& o) {
            return o.front().x != orders.front().front().x || o.front().y != orders.front().front().y;
        });
        EXPECT_TRUE(varied) << num << " keys always start with the same slot";
    }
}

TEST_F(BoardGeometryTest, TheShuffleMovesOnlyTheSlotsItHolds) {
    geometry.position = {{1, 0}, {2, 0}, {3, 0}};
    geometry.vnum = 5; // more than it holds
    geometry.suiji();
    EXPECT_EQ(geometry.position.size(), 3u);
    geometry.InitPosition(0, 240);
    EXPECT_TRUE(geometry.position.empty());
}

TEST_F(BoardGeometryTest, AllLevelsAreDoneOnlyWhenBothStoredCountsReachTheEnd) {
    core::ShareClass::languenow = 1;
    const int levels = core::ShareClass::Guannum();
    struct Case {
        int finished, now;
        bool done;
    };
    for (const Case& c : {Case{levels, levels - 1, true}, Case{levels + 3, levels, true}, Case{levels - 1, levels - 1, false},
                          Case{levels, levels - 2, false}, Case{0, 0, false}}) {
        platform::Prefs::setInt(core::ShareClass::FINISHNUM(), c.finished);
        platform::Prefs::setInt(core::ShareClass::NOWL(), c.now);
        EXPECT_EQ(Generalfunction::isfinishPlay(), c.done) << c.finished << "/" << c.now;
    }
}

} // namespace
} // namespace wordwheel::test
