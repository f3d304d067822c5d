// The wheel key: the shared selection chain with its backtracking and its refusals, the count
// badge, the flights into the slots and the key half of the pool.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using platform::GameObject;
using platform::Vec2;

/// A key that records the looks the themes would draw.
class RecordingKey : public KeyParent {
public:
    // Keeps the whole history of looks in call order, so a test can also see a look drawn once too
    // often, which the last value alone would hide.
    void gaibianzt(int type) override { looks.push_back(type); }
    void clear() override { dropSelection(); }
    void keySetForbuy(bool flag) override { usedUp.push_back(flag); }
    std::vector<int> looks;
    std::vector<bool> usedUp;
};

class WheelKeyTest : public BoardTest {
protected:
    // The pool test builds its key from a JSON template that names RecordingKey as a component
    // type, so the name must be registered together with its base before that template is used.
    WheelKeyTest() { platform::registerType<RecordingKey, KeyParent>("RecordingKey"); }

    /// A key with a letter and a count badge (the count text's parent).
    RecordingKey* makeKey(const std::string& letter) {
        GameObject* object = world.makeObject("Key " + letter);
        GameObject* badge = world.makeObject("Badge", object);
        auto* key = object->addComponent<RecordingKey>();
        // The text lies one object below the badge because the tests reach the badge as the parent
        // of NumInGameT. Put straight on the key, the text's parent would be the key itself, and
        // scaling the badge would scale the key.
        key->NumInGameT = world.makeObject("Count", badge)->addComponent<platform::Text>();
        key->tvalue(letter);
        return key;
    }
    /// The letters of the selection chain.
    static std::string chain() {
        std::string letters;
        // The chain is static and shared by all keys. Letters are joined in the order of
        // selection, so an empty result means that nothing is selected.
        for (const platform::Ref<KeyParent>& key : KeyParent::keys) letters += key->tvalue();
        return letters;
    }
    // Slots are handed to rectposition() and DoinitActor() in these same anchored coordinates, so
    // the two can be compared directly.
    static Vec2 at(const KeyParent& key) { return key.transform().anchoredPosition(); }
};

TEST_F(WheelKeyTest, SlidingBuildsTheChainAndBacktracksOnlyOntoThePreviousKey) {
    struct Case {
        const char* slide;
        const char* chain;
    };
    // In ABCB the second B is the key just before the last one, so C is dropped and AB remains. In
    // ABCA the key A lies two places back, so the press changes nothing. ABCBA backs out twice and
    // leaves A, while AA and ABB press the last key again, to no effect.
    for (const Case& c : {Case{"ABC", "ABC"}, Case{"ABCB", "AB"}, Case{"ABCA", "ABC"}, Case{"ABCBA", "A"},
                          Case{"AA", "A"}, Case{"ABB", "AB"}}) {
        // The static chain outlives a case, so it is emptied here; otherwise the last case's keys
        // would stand in front of the new ones.
        KeyParent::keys.clear();
        // The map gives one key object per letter, so a letter repeated in the slide touches the
        // same key again and not a second key with an equal letter.
        std::map<char, RecordingKey*> keys{{'A', makeKey("A")}, {'B', makeKey("B")}, {'C', makeKey("C")}};
        for (const char* s = c.slide; *s; ++s) keys[*s]->panduan();
        EXPECT_EQ(chain(), c.chain) << c.slide;
    }
}

TEST_F(WheelKeyTest, ABackedOutKeyReturnsToTheNormalLookAndItsSize) {
    RecordingKey* a = makeKey("A");
    RecordingKey* b = makeKey("B");
    a->panduan();
    b->panduan();
    // Enlarged by hand so that the reset can be seen; a key left at scale 1 would pass the size
    // check below even if nothing touched it.
    b->transform().setLocalScale({1.2f, 1.2f, 1});
    a->panduan();
    // Look 1 is drawn on joining the chain and look 0 on leaving it. A keeps its single 1, so
    // being backed onto does not draw it anew.
    EXPECT_EQ(b->looks, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
    EXPECT_EQ(a->looks, std::vector<int>{1});
}

TEST_F(WheelKeyTest, BusyBoardsDropTheWholeSelection) {
    GameObject* canvas = world.makeObject("Canvas");
    GameObject* panel = world.makeObject("zhepanl", canvas);
    panel->setActive(false);
    struct Case {
        const char* what;
        bool dimmed, bonusPanel, flying, tutorial;
        const char* chain;
    };
    // A is already selected when B is pressed, so an empty expected chain means that the refusal
    // removes A as well as keeping B out. The tutorial flag lifts the dim panel's refusal, which
    // gives AB, but it does not lift the refusal of a flying key.
    for (const Case& c : {Case{"dim panel", true, false, false, false, ""}, Case{"bonus panel", false, true, false, false, ""},
                          Case{"key flying", false, false, true, false, ""},
                          Case{"tutorial key behind the dim panel", true, false, false, true, "AB"},
                          Case{"tutorial key while flying", false, false, true, true, ""}}) {
        KeyParent::keys.clear();
        // Panel and bonus flag are put back before A is pressed. If the board were still busy from
        // the case before, A would never join, and an empty chain would prove nothing about
        // dropping it.
        panel->setActive(false);
        core::ShareClass::Epanlf = false;
        RecordingKey* a = makeKey("A");
        RecordingKey* b = makeKey("B");
        a->panduan();
        panel->setActive(c.dimmed);
        core::ShareClass::Epanlf = c.bonusPanel;
        // The flight and tutorial flags are set on B alone, because the key being pressed is the
        // one whose flags are under test.
        b->shuffleflag = c.flying;
        b->huacflag = c.tutorial;
        b->panduan();
        EXPECT_EQ(chain(), c.chain) << c.what;
    }
}

TEST_F(WheelKeyTest, AUsedUpLetterCannotBeSelectedWhileCountsAreShown) {
    KeyParent::buykey = true;
    RecordingKey* spent = makeKey("A");
    RecordingKey* left = makeKey("B");
    // A count of 0 marks the key as used up, which the single true in usedUp shows, and its later
    // press adds nothing. With a count of 2, B still joins, so the chain reads B.
    spent->NuminG(0);
    left->NuminG(2);
    spent->panduan();
    left->panduan();
    EXPECT_EQ(chain(), "B");
    EXPECT_EQ(spent->usedUp, std::vector<bool>{true});
    EXPECT_EQ(left->NumInGameT->text(), "2");
}

TEST_F(WheelKeyTest, OnlyTheFirstKeyOfASwipeEndsAShowingToast) {
    tishi* toast = makeToast();
    RecordingKey* a = makeKey("A");
    RecordingKey* b = makeKey("B");
    a->panduan();
    // The toast appears after A has joined, so B arrives as the second key of a running swipe.
    toast->setText(tishi::kWrongLength);
    b->panduan();
    EXPECT_TRUE(toast->gameObject().activeSelf()) << "a key joining the swipe leaves the toast";
    // Emptying the chain by hand stands for the end of the swipe: C then finds no selected key and
    // counts as the first one.
    KeyParent::keys.clear();
    makeKey("C")->panduan();
    EXPECT_FALSE(toast->gameObject().activeSelf()) << "a new swipe ends it";
}

TEST_F(WheelKeyTest, TheCountBadgePopsAfterThePurchaseOnlyWhenItsCountIsNotZero) {
    KeyParent::buykey = true;
    for (int count : {3, 0}) {
        RecordingKey* key = makeKey("A");
        GameObject* badge = key->NumInGameT->gameObject().parent();
        badge->transform().setLocalScale({1, 1, 1});
        key->NuminG(count);
        // The scale is reset on this side of NuminG() too, so that what is measured later comes
        // from keyNumSet() and not from the size NuminG() left behind.
        badge->transform().setLocalScale({1, 1, 1});
        // The first argument shows or hides the badge, the second asks for the pop. For the spent
        // letter the count of 0 wins over both and the badge ends at scale 0.
        key->keyNumSet(true, true);
        // The pop is near its peak of 1.3 at 0.3 s and is back at 1 by 0.45 s, which is why the
        // two checks lie 0.15 s apart.
        world.stepSeconds(0.3);
        // A spent letter gets no pop: the refresh hides its badge.
        const float popped = count ? 1.3f : 0.0f, rest = count ? 1.0f : 0.0f;
        EXPECT_NEAR(badge->transform().localScale().x, popped, 0.02f) << count;
        world.stepSeconds(0.15);
        EXPECT_FLOAT_EQ(badge->transform().localScale().x, rest) << count;
        // For a count of 0, NuminG() and keyNumSet() each record the used-up look once, which
        // makes two entries; for a count of 3 neither records one.
        EXPECT_EQ(key->usedUp.size(), count ? 0u : 2u) << "the refresh shows the used-up look again";
    }
}

TEST_F(WheelKeyTest, TheBadgeIsShownOrHiddenWithoutAPop) {
    RecordingKey* key = makeKey("A");
    GameObject* badge = key->NumInGameT->gameObject().parent();
    // With no pop requested the scale changes within the call, so it is checked without stepping
    // the world.
    key->keyNumSet(false, false);
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 0);
    key->keyNumSet(true, false);
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1);
}

TEST_F(WheelKeyTest, TheFirstPlacementIsImmediateAndLaterOnesFlyThroughTheCentre) {
    RecordingKey* key = makeKey("A");
    // Hidden first, so that the check below shows that placing the key is what turns it on.
    key->gameObject().setActive(false);
    key->rectposition({0, 250});
    EXPECT_TRUE(key->gameObject().activeSelf());
    expectAt(at(*key), {0, 250}, "first placement");

    // From here there are two legs, slot to centre in 0.3 s and then centre to the new slot. The
    // flag is still up at 0.4 s and down by 0.75 s; while it is up the key refuses selection.
    key->rectposition({-240, 10});
    EXPECT_TRUE(key->shuffleflag);
    world.stepSeconds(0.3);
    expectAt(at(*key), {0, 0}, "the first leg ends in the centre");
    world.stepSeconds(0.1);
    EXPECT_TRUE(key->shuffleflag) << "still flying";
    world.stepSeconds(0.35);
    EXPECT_FALSE(key->shuffleflag);
    expectAt(at(*key), {-240, 10}, "landed");
    expectAt(key->lastV, {-240, 10}, "remembered");
}

TEST_F(WheelKeyTest, TheIntroFlightWaitsThenCurvesFromTheCentreIntoTheSlot) {
    RecordingKey* key = makeKey("A");
    key->DoinitActor({100, 200});
    // The wait does not count as flying: at 0.6 s the flag is still down and the key rests in the
    // centre. By 0.8 s it is on its curve, and by 1.1 s it has landed.
    world.stepSeconds(0.6);
    EXPECT_FALSE(key->shuffleflag);
    expectAt(at(*key), {0, 0}, "waiting in the centre");
    world.stepSeconds(0.2);
    EXPECT_TRUE(key->shuffleflag);
    const Vec2 midway = at(*key);
    // The exact point on the curve is left open; being more than one unit from the centre is
    // enough to show movement.
    EXPECT_GT(std::hypot(midway.x, midway.y), 1) << "under way";
    world.stepSeconds(0.3);
    EXPECT_FALSE(key->shuffleflag);
    expectAt(at(*key), {100, 200}, "landed");
}

TEST_F(WheelKeyTest, AReplacedIntroStopsTheOldCurveAndWaitsAgain) {
    RecordingKey* key = makeKey("A");
    key->DoinitActor({100, 200});
    // The curve runs somewhere between 0.6 s and 1.1 s after the call, so at 0.75 s the second
    // DoinitActor() meets one in progress.
    world.stepSeconds(0.75);
    ASSERT_TRUE(key->shuffleflag) << "mid-curve";
    key->DoinitActor({-300, 0});
    // Checked after 2 frames and again after 18 more: an old curve that was still running would
    // show the key away from (100, 200) at the early check.
    for (int frames : {2, 18}) {
        world.step(frames);
        expectAt(at(*key), {100, 200}, "the new intro waits where the old one was headed");
    }
    world.stepSeconds(0.7);
    EXPECT_FALSE(key->shuffleflag);
    expectAt(at(*key), {-300, 0}, "landed");
    EXPECT_NEAR(key->transform().localScale().x, 1, 1e-4f) << "no stale scale from the old intro";
}

TEST_F(WheelKeyTest, TheTiltStaysWithinTenDegreesAndKeepsTheBadgeUpright) {
    RecordingKey* key = makeKey("A");
    key->tz = true;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // A fixed seed makes each random tilt repeatable, so a failure can be reproduced from the
        // seed in its message.
        platform::Random::setSeed(seed);
        key->tiaoz();
        world.stepSeconds(0.25);
        const float tilt = key->transform().localEulerAngles().z;
        const float badge = key->NumInGameT->gameObject().parent()->transform().localEulerAngles().z;
        // The angle is read here as a value from 0 up to 360, so a tilt of -7 degrees arrives as
        // 353. Taking 360 off anything above 180 brings the sign back before the range check.
        const float signedTilt = tilt > 180 ? tilt - 360 : tilt;
        EXPECT_GE(signedTilt, -10.01f) << seed;
        EXPECT_LT(signedTilt, 10.0f) << seed;
        // The badge turns against its key: 353 for the key and 7 for the badge add up to 360,
        // which remainder() reduces to 0.
        EXPECT_NEAR(std::remainder(tilt + badge, 360.0f), 0, 0.01f) << seed;
    }
}

TEST_F(WheelKeyTest, TheKeyPoolReusesKeysInTheirNormalLook) {
    valueKeyarry* pool = makePool();
    GameObject* wheel = world.makeObject("Wheel", cellPanel->parent());
    pool->keyPanl = wheel;
    pool->Keybtn = platform::Template::parse(R"({"name": "Key", "components": [{"type": "RecordingKey"}]})", "Prefabs/Key");
    KeyParent* made = pool->Getkbtn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().parent(), wheel);
    // Slot, tilt and flight flag are given values that a fresh key would not have, so the checks
    // after clearK() can tell a reset from a default.
    made->rectposition({10, 20});
    made->transform().setLocalEulerAngles({0, 0, 7});
    made->shuffleflag = true;
    pool->clearK(made);
    pool->clearK(made);
    EXPECT_EQ(pool->keylist.size(), 1u) << "a key pooled twice is stored once";
    EXPECT_FALSE(made->gameObject().activeSelf());
    EXPECT_FALSE(made->hasvalue);
    EXPECT_FALSE(made->shuffleflag) << "a key pooled mid-flight is selectable again";
    EXPECT_FLOAT_EQ(made->transform().localEulerAngles().z, 0);

    KeyParent* again = pool->Getkbtn();
    EXPECT_EQ(again, made);
    // The cast holds because the template above names RecordingKey. One single false over both
    // uses means that the normal look was requested once, not on each step of pooling.
    EXPECT_EQ(static_cast<RecordingKey*>(again)->usedUp, std::vector<bool>{false});
    EXPECT_FALSE(again->gameObject().activeSelf()) << "hidden until placed";
    // A single child under the wheel confirms that the second request created no further object.
    EXPECT_EQ(wheel->childCount(), 1);
}

TEST_F(WheelKeyTest, APooledCellStopsGrowing) {
    valueKeyarry* pool = makePool();
    ValueParent* cell = pool->Getvbtn();
    platform::Tweens::scale(cell->gameObject(), 1.0f, 0.2f);
    // The growth is a quarter done here, with 0.15 s left to run when the cell goes into the pool.
    world.stepSeconds(0.05);
    pool->clearV(cell);
    ASSERT_EQ(pool->Getvbtn(), cell);
    // Longer than the rest of the tween, so a tween that had survived the pooling would have
    // brought the scale to 1 by now.
    world.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(cell->transform().localScale().x, 0) << "the old level's reveal does not show it early";
}

TEST_F(WheelKeyTest, AKeyPoolWithoutATemplateLogsAndMakesNothing) {
    // Unlike the reuse test, nothing is assigned to Keybtn, so the request has nothing to build
    // from and ends in a null result and a log entry.
    valueKeyarry* pool = makePool();
    EXPECT_EQ(pool->Getkbtn(), nullptr);
    EXPECT_TRUE(world.logged("no key template"));
}

} // namespace
} // namespace wordwheel::test
