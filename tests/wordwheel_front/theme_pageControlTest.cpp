// The pack list "Page2": its pages and tiles against the frontier pack, the scroll to the current
// level's pack, the tile tap and the back key.

#include "wordwheel_front/theme_pageControl.hpp"

#include "ListScreenTest.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/theme_pL.hpp"

namespace wordwheel_front::test {
namespace {

using core::ShareClass;
using platform::GameObject;

/// A page of four tiles, each with its texts, state images, shade and button.
std::string pageTemplate() {
    std::string tiles;
    for (int i = 0; i < 4; ++i) {
        // References in a template are paths that begin with the root's own name, here
        // "Page/Tile0" and so on.
        const std::string p = "Page/Tile" + std::to_string(i);
        // Progress, State and Finished start inactive, so finding one active proves that the tile
        // switched it on. The button sits on the tile itself, which is why "gbtn" names the tile
        // and not a child.
        tiles += std::string(i ? "," : "") + R"({"name": "Tile)" + std::to_string(i) + R"(", "components": [{"type": "Image"},
            {"type": "Button"}, {"type": "theme_pL", "title": ")" + p + R"(/Name", "guige": ")" + p + R"(/Letters",
             "guanka": ")" + p + R"(/Progress", "gbtn": ")" + p + R"(", "ztai": ")" + p + R"(/State",
             "finish": ")" + p + R"(/Finished", "finishdi": ")" + p + R"(/Back"}],
          "children": [{"name": "ying"}, {"name": "Name", "components": [{"type": "Text"}]},
            {"name": "Letters", "components": [{"type": "Text"}]},
            {"name": "Progress", "active": false, "components": [{"type": "Text"}]},
            {"name": "State", "active": false, "components": [{"type": "Image"}]},
            {"name": "Finished", "active": false, "components": [{"type": "Image"}]}, {"name": "Back"}]})";
    }
    // The order of these paths gives the slots: the entry at place 2 is Tile2.
    std::string pagel;
    for (int i = 0; i < 4; ++i) pagel += std::string(i ? "," : "") + "\"Page/Tile" + std::to_string(i) + "\"";
    return R"({"name": "Page", "components": [{"type": "theme_pageP", "titleT": "Page/Title", "pagel": [)" + pagel +
           R"(]}], "children": [{"name": "Title", "components": [{"type": "Text"}]},)" + tiles + "]}";
}

class theme_pageControlTest : public ListScreenTest {
protected:
    /// The pack list as the scene lays it out, started and run for a frame.
    theme_pageControl* makeList(float visible = 1920) {
        GameObject* canvas = world.makeObject("Canvas");
        canvas->setActive(false); // wakes once its fields are set, as a loaded scene does
        auto* list = canvas->addComponent<theme_pageControl>();
        list->rectS = makeScroll(canvas, visible);
        list->cont = list->rectS->findChild("Content");
        list->page = platform::Template::parse(pageTemplate(), "Prefabs/Page");
        list->zhepanl = world.makeObject("zhepanl", canvas);
        canvas->setActive(true);
        world.step();
        return list;
    }
    // Page 0 holds two packs and each later page up to four, so page p from 1 on, slot s, is pack
    // 2 + 4 * (p - 1) + s. Page 1, slot 1 is pack 3.
    GameObject* tile(const theme_pageControl& list, int page, int slot) const {
        return list.cont->findChild("Page" + std::to_string(page) + "/Tile" + std::to_string(slot));
    }
    static std::string text(GameObject* object, const char* child) {
        return object->findChild(child)->getComponent<platform::Text>()->text();
    }
    static bool tappable(GameObject* tile) { return tile->getComponent<platform::Button>()->interactable(); }
};

TEST_F(theme_pageControlTest, TilesAreStatedAgainstTheFrontierPackAndOnlyTheLockedOnesCannotBeTapped) {
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 12); // the frontier is pack 1, levels 5 to 14
    platform::Prefs::setInt(ShareClass::NOWL(), 12);
    // Wheel sizes for packs 0 and 1 alone, so that a later pack has none to show.
    ShareClass::Maxletter = {4, 5};
    const theme_pageControl* list = makeList();
    EXPECT_EQ(reads, 1) << "the names are read before the tiles show them";

    GameObject* finished = tile(*list, 0, 0);
    EXPECT_TRUE(finished->findChild("Finished")->activeSelf());
    EXPECT_FALSE(finished->findChild("State")->activeSelf());
    EXPECT_TRUE(tappable(finished));
    EXPECT_EQ(text(finished, "Name"), "Pack 0");
    EXPECT_EQ(text(finished, "Letters"), "4 ");

    GameObject* current = tile(*list, 0, 1);
    EXPECT_TRUE(current->findChild("State")->activeSelf());
    EXPECT_TRUE(current->findChild("Progress")->activeSelf());
    // Levels 5 to 11 of the pack are done: 12 - 5 = 7, out of ten levels.
    EXPECT_EQ(text(current, "Progress"), "7 / 10");
    EXPECT_TRUE(tappable(current));
    EXPECT_EQ(current->child(2)->name(), "saoguang") << "the shine moves under the frontier tile";
    EXPECT_TRUE(current->child(2)->activeSelf());

    // Pack 2, the first one after the frontier.
    GameObject* locked = tile(*list, 1, 0);
    EXPECT_FALSE(tappable(locked));
    EXPECT_FALSE(locked->findChild("ying")->activeSelf());
    EXPECT_FALSE(locked->findChild("Progress")->activeSelf());
    const platform::Color title = locked->findChild("Name")->getComponent<platform::Text>()->color();
    // Colour channels run from 0 to 1; scaled back to 255 they are not exact in floating point,
    // hence the tolerance.
    EXPECT_NEAR(title.r * 255, 166, 0.01);
    EXPECT_NEAR(title.b * 255, 57, 0.01);
    // Past the chapter file's names and the wheel sizes the tile stays blank, not out of bounds.
    EXPECT_EQ(text(tile(*list, 1, 1), "Name"), "");
    EXPECT_EQ(text(tile(*list, 1, 1), "Letters"), "0 ");
}

TEST_F(theme_pageControlTest, PagesCoverEveryPackAndHideTheSlotsPastTheLast) {
    // German: 64 packs make page 0 of two, fifteen pages of four and a last page of two.
    const theme_pageControl* list = makeList();
    // 870 + 15150 + 360 + 290 = 16670.
    EXPECT_FLOAT_EQ(list->cont->transform().size().y, 870 + 1010 * 15 + 180 * 2 + 290);
    ASSERT_NE(list->cont->findChild("Page16"), nullptr);
    EXPECT_EQ(list->cont->findChild("Page17"), nullptr);
    // Page 0 uses two of its four slots; the template's other two tiles exist but are switched
    // off.
    EXPECT_FALSE(tile(*list, 0, 2)->activeSelf());
    EXPECT_FALSE(tile(*list, 0, 3)->activeSelf());
    EXPECT_TRUE(tile(*list, 16, 1)->activeSelf());
    EXPECT_FALSE(tile(*list, 16, 2)->activeSelf());
    // -2670: pages are 1010 apart, and the 360 makes up for the shorter page 0.
    EXPECT_EQ(list->cont->findChild("Page3")->transform().anchoredPosition().y, 360 - 1010 * 3);
    EXPECT_EQ(text(list->cont->findChild("Page3"), "Title"), "Page 3");
}

TEST_F(theme_pageControlTest, TheListOpensAtTheCurrentLevelsPackWithinTheContent) {
    struct Case {
        int finished, current;
        float visible, y;
    };
    const int height = 870 + 1010 * 15 + 180 * 2 + 290;
    // The scroll follows the current level, not the finished count. Pack 7 is on page 2, which
    // lies at 360 - 2020 = -1660, so the content moves up by 1660. Pack 63 is on page 16 at
    // -15800, more than the content allows, so it stops at 16670 - 1920 = 14750.
    for (const Case c : {Case{12, 12, 1920, 0},        // pack 1: page 0
                         Case{80, 65, 1920, 1660},     // pack 7, an earlier level replayed
                         Case{1474, 1474, 1920, float(height - 1920)}}) { // pack 63: the end clamp
        platform::Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        platform::Prefs::setInt(ShareClass::NOWL(), c.current);
        const theme_pageControl* list = makeList(c.visible);
        EXPECT_FLOAT_EQ(list->cont->transform().anchoredPosition().y, c.y) << "level " << c.current;
        EXPECT_EQ(ShareClass::Pack, packOf(c.current)) << "the current level's pack after the start";
        // Each round builds its own canvas, so the old one goes first.
        platform::destroyImmediate(&list->gameObject());
    }
}

TEST_F(theme_pageControlTest, ATileTapOpensItsPacksLevelList) {
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 40);
    const theme_pageControl* list = makeList();
    // Calls the handler itself, past the button, so this checks where the tap leads and not
    // whether the tile can be tapped.
    tile(*list, 1, 1)->getComponent<theme_pL>()->selectPage();
    EXPECT_EQ(ShareClass::Pack, 3);
    EXPECT_EQ(sounds, std::vector<int>{0});
    // Two frames are enough here; the way home needs its delay to run out first.
    world.step(2);
    EXPECT_EQ(scene(), "Guan2");
}

TEST_F(theme_pageControlTest, TheBackKeyWaitsForTheCurtainThenLeadsHomeOnce) {
    makeList();
    curtain = 1;
    pressBack();
    EXPECT_TRUE(sounds.empty()) << "nothing while the curtain moves";
    curtain = 0;
    // The press made during the curtain was dropped, not kept for later, so a new one is needed.
    // The second press here finds the way home already taken and makes no sound.
    pressBack();
    pressBack();
    EXPECT_EQ(sounds, std::vector<int>{0});
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(scene(), "Start2");
}

} // namespace
} // namespace wordwheel_front::test
