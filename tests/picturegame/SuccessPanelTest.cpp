// The picture game's level end: the level-complete panel's rules (the bar by level and by bonus
// count, the revealed answer's width and scale, the title by solve time), its runs on a small
// panel (bar start and end, the chest on rewarded tenth levels, Next's lock; the word-to-emoji
// answer row and bar), the reward chest's timeline (the opening frames, the early tap, the credit
// through the coin panel and a chest left closed) and the firework launcher's bursts.

#include "picturegame/BoxAnim.hpp"
#include "picturegame/Bravo.hpp"
#include "picturegame/Firework.hpp"
#include "picturegame/Shooter.hpp"
#include "picturegame/SuccessPanel.hpp"

#include "core/CoinPanel.hpp"
#include "core/GameCommon.hpp"
#include "minigames/EmojigameCtrl.hpp"
#include "minigames/ShowField.hpp"
#include "platform/engine/Template.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Image.hpp"
#include "tests/picturegame/PictureGameTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace picturegame::test {
namespace {

using platform::GameObject;

// The block position comes from the level before this one, so a tenth level stays in its own
// block: level 20 runs from 9 to 10, not from 0 to 0, and level 11 starts the next block at 0.
TEST(SuccessPanelRules, TheBarStartsAtTheBlocksSolvedLevelsAndFillsAtEveryTenth) {
    struct Case {
        int level;
        int labelStart, labelEnd;
        float fillStart, fillEnd;
    };
    const Case cases[] = {{1, 0, 1, 0, 0.1f}, {10, 9, 10, 0.9f, 1}, {11, 0, 1, 0, 0.1f}, {20, 9, 10, 0.9f, 1}, {50, 9, 10, 0.9f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(SuccessPanel::labelStart(c.level), c.labelStart);
        EXPECT_EQ(SuccessPanel::labelEnd(c.level), c.labelEnd);
        EXPECT_FLOAT_EQ(SuccessPanel::barStart(c.level), c.fillStart);
        EXPECT_FLOAT_EQ(SuccessPanel::barTarget(c.level), c.fillEnd);
    }
    // The count sits alone between two colour tags, which is why the panel tests below look for it
    // as ">9<": a bare digit could also match the colour codes or the 10 of the total.
    EXPECT_EQ(SuccessPanel::barLabel(9), "<color=#bc4b00>9</color><color=#1f1d1e> / 10 </color>");
}

TEST(SuccessPanelRules, TheWordToEmojiBarCountsRewardedWinsAndStandsStillWithoutReward) {
    struct Case {
        int bonus;
        bool reward;
        int from, to;
    };
    // A rewarded count already includes the win on show, so 20 runs from 9 to 10 and 21 from 0 to
    // 1. Without a reward both ends are the count's last digit: 7 stays at 7, and 20 stands at 0
    // rather than at a full bar.
    const Case cases[] = {{20, true, 9, 10}, {20, false, 0, 0}, {21, true, 0, 1}, {7, false, 7, 7}, {1, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bonus " + std::to_string(c.bonus) + (c.reward ? " rewarded" : ""));
        const SuccessPanel::BarSteps bar = SuccessPanel::bonusBar(c.bonus, c.reward);
        EXPECT_EQ(bar.from, c.from);
        EXPECT_EQ(bar.to, c.to);
    }
}

TEST(SuccessPanelRules, TheEmojiRowShrinksPastFourAndStaysCentred) {
    struct Case {
        int count;
        float scale, firstX;
    };
    // Emojis sit 165 apart at full size: four span three gaps, so the first is at -1.5 x 165 =
    // -247.5. Past four, scale and gap both shrink by 4 / count: six give 0.667 and a gap of 110,
    // so the first is at -2.5 x 110 = -275.
    const Case cases[] = {{1, 1, 0}, {3, 1, -165}, {4, 1, -247.5f}, {6, 0.667f, -275}, {8, 0.5f, -288.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " emojis");
        EXPECT_NEAR(minigames::ShowField::scaleFor(c.count), c.scale, 0.001f);
        EXPECT_NEAR(minigames::ShowField::xOf(0, c.count), c.firstX, 0.01f);
        EXPECT_NEAR(minigames::ShowField::xOf(c.count - 1, c.count), -c.firstX, 0.01f);
    }
}

TEST(SuccessPanelRules, TheAnswerRowIsAsWideAsItsWordsAndItsTilesShrinkToFit) {
    struct Case {
        std::vector<std::string> words;
        float width, scale;
    };
    // Width counts letters, with half a tile between words that share a row: ICE CREAM is 3 + 0.5
    // + 5 = 8.5, and its scale is 6 / 8.5 = 0.706. HAPPY BIRTHD expects 6, its longer word,
    // instead of 11.5, so there the words count as separate rows. ÉCOLE guards against counting
    // bytes, as É takes two in UTF-8; at width 5 its scale stays 1 and is not raised to 6 / 5.
    const Case cases[] = {
        {{"BUTTERFLY"}, 9, 0.667f},          {{"ICE", "CREAM"}, 8.5f, 0.706f},
        {{"GO", "OUT"}, 5.5f, 1.091f},       {{"HAPPY", "BIRTHD"}, 6, 1},
        {{"ÉCOLE"}, 5, 1},                   {{"BIRD", "OF", "PARADISE"}, 8, 0.75f},
        {{"AB", "CD", "EF", "GHI"}, 5.5f, 1.091f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.front());
        const float width = SuccessPanel::answerWidth(c.words);
        EXPECT_FLOAT_EQ(width, c.width);
        EXPECT_NEAR(SuccessPanel::tileScale(width), c.scale, 0.001f);
    }
}

TEST(SuccessPanelRules, TheTitleFollowsTheSolveTimeWithTheBoundsOnTheFasterSide) {
    const std::pair<float, int> cases[] = {{0, 0}, {20, 0}, {20.01f, 1}, {60, 1}, {60.01f, 2}, {300, 2}};
    for (const auto& [seconds, index] : cases) EXPECT_EQ(SuccessPanel::titleIndex(seconds), index) << seconds << " s";
}

TEST_F(PictureGameTest, TheBannerNamesItsTitleBySolveTimeEachTimeItComesUp) {
    auto* shared = world.makeObject("Common", canvas)->addComponent<core::GameCommon>();
    GameObject* banner = world.makeObject("Bravo", canvas);
    // The banner is off while its parts are put in, since the title is picked as it comes up and
    // the solve time has to be set by then.
    banner->setActive(false);
    auto* bravo = banner->addComponent<Bravo>();
    bravo->t = banner->addComponent<platform::Image>();
    const std::pair<float, const char*> cases[] = {{20, "Excellent"}, {60, "Great"}, {60.5f, "Good"}};
    for (const auto& [seconds, line] : cases) {
        SCOPED_TRACE(std::to_string(seconds) + " s");
        shared->usedTime = seconds;
        world.clearLog();
        banner->setActive(true);
        EXPECT_TRUE(world.logged(line));
        // Three rounds switch the same banner on, so a list that was filled again on each showing
        // would grow to 6 and 9.
        EXPECT_EQ(bravo->titles.size(), 3u);
        banner->setActive(false);
    }
}

/// A chest with six frames and its coin under a canvas with the coin panel.
class ChestTest : public PictureGameTest {
protected:
    ChestTest() {
        GameObject* bar = world.makeObject("CoinBar", canvas);
        coinPanel = bar->addComponent<core::CoinPanel>();
        common = world.makeObject("Common", canvas)->addComponent<core::GameCommon>();
        holder = world.makeObject("Panel", canvas);
        GameObject* chestObject = world.makeObject("Chest", holder);
        chestObject->transform().setLocalPosition({330, -120, 0});
        GameObject* box = world.makeObject("Box", chestObject);
        GameObject* coin = world.makeObject("Coin", chestObject);
        coin->addComponent<platform::Image>();
        world.makeObject("Shine", coin)->addComponent<platform::Image>();
        coin->setActive(false);
        chest = chestObject->addComponent<BoxAnim>();
        chest->boxImg = box->addComponent<platform::Image>();
        chest->coin = coin;
        for (int i = 0; i < 6; ++i) {
            auto frame = std::make_shared<platform::Sprite>();
            frame->name = "frame" + std::to_string(i);
            chest->animSprite.push_back(frame);
        }
        // The chest credits what coincount() holds, and this listener takes the panel's place in
        // setting it: a wallet of 100 becomes 120 when the chest pays.
        BoxAnim::onBoxOpened().add(this, [] { BoxAnim::coincount() = 20; });
        setCoins(100);
        world.step();
    }
    // onBoxOpened() is reached through the class, not through one chest, so a listener left behind
    // would still be there for the next test.
    ~ChestTest() override { BoxAnim::onBoxOpened().remove(this); }

    // Press and release each get a frame of their own, so the update between them can see the
    // pointer down. The two frames also move the clock, and the waits after a tap need room for
    // them.
    void tap() {
        platform::Input::injectPointerDown(0, {540, 960});
        world.step();
        platform::Input::injectPointerUp(0, {540, 960});
        world.step();
    }
    std::string frame() const { return chest->boxImg->sprite() ? chest->boxImg->sprite()->name : "<none>"; }

    core::CoinPanel* coinPanel = nullptr;
    core::GameCommon* common = nullptr;
    GameObject* holder = nullptr;
    BoxAnim* chest = nullptr;
};

TEST_F(ChestTest, ATapAnywhereOpensItFrameByFrameAndTheCoinsComeAfterTheCoin) {
    chest->ShowBox();
    EXPECT_FALSE(common->escape) << "the back key waits from ShowBox";
    // At 0.3 s the first tap comes too early. By the second one more than 0.6 s have passed,
    // beyond the 0.51 s at which the chest starts to listen.
    world.stepSeconds(0.3);
    tap();
    EXPECT_FALSE(chest->isopened) << "a tap before 0.51 s does nothing";
    world.stepSeconds(0.3);
    ASSERT_TRUE(chest->isActive);
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 1);
    tap();
    EXPECT_TRUE(chest->isopened);
    // From here the waits add up from the tap: 0.5 s is past the last frame but before the coin at
    // 0.6 s, and 0.65 s is just past the coin.
    world.stepSeconds(0.5);
    EXPECT_EQ(frame(), "frame5");
    EXPECT_FALSE(chest->coin->activeSelf()) << "the coin rises 0.6 s after the tap";
    world.stepSeconds(0.15);
    EXPECT_TRUE(chest->coin->activeSelf());
    // The credit is due 0.6 + 1.7 = 2.3 s after the tap. This wait brings the clock to 2.15 s and
    // the next to 2.35 s, one on each side of it. The chest then hides at 4.3 s, and the last wait
    // ends at 4.45 s.
    world.stepSeconds(1.5);
    EXPECT_EQ(coins(), 100) << "the credit comes 1.7 s after the coin";
    world.stepSeconds(0.2);
    EXPECT_EQ(coins(), 120);
    world.stepSeconds(2.1);
    EXPECT_FALSE(chest->gameObject().activeSelf()) << "the chest hides 2 s after the credit";
    EXPECT_TRUE(common->escape);
    EXPECT_EQ(coins(), 120);
}

TEST_F(ChestTest, OpeningSaysWhenTheCoinRisesAndAnOpenedChestComesUpAgain) {
    EXPECT_FLOAT_EQ(chest->OpenBoxAndReturnTime(), 0.6f);
    world.stepSeconds(4.5);
    EXPECT_EQ(coins(), 120);
    ASSERT_FALSE(chest->gameObject().activeSelf());
    chest->ShowBox();
    EXPECT_TRUE(chest->gameObject().activeSelf()) << "a second rewarded level brings the chest up again";
    EXPECT_EQ(frame(), "frame0");
    world.stepSeconds(0.6);
    EXPECT_TRUE(chest->isActive);
}

TEST_F(ChestTest, AChestHiddenWhileItWaitsGoesBackToRestAndPaysNothing) {
    chest->ShowBox();
    world.stepSeconds(0.8);
    ASSERT_TRUE(chest->isActive);
    // The parent is switched off rather than the chest, as happens when a panel closes around it.
    // The chest's own active flag stays set, so the reset cannot depend on that flag.
    holder->setActive(false);
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(chest->transform().localPosition().x, 330);
    EXPECT_EQ(frame(), "frame0");
    EXPECT_FLOAT_EQ(chest->boxImg->color().a, 1);
    // Five seconds outlast the 4.3 s opening timeline, so a credit still pending would show by
    // now.
    world.stepSeconds(5);
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(common->escape);
}

/// A small level-complete panel: bar, label, Next, watch-video button and chest, on the picture mode.
class PanelRunTest : public ChestTest {
protected:
    PanelRunTest() {
        common->GameMode = core::GameCommon::Mode_Duoglyph;
        panelObject = world.makeObject("SuccessPanel", canvas);
        panelObject->setActive(false);
        GameObject* bar = world.makeObject("Bar", panelObject);
        GameObject* label = world.makeObject("Label", panelObject);
        next = world.makeObject("Next", panelObject);
        next->addComponent<platform::Button>();
        world.makeObject("Image", next)->addComponent<platform::Image>();
        chest->gameObject().setParent(panelObject);
        panel = panelObject->addComponent<SuccessPanel>();
        panel->slider = bar->addComponent<platform::Image>();
        panel->text = label->addComponent<platform::Text>();
        panel->next = next;
        panel->boxAnim = chest;
    }
    bool nextTappable() const { return next->activeSelf() && next->getComponent<platform::Button>()->interactable(); }

    GameObject* panelObject = nullptr;
    GameObject* next = nullptr;
    SuccessPanel* panel = nullptr;
};

TEST_F(PanelRunTest, TheBarGrowsFromTheBlocksStartAndOnlyARewardedTenthLevelBringsTheChest) {
    struct Case {
        int level;
        bool reward;
        const char* startLabel;
        const char* endLabel;
        bool chest;
    };
    // The rounds share one panel and one chest, so a round also checks what the close before it
    // left: the second must show no chest straight after one that did.
    const Case cases[] = {{10, true, ">9<", ">10<", true}, {10, false, ">9<", ">10<", false},
                          {11, true, ">0<", ">1<", false}, {20, true, ">9<", ">10<", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.reward ? " rewarded" : ""));
        panel->Show(c.level, 1, c.reward);
        EXPECT_NE(panel->text->text().find(c.startLabel), std::string::npos) << panel->text->text();
        EXPECT_FALSE(common->escape);
        world.stepSeconds(2);
        EXPECT_NE(panel->text->text().find(c.endLabel), std::string::npos) << panel->text->text();
        EXPECT_FLOAT_EQ(panel->slider->fillAmount(), SuccessPanel::barTarget(c.level));
        // An active chest may still sit at its rest scale of 0.3, so it counts as shown once it
        // has grown past 0.5.
        EXPECT_EQ(chest->gameObject().activeSelf() && chest->transform().localScale().x > 0.5f, c.chest);
        EXPECT_EQ(nextTappable(), !c.chest) << "Next waits 4.5 s while the chest is up";
        // 4.6 s is longer than the whole wait of 4.5 s, so Next must be free no matter when in the
        // first 2 s the chest came up.
        world.stepSeconds(4.6);
        EXPECT_TRUE(nextTappable());
        EXPECT_EQ(coins(), 100) << "a chest left closed pays nothing";
        panel->CloseSuccess(0);
        EXPECT_FALSE(panelObject->activeSelf());
        EXPECT_FALSE(chest->isActive);
    }
}

TEST_F(PanelRunTest, TheChestOfTheLevelCompletePanelPaysTwenty) {
    // The fixture's own listener goes and the count is cleared, so the 20 coins have to come from
    // the panel's side.
    BoxAnim::onBoxOpened().remove(this);
    BoxAnim::coincount() = 0;
    panel->Show(30, 1, true);
    world.stepSeconds(2.5);
    ASSERT_TRUE(chest->isActive);
    tap();
    world.stepSeconds(2.5);
    EXPECT_EQ(coins(), 120);
}

/// The same panel in the word-to-emoji mode, with its answer row and the board it reads.
class WordEmojiRunTest : public PanelRunTest {
protected:
    WordEmojiRunTest() {
        common->GameMode = core::GameCommon::Mode_WordDuoglyph;
        // The bonus key written by setBonus() begins with this language name, so the two have to
        // change together.
        platform::Prefs::setString("Language", "English");
        board = world.makeObject("emojigame", canvas)->addComponent<minigames::EmojigameCtrl>();
        board->question = "Night owl";
        board->answer = {"moon", "owl", "star"};
        board->mask = world.makeObject("Mask", canvas);
        board->mask->setActive(false);
        GameObject* rowObject = world.makeObject("ShowField", panelObject);
        row = rowObject->addComponent<minigames::ShowField>();
        row->wordPos = world.makeObject("Row", rowObject);
        row->Question = world.makeObject("Question", rowObject)->addComponent<platform::Text>();
        row->emojiPref = platform::Template::parse(
            R"({"name": "Emoji", "components": [{"type": "Image"}, {"type": "emojiPrefs", "emoji": "Emoji"}]})", "Prefabs/Emoji");
        panel->showField = row;
    }
    void setBonus(int bonus) { platform::Prefs::setInt("EnglishEmojigame_Bonus", bonus); }

    minigames::EmojigameCtrl* board = nullptr;
    minigames::ShowField* row = nullptr;
};

TEST_F(WordEmojiRunTest, ARewardedTenthWinFillsTheBarShowsTheAnswerAndBringsTheChest) {
    setBonus(20);
    // Level 5 is no tenth level: the chest comes here because the bonus count of 20 is a tenth
    // win.
    panel->Show(5, 1, true);
    EXPECT_NE(panel->text->text().find(">9<"), std::string::npos) << panel->text->text();
    EXPECT_FALSE(common->btnInteract) << "the boosters wait while the panel comes in";
    EXPECT_TRUE(board->mask->activeSelf());
    EXPECT_EQ(row->Question->text(), "Night owl");
    ASSERT_EQ(row->list.size(), 3u);
    EXPECT_EQ(row->list[0]->name(), "moon-0");
    EXPECT_FLOAT_EQ(row->list[2]->transform().localPosition().x, 165);
    world.stepSeconds(2);
    EXPECT_NE(panel->text->text().find(">10<"), std::string::npos) << panel->text->text();
    EXPECT_FLOAT_EQ(panel->slider->fillAmount(), 1);
    EXPECT_TRUE(chest->gameObject().activeSelf() && chest->transform().localScale().x > 0.5f);
    EXPECT_FALSE(nextTappable()) << "Next waits while the chest is up";
    EXPECT_TRUE(common->btnInteract);
    world.stepSeconds(4.6);
    EXPECT_TRUE(nextTappable());
    panel->CloseSuccess(0.3f);
    world.stepSeconds(0.4);
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_TRUE(row->list.empty());
    // One more frame lets emojis queued for destruction leave their parent before they are
    // counted.
    world.step();
    EXPECT_EQ(row->wordPos->childCount(), 0) << "the closed panel leaves no emoji behind";
}

TEST_F(WordEmojiRunTest, AWinWithThePassBoosterLeavesTheBarAndBringsNoChest) {
    setBonus(20);
    // Bonus 20 without a reward gives 20 % 10 = 0 for both ends, so the bar must stay empty rather
    // than show the full block of a rewarded win.
    panel->Show(5, 1, false);
    world.stepSeconds(2);
    EXPECT_NE(panel->text->text().find(">0<"), std::string::npos) << panel->text->text();
    EXPECT_FLOAT_EQ(panel->slider->fillAmount(), 0);
    EXPECT_FALSE(chest->isActive || chest->transform().localScale().x > 0.5f);
    EXPECT_TRUE(nextTappable());
    EXPECT_TRUE(common->btnInteract);
}

/// A launcher with a rocket template that only flies.
class ShooterTest : public PictureGameTest {
protected:
    ShooterTest() {
        launcherObject = world.makeObject("Fireworks", canvas);
        launcherObject->setActive(false);
        launcher = launcherObject->addComponent<Shooter>();
        launcher->firework = platform::Template::parse(R"({"name": "Rocket", "active": false, "components": [{"type": "Firework"}]})",
                                                       "Prefabs/Rocket");
    }
    // Rockets are children of the launcher, which has no others, so the child count is the number
    // in flight.
    int rockets() const { return launcherObject->childCount(); }

    GameObject* launcherObject = nullptr;
    Shooter* launcher = nullptr;
};

TEST_F(ShooterTest, RocketsGoUpInBurstsOfThreeAndEachIsGoneAfterItsFlight) {
    launcherObject->setActive(true);
    EXPECT_EQ(Shooter::_instance(), launcher);
    world.stepSeconds(0.28);
    EXPECT_EQ(rockets(), 0) << "the first rocket leaves 0.3 s after the launcher shows";
    world.stepSeconds(0.05);
    ASSERT_EQ(rockets(), 1);
    // The pointer is good while the rocket flies: it is last read at 0.63 s, well before the
    // rocket ends at 0.3 + 1.2 = 1.5 s.
    const Firework* first = launcherObject->child(0)->getComponent<Firework>();
    EXPECT_GE(first->v, 25);
    EXPECT_LE(first->v, 35);
    EXPECT_GE(first->rz, -8);
    EXPECT_LE(first->rz, 8);
    const float startY = first->transform().localPosition().y;
    // Seen at most 0.05 s after it left, at its speed.
    EXPECT_LT(startY, -2 + first->v * 0.05f) << "a rocket leaves from 2 to 3 units below its launcher";
    world.stepSeconds(0.3);
    EXPECT_EQ(rockets(), 3);
    // Even the slowest rocket, at 25 units a second, covers 7.5 in 0.3 s, so 5 leaves a margin.
    EXPECT_GT(first->transform().localPosition().y, startY + 5) << "a rocket climbs";
    world.stepSeconds(0.45);
    EXPECT_EQ(rockets(), 3) << "a burst rests 0.65 s after its last rocket";
    world.stepSeconds(0.2);
    EXPECT_EQ(rockets(), 4) << "the next burst follows without end";
    // By 1.58 s both bursts are out, six rockets in all, and the first has ended, which leaves
    // five.
    world.stepSeconds(0.3);
    EXPECT_EQ(rockets(), 5) << "the first rocket is gone 1.2 s after it left";
    launcherObject->setActive(false);
    // Three seconds outlast both a flight of 1.2 s and a rest of 0.65 s, so a launcher still
    // running would show up in the count.
    world.stepSeconds(3);
    EXPECT_EQ(rockets(), 0) << "a hidden launcher sends nothing more";
}

} // namespace
} // namespace picturegame::test
