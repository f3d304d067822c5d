// The reusable tween widgets (loops, pops, shake, self-destroy), the fitters that adapt canvases
// and the camera to the screen, the popup background builder and the link underline.

#include "core/CameraScript.hpp"
#include "core/CanvasMatch.hpp"
#include "core/CanvasScale.hpp"
#include "core/CoreTypes.hpp"
#include "core/Destroyobj.hpp"
#include "core/DotweenAction.hpp"
#include "core/PreLoading.hpp"
#include "core/ShellSeams.hpp"
#include "core/SplashMatch.hpp"
#include "core/UnderLine.hpp"
#include "core/WindowsAnim.hpp"
#include "core/donghua.hpp"
#include "core/maxsudongh.hpp"
#include "core/mianbsz.hpp"
#include "core/saoguang.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/FontMetrics.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/platform/ui/UiTest.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Vec3;
using ::testing::FloatNear;

class TweenWidgetsTest : public platform::test::WorldTest {
protected:
    TweenWidgetsTest() {
        platform::registerUiTypes();
        platform::installUiHooks();
        registerCoreTypes();
    }
    /// Runs this many seconds in frames of 10 ms (rounded to whole frames).
    void run(double seconds) { world.step(int(std::lround(seconds / 0.01)), 0.01f); }
    static float alphaOf(const platform::Image& image) { return image.color().a; }
};

// ---- fitters ----

struct ScreenCase {
    std::string name;
    int width;
    int height;
    // The weights expected from CanvasMatch, SplashMatch and CanvasScale, in this order. They are
    // compared with matchWidthOrHeight of the three scalers.
    float canvasMatch;
    float splashMatch;
    float canvasScale;
    float cameraSize; // from a size of 9.6
};

/// The four fitters on their canvases and camera, as scenes hold them.
class FitterFixture : public TweenWidgetsTest {
protected:
    // Call it after setting the screen size, because the fitters take their first fit from it.
    // Each canvas gets its scaler before its fitter, and the camera component is there before
    // CameraScript.
    void makeFitters() {
        GameObject* board = world.makeObject("Board");
        boardScaler = board->addComponent<platform::CanvasScaler>();
        board->addComponent<CanvasMatch>();
        GameObject* splash = world.makeObject("Splash");
        splashScaler = splash->addComponent<platform::CanvasScaler>();
        splash->addComponent<SplashMatch>();
        GameObject* home = world.makeObject("Home");
        home->setActive(false); // as a scene file does: the field is set before it wakes
        homeScaler = home->addComponent<platform::CanvasScaler>();
        home->addComponent<CanvasScale>()->canvasScaler = homeScaler;
        home->setActive(true);
        GameObject* cameraObject = world.makeObject("Main Camera");
        camera = cameraObject->addComponent<platform::Camera2D>();
        // Set before the fitter is added: the expected camera sizes all start from this value.
        camera->setOrthographicSize(9.6f);
        fitter = cameraObject->addComponent<CameraScript>();
        // One frame is all the fitters get before their results are checked.
        world.step();
    }
    void expectFit(const ScreenCase& c) const {
        EXPECT_NEAR(boardScaler->matchWidthOrHeight(), c.canvasMatch, 1e-5) << c.name;
        EXPECT_NEAR(splashScaler->matchWidthOrHeight(), c.splashMatch, 1e-5) << c.name;
        EXPECT_NEAR(homeScaler->matchWidthOrHeight(), c.canvasScale, 1e-5) << c.name;
        // The size grows only where 9.6 would cut the 10.8 wide design: at 1080 x 2400 the aspect
        // is 0.45 and 10.8 / (2 x 0.45) = 12. At 1200 x 2000 the aspect is 0.6, 9 would do, and
        // 9.6 stays.
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.cameraSize) << c.name;
        // The design width always fits across the camera.
        EXPECT_GE(2 * camera->orthographicSize() * platform::Screen::aspect(), 10.8f - 1e-4f) << c.name;
    }

    // Null until makeFitters has run.
    platform::CanvasScaler *boardScaler = nullptr, *splashScaler = nullptr, *homeScaler = nullptr;
    platform::Camera2D* camera = nullptr;
    CameraScript* fitter = nullptr;
};

// The CanvasScale weights agree with 16 times the aspect's excess over 9:16: 16 x (0.6 - 0.5625) =
// 0.6 and 16 x (0.75 - 0.5625) = 3. So a weight above 1 must be kept as it is. At 9:16 and
// narrower it is 0.
const ScreenCase kScreens[] = {
    {"NineByTwenty", 1080, 2400, 0.25f, 1, 0, 12}, {"NineByEighteen", 1080, 2160, 0.25f, 1, 0, 10.8f},
    {"NineBySixteen", 1080, 1920, 1, 0, 0, 9.6f},  {"ThreeByFive", 1200, 2000, 1, 0, 0.6f, 9.6f},
    {"ThreeByFour", 1536, 2048, 1, 0, 3, 9.6f},
};

// The parameter is added here and not in the fixture, so that the resize test can use the same
// fitters with a plain TEST_F.
class FitterTest : public FitterFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FitterTest, FittersFollowTheScreenAspect) {
    const ScreenCase& c = GetParam();
    platform::Screen::setSize(c.width, c.height);
    makeFitters();
    expectFit(c);
    EXPECT_EQ(CameraScript::instance(), fitter);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitterTest, ::testing::ValuesIn(kScreens), platform::test::CaseName{});

TEST_F(FitterFixture, FittersFitAgainOnTheFrameAfterAResize) {
    // From the tallest screen through every other and back: a camera widened for a narrow
    // screen narrows again, and each weight is the new screen's own.
    platform::Screen::setSize(kScreens[0].width, kScreens[0].height);
    makeFitters();
    // The expected camera sizes run 12, 9.6, 9.6, 10.8, 9.6, 12. A fitter that started from its
    // last result instead of the original 9.6 would stay at 12.
    for (const ScreenCase* c : {&kScreens[2], &kScreens[4], &kScreens[1], &kScreens[3], &kScreens[0]}) {
        platform::Screen::setSize(c->width, c->height);
        world.step();
        expectFit(*c);
    }
}

TEST_F(TweenWidgetsTest, CanvasMatchReportsTheDimPanelSizeAtTheEndOfTheFrame) {
    std::vector<platform::Vec2> sizes;
    shellSeams().GameMatch_canvasSize = [&sizes](platform::Vec2 size) { sizes.push_back(size); };
    GameObject* board = world.makeObject("Board");
    board->addComponent<platform::CanvasScaler>();
    GameObject* panel = world.makeObject("zhepanl", board);
    panel->transform().setSize({1080, 2340});
    // The panel is assigned after the component was added to an active object, so the report must
    // not be made while the component is being added.
    board->addComponent<CanvasMatch>()->zhepanl = panel;
    // Nothing may be reported before the frame has run, since the panel's size counts only at its
    // end.
    EXPECT_TRUE(sizes.empty());
    world.step();
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_FLOAT_EQ(sizes[0].x, 1080);
    EXPECT_FLOAT_EQ(sizes[0].y, 2340);
    world.step(3);
    EXPECT_EQ(sizes.size(), 1u) << "frames without a resize report nothing";
    // After a resize the panel has the new screen's size; the report follows at that frame's end.
    platform::Screen::setSize(960, 540);
    // Set by hand, as the size a 1920 high canvas has on this screen: 1920 x 960 / 540 is about
    // 3413.
    panel->transform().setSize({3413, 1920});
    world.step();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_FLOAT_EQ(sizes[1].x, 3413);
}

TEST_F(TweenWidgetsTest, FittersWithoutTheirPartsLogAndCarryOn) {
    GameObject* board = world.makeObject("Board");
    board->addComponent<platform::CanvasScaler>();
    GameObject* panel = world.makeObject("zhepanl", board);
    // This board has its scaler and panel, so only the receiver of the size is absent. The bare
    // object below lacks the scaler, the panel and the camera.
    board->addComponent<CanvasMatch>()->zhepanl = panel;
    GameObject* bare = world.makeObject("Bare");
    bare->addComponent<CanvasMatch>();
    bare->addComponent<CanvasScale>();
    bare->addComponent<CameraScript>();
    // Several frames, so that an absent part has to be survived repeatedly and not just at the
    // start.
    world.step(3);
    EXPECT_TRUE(world.logged("GameMatch"));   // the seam nobody installed yet
    EXPECT_TRUE(world.logged("no dim panel"));
    EXPECT_TRUE(world.logged("no canvas scaler"));
    EXPECT_TRUE(world.logged("no camera"));
}

// ---- popup background ----

struct BackgroundCase {
    std::string name;
    // The height asked for, before the 0.7 that the test adds; the next field is the height
    // expected after the build.
    int popupHeight;
    int height;
    // Positions in the order the pieces are made, from the top down.
    std::vector<float> bigY;
    std::vector<float> smallY;
};

class BackgroundFixture : public TweenWidgetsTest {
protected:
    BackgroundFixture() {
        // The builder finds its templates by name in the shared loader. These hold nothing but a
        // name, which is enough for piecesY to tell the pieces apart.
        PreLoading* loader = PreLoading::instance();
        for (const char* name : {"big", "small", "mianb"})
            loader->pretran[name] = platform::Template::parse(R"({"name": ")" + std::string(name) + R"("})", "test");
    }
    /// A popup of a width and height carrying the builder.
    mianbsz* makePopup(float height) {
        GameObject* popup = world.makeObject("Popup");
        // An existing child, so that the base has something to be placed in front of in the child
        // order.
        world.makeObject("Title", popup);
        popup->transform().setSize({600, height});
        return popup->addComponent<mianbsz>();
    }
    /// Anchored y of the base's children with a name, first child first.
    static std::vector<float> piecesY(const GameObject& base, const std::string& name) {
        std::vector<float> ys;
        for (int i = 0; i < base.childCount(); ++i)
            if (const GameObject* child = base.child(i); child->name() == name) ys.push_back(child->transform().anchoredPosition().y);
        return ys;
    }
};

class BackgroundTest : public BackgroundFixture, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, BackgroundGrowsInWholePieces) {
    const BackgroundCase& c = GetParam();
    // The 0.7 matters for 785: the rest of 35 is exactly half a small piece and adds none, while
    // 35.7 would round up to one.
    mianbsz* builder = makePopup(float(c.popupHeight) + 0.7f); // the height is truncated
    builder->sc();
    GameObject* base = builder->ban.get();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->parent(), &builder->gameObject());
    // The title was there first, so the base has to be moved to index 0 and not merely appended.
    EXPECT_EQ(base->siblingIndex(), 0);
    EXPECT_FLOAT_EQ(builder->gameObject().transform().size().y, float(c.height));
    EXPECT_FLOAT_EQ(builder->gameObject().transform().size().x, 600);
    EXPECT_FLOAT_EQ(base->transform().size().y, float(c.height));
    // Each piece goes first among the base's children, so the last made comes first.
    std::vector<float> big(c.bigY.rbegin(), c.bigY.rend());
    std::vector<float> small(c.smallY.rbegin(), c.smallY.rend());
    EXPECT_EQ(piecesY(*base, "big"), big);
    EXPECT_EQ(piecesY(*base, "small"), small);
    // The list must hold one entry for each piece, big and small together, and not the base.
    EXPECT_EQ(builder->garr.size(), c.bigY.size() + c.smallY.size());
}

// The numbers fit a base of 750, big pieces of 200 and small ones of 70. For 1250 the rest is 500:
// two big, then 100 / 70 rounds to one small, giving 750 + 400 + 70 = 1220. For 926 the rest is
// 176: no big, and 2.51 rounds to three small, giving 960. The first piece sits at -430, and the
// next one follows lower by the height of the piece before it.
INSTANTIATE_TEST_SUITE_P(
    Heights, BackgroundTest,
    ::testing::Values(BackgroundCase{"AtTheBaseLimit", 784, 750, {}, {}},
                      BackgroundCase{"RestOfExactlyHalfASmallPiece", 785, 750, {}, {}},
                      BackgroundCase{"OneSmall", 800, 820, {}, {-430}},
                      BackgroundCase{"OneBigOneSmall", 1000, 1020, {-430}, {-630}},
                      BackgroundCase{"TwoBig", 1150, 1150, {-430, -630}, {}},
                      BackgroundCase{"TwoBigOneSmall", 1250, 1220, {-430, -630}, {-830}},
                      BackgroundCase{"RestRoundsUpAPiece", 926, 960, {}, {-430, -500, -570}}),
    platform::test::CaseName{});

TEST_F(BackgroundFixture, RefittingReplacesThePiecesAtOnceAndKeepsOneBase) {
    mianbsz* builder = makePopup(1250);
    builder->sc();
    GameObject* base = builder->ban.get();
    // The build wrote its own height into the popup, so a new one is set before building again.
    // 700 is less than the base, which gives no pieces and a height of 750.
    builder->gameObject().transform().setSize({600, 700});
    builder->sc();
    EXPECT_EQ(builder->ban.get(), base);
    // No frame has run since the rebuild, so the old pieces must leave the base at once and not at
    // the end of the frame.
    EXPECT_EQ(base->childCount(), 0);
    EXPECT_TRUE(builder->garr.empty());
    EXPECT_FLOAT_EQ(base->transform().size().y, 750);
    builder->gameObject().transform().setSize({600, 1000});
    builder->sc();
    EXPECT_EQ(base->childCount(), 2);
    EXPECT_EQ(builder->gameObject().childCount(), 2); // the base and the title
}

// Uses the plain fixture, so the loader has not been given the three templates.
TEST_F(TweenWidgetsTest, BackgroundWithoutTemplatesStillSizesThePopup) {
    GameObject* popup = world.makeObject("Popup");
    popup->transform().setSize({600, 1000});
    auto* builder = popup->addComponent<mianbsz>();
    builder->sc();
    EXPECT_EQ(builder->ban.get(), nullptr);
    // The same height as with templates: 750 + 200 + 70. The size is worked out even though no
    // piece can be made.
    EXPECT_FLOAT_EQ(popup->transform().size().y, 1020);
    EXPECT_TRUE(world.logged("mianb"));
}

// ---- underline ----

/// Underscores twice as wide as every other character, so that halves show up.
class WideUnderscore : public platform::FontMetrics {
public:
    // Size and style are ignored, so a link of n characters without underscores is n wide and
    // needs n / 2 underscores.
    float advance(char32_t c, float, platform::FontStyle) const override { return c == U'_' ? 2.0f : 1.0f; }
};

struct UnderlineCase {
    std::string name;
    std::string key;
    std::string link;
    std::string underline;
};

class UnderlineTest : public TweenWidgetsTest, public ::testing::WithParamInterface<UnderlineCase> {
protected:
    UnderlineTest() {
        // The table has to exist before a test activates its object, which looks up the key.
        resources_.write("Localization/English/A.json",
                         R"({"One": "a", "Three": "abc", "Five": "abcde", "Seven": "abcdefg", "Eight": "abcdefgh"})");
        platform::FontMetrics::install(std::make_shared<WideUnderscore>());
    }
    // The metrics are installed through a static call and would otherwise outlast this test and
    // change text widths in later ones.
    ~UnderlineTest() override { platform::FontMetrics::install(nullptr); }

    platform::test::TempResources resources_{world.dataDir()};
};

TEST_P(UnderlineTest, UnderlineIsAsWideAsTheLinkRoundedHalfToEven) {
    const UnderlineCase& c = GetParam();
    GameObject* object = world.makeObject("Link");
    // Kept inactive until both texts and the key are set, since the component fills the texts when
    // it wakes.
    object->setActive(false);
    auto* link = world.makeObject("URL", object)->addComponent<platform::Text>();
    auto* line = world.makeObject("Line", object)->addComponent<platform::Text>();
    auto* underline = object->addComponent<UnderLine>();
    underline->URL = link;
    underline->URL_UderLine = line;
    underline->DicKey = c.key;
    object->setActive(true);
    // Checked without running a frame, so both texts must be set during activation.
    EXPECT_EQ(link->text(), c.link);
    EXPECT_EQ(line->text(), c.underline);
}

// With underscores two wide, three characters give 1.5 and five give 2.5, which both round to 2;
// seven give 3.5 and round to 4. One character gives 0.5, which rounds to 0 and is raised to 1,
// and the empty text is raised the same way.
INSTANTIATE_TEST_SUITE_P(Links, UnderlineTest,
                         ::testing::Values(UnderlineCase{"MissingKeyShowsNothingAndOneUnderscore", "Nope", "", "_"},
                                           UnderlineCase{"BelowOneKeepsOne", "One", "a", "_"},
                                           UnderlineCase{"HalfRoundsUpToEven", "Three", "abc", "__"},
                                           UnderlineCase{"HalfRoundsDownToEven", "Five", "abcde", "__"},
                                           UnderlineCase{"ThreeAndAHalfGivesFour", "Seven", "abcdefg", "____"},
                                           UnderlineCase{"Whole", "Eight", "abcdefgh", "____"}),
                         platform::test::CaseName{});

// ---- loops ----

struct LoopCase {
    std::string name;
    int type;
    // For the spin its sign sets the direction: 1 reaches 180 after half a loop and -1 reaches
    // -180.
    float zerotype;
    // Reads the one property that the loop moves, so the same test body serves angle, alpha and
    // scale.
    std::function<float(const GameObject&)> read;
    float atStart;
    float afterHalfLoop; // half the loop's time in
    float loopSeconds;
};

// The angle is expected with its sign, -180 for the backward spin, and not wrapped into 0 to 360.
float spinZ(const GameObject& o) { return o.transform().localEulerAngles().z; }
float imageAlpha(const GameObject& o) { return o.getComponent<platform::Image>()->color().a; }
float scaleY(const GameObject& o) { return o.transform().localScale().y; }

class LoopTest : public TweenWidgetsTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopPlaysPausesWhileDisabledAndRestartsWhenEnabled) {
    const LoopCase& c = GetParam();
    GameObject* object = world.makeObject("Deco");
    object->setActive(false);
    object->addComponent<platform::Image>();
    auto* deco = object->addComponent<donghua>();
    deco->Type = c.type;
    deco->zerotype = c.zerotype;
    // Five percent of the change over half a loop: 9 degrees for the spin, 0.025 for the blink,
    // 0.0005 for the breathing. A fixed tolerance would be too strict for one or too loose for
    // another.
    const float tolerance = 0.05f * std::abs(c.afterHalfLoop - c.atStart);
    object->setActive(true);
    // No frame has run yet, so enabling must put the property at its start value immediately.
    EXPECT_THAT(c.read(*object), FloatNear(c.atStart, 1e-4f));
    run(c.loopSeconds / 2);
    EXPECT_THAT(c.read(*object), FloatNear(c.afterHalfLoop, tolerance));

    object->setActive(false);
    const float paused = c.read(*object);
    // A quarter loop is long enough for a tween that was still running to move the value visibly.
    run(c.loopSeconds / 4);
    EXPECT_FLOAT_EQ(c.read(*object), paused);

    object->setActive(true);
    // Enabling starts over from the first value instead of resuming from the paused one.
    EXPECT_THAT(c.read(*object), FloatNear(c.atStart, 1e-4f));
    run(c.loopSeconds * 2); // endless: two more loops later it is still going
    EXPECT_TRUE(deco->tween->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Types, LoopTest,
                         ::testing::Values(LoopCase{"Spin", 0, 1, spinZ, 0, 180, 10},
                                           LoopCase{"SpinBackwards", 0, -1, spinZ, 0, -180, 10},
                                           LoopCase{"Blink", 1, 1, imageAlpha, 1, 0.5f, 1},
                                           LoopCase{"Breathe", 2, 1, scaleY, 0.99f, 1.0f, 1.6f}),
                         platform::test::CaseName{});

TEST_F(TweenWidgetsTest, SquashPlaysItsThreeStepsOnce) {
    GameObject* object = world.makeObject("Deco");
    object->setActive(false);
    auto* deco = object->addComponent<donghua>();
    // Leaves the scale to suDongh alone; an unknown type is logged and the component stays usable.
    deco->Type = 99; // no loop of its own
    object->setActive(true);
    EXPECT_TRUE(world.logged("unknown Type 99"));
    deco->suDongh();
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i) {
        // Samples at the end of each step of 0.1 s: stretched to 1.05, squashed to 0.95, back to
        // 1.
        run(0.1);
        ys.push_back(scaleY(*object));
    }
    EXPECT_THAT(ys, ::testing::ElementsAre(FloatNear(1.05f, 0.02f), FloatNear(0.95f, 0.02f), FloatNear(1.0f, 0.02f)));
    // Half a second more without a change shows that the squash does not repeat.
    run(0.5);
    EXPECT_FLOAT_EQ(scaleY(*object), 1);
}

TEST_F(TweenWidgetsTest, CrossFadeRestartsAsASingleLoopFromItsFirstStep) {
    GameObject* object = world.makeObject("Glow");
    object->setActive(false);
    std::vector<platform::Image*> images;
    auto* fader = object->addComponent<maxsudongh>();
    for (const char* name : {"A", "B", "C"}) {
        auto* image = world.makeObject(name, object)->addComponent<platform::Image>();
        image->setAlpha(0);
        images.push_back(image);
        // The order in this list is the order of the fade, so A belongs to the first step.
        fader->imarr.push_back(image);
    }
    object->setActive(true);
    run(1.0);
    EXPECT_THAT(alphaOf(*images[0]), FloatNear(1, 1e-3f));
    EXPECT_THAT(alphaOf(*images[1]), FloatNear(0.75f, 1e-3f));
    run(1.5);
    EXPECT_THAT(alphaOf(*images[0]), FloatNear(0, 1e-3f));
    EXPECT_THAT(alphaOf(*images[1]), FloatNear(0, 1e-3f));

    // Leave mid-step, come back: only a fresh loop runs, from its first step.
    run(0.7);
    // This is 3.2 s in. The alphas are cleared by hand so that the second run starts like the
    // first and can be held to the same readings.
    object->setActive(false);
    for (platform::Image* image : images) image->setAlpha(0);
    object->setActive(true);
    run(1.0);
    EXPECT_THAT(alphaOf(*images[0]), FloatNear(1, 1e-3f));
    EXPECT_THAT(alphaOf(*images[1]), FloatNear(0.75f, 1e-3f));
    // A loop left over from before would have gone on fading and brought up the third image by
    // now.
    EXPECT_THAT(alphaOf(*images[2]), FloatNear(0, 1e-3f));
    run(3.0); // to the end of the third step: the first image with the third
    EXPECT_THAT(alphaOf(*images[0]), FloatNear(1, 1e-3f));
    EXPECT_THAT(alphaOf(*images[2]), FloatNear(1, 1e-3f));
}

TEST_F(TweenWidgetsTest, ShineSweepsJumpsBackWaitsAndStopsWhenDisabled) {
    GameObject* button = world.makeObject("Button");
    GameObject* shine = world.makeObject("Shine", button);
    auto* shineImage = shine->addComponent<platform::Image>();
    // Starts invisible, so the alpha seen mid-sweep must come from the sweep itself.
    shineImage->setAlpha(0);
    button->setActive(false);
    auto* sweep = button->addComponent<saoguang>();
    sweep->guan = shine;
    sweep->Startposition = {-100, 0, 0};
    sweep->endposition = {100, 0, 0};
    sweep->finishtime = 1;
    sweep->delay = 0.5f;
    sweep->Alpha = true;
    button->setActive(true);
    // The shine is placed at its start on enabling, before a frame has run.
    EXPECT_FLOAT_EQ(shine->transform().localPosition().x, -100);

    // Half of the 1 s sweep: under way and fully visible.
    run(0.5);
    EXPECT_GT(shine->transform().localPosition().x, -100);
    EXPECT_THAT(alphaOf(*shineImage), FloatNear(1, 0.02f));
    run(0.49);
    EXPECT_THAT(shine->transform().localPosition().x, FloatNear(100, 1));
    // Now 1.02 s in, just past the end of the sweep: the shine is back at the start and faded out.
    run(0.03);
    EXPECT_FLOAT_EQ(shine->transform().localPosition().x, -100); // back, waiting
    EXPECT_THAT(alphaOf(*shineImage), FloatNear(0, 0.02f));
    // At 1.42 s the 0.5 s delay is not over yet, as it ends at 1.5 s.
    run(0.4);
    EXPECT_FLOAT_EQ(shine->transform().localPosition().x, -100);
    // At 1.72 s the second sweep has been running for about 0.2 s.
    run(0.3);
    EXPECT_GT(shine->transform().localPosition().x, -100); // the next sweep

    // The button carries the component and the shine is only its child, so this tests that
    // disabling the owner stops the movement.
    button->setActive(false);
    const float stopped = shine->transform().localPosition().x;
    run(0.5);
    EXPECT_FLOAT_EQ(shine->transform().localPosition().x, stopped);
}

// ---- window pop, shake, self-destroy ----

TEST_F(TweenWidgetsTest, WindowPopStaggersEveryEntryAndSkipsInactiveOnes) {
    GameObject* window = world.makeObject("Window");
    window->setActive(false);
    auto* pop = window->addComponent<WindowsAnim>();
    std::vector<GameObject*> parts;
    for (const char* name : {"First", "Hidden", "Third"}) {
        GameObject* part = world.makeObject(name, window);
        // A rest scale other than 1 shows that the pop multiplies: 2 x 1.05 = 2.1 at the peak and
        // 2 x 0.975 = 1.95 at the dip, while z goes from 1 to 1.05.
        part->transform().setLocalScale({2, 2, 1});
        parts.push_back(part);
        pop->animObj.push_back(part);
    }
    // The inactive entry is skipped but keeps its place in the count, so the third one still waits
    // 2 x 0.04 s and not 0.04 s.
    parts[1]->setActive(false);
    GameObject* note = world.makeObject("Note", window);
    pop->MusicObj.push_back(note);
    window->setActive(true);

    // Before the third entry's 0.08 s are over, while the first, which has no delay, is already
    // growing.
    run(0.06);
    EXPECT_FLOAT_EQ(parts[2]->transform().localScale().x, 2); // its delay is 2 x 0.04
    EXPECT_GT(parts[0]->transform().localScale().x, 2);
    run(0.09); // 0.15: the first entry at its peak
    EXPECT_THAT(parts[0]->transform().localScale().x, FloatNear(2.1f, 0.005f));
    EXPECT_THAT(parts[0]->transform().localScale().z, FloatNear(1.05f, 0.005f));
    // The third entry peaks at 0.08 + 0.15 = 0.23 s, the same time after its start as the first.
    run(0.08); // 0.23: the third entry at its peak
    EXPECT_THAT(parts[2]->transform().localScale().x, FloatNear(2.1f, 0.005f));
    EXPECT_THAT(note->transform().localEulerAngles().z, FloatNear(10, 1.0f));
    // That is 0.35 s after the third entry's own start, at the dip below its rest scale.
    run(0.2); // 0.43: the third entry settled down
    EXPECT_THAT(parts[2]->transform().localScale().x, FloatNear(1.95f, 0.005f));
    run(0.5);
    // Includes the hidden entry, whose scale must be as it was set.
    for (GameObject* part : parts) EXPECT_FLOAT_EQ(part->transform().localScale().x, 2);
    EXPECT_THAT(note->transform().localEulerAngles().z, FloatNear(0, 1e-3f));
}

TEST_F(TweenWidgetsTest, WindowClosedMidPopReopensFromItsRestScale) {
    GameObject* window = world.makeObject("Window");
    window->setActive(false);
    auto* pop = window->addComponent<WindowsAnim>();
    GameObject* part = world.makeObject("Part", window);
    pop->animObj.push_back(part);
    window->setActive(true);
    run(0.1);
    // Closed while the part is larger than at rest and reopened without a frame between. If the
    // current scale were taken as the new rest, the part would end above 1.
    window->setActive(false);
    window->setActive(true);
    run(1);
    EXPECT_FLOAT_EQ(part->transform().localScale().x, 1);

    // Destroyed mid-pop with its screen: the pop goes quietly.
    window->setActive(false);
    window->setActive(true);
    run(0.05);
    // No expectation follows; the test passes if the frames after it run without the pop touching
    // the destroyed parts.
    platform::destroy(window);
    run(0.5);
}

TEST_F(TweenWidgetsTest, ShakeEndsExactlyWhereItRestedEvenWhenShakenAgain) {
    GameObject* cell = world.makeObject("Cell");
    // 33.3 is not exact in binary, so the exact comparison at the end holds only if the rest
    // position itself is put back, not reached by adding and subtracting offsets.
    cell->transform().setLocalPosition({33.3f, 7, 0});
    DotweenAction::shake(cell);
    run(0.1);
    // The swing goes 10 to the left by 0.1 s and 10 to the right by 0.2 s.
    EXPECT_THAT(cell->transform().localPosition().x, FloatNear(23.3f, 0.5f));
    run(0.1);
    EXPECT_THAT(cell->transform().localPosition().x, FloatNear(43.3f, 0.5f));
    // Called at the far right, 10 away from the rest. Taking this as the new rest would give 53.3
    // at the next right swing instead of 43.3.
    DotweenAction::shake(cell); // swiped again mid-shake
    run(0.2);
    EXPECT_THAT(cell->transform().localPosition().x, FloatNear(43.3f, 0.5f)); // measured from the rest, not mid-swing
    run(0.25);
    EXPECT_EQ(cell->transform().localPosition(), (Vec3{33.3f, 7, 0}));
    // A null object must be accepted without a crash; there is nothing else to check.
    DotweenAction::shake(nullptr);
}

TEST_F(TweenWidgetsTest, ObjectDestroysItselfAfterItsTime) {
    GameObject* effect = world.makeObject("Effect");
    // The reference turns false once the object is destroyed, so it can be asked afterwards where
    // the plain pointer could not.
    platform::Ref<GameObject> ref = effect;
    effect->addComponent<Destroyobj>()->time = 1;
    run(0.9);
    EXPECT_TRUE(ref);
    // 1.1 s in total, past the time of 1 s; at 0.9 s the object still had to be there.
    run(0.2);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace core::test
