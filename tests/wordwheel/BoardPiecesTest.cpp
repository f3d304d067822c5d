// A swipe across the wheel of the board-pieces scene through the real pointer path: the
// selection chain, the preview, the trail and the leaves follow the finger; a second finger
// takes no part; the release drops everything.

#include "BoardTest.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "wordwheel/BoardPieces.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/xsTextP.hpp"

namespace wordwheel::test {
namespace {

using platform::Input;
using platform::Vec2;

// Drives the BoardPieces scene with injected pointer events and reads the outcome from the shared
// KeyParent::keys and GUIBezierPath::single. Tests name keys by slot, so they do not depend on
// which letters the level deals.
class BoardPiecesTest : public BoardTest {
protected:
    BoardPiecesTest() {
        platform::SceneManager::load("BoardPieces");
        // These frames have to run before a test starts, because the trail is only made a frame
        // after the canvas wakes.
        world.step(3);
        board = platform::GameObject::find("Canvas")->getComponent<BoardPieces>();
    }

    // The cast is unchecked, so it relies on the scene placing Kthemes keys; at() rejects a slot
    // beyond the placed ones.
    Kthemes* key(std::size_t slot) const { return static_cast<Kthemes*>(board->placedKeys().at(slot).get()); }
    static Vec2 screenOf(const KeyParent* k) { return *platform::ScriptRunner::screenLocator()(k->gameObject()); }
    // Like slide and up, this runs two frames after the injection, so the expectations that follow
    // see the board after it has handled the event.
    void down(int finger, const KeyParent* k) { Input::injectPointerDown(finger, screenOf(k)), world.step(2); }
    void slide(int finger, const KeyParent* k) { Input::injectPointerMove(finger, screenOf(k)), world.step(2); }
    void up(int finger, const KeyParent* k) { Input::injectPointerUp(finger, screenOf(k)), world.step(2); }

    /// The letters of the selection chain.
    static std::string chain() {
        // Letters come out in selection order, and an empty chain gives an empty string.
        std::string letters;
        for (const platform::Ref<KeyParent>& k : KeyParent::keys) letters += k->tvalue();
        return letters;
    }
    std::string letters(std::initializer_list<std::size_t> slots) const {
        std::string word;
        for (std::size_t s : slots) word += key(s)->tvalue();
        return word;
    }
    static GUIBezierPath& trail() { return *GUIBezierPath::single; }
    xsTextP& preview() const { return *board->preview; }

    BoardPieces* board = nullptr;
};

TEST_F(BoardPiecesTest, TheSceneLaysOutASevenLetterLevel) {
    ASSERT_EQ(board->placedKeys().size(), 7u);
    EXPECT_EQ(KeyParent::keynum, 7);
    EXPECT_FLOAT_EQ(key(0)->transform().localScale().x, 0.9f) << "a seven-key wheel has the small keys";
    EXPECT_FLOAT_EQ(key(0)->box2d->size().x, 130);
    ASSERT_NE(GUIBezierPath::single.get(), nullptr) << "the trail was made a frame after the canvas woke";
    // Both references must lead to one object, otherwise trail() would inspect a different line
    // from the one the keys refer to.
    EXPECT_EQ(Kthemes::guixian.get(), GUIBezierPath::single.get());
    EXPECT_FALSE(board->words().empty());
}

TEST_F(BoardPiecesTest, ADragBuildsTheChainBacksUpAndIsDroppedOnRelease) {
    down(0, key(0));
    for (std::size_t s : {1, 2, 3}) slide(0, key(s));
    EXPECT_EQ(chain(), letters({0, 1, 2, 3}));
    EXPECT_EQ(preview().str, letters({0, 1, 2, 3}));
    EXPECT_TRUE(preview().rect->activeSelf());
    // Four keys and the finger; the curve has fifty points per span between them.
    ASSERT_EQ(trail().anchorPointsList.size(), 5u);
    EXPECT_FLOAT_EQ(trail().anchorPointsList[2].x, key(2)->transform().localPosition().x);
    // Anchors of keys lie at z -10, while the last anchor, the finger's, stays at 0.
    EXPECT_FLOAT_EQ(trail().anchorPointsList[2].z, -10);
    EXPECT_FLOAT_EQ(trail().anchorPointsList[4].z, 0);
    // Five anchors leave four spans, so 4 * 50 = 200 points.
    EXPECT_EQ(trail().lineRenderer->positionCount(), 4 * 50);
    EXPECT_TRUE(key(3)->rattan->gameObject().activeSelf()) << "the leaf grows on a selected key";

    slide(0, key(2));
    EXPECT_EQ(chain(), letters({0, 1, 2})) << "back onto the previous key drops the last";
    EXPECT_EQ(preview().str, letters({0, 1, 2}));
    // Three remaining keys plus the finger.
    EXPECT_EQ(trail().anchorPointsList.size(), 4u);
    slide(0, key(0));
    EXPECT_EQ(chain(), letters({0, 1, 2})) << "a key further back is already in the chain";

    up(0, key(0));
    EXPECT_EQ(chain(), "");
    // The preview text is optional, and release leaves it without a value rather than holding an
    // empty string.
    EXPECT_FALSE(preview().str.has_value());
    EXPECT_FALSE(preview().rect->activeSelf());
    EXPECT_TRUE(trail().anchorPointsList.empty());
    EXPECT_EQ(trail().lineRenderer->positionCount(), 0);
    // Leaves take time to shrink, so they are checked after half a second, including slot 3, which
    // left the chain before the release.
    world.stepSeconds(0.5);
    for (std::size_t s : {0, 1, 2, 3}) EXPECT_FALSE(key(s)->rattan->gameObject().activeSelf()) << "leaf " << s << " shrank away";
}

TEST_F(BoardPiecesTest, ASecondFingerTakesNoPartInTheSwipe) {
    down(0, key(0));
    down(1, key(1));
    slide(1, key(2));
    EXPECT_EQ(chain(), letters({0}));
    // Key 1 can still join through the first finger, although the second one pressed it earlier.
    slide(0, key(1));
    EXPECT_EQ(chain(), letters({0, 1}));
    up(1, key(2));
    EXPECT_EQ(chain(), letters({0, 1})) << "lifting the other finger does not end the swipe";
    up(0, key(1));
    EXPECT_EQ(chain(), "");
}

} // namespace
} // namespace wordwheel::test
