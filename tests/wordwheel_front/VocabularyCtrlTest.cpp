// The word list's process-wide cache, which the language switch drops.

#include "wordwheel_front/VocabularyCtrl.hpp"

#include "FrontTest.hpp"
#include "platform/engine/Statics.hpp"

namespace wordwheel_front::test {
namespace {

using VocabularyCtrlTest = FrontTest;

TEST_F(VocabularyCtrlTest, ListClearEmptiesBothListsAndRestartsFromTheFirstLevel) {
    VocabularyCtrl::wordList = {"ACE", "CAFE", "FACE"};
    VocabularyCtrl::lastWordIndexList = {0, 2};
    VocabularyCtrl::loadedLevelIndex = 2;

    VocabularyCtrl::ListClear();

    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_TRUE(VocabularyCtrl::lastWordIndexList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
    // The cache starts filling again through the same statics.
    VocabularyCtrl::wordList.push_back("PEAR");
    EXPECT_EQ(VocabularyCtrl::wordList.size(), 1u);
}

TEST_F(VocabularyCtrlTest, TheCacheIsResetWithTheStatics) {
    VocabularyCtrl::wordList = {"ACE"};
    VocabularyCtrl::lastWordIndexList = {0};
    VocabularyCtrl::loadedLevelIndex = 1;

    platform::resetStatics();

    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_TRUE(VocabularyCtrl::lastWordIndexList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
}

} // namespace
} // namespace wordwheel_front::test
