// The word tree: the leaf total and stage that follow the stored finished-level count, the stage
// pictures, the growth a finished level brings, the tree's bar and the leaf counter.

#include "BoardTest.hpp"

#include "core/ArcMove.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/jindu.hpp"
#include "wordwheel/suye.hpp"
#include "wordwheel/suyeM.hpp"

#include <limits>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

class WordTreeTest : public BoardTest {
protected:
    WordTreeTest() { platform::SpriteSource::install(sprites); }
    ~WordTreeTest() override { platform::SpriteSource::install(nullptr); }

    // Writes the stored count and nothing else: suye::num keeps its old value until it is
    // recomputed, for instance by suye::Refresh.
    static void finished(int count) { Prefs::setInt(ShareClass::FINISHNUM(), count); }

    /// A tree with its label, woken.
    suye* makeTree() {
        GameObject* object = world.makeObject("Tree");
        // The object stays inactive while it is put together, so the component wakes with its
        // label already assigned.
        object->setActive(false);
        auto* tree = object->addComponent<suye>();
        tree->suyenum = world.makeObject("Count", object)->addComponent<platform::Text>();
        object->setActive(true);
        return tree;
    }

    /// The tree's bar as a screen holds it: on the tree, its bar (a fader) with a fill and a text.
    jindu* makeBar(bool withFill) {
        GameObject* tree = world.makeObject("Tree");
        tree->setActive(false);
        auto* bar = tree->addComponent<jindu>();
        bar->su = world.makeObject("Picture", tree);
        GameObject* shown = world.makeObject("Bar", tree);
        bar->grop = shown->addComponent<platform::CanvasGroup>();
        // Without a fill, sujdimg is left unset, which is a layout the bar must cope with: its
        // last stage then reads differently.
        if (withFill) bar->sujdimg = world.makeObject("Fill", shown)->addComponent<platform::Image>();
        bar->sujdText = world.makeObject("Count", shown)->addComponent<platform::Text>();
        tree->setActive(true);
        // The bar hides itself when it starts, not when it wakes, so one step has to pass before a
        // test looks at it.
        world.step();
        return bar;
    }

    std::shared_ptr<NamingSource> sprites = std::make_shared<NamingSource>();
};

// One stored count and what it must lead to: the total of leaves, the stage counted from 1, the
// leaves gathered within that stage, and how many that stage takes.
struct StageCase {
    int finished;
    int leaves;
    int stage;
    int inStage;
    int stageSize;
    const char* picture;
};

TEST_F(WordTreeTest, TheLeavesAndTheStageFollowTheFinishedCount) {
    // Stage 4 begins at 18 leaves: 10 levels give 20, which is 2 into it, and 11 give 23, which is
    // 5 into it. The last row is a full final stage, where the leaves in the stage equal its size.
    const StageCase cases[] = {{0, 0, 1, 0, 2, "shu01"},    {10, 20, 4, 2, 23, "shu04"},         {11, 23, 4, 5, 23, "shu04"},
                               {36, 99, 6, 19, 59, "shu06"}, {5500, 51785, 19, 35000, 35000, "shu19"}};
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.finished);
        finished(c.finished);
        suye::Refresh();
        EXPECT_EQ(suye::num, c.leaves);
        EXPECT_EQ(suye::GetGrownum(), c.stage);
        EXPECT_EQ(suye::lnum(), c.inStage);
        EXPECT_EQ(suye::lznum(), c.stageSize);
        EXPECT_EQ(suye::pictureName(suye::GetGrownum()), c.picture);
    }
}

TEST_F(WordTreeTest, EveryLevelEarnsTheStepOfTheTotalItAdds) {
    auto* popup = world.makeObject("Popup")->addComponent<finishparent>();
    for (int g = 0; g <= 6000; ++g) {
        ShareClass::guan = g;
        popup->initNum();
        // Finishing the level at index g raises the count from g to g + 1, so its reward must
        // equal the difference between the totals for those two counts. The asserting form stops
        // at the first mismatch instead of reporting thousands.
        finished(g + 1);
        const int after = suye::getTreeNum();
        finished(g);
        ASSERT_EQ(popup->suyadd, after - suye::getTreeNum()) << "level index " << g;
    }
    // Index 9 takes the count from 9 to 10 and the total from 18 to 20; index 10 takes the total
    // from 20 to 23.
    ShareClass::guan = 9;
    popup->initNum();
    EXPECT_EQ(popup->suyadd, 2);
    ShareClass::guan = 10;
    popup->initNum();
    EXPECT_EQ(popup->suyadd, 3);
}

TEST_F(WordTreeTest, ADamagedCountGivesNoLeavesBelowZeroAndNoneBeyondTheIntRange) {
    EXPECT_EQ(suye::leavesFor(-7), 0);
    EXPECT_EQ(suye::stageOf(suye::leavesFor(-7)), 1);
    // The total stops at the largest int instead of wrapping to a negative number, which would put
    // a huge count back in the first stage.
    EXPECT_EQ(suye::leavesFor(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(suye::stageOf(suye::leavesFor(std::numeric_limits<int>::max())), suye::kStages);
}

TEST_F(WordTreeTest, ATreeLoadsTheStagePicturesAndShowsTheTotal) {
    // Stored before the tree is made, because the tree works out its total as it wakes; no Refresh
    // is called here.
    finished(36);
    const suye* tree = makeTree();
    EXPECT_EQ(suye::single.get(), tree);
    EXPECT_EQ(tree->suyenum->text(), "99");
    for (int stage = 1; stage <= suye::kStages; ++stage) {
        ASSERT_NE(suye::stageSprite(stage), nullptr) << stage;
        EXPECT_EQ(suye::stageSprite(stage)->name, "Sprites/tree/" + suye::pictureName(stage));
    }
    EXPECT_EQ(suye::Growsprite()->name, "Sprites/tree/shu06");
}

TEST_F(WordTreeTest, TheTotalFollowsTheLanguage) {
    // Each language has its own finished count: 10 levels make 20 leaves in the first, 36 make 99
    // in the second.
    Prefs::setInt(ShareClass::FinishnumArr[0], 10);
    Prefs::setInt(ShareClass::FinishnumArr[1], 36);
    const suye* tree = makeTree();
    EXPECT_EQ(tree->suyenum->text(), "20");
    // Nothing else is called between the switch and the checks, so the switch itself must update
    // both the shared total and the label of a tree that is already awake.
    ShareClass::languageNow(1);
    EXPECT_EQ(suye::num, 99);
    EXPECT_EQ(tree->suyenum->text(), "99");
    ShareClass::languageNow(0);
    EXPECT_EQ(suye::num, 20);
}

TEST_F(WordTreeTest, AFinishedLevelGrowsTheTreeEvenWhenTheTotalWasComputedBefore) {
    // A run's first tree computes the total; nothing refreshes it when a level is finished.
    finished(0);
    makeTree();
    finished(1);
    EXPECT_FALSE(suye::Growchange()) << "the total of the last refresh is stale";
    // Puts the count and the total back in step, so that the sequence below starts from an empty
    // tree.
    finished(0);
    suye::Refresh();
    // The answer concerns the last level alone, so counts may be skipped. At 10 the total has gone
    // from 18 to 20, and both lie in stage 4, which begins at 18, so the tree does not grow.
    const std::pair<int, bool> steps[] = {{1, true}, {2, false}, {3, false}, {4, true}, {10, false}, {11, false}, {196, false}};
    for (const auto& [count, grows] : steps) {
        SCOPED_TRACE(count);
        finished(count);
        EXPECT_EQ(suye::levelFinished(), grows);
        // levelFinished must also bring the total and the stage up to date, since the loop never
        // calls Refresh.
        EXPECT_EQ(suye::num, suye::leavesFor(count));
        EXPECT_EQ(suye::GetGrownum(), suye::stageOf(suye::num));
    }
}

TEST_F(WordTreeTest, ACountUpFillsTheStageAndGoesOnInTheNext) {
    jindu* bar = makeBar(true);
    // Sets the shared state directly to one leaf short of a full stage. levelnum[3] is the total
    // at which stage 4 begins, so 22 more reads as 22 of 23.
    suye::Grownum = 4;
    suye::num = suye::levelnum[3] + 22;
    bar->shuax();
    EXPECT_EQ(bar->sujdText->text(), "22 / 23");
    // The first of the five leaves fills stage 4 and the other four go to stage 5, which takes 39.
    // The full stage is shown as "23 / 23" and not as "0 / 39".
    bar->add(5, 0);
    EXPECT_TRUE(bar->barShown());
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        world.stepSeconds(0.1);
        // Keeps a text only when it differs from the last one, so two samples of the same count
        // leave one entry.
        if (shown.empty() || shown.back() != bar->sujdText->text()) shown.push_back(bar->sujdText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"23 / 23", "1 / 39", "2 / 39", "3 / 39", "4 / 39"}));
    EXPECT_NEAR(bar->sujdimg->fillAmount(), 4.0f / 39, 1e-4);
}

TEST_F(WordTreeTest, TheLastStageReadsWordTreeInItsColourOrMaxWithoutABar) {
    for (bool withFill : {true, false}) {
        SCOPED_TRACE(withFill ? "bar" : "no bar");
        finished(5500);
        // The refresh comes before the bar is made, because the bar's text is checked straight
        // after it starts, without a call to shuax.
        suye::Refresh();
        jindu* bar = makeBar(withFill);
        EXPECT_EQ(bar->sujdText->text(), withFill ? "Word Tree" : "MAX");
        if (withFill) {
            EXPECT_EQ(bar->sujdText->color(), bar->maxcolor);
            EXPECT_EQ(bar->sujdimg->color(), bar->maxcolor);
        }
        // Goes back from the last stage to stage 6. The bar must drop the special text and also
        // restore the normal colour, or the ordinary count would keep the last stage's colour.
        finished(36);
        suye::Refresh();
        bar->shuax();
        EXPECT_EQ(bar->sujdText->text(), "19 / 59");
        if (withFill) {
            EXPECT_EQ(bar->sujdText->color(), bar->normalc);
        }
    }
}

TEST_F(WordTreeTest, ATapShowsTheBarForTwoSecondsAfterTheLastTap) {
    finished(10);
    suye::Refresh();
    jindu* bar = makeBar(true);
    EXPECT_FALSE(bar->barShown()) << "hidden once it started";
    bar->jindubtn();
    EXPECT_TRUE(bar->barShown());
    // The second tap comes just as the first one's two seconds run out. At 1.9 s after it the bar
    // must be fully opaque, so the first tap's hiding may not carry on.
    world.stepSeconds(2.0);
    bar->jindubtn();
    world.stepSeconds(1.9);
    EXPECT_TRUE(bar->barShown()) << "the second tap kept it up";
    EXPECT_NEAR(bar->grop->alpha(), 1, 1e-4);
    // Now 4 s after the second tap, which leaves room for the fade that follows the two seconds.
    world.stepSeconds(2.1);
    EXPECT_FALSE(bar->barShown());
    EXPECT_NEAR(bar->grop->alpha(), 1, 1e-4) << "opaque again for the next tap";
    EXPECT_NEAR(bar->su->transform().localScale().y, 1, 1e-4) << "the squash ended where it began";
}

TEST_F(WordTreeTest, FlyingLeavesAddToTheTotalAtOnceAndCountUpAsTheyLand) {
    finished(10);
    GameObject* object = world.makeObject("Counter");
    object->setActive(false);
    auto* counter = object->addComponent<suyeM>();
    counter->suyenum = world.makeObject("Count", object)->addComponent<platform::Text>();
    counter->yeimage = world.makeObject("Tree", object);
    // Placed away from the origin, so an arc whose end was left at zero would not pass the target
    // check.
    counter->yeimage->transform().setAnchoredPosition({300, 400});
    counter->yeArc = platform::Template::parse(R"({"name": "Leaf", "components": [{"type": "ArcMove"}]})", "Prefabs/Leaf");
    GameObject* from = world.makeObject("From", object);
    object->setActive(true);
    world.step();
    EXPECT_EQ(suyeM::single.get(), counter);
    counter->addsuye(3, from, 0);
    // The total goes from 20 to 23 before a leaf has left, so code that reads suye::num meanwhile
    // is ahead of the label.
    EXPECT_EQ(suye::num, 23);
    world.stepSeconds(0.15);
    ASSERT_EQ(from->childCount(), 1) << "the first leaf left after 0.1 s";
    const core::ArcMove* arc = from->child(0)->getComponent<core::ArcMove>();
    const platform::Vec3 target = counter->yeimage->transform().position();
    // The arc works in two dimensions, so the target's z is dropped.
    EXPECT_EQ(arc->end, (platform::Vec2{target.x, target.y}));
    // At 0.65 s one leaf has landed and the label reads 20 + 1; by 0.95 s all three have, and it
    // has caught up with the total.
    world.stepSeconds(0.5);
    EXPECT_EQ(counter->suyenum->text(), "21") << "one leaf landed";
    world.stepSeconds(0.3);
    EXPECT_EQ(counter->suyenum->text(), "23");
}

} // namespace
} // namespace wordwheel::test
