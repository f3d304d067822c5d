// The ask-friends share: where each word lands in the picture's grid, what the builder is fed for
// a puzzle, the desktop builder's saved picture, and the share that an empty path stops.

#include "wordwheel/AskFrends.hpp"

#include "WordWheelTest.hpp"
#include "core/ShareClass.hpp"
#include "platform/device/DesktopShareImages.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/device/FakeShareImages.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/WordWheelModule.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace wordwheel::test {
namespace {

using platform::RecordedCall;

// Rows are the word count divided by the columns, rounded up, and a column is filled top to bottom
// before the next one starts. Seven words in two columns give four rows, so word 4 opens column 1
// and that column ends one word short.
TEST(AskFrendsGrid, WordsFillTheColumnsOneAfterAnother) {
    struct Case {
        int words, columns, rows;
        std::vector<std::pair<int, int>> places; // column and row of each word
    };
    // Two edge cases matter most here. Zero columns count as one, so seven words stand in seven
    // rows. Four words in three columns need two rows, which two columns already use up, so the
    // third column stays empty.
    const Case cases[] = {
        {7, 2, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}},
        {7, 0, 7, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}},
        {4, 3, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {3, 1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {0, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.words) + " words in " + std::to_string(c.columns) + " columns");
        EXPECT_EQ(AskFrends::rowsFor(c.words, c.columns), c.rows);
        // The case without words skips this loop, so it checks just that rowsFor gives zero rows.
        for (int i = 0; i < c.words; ++i) {
            const AskFrends::Place at = AskFrends::place(i, c.words, c.columns);
            EXPECT_EQ(std::make_pair(at.column, at.row), c.places[std::size_t(i)]) << "word " << i;
        }
    }
}

/// Words of three cells: the shown ones carry their letter, a star marks a hidden one.
std::vector<AskFrends::Word> threeWords() {
    // The first flag marks a shown letter, the second a star. A cell with neither, like the T of
    // the first word, is hidden and plain, and the builder should get no call for it.
    return {{{"C", true, false}, {"A", false, true}, {"T", false, false}},
            {{"A", false, false}, {"C", false, false}, {"T", false, false}},
            {{"T", true, false}, {"A", true, false}, {"C", false, true}}};
}

// The fake records each call with its arguments as text, so the test can compare the whole
// conversation between build and the builder.
TEST(AskFrendsBuild, TheBuilderGetsEveryWheelPlaceOnceThenTheWordsTheirShownLettersAndStars) {
    platform::FakeShareImages images;
    images.savedPath = "/data/share_temp.jpg";
    // The last two arguments match what build gets below: two columns and four wheel letters.
    auto builder = images.create(3, 2, 4);
    const std::string path = AskFrends::build(*builder, {"C", "A", "T", "S"}, threeWords(), 2, "Help!", "Play");
    EXPECT_EQ(path, "/data/share_temp.jpg");
    // The wheel's letters may come in any order, so places and letters are compared as sets.
    // Together they allow exactly four calls: a fifth would add to the multiset of letters, and a
    // place used twice out of four would leave the set of places short.
    std::set<std::string> places;
    std::multiset<std::string> letters;
    for (const RecordedCall& call : images.calls("setKeyChar")) {
        places.insert(call.args[0]);
        letters.insert(call.args[1]);
    }
    EXPECT_EQ(places, (std::set<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(letters, (std::multiset<std::string>{"A", "C", "S", "T"}));
    // Three words in two columns: two rows, the third word at the top of column 1.
    const std::vector<RecordedCall> grid = [&] {
        // The create and wheel calls are left out, because their order is not part of this check;
        // the order of the remaining calls is.
        std::vector<RecordedCall> rest;
        for (const RecordedCall& call : images.calls())
            if (call.name != "create" && call.name != "setKeyChar") rest.push_back(call);
        return rest;
    }();
    // The word calls begin with the column. A cell call goes on with the row, the cell and, for a
    // shown letter, the letter. The second word has nothing shown and no star, so its addWord
    // stands alone. Saving comes last, once the grid is complete.
    const std::vector<RecordedCall> expected = {
        {"addWord", {"0", "3"}},
        {"setTableItem", {"0", "0", "0", "C"}},
        {"setTableItemSpecial", {"0", "0", "1"}},
        {"addWord", {"0", "3"}},
        {"addWord", {"1", "3"}},
        {"setTableItem", {"1", "0", "0", "T"}},
        {"setTableItem", {"1", "0", "1", "A"}},
        {"setTableItemSpecial", {"1", "0", "2"}},
        {"saveAsExternalFiles", {"share_temp.jpg", "Help!", "Play"}},
    };
    EXPECT_EQ(grid, expected);
}

class AskFrendsTest : public WordWheelTest {
protected:
    AskFrendsTest() {
        registerWordWheelTypes();
        // Both fakes go in before the component is made and asked to share, so neither the picture
        // nor the share reaches a real service.
        platform::Device::installAndroid(android);
        platform::Device::installShareImages(images);
        // Level index 0 picks this single entry, whose three letters become the last argument of
        // create in the test below.
        ReadPuzzle::levelletter = {"TAC"};
        core::ShareClass::guan = 0;
        share = world.makeObject("AskFrends")->addComponent<AskFrends>();
        world.step();
    }
    // The installed device is shared by the whole process, so the desktop one is put back for the
    // tests that follow.
    ~AskFrendsTest() override { platform::Device::installDesktop(); }

    // Member initialisers run before the constructor's body, so the fakes already exist when it
    // installs them. The fixture keeps its own pointers to read the recorded calls.
    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
    std::shared_ptr<platform::FakeShareImages> images = std::make_shared<platform::FakeShareImages>();
    AskFrends* share = nullptr;
};

TEST_F(AskFrendsTest, ASavedPictureIsSharedAndAnEmptyPathSharesNothingButBothCount) {
    AskFrends::setColumn(0); // a level without words lays out no column
    EXPECT_EQ(share->Column, 1);
    share->askAction(5);
    // The argument of askAction comes first, then the column count raised from 0 to 1, then the
    // three wheel letters.
    EXPECT_EQ(images->calls("create").front(), (RecordedCall{"create", {"5", "1", "3"}}));
    // The fake has no saved path yet, so build returns an empty one. The share is dropped with a
    // log line, but the attempt still adds to the stored count.
    EXPECT_EQ(android->count("shareImage"), 0u);
    EXPECT_EQ(platform::Prefs::getInt("askfrendstimes4_6"), 1);
    EXPECT_TRUE(world.logged("nothing is shared"));

    // The second attempt gets a path with a real file behind it. The share goes out once with that
    // path, and the count moves from 1 to 2.
    const std::filesystem::path saved = world.dataDir() / "share_temp.jpg";
    std::ofstream(saved) << "jpeg";
    images->savedPath = saved.string();
    share->askAction(5);
    ASSERT_EQ(android->count("shareImage"), 1u);
    EXPECT_EQ(android->calls("shareImage").front().args[0], saved.string());
    EXPECT_EQ(android->calls("shareImage").front().args[1], AskFrends::kShareTitle);
    EXPECT_EQ(platform::Prefs::getInt("askfrendstimes4_6"), 2);
}

TEST_F(AskFrendsTest, TheDesktopBuilderSavesTheDrawnPictureUnderItsNameInTheDataFolder) {
    platform::DesktopShareImages desktop;
    auto builder = desktop.create(0, 2, 4);
    const std::string path = AskFrends::build(*builder, {"C", "A", "T", "S"}, threeWords(), 2, "Help!", "Play");
    EXPECT_EQ(std::filesystem::path(path), platform::Prefs::folder() / "share_temp.jpg");
    // The size check tells an encoded picture from an empty or barely started file without fixing
    // its exact bytes.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // Only the name counts: a path in the file name still saves into the data folder.
    auto other = desktop.create(0, 1, 0);
    EXPECT_EQ(std::filesystem::path(other->saveAsExternalFiles("../../elsewhere.jpg", "", "")),
              platform::Prefs::folder() / "elsewhere.jpg");
}

} // namespace
} // namespace wordwheel::test
