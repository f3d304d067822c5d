// The shipped word list "Vocabulary" in the headless world, wired as the binary wires it, for a
// German player: the words of the finished levels from the shipped level lists with their count,
// the list opened at its end, the scroll view moved to its top bringing the first words into the
// pool, and the back key home.

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel_front/VocabularyCtrl.hpp"
#include "wordwheel_front/WordBtn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace app::test {
namespace {

using core::ShareClass;
using platform::SceneManager;
using wordwheel_front::VocabularyCtrl;

class VocabularyScreenTest : public platform::test::WorldTest {
protected:
    VocabularyScreenTest() {
        app::registerGameTypes();
        platform::Settings::load();
        ShareClass::languenow = 1;
        wordwheel::ReadPuzzle::initEnglish(); // the current language's lists: German
    }
    /// The word list opened with `finished` levels done, started.
    VocabularyCtrl& openList(int finished) {
        platform::Prefs::setInt(ShareClass::FINISHNUM(), finished);
        SceneManager::load("Vocabulary");
        world.step(2);
        platform::GameObject* canvas = SceneManager::activeScene().find("Canvas");
        VocabularyCtrl* list = canvas ? canvas->getComponent<VocabularyCtrl>() : nullptr;
        EXPECT_NE(list, nullptr);
        return *list;
    }
    /// The distinct words of the first levels of the shipped German lists.
    static std::set<std::string> wordsOf(int levels) {
        std::set<std::string> words;
        for (int level = 0; level < levels; ++level) {
            const std::string& line = wordwheel::ReadPuzzle::levelword[std::size_t(level)];
            for (std::size_t from = 0, cut = 0; cut != std::string::npos; from = cut + 1) {
                cut = line.find(';', from);
                words.insert(line.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
            }
        }
        return words;
    }
};

TEST_F(VocabularyScreenTest, TheListHoldsEachWordOfTheFinishedLevelsOnceAndCountsThem) {
    const VocabularyCtrl& list = openList(40);
    const std::set<std::string> expected = wordsOf(40);
    EXPECT_EQ(std::set<std::string>(VocabularyCtrl::wordList.begin(), VocabularyCtrl::wordList.end()), expected);
    EXPECT_EQ(VocabularyCtrl::wordList.size(), expected.size()) << "each word once";
    EXPECT_EQ(VocabularyCtrl::lastWordIndexList.size(), 40u);
    const std::string title = SceneManager::activeScene().find("Canvas/Title")->getComponent<platform::Text>()->text();
    EXPECT_NE(title.find(std::to_string(expected.size())), std::string::npos) << title;
    // The pool is filled from the end: its first button shows the newest word, red as the last of its level.
    ASSERT_FALSE(list.btnList.empty());
    EXPECT_LT(list.btnList.size(), VocabularyCtrl::wordList.size()) << "pooled, not one button per word";
    EXPECT_EQ(list.btnList[0]->text->text(), VocabularyCtrl::wordList.back());
    EXPECT_TRUE(list.btnList[0]->isRed);
}

TEST_F(VocabularyScreenTest, DraggingTheListToItsTopBringsTheFirstWordsIntoThePool) {
    VocabularyCtrl& list = openList(200);
    auto* scroll = SceneManager::activeScene().find("Canvas/List")->getComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const int head = list.wordIndex_head;
    for (int frame = 0; frame < 40; ++frame) {
        scroll->setNormalizedPosition({0, std::min(1.0f, 0.025f * float(frame + 1))}); // toward the top
        world.step();
    }
    EXPECT_LT(list.wordIndex_head, head);
    EXPECT_EQ(list.wordIndex_head, -1) << "the top reached: the first words are pooled";
    const auto first = std::find_if(list.btnList.begin(), list.btnList.end(),
                                    [](const auto& button) { return button->text->text() == VocabularyCtrl::wordList[0]; });
    ASSERT_NE(first, list.btnList.end());
    EXPECT_FLOAT_EQ((*first)->transform().anchoredPosition().y, list.cellPosition(0).y);
}

TEST_F(VocabularyScreenTest, TheBackKeyLeadsHome) {
    openList(5);
    platform::Input::injectKey(platform::KeyCode::Escape, true);
    world.step();
    platform::Input::injectKey(platform::KeyCode::Escape, false);
    world.stepSeconds(1.7);
    world.step(2);
    EXPECT_EQ(SceneManager::activeScene().name(), "Start2");
}

} // namespace
} // namespace app::test
