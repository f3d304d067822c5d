// What other screens read of the word-to-emoji mode: the level to play next, per picture-family
// language, and the board of the current scene.

#include "minigames/EmojigameCtrl.hpp"

#include "core/PictureSeams.hpp"
#include "minigames/EmojigameData.hpp"
#include "minigames/MiniGameTypes.hpp"

#include "MiniGamesTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"

#include <optional>

namespace minigames::test {
namespace {

using platform::Prefs;

using EmojigameTest = MiniGamesTest;

TEST_F(EmojigameTest, TheLevelIsTheStoredLevelOfTheStoredLanguageAnyOtherPlaysEnglish) {
    struct Case {
        std::optional<std::string> language;
        int expected;
    };
    const Case cases[] = {{"Spanish", 7}, {"English", 3}, {"French", 3}, {std::nullopt, 3}};
    for (const Case& c : cases) {
        // Also removes the language of the row before, without which the last row would not be a
        // run with no language stored.
        Prefs::deleteAll();
        Prefs::setInt("SpanishEmojigame_level", 7);
        Prefs::setInt("EnglishEmojigame_level", 3);
        Prefs::setInt("Emojigame_level", 5); // never read: a missing language plays English
        if (c.language) Prefs::setString("Language", *c.language);
        EXPECT_EQ(EmojigameData::level(), c.expected) << c.language.value_or("no language");
    }
}

TEST_F(EmojigameTest, AMissingLevelKeyReadsZeroAndTheModeHasFourteenHundredLevels) {
    Prefs::setString("Language", "English");
    // InitData has not run, so there is no level key. Zero lies below the first level, 1, and so
    // cannot be mistaken for real progress.
    EXPECT_EQ(EmojigameData::level(), 0);
    EXPECT_EQ(EmojigameData::levelCount, 1400);
}

TEST_F(EmojigameTest, TheBoardIsCurrentFromWakingUntilItIsDestroyed) {
    EXPECT_EQ(EmojigameCtrl::single(), nullptr);
    platform::GameObject* object = world.makeObject("emojigame");
    auto* board = object->addComponent<EmojigameCtrl>();
    EXPECT_EQ(EmojigameCtrl::single(), board);
    EXPECT_FALSE(board->isWin);
    // The object must be gone before the next line, which expects the destroyed board to have
    // withdrawn itself as the current one.
    platform::destroyImmediate(object);
    EXPECT_EQ(EmojigameCtrl::single(), nullptr);
}

TEST_F(EmojigameTest, TheSharedModeStateSeesTheBoardsWinOnceTheHooksAreIn) {
    // The hooks go in before any board exists, so the question must also work without one, and the
    // answer is then no.
    installMiniGameHooks();
    EXPECT_FALSE(core::pictureBoardWon());
    auto* board = world.makeObject("emojigame")->addComponent<EmojigameCtrl>();
    EXPECT_FALSE(core::pictureBoardWon());
    // Nothing is called after the flag is set, so the shared state has to read the current board's
    // flag at the moment it is asked and not keep an earlier answer.
    board->isWin = true;
    EXPECT_TRUE(core::pictureBoardWon());
}

} // namespace
} // namespace minigames::test
