// The level list "Guan2": its parts and rows against the first unfinished level, the scroll that
// brings that level in view, a row tap replaying a finished level and the back key.

#include "wordwheel_front/theme_Guan.hpp"

#include "ListScreenTest.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/theme_gL.hpp"

namespace wordwheel_front::test {
namespace {

using core::ShareClass;
using platform::GameObject;

/// A part with its title, filled with rows of the fixture's row template.
constexpr const char* kPart = R"({"name": "Part", "components": [
    {"type": "theme_gPage", "rect": "Part", "gl": "Prefabs/Row", "title": "Part/Title"}],
  "children": [{"name": "Title", "components": [{"type": "Text"}]}]})";

class theme_GuanTest : public ListScreenTest {
protected:
    /// The level list of pack `pack` as the scene lays it out, started and run for a frame.
    theme_Guan* makeList(int pack, float visible = 1920) {
        ShareClass::Pack = pack;
        GameObject* canvas = world.makeObject("Canvas");
        canvas->setActive(false); // wakes once its fields are set, as a loaded scene does
        auto* list = canvas->addComponent<theme_Guan>();
        list->Rect = makeScroll(canvas, visible);
        list->content = list->Rect->findChild("Content");
        list->gPage = platform::Template::parse(kPart, "Prefabs/Part");
        list->title = world.makeObject("Title", canvas)->addComponent<platform::Text>();
        canvas->setActive(true);
        world.step();
        return list;
    }
    GameObject* row(const theme_Guan& list, int part, int level) const {
        return list.content->findChild("Part" + std::to_string(part) + "/Level" + std::to_string(level));
    }
    static bool tappable(GameObject* row) { return row->getComponent<platform::Button>()->interactable(); }
};

TEST_F(theme_GuanTest, RowsBeforeTheFirstUnfinishedLevelAndItAloneCanBeTapped) {
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 8); // pack 1 holds levels 5 to 14
    const theme_Guan* list = makeList(1);
    EXPECT_EQ(ShareClass::guan, 8);
    EXPECT_EQ(reads, 1) << "the board's pause popup leads here without the names read";
    EXPECT_EQ(list->title->text(), "Pack 1");
    ASSERT_NE(row(*list, 0, 5), nullptr);
    ASSERT_NE(row(*list, 1, 14), nullptr);

    GameObject* finished = row(*list, 0, 7);
    EXPECT_TRUE(tappable(finished));
    EXPECT_TRUE(finished->findChild("Finished")->activeSelf());
    GameObject* current = row(*list, 0, 8);
    EXPECT_TRUE(tappable(current));
    EXPECT_FALSE(current->findChild("Finished")->activeSelf());
    EXPECT_EQ(current->child(0)->name(), "saoguang");
    EXPECT_TRUE(current->child(0)->activeSelf());
    GameObject* locked = row(*list, 1, 10);
    EXPECT_FALSE(tappable(locked));
    EXPECT_FLOAT_EQ(locked->findChild("Level")->getComponent<platform::Text>()->color().r, 0.5f);

    const std::string label = row(*list, 0, 5)->findChild("Level")->getComponent<platform::Text>()->text();
    EXPECT_EQ(label.substr(label.size() - 1), "6") << "levels count from 1";
    EXPECT_TRUE(row(*list, 0, 8)->findChild("Line")->activeSelf());
    EXPECT_FALSE(row(*list, 0, 9)->findChild("Line")->activeSelf()) << "a part's last row has no divider";
    EXPECT_FLOAT_EQ(list->content->findChild("Part1")->transform().anchoredPosition().y, -1050);
    EXPECT_FLOAT_EQ(list->content->transform().size().y, 2070);
}

TEST_F(theme_GuanTest, TheListScrollsTheFirstUnfinishedLevelInViewWithinTheContent) {
    struct Case {
        int pack, finished;
        float visible, y;
    };
    // Pack 1 (levels 5 to 14) is 2070 high.
    for (const Case c : {Case{1, 8, 600, 660},     // offset 3 in part A
                         Case{1, 11, 600, 1410},   // offset 6: part B's title adds 300
                         Case{1, 11, 1920, 150},   // the end clamp
                         Case{1, 20, 600, 0},      // a finished pack opens at the top
                         Case{2, 8, 600, 0}}) {    // so does a pack after the frontier
        platform::Prefs::setInt(ShareClass::FINISHNUM(), c.finished);
        theme_Guan* list = makeList(c.pack, c.visible);
        EXPECT_FLOAT_EQ(list->content->transform().anchoredPosition().y, c.y) << c.pack << " at " << c.finished;
        platform::destroyImmediate(&list->gameObject());
    }
}

TEST_F(theme_GuanTest, ATapReplaysTheTappedLevelNotTheStoredOneAndASecondTapDoesNothing) {
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 8);
    const theme_Guan* list = makeList(1);
    auto* replay = row(*list, 0, 6)->getComponent<theme_gL>();
    replay->ToGame();
    row(*list, 0, 8)->getComponent<theme_gL>()->ToGame();
    replay->ToGame();
    EXPECT_EQ(ShareClass::guan, 6);
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(scene(), "Game2");
    EXPECT_EQ(platform::Prefs::getInt(ShareClass::FINISHNUM()), 8);
}

TEST_F(theme_GuanTest, APackSizeThePacksNeverHaveShowsNoRows) {
    seams.ReadChapter_packValue = [](int) { return std::pair{0, 0}; };
    const theme_Guan* list = makeList(0);
    EXPECT_EQ(list->content->findChild("Part0"), nullptr);
    EXPECT_FLOAT_EQ(list->content->transform().size().y, 0);
}

TEST_F(theme_GuanTest, TheBackKeyWaitsForTheCurtainThenOpensThePackListAtOnce) {
    makeList(1);
    curtain = 1;
    pressBack();
    EXPECT_TRUE(sounds.empty()) << "nothing while the curtain moves";
    curtain = 0;
    pressBack();
    EXPECT_EQ(sounds, std::vector<int>{0});
    world.step(2);
    EXPECT_EQ(scene(), "Page2");
}

} // namespace
} // namespace wordwheel_front::test
