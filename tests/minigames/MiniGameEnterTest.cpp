// The launch home's mini-game panel: which games the English picture progress opens, decided each
// time the panel shows, and what a tile's tap reports and loads.

#include "minigames/MiniGameEnter.hpp"

#include "MiniGamesTest.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/CanvasGroup.hpp"

#include <gmock/gmock.h>

namespace minigames::test {
namespace {

using ::testing::ElementsAre;
using platform::Prefs;

// Builds the panel with three tiles by hand. Each tile has its own canvas group and lock object,
// the parts that show whether its game is open.
class MiniGameEnterTest : public MiniGamesTest {
protected:
    MiniGameEnterTest() {
        panel = world.makeObject("MiniGamePanel");
        // Hidden while it is put together, so the first showing happens with all tiles in place.
        panel->setActive(false);
        enter = panel->addComponent<MiniGameEnter>();
        enter->swipe = makeTile("swipe");
        enter->letterswap = makeTile("letterswap");
        enter->moleattack = makeTile("moleattack");
    }
    MiniGameSelectItem* makeTile(const std::string& name) {
        platform::GameObject* object = world.makeObject(name, panel);
        auto* tile = object->addComponent<MiniGameSelectItem>();
        tile->canvasGroup = object->addComponent<platform::CanvasGroup>();
        tile->LockGo = world.makeObject("lock", object);
        return tile;
    }
    // Stores the three progress values and then shows the panel. It is switched off first because
    // the games are decided on showing, and a panel that is already active would not be shown
    // anew.
    void show(int package1, int reached, int cleared) {
        Prefs::setInt("EnglishPackage-1", package1);
        Prefs::setInt("EnglishReachedPackage", reached);
        Prefs::setInt("All Level Cleared", cleared);
        panel->setActive(false);
        panel->setActive(true);
    }
    // The order is swipe, letterswap, moleattack, the same as the open flags in the test table.
    std::array<MiniGameSelectItem*, 3> tiles() const {
        return {enter->swipe.get(), enter->letterswap.get(), enter->moleattack.get()};
    }

    platform::GameObject* panel = nullptr;
    MiniGameEnter* enter = nullptr;
};

TEST_F(MiniGameEnterTest, ThePackageOneLevelOpensTheGamesAtTwelveTwentySixAndFortyOne) {
    struct Case {
        int package1, reached, cleared;
        std::array<bool, 3> open;
    };
    // The rows stand in pairs around each limit: 11 and 12 for Swipe, 25 and 26 for LetterSwap, 40
    // and 41 for MoleAttack. Having reached package 2 opens all three even at level 1, and so does
    // a cleared value of 1, but a value of 2 does not.
    const Case cases[] = {
        {0, 0, 0, {false, false, false}},  {11, 1, 0, {false, false, false}}, {12, 1, 0, {true, false, false}},
        {25, 1, 0, {true, false, false}},  {26, 1, 0, {true, true, false}},   {40, 1, 0, {true, true, false}},
        {41, 1, 0, {true, true, true}},    {1, 2, 0, {true, true, true}},     {1, 1, 1, {true, true, true}},
        {1, 1, 2, {false, false, false}},  {11, 0, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        show(c.package1, c.reached, c.cleared);
        const auto items = tiles();
        for (std::size_t game = 0; game < 3; ++game) {
            SCOPED_TRACE("p " + std::to_string(c.package1) + ", reached " + std::to_string(c.reached) + ", cleared " +
                         std::to_string(c.cleared) + ", game " + std::to_string(game));
            const bool locked = !c.open[game];
            // A locked tile has to agree in four places: the flag that code reads, the visible
            // lock, the canvas group that takes no input, and half opacity.
            EXPECT_EQ(items[game]->isLock, locked);
            EXPECT_EQ(items[game]->LockGo->activeSelf(), locked);
            EXPECT_EQ(items[game]->canvasGroup->interactable(), !locked);
            EXPECT_FLOAT_EQ(items[game]->canvasGroup->alpha(), locked ? 0.5f : 1.0f);
        }
    }
}

TEST_F(MiniGameEnterTest, MissingProgressKeysLockEverything) {
    // The panel is shown without the helper, so no key has been written and each one reads as 0.
    panel->setActive(true);
    for (MiniGameSelectItem* tile : tiles()) EXPECT_TRUE(tile->isLock);
    EXPECT_TRUE(world.logged("EnglishPackage-1 0, EnglishReachedPackage 0, All Level Cleared 0"));
}

TEST_F(MiniGameEnterTest, EachTapReportsAndLoadsItsGameBehindTheCurtain) {
    // Level 41 is the lowest that opens all three games in package 1.
    show(41, 1, 0);
    enter->StartSwipeGame();
    enter->StartLetterSwap();
    enter->StartMoleAttack();
    EXPECT_THAT(scenes, ElementsAre("Swipe", "LetterSwap", "MoleAttack"));
    // Every tap gives four reports in a fixed order, beginning with the switch to mini-game mode.
    // The number after enter is the game's analytics index.
    EXPECT_THAT(reports, ElementsAre("isMiniGame on", "enter 0", "mode swipe mode", "click swipe mode",  //
                                     "isMiniGame on", "enter 1", "mode picture mode", "click picture mode",
                                     "isMiniGame on", "enter 2", "mode mole mode", "click mole mode"));
}

// Level 26 opens Swipe and LetterSwap but not MoleAttack. The locked game is tapped first, so a
// wrong start would come up as an extra scene ahead of LetterSwap.
TEST_F(MiniGameEnterTest, ALockedGameDoesNotStart) {
    show(26, 1, 0);
    enter->StartMoleAttack();
    enter->StartLetterSwap();
    EXPECT_THAT(scenes, ElementsAre("LetterSwap"));
}

TEST_F(MiniGameEnterTest, APanelWithoutATileStillDecidesTheOthers) {
    // The tile is removed before the panel shows, so the decision meets the gap between two tiles
    // and still has to reach the last one.
    enter->letterswap = nullptr;
    show(41, 1, 0);
    EXPECT_FALSE(enter->swipe->isLock);
    EXPECT_FALSE(enter->moleattack->isLock);
    EXPECT_TRUE(world.logged("no tile for LetterSwap"));
}

} // namespace
} // namespace minigames::test
