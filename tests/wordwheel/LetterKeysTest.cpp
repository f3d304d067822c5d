// The two key styles (plain and picture-letter), the leaf on the picture keys and the two
// press-look board buttons.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/Buttonclick.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/Theme_LeafAnim.hpp"
#include "wordwheel/keyBtn.hpp"
#include "wordwheel/themebtn.hpp"

namespace wordwheel::test {
namespace {

using platform::Color;
using platform::GameObject;

// Builds keys, leaves and buttons by hand in a test world, wires their fields, lets frames pass
// and then reads the sprite, colour or active state that results. The fixture supplies a leaf with
// countable frames and a tolerant colour comparison; a second fixture further down adds a canvas,
// an event system and injected pointer events for the buttons. Wheel size, leaf frames, the
// selection and the bonus-panel flag are static, so they outlive the object under test. What a
// component depends on is therefore set before its first frame runs.
class LetterKeysTest : public BoardTest {
protected:
    /// A leaf with n frames of its own (the shipped list is not loaded).
    Theme_LeafAnim* makeLeaf(GameObject* parent, int frames) {
        // Marks the shared list as loaded, so that the frames pushed below stay the ones in use.
        // The list is static: a second call replaces the frames for leaves made earlier as well.
        Theme_LeafAnim::LeafHasInit = true;
        Theme_LeafAnim::LeafImgs.clear();
        for (int i = 0; i < frames; ++i) Theme_LeafAnim::LeafImgs.push_back(std::make_shared<platform::Sprite>());
        GameObject* object = world.makeObject("Leaf", parent);
        auto* leaf = object->addComponent<Theme_LeafAnim>();
        leaf->spr = object->addComponent<platform::Image>();
        return leaf;
    }
    // Finds the frame by sprite identity, which is why makeLeaf gives each frame its own Sprite
    // object. A sprite outside the list yields the list's size, for instance 10 with ten frames,
    // and the checks below reject that.
    static int frameShown(const Theme_LeafAnim& leaf) {
        const auto& frames = Theme_LeafAnim::LeafImgs;
        return int(std::find(frames.begin(), frames.end(), leaf.spr->sprite()) - frames.begin());
    }
    // Compares channel by channel with a tolerance, since values such as 200 / 255 have no exact
    // float form.
    static bool sameColor(Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
    }
};

TEST_F(LetterKeysTest, PictureKeysAreSmallerOnASevenKeyWheel) {
    for (int count : {3, 4, 5, 6, 7}) {
        KeyParent::keynum = count;
        GameObject* object = world.makeObject("Key");
        // The key is added while its object is inactive, so that the wheel size and the collider
        // are both in place when activation wakes it.
        object->setActive(false);
        auto* key = object->addComponent<Kthemes>();
        key->box2d = object->addComponent<platform::BoxCollider2D>();
        object->setActive(true);
        // The step comes only at seven keys: six still expect a scale of 0.95 and a side of 190,
        // seven expect 0.9 and 130.
        const float scale = count == 7 ? 0.9f : 0.95f, side = count == 7 ? 130.0f : 190.0f;
        EXPECT_FLOAT_EQ(object->transform().localScale().x, scale) << count;
        EXPECT_FLOAT_EQ(key->box2d->size().x, side) << count;
    }
}

TEST_F(LetterKeysTest, ALeafDroppedHalfWayShrinksBackFromWhereItStood) {
    Theme_LeafAnim* leaf = makeLeaf(nullptr, 10);
    leaf->Grow();
    world.step(1);
    world.stepSeconds(0.07); // about four frames of growth
    const int reached = frameShown(*leaf);
    // The two bounds prove that the leaf is caught in mid-growth, past frame 1 and short of 9, the
    // last of ten. Without them the shrink check below would say nothing about where the shrink
    // began.
    EXPECT_GT(reached, 1);
    EXPECT_LT(reached, 9);
    leaf->Degenerate();
    world.step(2);
    // One frame of slack is allowed: with frame 4 reached, 5 still passes but 6 fails.
    EXPECT_LE(frameShown(*leaf), reached + 1) << "shrinks from the frame reached, not from the last";
    world.stepSeconds(0.3);
    EXPECT_FALSE(leaf->gameObject().activeSelf());
    EXPECT_EQ(frameShown(*leaf), 0);

    // The finished shrink switched the object off, so it has to be switched on again before a
    // second growth can run.
    leaf->gameObject().setActive(true);
    leaf->Grow();
    world.stepSeconds(0.4);
    EXPECT_EQ(frameShown(*leaf), 9) << "a full growth stays on the last frame";
    EXPECT_TRUE(leaf->gameObject().activeSelf());
}

TEST_F(LetterKeysTest, PictureKeysGreyOutWhenUsedUp) {
    GameObject* object = world.makeObject("Key");
    GameObject* disc = world.makeObject("Disc", object);
    auto* back = disc->addComponent<platform::Image>();
    auto* key = object->addComponent<Kthemes>();
    // The key is handed only the letter picture. The disc behind it is expected to grey as well,
    // so the key has to reach it through the object tree.
    key->btn = world.makeObject("Letter", disc)->addComponent<platform::Image>();
    key->keySetForbuy(true);
    // About 0.784, and it applies to alpha too: a used-up key turns translucent as well as grey.
    const float x = 200.0f / 255;
    EXPECT_TRUE(sameColor(key->btn->color(), {x, x, x, x}));
    EXPECT_TRUE(sameColor(back->color(), {x, x, x, x}));
    key->keySetForbuy(false);
    EXPECT_TRUE(sameColor(key->btn->color(), {1, 1, 1, 1}));
}

TEST_F(LetterKeysTest, APlainKeyShowsItsLooksAndGreysOutWhenUsedUp) {
    GameObject* object = world.makeObject("Key");
    auto* key = object->addComponent<keyBtn>();
    key->keyimage = world.makeObject("Face", object)->addComponent<platform::Image>();
    key->text = world.makeObject("Letter", object)->addComponent<platform::Text>();
    key->yinimage = world.makeObject("Glow", object)->addComponent<platform::Image>();
    key->sp = {std::make_shared<platform::Sprite>(), std::make_shared<platform::Sprite>()};
    key->tvalue("Ö");
    EXPECT_EQ(key->tvalue(), "Ö");
    world.step(); // a starting key empties the selection

    // Selects the key only after its first frame; done earlier, the start-up clear would undo the
    // selection.
    key->panduan();
    EXPECT_EQ(key->keyimage->sprite(), key->sp[1]);
    EXPECT_TRUE(key->yinimage->gameObject().activeSelf());
    world.stepSeconds(0.6);
    EXPECT_NEAR(key->yinimage->color().a, 1, 0.01f) << "the glow flashes up and holds";
    // Undoes the selection as a whole: the shared key list empties, the resting face returns and
    // the glow object goes inactive, not merely transparent.
    key->clear();
    EXPECT_TRUE(KeyParent::keys.empty());
    EXPECT_EQ(key->keyimage->sprite(), key->sp[0]);
    EXPECT_FALSE(key->yinimage->gameObject().activeSelf());

    key->keySetForbuy(true);
    EXPECT_TRUE(sameColor(key->keyimage->color(), key->c0));
    EXPECT_TRUE(sameColor(key->text->color(), key->c1));
    key->keySetForbuy(false);
    EXPECT_TRUE(sameColor(key->keyimage->color(), {1, 1, 1, 1}));
    EXPECT_TRUE(sameColor(key->text->color(), {1, 1, 1, 1}));
}

TEST_F(LetterKeysTest, APlainKeyShowsALoneMarkOnACircleButKeepsTheBareLetter) {
    GameObject* object = world.makeObject("Key");
    auto* key = object->addComponent<keyBtn>();
    key->text = world.makeObject("Letter", object)->addComponent<platform::Text>();
    // U+0E49 is a Thai tone mark that needs a base letter to sit on. The label therefore puts the
    // dotted circle U+25CC in front, two code points on screen, while tvalue() returns the single
    // one that was set.
    key->tvalue("\u0E49");
    EXPECT_EQ(key->text->text(), "\u25CC\u0E49");
    EXPECT_EQ(key->tvalue(), "\u0E49") << "the word check reads the bare mark";
    // Reusing the same key shows that the circle does not linger once a full letter replaces the
    // mark.
    key->tvalue("ข");
    EXPECT_EQ(key->text->text(), "ข");
    EXPECT_EQ(key->tvalue(), "ข");
}

// Places one 200 by 200 button with two child looks on a canvas, beside a dim panel that starts
// inactive. press() and lift() go through the platform's pointer input, so the tests cover the
// whole route from pointer to look.
class BoardButtonsTest : public LetterKeysTest {
protected:
    BoardButtonsTest() {
        world.makeObject("EventSystem")->addComponent<platform::EventSystem>();
        GameObject* canvas = world.makeObject("Canvas");
        canvas->addComponent<platform::Canvas>();
        panel = world.makeObject("zhepanl", canvas);
        panel->setActive(false);
        button = world.makeObject("Button", canvas);
        button->transform().setSize({200, 200});
        button->addComponent<platform::BoxCollider2D>()->setSize({200, 200});
        pressed = world.makeObject("Pressed", button);
        rest = world.makeObject("Normal", button);
        world.step();
    }
    // The locator's answer is dereferenced without a check, so the button has to be locatable on
    // screen. Two frames then let the event arrive and the look follow.
    void press() {
        platform::Input::injectPointerDown(0, *platform::ScriptRunner::screenLocator()(*button));
        world.step(2);
    }
    void lift() {
        platform::Input::injectPointerUp(0, *platform::ScriptRunner::screenLocator()(*button));
        world.step(2);
    }
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    GameObject* pressed = nullptr;
    GameObject* rest = nullptr;
};

TEST_F(BoardButtonsTest, APressLookButtonRefusesWhileTheBoardIsBusy) {
    struct Case {
        const char* what;
        bool dimmed, bonusPanel, blockedByDim, allowedOverBonus, interactable, shows;
    };
    // The press look is expected when the button is interactable, the dim panel is off or not
    // blocking, and the bonus panel is off or allowed. In row three dimmed is true but
    // blockedByDim is false, so it shows; in row four bonusPanel is true and allowedOverBonus
    // false, so it does not.
    for (const Case& c : {Case{"free board", false, false, true, false, true, true},
                          Case{"dim panel", true, false, true, false, true, false},
                          Case{"dim panel, not blocked by it", true, false, false, false, true, true},
                          Case{"bonus panel", false, true, true, false, true, false},
                          Case{"bonus panel allowed", false, true, true, true, true, true},
                          Case{"button off", false, false, true, false, false, false}}) {
        panel->setActive(c.dimmed);
        core::ShareClass::Epanlf = c.bonusPanel;
        auto* look = button->addComponent<Buttonclick>();
        look->ying = pressed;
        look->normal = rest;
        look->z = c.blockedByDim;
        look->e = c.allowedOverBonus;
        auto* own = button->addComponent<platform::Button>();
        own->setInteractable(c.interactable);
        look->btn = own;
        // Puts both looks back to rest by hand, so a refused press has to leave them exactly so.
        pressed->setActive(false);
        rest->setActive(true);
        press();
        EXPECT_EQ(pressed->activeSelf(), c.shows) << c.what;
        EXPECT_EQ(rest->activeSelf(), !c.shows) << c.what;
        lift();
        EXPECT_FALSE(pressed->activeSelf()) << c.what;
        EXPECT_TRUE(rest->activeSelf()) << c.what;
        // Destroyed at once and not at the end of a frame: the next row adds the same two
        // component types to the same button, and a leftover pair could react to its press too.
        platform::destroyImmediate(look);
        platform::destroyImmediate(own);
    }
}

TEST_F(BoardButtonsTest, AThemedButtonSwapsItsPictureWhileHeld) {
    auto* look = button->addComponent<themebtn>();
    look->im = button->addComponent<platform::Image>();
    look->sp = {std::make_shared<platform::Sprite>(), std::make_shared<platform::Sprite>()};
    // Differs from the 200 by 200 collider made by the fixture, so the width of 180 read below
    // shows that the collider was resized.
    button->transform().setSize({180, 90});
    world.step();
    EXPECT_FLOAT_EQ(button->getComponent<platform::BoxCollider2D>()->size().x, 180) << "the collider covers the rectangle";
    press();
    EXPECT_EQ(look->im->sprite(), look->sp[1]);
    lift();
    EXPECT_EQ(look->im->sprite(), look->sp[0]);
}

} // namespace
} // namespace wordwheel::test
