#include "platform/backend/HeadlessBackend.hpp"
#include "platform/backend/OffscreenRenderer.hpp"
#include "platform/backend/SceneRenderer.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

// Every allocation through operator new in this test program, counted while a test asks.
namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationsCounted{0};
} // namespace

void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsCounted.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Not inlined where this file deletes, or the compiler takes the free for a mismatch with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace platform::test {
namespace {

// Every kind of drawable the renderer handles, overlapping: a scaled background sprite, a
// nine-sliced button, a radial fill, a tilted key, text plain, italic, tinted and with an emoji,
// a half-transparent group, a world line and particles.
constexpr const char* kBusyScene = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera2D", "orthographicSize": 5, "backgroundColor": [0.1, 0.15, 0.2, 1]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"},
     {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
   "children": [
     {"name": "Background", "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Image", "sprite": "Sprites/panels/background"}]},
     {"name": "Button", "transform": {"anchoredPosition": [-150, 500], "sizeDelta": [523, 171]},
      "components": [{"type": "Image", "sprite": "Sprites/buttons/btn-green", "imageType": 1}],
      "children": [{"name": "Label", "transform": {"sizeDelta": [500, 150]},
        "components": [{"type": "Text", "text": "Play <i>now</i> 😀", "fontSize": 64, "alignment": 4,
                        "color": [1, 0.9, 0.3, 1]}]}]},
     {"name": "Timer", "transform": {"anchoredPosition": [250, 480], "sizeDelta": [201, 201]},
      "components": [{"type": "Image", "sprite": "Sprites/coins/coin", "imageType": 2, "fillAmount": 0.63}]},
     {"name": "Panel", "transform": {"anchoredPosition": [0, -200], "sizeDelta": [900, 700]},
      "components": [{"type": "CanvasGroup", "alpha": 0.6}, {"type": "Image", "color": [0.9, 0.4, 0.2, 1]}],
      "children": [
        {"name": "Key", "transform": {"anchoredPosition": [-200, 100], "sizeDelta": [223, 223], "rotation": [0, 0, 10]},
         "components": [{"type": "Image", "sprite": "Sprites/keys/key-disc"}]},
        {"name": "Cell", "transform": {"anchoredPosition": [150, 60], "sizeDelta": [191, 191]},
         "components": [{"type": "Image", "sprite": "Sprites/keys/cell-empty", "color": [1, 1, 1, 0.7]}]},
        {"name": "Words", "transform": {"anchoredPosition": [0, -200], "sizeDelta": [800, 200]},
         "components": [{"type": "Text", "text": "ภาษาไทย Wörter 単語", "fontSize": 56}]}]},
     {"name": "Marker", "transform": {"anchoredPosition": [-400, 420], "sizeDelta": [37, 37]},
      "components": [{"type": "Image", "color": [0.1, 0.2, 0.9, 0.8]}]}]},
  {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[-2, -3, 0], [1.3, -2.2, 0], [2, -3.4, 0]],
     "startWidth": 0.3, "endWidth": 0.1, "startColor": [0, 1, 0, 1], "endColor": [0, 0.5, 1, 0.5]}]},
  {"name": "Sparks", "transform": {"anchoredPosition": [1, 1, 0]}, "components": [{"type": "ParticleEffect",
     "rate": 0, "burst": 6, "speed": 1.5, "lifetime": 10, "startSize": 0.4, "endSize": 0.4, "looping": false,
     "startColor": [1, 0.8, 0.2, 1], "endColor": [1, 0.8, 0.2, 1], "sprite": "Sprites/board/sparkle"}]}]})";

/// Whether two frames have the same pixels, byte for byte.
::testing::AssertionResult samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->h != b->h || a->pitch != b->pitch) return ::testing::AssertionFailure() << "no frames of one size";
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x)
            if (rowA[x] != rowB[x])
                return ::testing::AssertionFailure() << "pixel " << x / 4 << "," << y << " channel " << x % 4 << ": "
                                                     << int(rowA[x]) << " kept, " << int(rowB[x]) << " drawn whole";
    }
    return ::testing::AssertionSuccess();
}

/// A surface standing in for a window's back buffer, drawn by a scene renderer that keeps the
/// frame in a texture of its own.
struct LostOutput {
    SdlHandle<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlHandle<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    SceneRenderer scene{renderer.get(), SceneRenderer::Output::Lost};

    /// Draws what changed and shows it; whether anything changed.
    bool drawAndShow() {
        const bool changed = scene.draw();
        scene.show();
        SDL_RenderFlush(renderer.get());
        return changed;
    }
};

/// The headless world with the SDL seams and a kept offscreen frame drawn by hand.
class SceneRendererTest : public WorldTest {
protected:
    SceneRendererTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EXPECT_TRUE(backend.start());
    }

    void load(const char* text) { ASSERT_TRUE(SceneManager::loadFromText("Test", text)); }

    /// One frame of the world, then the kept frame brought up to date; whether it drew.
    bool stepAndDraw() {
        world.step();
        return kept.draw();
    }

    /// Whether the kept frame has, byte for byte, the pixels of the same frame drawn whole anew.
    ::testing::AssertionResult sameAsDrawnWhole() {
        OffscreenRenderer whole;
        whole.draw();
        return samePixels(kept.pixels(), whole.pixels());
    }

    long damagedArea() const {
        long area = 0;
        for (const SDL_Rect& r : kept.scene().lastDamage().rects()) area += long(r.w) * r.h;
        return area;
    }

    HeadlessBackend backend; // the SDL seams: textures, sprites and font metrics
    OffscreenRenderer kept;
};

struct Change {
    const char* name;
    std::function<void()> apply;
    bool partial; ///< redrawn in part, not whole
};

TEST_F(SceneRendererTest, RedrawingWhatChangedGivesThePixelsOfAWholeRedraw) {
    load(kBusyScene);
    ASSERT_TRUE(stepAndDraw());
    EXPECT_TRUE(kept.scene().lastDamage().whole()) << "the first frame is drawn whole";
    const auto object = [](const char* path) { return GameObject::find(path); };
    const std::vector<Change> changes = {
        {"a mark over the edges of a sliced button, a tilted key and a fill", [&] {
             object("Canvas/Marker")->transform().setAnchoredPosition({-395.5f, 431.2f});
         }, true},
        {"...and over the tilted key", [&] { object("Canvas/Marker")->transform().setAnchoredPosition({-111.4f, -10.3f}); }, true},
        {"...and over the fill", [&] { object("Canvas/Marker")->transform().setAnchoredPosition({155.7f, 403.1f}); }, true},
        {"a fractional move", [&] { object("Canvas/Timer")->transform().setAnchoredPosition({257.3f, 471.6f}); }, true},
        {"a fade", [&] { object("Canvas/Panel/Cell")->getComponent<Image>()->setAlpha(0.35f); }, true},
        {"a text", [&] { object("Canvas/Button/Label")->getComponent<Text>()->setText("Go <i>on</i> 🎉"); }, true},
        {"a scaled sliced button", [&] { object("Canvas/Button")->transform().setLocalScale({1.07f, 0.93f, 1}); }, true},
        {"a fill", [&] { object("Canvas/Timer")->getComponent<Image>()->setFillAmount(0.2f); }, true},
        {"a turn", [&] { object("Canvas/Panel/Key")->transform().setLocalEulerAngles({0, 0, -7}); }, true},
        {"particles flying", [] {}, true},
        {"a group fading", [&] { object("Canvas/Panel")->getComponent<CanvasGroup>()->setAlpha(0.3f); }, true},
        {"something hidden", [&] { object("Canvas/Panel/Words")->setActive(false); }, true},
        {"a new order", [&] { object("Canvas/Timer")->setAsFirstSibling(); }, false},
        {"no camera, so another clear colour", [&] { object("Camera")->setActive(false); }, false},
    };
    for (const Change& change : changes) {
        change.apply();
        ASSERT_TRUE(stepAndDraw()) << change.name;
        // A second frame draws again with the copies made once the first one is seen twice.
        stepAndDraw();
        EXPECT_TRUE(sameAsDrawnWhole()) << change.name;
        if (change.partial) {
            EXPECT_FALSE(kept.scene().lastDamage().whole()) << change.name;
        }
    }
}

TEST_F(SceneRendererTest, AnUnchangedFrameDrawsNothingAndAMoveRedrawsItsTwoPlacesAlone) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Tile", "transform": {"anchoredPosition": [-100, 0], "sizeDelta": [40, 40]},
       "components": [{"type": "Image", "color": [0.2, 0.6, 0.9, 1]}]},
      {"name": "Other", "transform": {"anchoredPosition": [150, 300], "sizeDelta": [60, 60]},
       "components": [{"type": "Image", "color": [0.9, 0.6, 0.2, 1]}]}]}]})");
    ASSERT_TRUE(stepAndDraw());
    EXPECT_FALSE(stepAndDraw());
    EXPECT_TRUE(kept.scene().lastDamage().empty());

    GameObject::find("Canvas/Tile")->transform().setAnchoredPosition({100, 0});
    ASSERT_TRUE(stepAndDraw());
    ASSERT_EQ(kept.scene().lastDamage().rects().size(), 2u) << "the old place and the new one";
    EXPECT_LE(damagedArea(), 2 * 44 * 44);
    EXPECT_TRUE(sameAsDrawnWhole());
    EXPECT_FALSE(stepAndDraw());
}

TEST_F(SceneRendererTest, ATransparentDrawableIsLeftOutAndItsFadeInRedrawsIt) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Glow", "transform": {"sizeDelta": [80, 80]},
       "components": [{"type": "Image", "sprite": "Sprites/keys/cell-empty", "color": [1, 1, 1, 0]}]}]}]})");
    ASSERT_TRUE(stepAndDraw());
    Image* glow = GameObject::find("Canvas/Glow")->getComponent<Image>();
    glow->setColor({1, 1, 1, 0.001f}); // still rounds to nothing
    EXPECT_FALSE(stepAndDraw());
    Tweens::fade(*glow, 1.0f, 0.5f)->setEase(Ease::Linear);
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(stepAndDraw()) << frame;
    EXPECT_TRUE(sameAsDrawnWhole());
    stepAndDraw();
    EXPECT_FALSE(stepAndDraw()) << "the fade is over";
}

TEST_F(SceneRendererTest, ASizeThatChangesEveryFrameMakesNoScaledCopy) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Coin", "transform": {"sizeDelta": [150, 150]}, "components": [{"type": "Image", "sprite": "Sprites/coins/coin"}]}]}]})");
    GameObject* coin = GameObject::find("Canvas/Coin");
    Tweens::scale(*coin, 2.0f, 0.5f)->setEase(Ease::Linear);
    for (int frame = 0; frame < 25; ++frame) stepAndDraw();
    EXPECT_EQ(kept.scene().scaledCopies(), 0u);
    world.stepSeconds(1);
    stepAndDraw();
    stepAndDraw();
    EXPECT_EQ(kept.scene().scaledCopies(), 1u) << "the size it came to rest at";
    EXPECT_TRUE(sameAsDrawnWhole());
}

TEST_F(SceneRendererTest, DrawingChangesAllocatesNothingOnceThePicturesAreMade) {
    load(kBusyScene);
    Tweens::anchorMove(*GameObject::find("Canvas/Timer"), {100, 0}, 2)->setEase(Ease::Linear);
    Tweens::fillAmount(*GameObject::find("Canvas/Timer")->getComponent<Image>(), 0.1f, 2)->setEase(Ease::Linear);
    Tweens::fade(*GameObject::find("Canvas/Panel/Cell")->getComponent<Image>(), 0.1f, 2)->setEase(Ease::Linear);
    for (int frame = 0; frame < 5; ++frame) stepAndDraw();
    long allocations = 0;
    for (int frame = 0; frame < 10; ++frame) {
        world.step();
        allocationsCounted = 0;
        countingAllocations = true;
        EXPECT_TRUE(kept.draw());
        countingAllocations = false;
        allocations += allocationsCounted;
    }
    EXPECT_EQ(allocations, 0) << "a move, a fill, a fade, particles and unchanged text";
}

TEST_F(SceneRendererTest, ALostOutputIsShownWholeFromTheFrameKeptInATexture) {
    load(kBusyScene);
    GameObject::find("Sparks")->setActive(false);
    LostOutput output;
    const auto sameAsAFreshOne = [&] {
        LostOutput fresh;
        fresh.drawAndShow();
        EXPECT_TRUE(samePixels(output.surface.get(), fresh.surface.get()));
        SDL_FillRect(output.surface.get(), nullptr, 0xffff00ff); // undefined after the present
    };
    world.step();
    ASSERT_TRUE(output.drawAndShow());
    sameAsAFreshOne();
    GameObject::find("Canvas/Timer")->transform().setAnchoredPosition({230, 440});
    world.step();
    ASSERT_TRUE(output.drawAndShow());
    EXPECT_FALSE(output.scene.lastDamage().whole());
    sameAsAFreshOne();
    world.step();
    EXPECT_FALSE(output.drawAndShow());
    sameAsAFreshOne();
}

} // namespace
} // namespace platform::test
