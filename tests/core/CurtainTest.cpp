// The two scene-change curtains: the letter-wheel family's four corners and the picture family's
// strips, on the manual clock.

#include "core/CoreTypes.hpp"
#include "core/CutAnim.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>


namespace core::test {

using platform::GameObject;
using platform::SceneManager;
using platform::Vec2;
using platform::Vec3;

namespace {

// Absolute tolerance for positions, scales and alphas that went through float scaling or tweening.
// Values expected to be reached exactly use EXPECT_FLOAT_EQ instead.
constexpr float kNear = 1e-3f;

// Compares world positions, so a scaled parent counts, and ignores z. The object's name in the
// message tells which corner failed when this runs in a loop.
void expectAt(const GameObject& object, Vec2 where) {
    const Vec3 p = object.transform().position();
    EXPECT_NEAR(p.x, where.x, kNear) << object.name();
    EXPECT_NEAR(p.y, where.y, kNear) << object.name();
}

} // namespace

/// Screens and scene files changed by a test are put back afterwards.
class CurtainTest : public platform::test::WorldTest {
protected:
    // Each scene file holds nothing but an EventSystem, so a test can tell after a load whether
    // the new scene brought its own input object.
    CurtainTest() {
        registerCoreTypes();
        for (const char* name : {"Start", "Package", "Game2"})
            resources_.write("Scenes/" + std::string(name) + ".json", R"({"objects":[{"name":"EventSystem"}]})");
    }
    // The screen size is static and would leak into later tests. 1080x1920 is also the size at
    // which the curtain's scale is 1.
    ~CurtainTest() override { platform::Screen::setSize(1080, 1920); }

    /// Runs frames until the named scene is active (at most two seconds).
    void stepUntilScene(const std::string& name) {
        // The name is tested before each step, so an already active scene costs no frame. A failed
        // ASSERT_EQ leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 120 && SceneManager::activeScene().name() != name; ++i) world.step();
        ASSERT_EQ(SceneManager::activeScene().name(), name);
    }

private:
    platform::test::TempResources resources_{world.dataDir()};
};

// ---- four-corner curtain ----

class TransitionCtrlTest : public CurtainTest {
protected:
    // Both tables run right-down, left-down, right-up, left-up. At scale 1 the first corner closes
    // from (5, -9) by (-3, 4) to (2, -5), and the other three mirror it.
    static constexpr std::array<Vec3, 4> kOpen{{{5, -9, 0}, {-5, -9, 0}, {5, 9, 0}, {-5, 9, 0}}};
    static constexpr std::array<Vec2, 4> kOffset{{{-3, 4}, {3, 4}, {-3, -4}, {3, -4}}};

    /// A started curtain whose corners sit at kOpen and close along kOffset.
    TransitionCtrl& makeCurtain() {
        GameObject* root = world.makeObject("Curtain");
        // The root stays inactive until corners, emblem and offsets are assigned, so the component
        // does not start up with empty slots.
        root->setActive(false);
        auto* curtain = root->addComponent<TransitionCtrl>();
        // This order must match kOpen, kOffset and the curtain's own position arrays, because the
        // tests compare all of them by index.
        platform::Ref<GameObject>* slots[] = {&curtain->rightDown, &curtain->leftDown, &curtain->rightUp,
                                              &curtain->leftUp};
        const char* names[] = {"rightDown", "leftDown", "rightUp", "leftUp"};
        for (int i = 0; i < 4; ++i) {
            GameObject* corner = world.makeObject(names[i], root);
            // The open place is set as a local position. The scale the curtain gives its root
            // therefore multiplies it: x = 5 becomes about 6.67 in the world at scale 4/3.
            corner->transform().setLocalPosition(kOpen[i]);
            *slots[i] = corner;
            corners.push_back(corner);
        }
        emblem = world.makeObject("centre", root);
        picture = emblem->addComponent<platform::SpriteRenderer>();
        picture->setColor({1, 1, 1, 0}); // hidden while the curtain is open
        curtain->centre = emblem;
        curtain->centreImg = picture;
        curtain->offset2 = kOffset;
        // A second set of offsets, different for each corner. The ChangeState test measures the
        // last one, (2, 2, 0).
        curtain->offset3 = {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{2, 2, 0}};
        root->setActive(true);
        world.step();
        return *curtain;
    }

    // Takes gatherPos for closed or separatePos for open. Both hold world positions in the same
    // corner order as the list.
    void expectCornersAt(const std::array<Vec2, 4>& where) {
        for (int i = 0; i < 4; ++i) expectAt(*corners[i], where[std::size_t(i)]);
    }

    std::vector<GameObject*> corners;
    GameObject* emblem = nullptr;
    platform::SpriteRenderer* picture = nullptr;
};

TEST_F(TransitionCtrlTest, WiderScreensScaleTheCurtainAndItsClosedPositions) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the screen's width-to-height ratio divided by that of 1080x1920, but never
    // below 1 here. 1536x2048 gives 0.75 / 0.5625 = 4/3, while 1080x2400 gives 0.45 / 0.5625 = 0.8
    // and stays at 1.
    for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2400, 1}, Case{1536, 2048, 4.0f / 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        platform::Screen::setSize(c.width, c.height);
        // makeCurtain appends, so without this indices 0 to 3 would keep naming the first pass's
        // corners.
        corners.clear();
        TransitionCtrl& curtain = makeCurtain();
        // Earlier curtains were made in the same world, and the newest one has to be the instance.
        EXPECT_EQ(TransitionCtrl::instance(), &curtain);
        EXPECT_FALSE(curtain.State());
        EXPECT_NEAR(curtain.transform().localScale().x, c.scale, kNear);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(curtain.separatePos[i].x, kOpen[i].x * c.scale, kNear);
            // The closing distance must grow with the scale too. At 4/3 an offset of (-3, 4)
            // becomes (-4, 5.33).
            const Vec2 along = curtain.gatherPos[i] - curtain.separatePos[i];
            EXPECT_NEAR(along.x, kOffset[i].x * c.scale, kNear);
            EXPECT_NEAR(along.y, kOffset[i].y * c.scale, kNear);
        }
    }
}

TEST_F(TransitionCtrlTest, GatherClosesOnceInHalfASecondAndCutsTheOldScenesInput) {
    GameObject* input = world.makeObject("EventSystem");
    TransitionCtrl& curtain = makeCurtain();
    curtain.Gather();
    EXPECT_TRUE(curtain.state);
    EXPECT_FALSE(input->activeSelf());

    world.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(picture->color().a, 0); // the emblem waits 0.35 s
    curtain.Gather();                       // ignored: a restart would need another 0.5 s
    // 0.52 s after the first Gather, just past the half second. Had the second call restarted the
    // move, it would run until 0.8 s and the corners would still be short of their places.
    world.stepSeconds(0.22);
    expectCornersAt(curtain.gatherPos);

    world.stepSeconds(0.2); // 0.72 s: the emblem has faded in and grown
    EXPECT_NEAR(picture->color().a, 1, kNear);
    EXPECT_GT(emblem->transform().localScale().x, 1.05f);
    world.stepSeconds(0.17); // and settled back after 0.15 s more
    EXPECT_NEAR(emblem->transform().localScale().x, 1, kNear);
    EXPECT_NEAR(emblem->transform().localEulerAngles().z, 0, kNear);
}

TEST_F(TransitionCtrlTest, SeparatKeepsTheCurtainClosedThroughItsDelayThenOpens) {
    TransitionCtrl& curtain = makeCurtain();
    curtain.Separat(); // while open: nothing moves
    // A call on an open curtain must not even start a tween, since its end would touch the state
    // later.
    EXPECT_FALSE(platform::Tweens::isTweening(corners[0]));
    curtain.Gather();
    // Long enough for the corners to close and for the emblem to grow and settle, so the opening
    // starts from rest.
    world.stepSeconds(1);

    curtain.Separat();
    world.stepSeconds(0.1);
    EXPECT_TRUE(curtain.State()); // screens still ignore the back key
    expectCornersAt(curtain.gatherPos);
    // 0.6 s after Separat the flag is still set, and at 0.67 s it is clear. It thus drops at the
    // end of the opening, not when the corners begin to move.
    world.stepSeconds(0.5);
    EXPECT_TRUE(curtain.State());
    world.stepSeconds(0.07); // 0.67 s
    EXPECT_FALSE(curtain.State());
    expectCornersAt(curtain.separatePos);
    EXPECT_NEAR(picture->color().a, 0, kNear);
    // The hidden emblem is left at 0.8 of its size, not at 1.
    EXPECT_NEAR(emblem->transform().localScale().x, 0.8f, kNear);
}

TEST_F(TransitionCtrlTest, TheNextSceneLoadsBehindTheClosedCurtainWhichThenOpensThere) {
    ASSERT_TRUE(SceneManager::loadFromText("Game2", R"({"objects":[{"name":"EventSystem"}]})"));
    TransitionCtrl& curtain = makeCurtain();
    curtain.Gather();
    // Gather only closes the curtain. The load is scheduled separately, with LoadDelay long enough
    // for the closing to be over.
    platform::Tweens::delayedCall(TransitionCtrl::LoadDelay, [] { SceneManager::load("Start"); });
    world.stepSeconds(1.45);
    EXPECT_EQ(SceneManager::activeScene().name(), "Game2");
    expectCornersAt(curtain.gatherPos); // fully closed, emblem settled, before the change
    EXPECT_NEAR(emblem->transform().localScale().x, 1, kNear);
    stepUntilScene("Start");

    // The reference taken before the load is still valid only because the object outlives its
    // scene.
    ASSERT_EQ(TransitionCtrl::instance(), &curtain); // it persists
    EXPECT_TRUE(curtain.State());
    GameObject* input = GameObject::find("EventSystem");
    ASSERT_NE(input, nullptr);
    // Gather switched off the old scene's input, so the object found must belong to the new scene
    // and not have been carried across.
    EXPECT_EQ(input->scene(), &SceneManager::activeScene()); // the new scene brings its own
    curtain.Separat();
    world.stepSeconds(0.7);
    EXPECT_FALSE(curtain.State());
    expectCornersAt(curtain.separatePos);
}

TEST_F(TransitionCtrlTest, ChangeStateTogglesAtOnceByTheUnclampedStretchAndInitStateReopens) {
    platform::Screen::setSize(1080, 2400); // stretch 0.8 while the curtain's scale stays 1
    TransitionCtrl& curtain = makeCurtain();
    // No frame is stepped between this and the next reading, so the difference is the immediate
    // jump of ChangeState.
    const Vec3 before = corners[3]->transform().position();
    curtain.ChangeState();
    EXPECT_TRUE(curtain.state);
    const Vec3 moved = corners[3]->transform().position();
    // ChangeState moves by offset3, not by the offset2 that Gather uses. For this corner that is 2
    // * 0.8 = 1.6 on both axes; with the clamped scale it would be 2.
    EXPECT_NEAR(moved.x - before.x, 1.6f, kNear);
    EXPECT_NEAR(moved.y - before.y, 1.6f, kNear);
    curtain.ChangeState();
    EXPECT_FALSE(curtain.state);
    expectAt(*corners[3], before.xy());

    curtain.Gather();
    world.stepSeconds(0.2);
    curtain.InitState();
    EXPECT_FALSE(curtain.state);
    // 0.7 s after Gather, later than its half second, so a tween that survived the reset would
    // have closed the corners by now.
    world.stepSeconds(0.5); // the interrupted close does not carry on
    expectCornersAt(curtain.separatePos);
    EXPECT_FLOAT_EQ(curtain.transform().localScale().x, 1);

    // An opening cut short by a reset must not mark the next close as open.
    curtain.Gather();
    world.stepSeconds(1);
    curtain.Separat();
    world.stepSeconds(0.3);
    curtain.InitState();
    curtain.Gather();
    // The cancelled opening would have ended about 0.67 s after its start. This wait reaches 1.0
    // s, so a leftover completion callback would have cleared the flag.
    world.stepSeconds(0.7);
    EXPECT_TRUE(curtain.State());
}

// ---- strip curtain ----

class CutAnimTest : public CurtainTest {
protected:
    // Gives every overlay test a known scene to leave. Fatal assertions cannot be used in a
    // constructor, hence EXPECT_TRUE.
    CutAnimTest() { EXPECT_TRUE(SceneManager::loadFromText("Start", R"({"objects":[{"name":"EventSystem"}]})")); }

    /// A started overlay with two 200-wide strips and a mask.
    CutAnim& makeOverlay() {
        GameObject* root = world.makeObject("CutCanvas");
        root->setActive(false);
        auto* overlay = root->addComponent<CutAnim>();
        // The order in pics decides the side: index 0 enters from the left and index 1 from the
        // right. The x of 0 set here is the closed position, which the overlay replaces when it
        // starts.
        for (float y : {30.0f, -30.0f}) {
            auto* strip = world.makeObject("strip", root)->addComponent<platform::Image>();
            strip->transform().setSizeDelta({200, 100});
            strip->transform().setLocalPosition({0, y, 0});
            overlay->pics.emplace_back(strip);
            strips.push_back(&strip->gameObject());
        }
        mask = world.makeObject("mask", root);
        overlay->mask = mask;
        root->setActive(true);
        world.step();
        return *overlay;
    }

    float stripX(int i) const { return strips[std::size_t(i)]->transform().localPosition().x; }

    std::vector<GameObject*> strips;
    GameObject* mask = nullptr;
};

TEST_F(CutAnimTest, AChangeSlidesTheStripsInLoadsOnceAndSlidesThemOutTheOtherWay) {
    CutAnim& overlay = makeOverlay();
    EXPECT_FALSE(mask->activeSelf());
    // The waiting place is 5 beyond the strip's own width of 200.
    EXPECT_FLOAT_EQ(stripX(0), -205); // even strips wait on the left
    EXPECT_FLOAT_EQ(stripX(1), 205);
    int changes = 0;
    // The listener captures a local by reference and the event is static, so it has to be removed
    // before the test returns.
    SceneManager::activeSceneChanged().add(this, [&](platform::Scene*, platform::Scene*) { ++changes; });

    overlay.LoadScene("Package", 0);
    overlay.LoadScene("Game2", 0); // same frame: ignored
    EXPECT_TRUE(CutAnim::isLoading);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(world.logged("start loading Package"));
    // Partway in, both strips lie strictly between their waiting places and 0.
    world.stepSeconds(0.15);
    EXPECT_GT(stripX(0), -205);
    EXPECT_LT(stripX(0), 0);
    EXPECT_LT(stripX(1), 205);
    EXPECT_GT(stripX(1), 0);
    world.stepSeconds(0.5); // 0.65 s: the scene has loaded in the background but is held
    EXPECT_TRUE(CutAnim::isLoading);
    EXPECT_EQ(SceneManager::activeScene().name(), "Start");
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(stripX(0), 0, kNear);
    // At 0.7 s the hold ends. The flag clears here, while the scene may need further frames to
    // become active, so the test steps until it is.
    world.stepSeconds(0.05);
    EXPECT_FALSE(CutAnim::isLoading);
    stepUntilScene("Package");
    EXPECT_EQ(overlay.lastScene, "Start");
    EXPECT_EQ(CutAnim::instance(), &overlay);

    // The strips keep their direction of travel: the one that came from the left goes on to the
    // right. The mask stays on until they are out.
    world.stepSeconds(0.2);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_GT(stripX(0), 0); // out to the right
    EXPECT_LT(stripX(1), 0); // out to the left
    world.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(stripX(0), 205);
    EXPECT_FLOAT_EQ(stripX(1), -205);
    EXPECT_FALSE(mask->activeSelf());
    // The ignored request for Game2 caused no second change.
    EXPECT_EQ(changes, 1);

    // Goes back to the scene recorded in lastScene, with the same timing as a named load.
    overlay.LoadLastScene();
    world.stepSeconds(0.7);
    stepUntilScene("Start");
    SceneManager::activeSceneChanged().remove(this);
}

TEST_F(CutAnimTest, AnUnknownSceneGivesTheInputBack) {
    CutAnim& overlay = makeOverlay();
    overlay.LoadScene("Nowhere", 0);
    // Covers the slide in, the failed load and the slide out, since the strips leave even though
    // no scene changed.
    world.stepSeconds(1.2);
    EXPECT_EQ(SceneManager::activeScene().name(), "Start");
    EXPECT_TRUE(world.logged("\"Nowhere\" cannot be loaded"));
    EXPECT_FALSE(CutAnim::isLoading);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FLOAT_EQ(stripX(0), 205); // the strips have left the screen
    EXPECT_FLOAT_EQ(stripX(1), -205);
    EXPECT_EQ(overlay.lastScene, "");

    overlay.LoadScene("Package", 0); // and the next change works
    world.stepSeconds(0.7);
    stepUntilScene("Package");
}

TEST_F(CutAnimTest, ASecondOverlayLeavesAndDirectLoadsStillLiftTheMask) {
    CutAnim& overlay = makeOverlay();
    GameObject* again = world.makeObject("CutCanvas2");
    // The Ref turns false once its object is destroyed, which the plain pointer could not show.
    platform::Ref<GameObject> againRef(again);
    again->addComponent<CutAnim>();
    world.step();
    EXPECT_EQ(CutAnim::instance(), &overlay);
    EXPECT_FALSE(againRef);

    int lifted = 0;
    CutAnim::onNewSceneLoaded.add(this, [&] { ++lifted; });
    // Switched on by hand, because a direct SceneManager load does not pass through LoadScene,
    // which would otherwise do it.
    mask->setActive(true);
    SceneManager::load("Game2");
    world.stepSeconds(0.4);
    EXPECT_EQ(lifted, 1);
    EXPECT_FALSE(mask->activeSelf());
    // Strip 0 waited at -205 and ends on its exit side, so the slide out runs after a direct load
    // as well.
    EXPECT_FLOAT_EQ(strips[0]->transform().localPosition().x, 205);
    // The event is static and the callback refers to a local counter, so it must not stay
    // registered.
    CutAnim::onNewSceneLoaded.remove(this);
}

} // namespace core::test
