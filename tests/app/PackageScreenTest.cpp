// The shipped package list "Package" in the headless world, wired as the binary wires it: a tile
// per package of the stored language and the closing tile, each tile's count, bar, lock and
// thumbnail from the stored progress, the scroll to a current package out of view, a tile's tap,
// and the back key that closes the shop before it leaves.

#include "app/GameTypes.hpp"
#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/PictureSeams.hpp"
#include "picturegame/Package.hpp"
#include "picturegame/PackageManager.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace app::test {
namespace {

using picturegame::Package;
using picturegame::PackageManager;
using platform::GameObject;
using platform::Prefs;
using platform::SceneManager;

// Scene path of the object that holds the tiles; tile() appends "/Package-" and a number to it, so
// a moved or renamed list breaks every lookup here at once.
constexpr const char* kContent = "Canvas/List/Content";

class PackageScreenTest : public platform::test::WorldTest {
protected:
    // Leaves a player in package 3 with levels stored for packages 1 to 4 and 10. The tests read
    // these numbers back: package 3's 12 shows as 11 cleared levels, and package 1's 7 is the
    // level its tile opens.
    PackageScreenTest() {
        app::registerGameTypes();
        platform::Device::installAndroid(std::make_shared<platform::FakeAndroidServices>());
        // The home clears the quiz's flag before any way into the package list.
        core::GameData::isModeMultiEmoji = false;
        Prefs::setString("Language", "English");
        store({{"EnglishReachedPackage", 3}, {"EnglishNow Package", 3}, {"EnglishPackage-1", 7},
               {"EnglishPackage-2", 50}, {"EnglishPackage-3", 12}, {"EnglishPackage-4", 9}, {"EnglishPackage-10", 1}});
    }
    // The picture seams are global, so they go back to a default value here; otherwise what was
    // wired for this screen would reach the next test in the same process.
    ~PackageScreenTest() override { core::pictureSeams() = core::PictureSeams{}; }

    static void store(const std::map<std::string, int>& keys) {
        for (const auto& [key, value] : keys) Prefs::setInt(key, value);
    }
    /// The package list opened at once, its tiles built and popped in.
    void openList() {
        SceneManager::load(PackageManager::kScene);
        // One frame builds the list, and the height is noted right after it, before the list has
        // had time to scroll. The 1.5 s that follow let the pop-in and the scroll run out, so the
        // tests read resting values.
        world.step();
        contentStart = content().transform().localPosition().y;
        world.stepSeconds(1.5);
    }
    static GameObject& content() {
        GameObject* found = SceneManager::activeScene().find(kContent);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Finds a tile by its number from 1 up, not by its place among the children. The closing tile
    // is named "Coming" and cannot be reached this way.
    static Package& tile(int package) {
        GameObject* found = SceneManager::activeScene().find(std::string(kContent) + "/Package-" + std::to_string(package));
        Package* shown = found ? found->getComponent<Package>() : nullptr;
        EXPECT_NE(shown, nullptr) << package;
        return *shown;
    }
    // Names in child order, so that comparing them checks the order of the tiles as well as their
    // number.
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int i = 0; i < content().childCount(); ++i) names.push_back(content().child(i)->name());
        return names;
    }
    // The key is held for exactly one frame, so one call counts as one press. The half second
    // afterwards lets a panel close; a change of scene behind the curtain takes longer and the
    // caller must wait for it.
    void pressBack() {
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        world.stepSeconds(0.5);
    }

    // Height of the list before it scrolls, set anew by each openList(); the scroll test subtracts
    // it, so its expected values are distances and not positions.
    float contentStart = 0;
};

TEST_F(PackageScreenTest, TheListHasATilePerPackageOfTheLanguageAndAClosingTile) {
    struct Case {
        const char* stored;
        int packages;
        bool logged;
    };
    // Klingon stands for a stored language without picture levels: the list logs that and shows
    // ten packages, as many as English has. The log is cleared before each opening, so a message
    // can only come from the case being run.
    for (const Case& c : {Case{"English", 10, false}, Case{"Spanish", 4, false}, Case{"Klingon", 10, true}}) {
        SCOPED_TRACE(c.stored);
        Prefs::setString("Language", c.stored);
        world.clearLog();
        openList();
        std::vector<std::string> expected;
        for (int i = 1; i <= c.packages; ++i) expected.push_back("Package-" + std::to_string(i));
        expected.push_back("Coming");
        EXPECT_EQ(listed(), expected);
        // Each package adds 310 to the height, and 910 is there whatever their number: English
        // gets 10 * 310 + 910 = 4010, Spanish 4 * 310 + 910 = 2150.
        EXPECT_FLOAT_EQ(content().transform().size().y, float(c.packages) * 310 + 910);
        EXPECT_EQ(world.logged("the stored language \"Klingon\" has no picture levels"), c.logged);
        for (int i = 0; i < content().childCount(); ++i)
            EXPECT_NEAR(content().child(i)->transform().localScale().x, 1, 1e-3f) << "popped in";
    }
}

TEST_F(PackageScreenTest, EachTileShowsItsPackagesProgressAndLock) {
    struct Case {
        int package;
        bool open;
        std::string count;
        float bar;
    };
    // Package 3 is the furthest reached; package 2's stored level is damaged (past the last).
    store({{"EnglishPackage-2", 999}});
    openList();
    // Packages before the furthest reached one count as complete whatever is stored: package 1
    // holds 7 and package 2 holds 999, yet both show 50/50. From package 3 on the count is the
    // stored level minus one, 12 giving 11 and 9 giving 8, but a locked tile keeps its bar at 0.
    const std::vector<Case> cases{
        {1, true, "<color=#605750>50</color><color=#473432>/50</color>", 1},
        {2, true, "<color=#605750>50</color><color=#473432>/50</color>", 1},
        {3, true, "<color=#bc4b00>11</color><color=#473432>/50</color>", 11.0f / 50},
        {4, false, "<color=#605750>8</color><color=#473432>/50</color>", 0},
        {10, false, "<color=#605750>0</color><color=#473432>/50</color>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        Package& shown = tile(c.package);
        EXPECT_EQ(shown.lvtxt->text(), c.count);
        EXPECT_FLOAT_EQ(shown.slider->fillAmount(), c.bar);
        const std::string title = "Package-" + std::to_string(c.package);
        EXPECT_EQ(shown.packtxt->text(), (c.open ? "<color=#7b5840>" : "<color=#605750>") + title + "</color>");
        EXPECT_EQ(shown.btn->getComponent<platform::Button>()->isInteractable(), c.open);
        EXPECT_EQ(shown.suolue->activeSelf(), c.open);
        EXPECT_EQ(shown.locked->activeSelf(), !c.open);
        EXPECT_FALSE(shown.lockimg->activeSelf());
    }
    EXPECT_NE(tile(1).suoluetu->sprite(), nullptr) << "the picture of its stored level";
    EXPECT_EQ(tile(2).suoluetu->sprite(), nullptr) << "no such level: an empty frame";
    // A package holds 50 levels, so level 999 of package 2 is looked up as 50 + 999 = 1049. The
    // damaged number therefore costs the tile its thumbnail and leaves its count alone.
    EXPECT_TRUE(world.logged("has no Level-1049"));
}

TEST_F(PackageScreenTest, TheListScrollsUpToACurrentPackageOutOfView) {
    // Maps the current package to the distance the list must have moved up. Packages 1 to 4 are in
    // view from the start and move nothing; package 5 needs 290 and package 10 needs 1640.
    for (const auto& [now, scroll] : std::map<int, float>{{1, 0}, {4, 0}, {5, 290}, {10, 1640}}) {
        SCOPED_TRACE(now);
        // Both keys move together, so the current package is also the furthest one reached and its
        // tile is not locked.
        store({{"EnglishNow Package", now}, {"EnglishReachedPackage", now}});
        openList();
        EXPECT_NEAR(content().transform().localPosition().y - contentStart, scroll, 0.5f);
    }
}

TEST_F(PackageScreenTest, AnOpenTilePlaysItsPackageFromItsStoredLevelAndALockedOneDoesNothing) {
    openList();
    // Package 4 lies past the reached package 3. Two frames later the current package is still the
    // 3 stored by the constructor, so the press had no effect.
    tile(4).btn->getComponent<platform::Button>()->press();
    world.step(2);
    EXPECT_EQ(Prefs::getInt("EnglishNow Package"), 3);
    tile(1).btn->getComponent<platform::Button>()->press();
    // Read before another frame runs: the press itself must store the package and its level,
    // because the level screen loaded in the next frames starts from them.
    EXPECT_EQ(Prefs::getInt("EnglishNow Package"), 1);
    EXPECT_EQ(Prefs::getInt("EnglishNow Level"), 7);
    world.step(2);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainGame");
}

TEST_F(PackageScreenTest, TheBackKeyClosesTheShopFirstAndThenGoesBackBehindTheCurtain) {
    // The home comes first because it holds the curtain that CutAnim::Load needs, and because it
    // is the scene the back key is expected to return to.
    SceneManager::load("Start");
    world.step(2);
    core::CutAnim::Load(PackageManager::kScene);
    world.stepSeconds(2);
    ASSERT_EQ(SceneManager::activeScene().name(), PackageManager::kScene);
    PackageManager* list = PackageManager::instance();
    ASSERT_NE(list, nullptr);
    list->Shopping();
    world.stepSeconds(0.5);
    ASSERT_TRUE(list->shopPanel->activeSelf());
    pressBack();
    EXPECT_FALSE(list->shopPanel->activeSelf());
    EXPECT_EQ(SceneManager::activeScene().name(), PackageManager::kScene);
    // With the shop closed, the same key now leaves the list. The return goes through the curtain,
    // so the half second inside pressBack() is not enough and two more seconds follow.
    pressBack();
    world.stepSeconds(2);
    EXPECT_EQ(SceneManager::activeScene().name(), "Start");
}

} // namespace
} // namespace app::test
