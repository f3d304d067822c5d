#include "platform/assets/Settings.hpp"
#include "platform/backend/HeadlessBackend.hpp"
#include "platform/backend/SdlBackend.hpp"
#include "platform/backend/SdlEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform::test {
namespace {

using Rgb = std::array<int, 3>;

// A 100x100 blue-green image at the centre of a 540x960 canvas, over a dark grey camera background.
constexpr const char* kColouredImage = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera2D", "backgroundColor": [0.1, 0.1, 0.1, 1]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"},
     {"type": "CanvasScaler", "referenceResolution": [540, 960], "matchWidthOrHeight": 0.5}],
   "children": [{"name": "Tile", "transform": {"sizeDelta": [100, 100]},
                 "components": [{"type": "Image", "color": [0.2, 0.6, 0.9, 1]}]}]}]})";

/// A frame's pixels in one known format.
class Pixels {
public:
    explicit Pixels(const SDL_Surface* surface)
        : rgba_(surface ? SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {}
    /// Whether there is a frame.
    explicit operator bool() const { return rgba_ != nullptr; }
    int width() const { return rgba_->w; }
    int height() const { return rgba_->h; }
    /// The colour at a pixel, y down.
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(rgba_->pixels) + y * rgba_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SdlHandle<SDL_Surface> rgba_;
};

void expectNear(Rgb actual, Rgb wanted, const char* where) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[std::size_t(k)], wanted[std::size_t(k)], 3) << where << " channel " << k;
}

constexpr Rgb kTile{51, 153, 230};
constexpr Rgb kBackground{26, 26, 26};

/// The headless world with the UI kit registered and the backend's hooks before the UI kit's.
class BackendTest : public WorldTest {
protected:
    BackendTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        registerUiTypes();
        Backend::installHooks();
        installUiHooks();
    }

    void loadScene(const char* text) { ASSERT_TRUE(SceneManager::loadFromText("Test", text)); }

    std::filesystem::path shotPath() const { return world.dataDir() / "shot.png"; }

    Pixels loadShot() const { return Pixels(SdlHandle<SDL_Surface>(IMG_Load(shotPath().c_str())).get()); }
};

TEST_F(BackendTest, HeadlessScreenshotShowsTheImageAtTheCentre) {
    HeadlessBackend backend;
    ASSERT_TRUE(backend.start());
    EXPECT_EQ(Screen::size(), (Vec2{540, 960}));
    loadScene(kColouredImage);
    world.step();
    ASSERT_TRUE(backend.saveScreenshot(shotPath()));
    const Pixels shot = loadShot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);
    expectNear(shot.at(270, 480), kTile, "centre");
    expectNear(shot.at(270 + 45, 480 - 45), kTile, "inside the corner");
    expectNear(shot.at(270 + 55, 480), kBackground, "beside the tile");
    expectNear(shot.at(2, 2), kBackground, "screen corner");
}

TEST_F(BackendTest, HeadlessFrameFollowsTheScreenAndCanvasGroupAlpha) {
    HeadlessBackend backend;
    ASSERT_TRUE(backend.start());
    loadScene(kColouredImage);
    Screen::setSize(1080, 1920); // the scaler doubles the canvas
    GameObject::find("Canvas/Tile")->transform().setAnchoredPosition({100, 0});
    world.step();
    const Pixels frame(backend.pixels());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.width(), 1080);
    expectNear(frame.at(540 + 200 + 90, 960), kTile, "moved and doubled");
    expectNear(frame.at(540, 960), kBackground, "old place");

    GameObject::find("Canvas")->addComponent<CanvasGroup>()->setAlpha(0.5f);
    world.step();
    expectNear(Pixels(backend.pixels()).at(540 + 200, 960), {38, 89, 128}, "half transparent over the background");
}

TEST_F(BackendTest, WindowRendersReadsAndScreenshotsTheSameFrame) {
    SdlBackend backend;
    ASSERT_TRUE(backend.start()) << SDL_GetError();
    EXPECT_EQ(Screen::size(), (Vec2{540, 960}));
    loadScene(kColouredImage);
    world.step();

    backend.render();
    Uint8 pixel[4] = {};
    const SDL_Rect centre{270, 480, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(backend.renderer(), &centre, SDL_PIXELFORMAT_RGBA32, pixel, 4), 0) << SDL_GetError();
    expectNear({pixel[0], pixel[1], pixel[2]}, kTile, "window centre");
    backend.present();

    ASSERT_TRUE(backend.saveScreenshot(shotPath()));
    const Pixels shot = loadShot();
    ASSERT_TRUE(shot);
    expectNear(shot.at(270, 480), kTile, "screenshot centre");
}

TEST_F(BackendTest, TextIsTintedButEmojiKeepTheirColours) {
    HeadlessBackend backend;
    ASSERT_TRUE(backend.start());
    loadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Label", "transform": {"sizeDelta": [500, 100]},
          "components": [{"type": "Text", "text": "WWW 😀", "fontSize": 60, "color": [1, 0, 0, 1]}]}]}]})");
    world.step();
    const Pixels frame(backend.pixels());
    int red = 0, yellow = 0;
    for (int y = 430; y < 530; ++y) {
        for (int x = 20; x < 520; ++x) {
            const Rgb p = frame.at(x, y);
            red += p[0] > 200 && p[1] < 40 && p[2] < 40;
            yellow += p[0] > 200 && p[1] > 150 && p[2] < 100;
        }
    }
    EXPECT_GT(red, 500) << "the letters take the text's colour";
    EXPECT_GT(yellow, 300) << "the emoji stays yellow";
}

TEST_F(BackendTest, MissingSpritesShowTheChecker) {
    HeadlessBackend backend;
    ASSERT_TRUE(backend.start());
    loadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Icon", "transform": {"sizeDelta": [128, 128]},
          "components": [{"type": "Image", "sprite": "Sprites/not-there"}]}]}]})");
    world.step();
    EXPECT_TRUE(world.logged("Sprites/not-there"));
    const Pixels frame(backend.pixels());
    int magenta = 0, black = 0;
    for (int y = 420; y < 540; y += 4) {
        for (int x = 210; x < 330; x += 4) {
            const Rgb p = frame.at(x, y);
            magenta += p[0] > 240 && p[1] < 15 && p[2] > 240;
            black += p[0] < 15 && p[1] < 15 && p[2] < 15;
        }
    }
    EXPECT_GT(magenta, 200);  // of 900 samples; the cells blend at their edges
    EXPECT_GT(black, 200);
}

TEST_F(BackendTest, WorldSpritesLinesAndParticlesDrawThroughTheCamera) {
    HeadlessBackend backend;
    ASSERT_TRUE(backend.start());
    // 5 units above the centre span 480 pixels, so one unit is 96 pixels.
    loadScene(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera2D", "orthographicSize": 5}]},
      {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[-2, -3, 0], [2, -3, 0]],
         "startWidth": 0.5, "endWidth": 0.5, "startColor": [0, 1, 0, 1], "endColor": [0, 1, 0, 1]}]},
      {"name": "Sparks", "transform": {"anchoredPosition": [2, 2, 0]}, "components": [{"type": "ParticleEffect",
         "rate": 0, "burst": 3, "speed": 0, "lifetime": 10, "startSize": 1, "endSize": 1,
         "startColor": [1, 0, 0, 1], "endColor": [1, 0, 0, 1]}]},
      {"name": "Missing", "transform": {"anchoredPosition": [-2, 2, 0]},
       "components": [{"type": "SpriteRenderer", "sprite": "Sprites/absent"}]}]})");
    world.step();
    const Pixels frame(backend.pixels());
    expectNear(frame.at(270, 480 + 288), {0, 255, 0}, "on the line");
    expectNear(frame.at(270, 480), {0, 0, 0}, "empty world");
    expectNear(frame.at(270 + 192, 480 - 192), {255, 0, 0}, "particles at their effect");
    // The checker sprite is 64 pixels at 100 per unit: 0.64 units, about 61 screen pixels.
    expectNear(frame.at(270 - 192 - 20, 480 - 192 - 20), {255, 0, 255}, "checker cell");
    expectNear(frame.at(270 - 192 - 20 + 8, 480 - 192 - 20), {0, 0, 0}, "next checker cell");
}

/// Events pushed into SDL's queue, pumped by the window's Input hook in the next frame.
class EventTest : public BackendTest {
protected:
    EventTest() { EXPECT_TRUE(backend.start()) << SDL_GetError(); }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, Uint8(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
        return e;
    }

    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.key.type = type;
        e.key.keysym.sym = code;
        return e;
    }

    static SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(id);
        return e;
    }

    SdlBackend backend;
};

TEST_F(EventTest, MouseActsAsFingerZeroWithYUp) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, SdlEvents::kMouseFinger);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{100, 760}));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    push(mouseButton(SDL_MOUSEBUTTONUP, 120, 200));
    world.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
}

TEST_F(EventTest, CopiesOfTouchesAsMouseEventsAreIgnored) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID));
    SDL_Event finger{};
    finger.tfinger = {SDL_FINGERDOWN, 0, 7, 42, 0.5f, 0.25f, 0, 0, 1, 0};
    push(finger);
    world.step();
    ASSERT_EQ(Input::touchCount(), 1) << "the finger, not its mouse copy";
    EXPECT_GE(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{270, 720}));
}

TEST_F(EventTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        push(key(SDL_KEYDOWN, code));
        world.step();
        EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape)) << code;
        push(key(SDL_KEYUP, code));
        world.step();
        EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape)) << code;
    }
    EXPECT_EQ(SdlEvents::keyCode(SDLK_q), KeyCode::Q);
    EXPECT_EQ(SdlEvents::keyCode(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(SdlEvents::keyCode(SDLK_CAPSLOCK), KeyCode::None);
}

/// Remembers the application events it hears.
class FocusProbe : public Component {
public:
    std::vector<std::string> heard;

protected:
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

TEST_F(EventTest, WindowEventsReachTheEngine) {
    registerType<FocusProbe>("FocusProbe");
    auto* probe = world.makeObject("Probe")->addComponent<FocusProbe>();
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    world.step();
    EXPECT_TRUE(Engine::paused());
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    world.step();
    EXPECT_FALSE(Engine::paused());
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(Engine::quitRequested());
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    world.step();
    EXPECT_TRUE(Engine::quitRequested());
}

// A screen that stands still until something changes it: a tile, a label, a row laid out by its
// group and a button that tints while pressed. 540x960 pixels of a 540x960 canvas.
constexpr const char* kStillScreen = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Tile", "transform": {"anchoredPosition": [-150, 300], "sizeDelta": [80, 80]},
     "components": [{"type": "Image", "color": [0.2, 0.6, 0.9, 1]}]},
    {"name": "Label", "transform": {"anchoredPosition": [0, 150], "sizeDelta": [400, 80]},
     "components": [{"type": "Text", "text": "Level 1", "fontSize": 40, "color": [1, 1, 1, 1]}]},
    {"name": "Row", "transform": {"anchoredPosition": [0, -50], "sizeDelta": [400, 60]},
     "components": [{"type": "HorizontalLayoutGroup", "spacing": 10}],
     "children": [{"name": "A", "components": [{"type": "Image", "color": [0.9, 0.3, 0.3, 1]}]},
                  {"name": "B", "components": [{"type": "Image", "color": [0.3, 0.9, 0.3, 1]}]}]},
    {"name": "Button", "transform": {"anchoredPosition": [0, -250], "sizeDelta": [200, 100]},
     "components": [{"type": "Image", "color": [1, 1, 1, 1]}, {"type": "Button"}]}]}]})";

/// A second after it starts a routine turns its object's image red; half a second after it starts
/// a timer notes its frame and changes nothing on the screen.
class LateChange : public Component {
public:
    long timerFrame = 0;   ///< the frame the timer ran in
    long routineFrame = 0; ///< the frame the routine went on in

protected:
    void start() override {
        startRoutine(turnRed());
        Tweens::delayedCall(0.5f, [this] { timerFrame = Time::frameCount(); });
    }

private:
    Routine turnRed() {
        co_await waitSeconds(1);
        routineFrame = Time::frameCount();
        getComponent<Image>()->setColor({1, 0, 0, 1});
    }
};

enum class Kind { Headless, Window };

void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Headless ? "Headless" : "Window"); }

/// The still screen on a headless or a window backend, counting the frames it shows.
class FrameSkipTest : public BackendTest, public ::testing::WithParamInterface<Kind> {
protected:
    /// Starts the backend of the test's kind, with every frame drawn when asked.
    void startBackend(bool everyFrame = false) {
        Settings::set("render.everyFrame", everyFrame);
        if (GetParam() == Kind::Headless) {
            auto headless = std::make_unique<HeadlessBackend>();
            ASSERT_TRUE(headless->start());
            backend = std::move(headless);
        } else {
            auto window = std::make_unique<SdlBackend>();
            ASSERT_TRUE(window->start()) << SDL_GetError();
            backend = std::move(window);
        }
        registerType<LateChange>("LateChange");
        loadScene(kStillScreen);
    }

    /// Steps until a frame shows nothing new; the frames shown so far.
    long settle() {
        for (int i = 0; i < 120; ++i) {
            const long shown = backend->shownFrames();
            world.step();
            if (backend->shownFrames() == shown) return shown;
        }
        ADD_FAILURE() << "the still screen keeps changing";
        return backend->shownFrames();
    }

    /// Frames shown by one more step.
    long shownByAStep() {
        const long before = backend->shownFrames();
        world.step();
        return backend->shownFrames() - before;
    }

    std::unique_ptr<Backend> backend;
};

INSTANTIATE_TEST_SUITE_P(Backends, FrameSkipTest, ::testing::Values(Kind::Headless, Kind::Window),
                         [](const auto& param) { return std::string(param.param == Kind::Headless ? "Headless" : "Window"); });

TEST_P(FrameSkipTest, AFrameWithNothingChangedIsNeitherDrawnNorShown) {
    startBackend();
    world.step();
    EXPECT_EQ(backend->shownFrames(), 1) << "the first frame is drawn";
    const long shown = settle();
    world.step(30);
    EXPECT_EQ(backend->shownFrames(), shown);
}

struct FrameChange {
    const char* name;
    std::function<void()> apply;
};

TEST_P(FrameSkipTest, EachKindOfChangeBringsTheNextFrameBack) {
    startBackend();
    const auto object = [](const char* path) { return GameObject::find(path); };
    const std::vector<FrameChange> changes = {
        {"a tween", [&] { Tweens::anchorMove(*object("Canvas/Tile"), {-100, 300}, 0.5f); }},
        {"a routine", [&] {
             object("Canvas/Tile")->addComponent<LateChange>();
             const long shown = backend->shownFrames();
             world.step(60); // the frame it starts in, then a second but one frame of waiting
             EXPECT_EQ(backend->shownFrames(), shown) << "nothing is shown while it waits";
         }},
        {"a text", [&] { object("Canvas/Label")->getComponent<Text>()->setText("Level 2"); }},
        {"a layout rebuild", [&] { object("Canvas/Row")->getComponent<HorizontalLayoutGroup>()->setSpacing(60); }},
        {"a touch", [] { Input::injectPointerDown(0, {270, 230}); }},
    };
    for (const FrameChange& change : changes) {
        settle();
        change.apply();
        EXPECT_EQ(shownByAStep(), 1) << change.name;
    }
    Input::injectPointerUp(0, {270, 230});
    EXPECT_EQ(shownByAStep(), 1) << "the release";
}

TEST_P(FrameSkipTest, TimersAndRoutinesKeepTheirTimeWhetherFramesAreDrawnOrNot) {
    for (bool everyFrame : {false, true}) {
        startBackend(everyFrame);
        world.step();
        const long start = Time::frameCount(), shown = backend->shownFrames();
        auto* change = GameObject::find("Canvas/Tile")->addComponent<LateChange>();
        while (change->routineFrame == 0 && Time::frameCount() < start + 120) world.step();
        // It starts in the next frame; its waits end in the first frames whose clock reached them.
        EXPECT_EQ(change->timerFrame - start, 31) << everyFrame;
        EXPECT_EQ(change->routineFrame - start, 61) << everyFrame;
        const long waited = change->routineFrame - start;
        EXPECT_EQ(backend->shownFrames() - shown, everyFrame ? waited : 1) << "every frame, or the routine's change alone";
        backend.reset();
    }
}

TEST_F(EventTest, TheWindowGetsTheChangedPlacesOfAFrame) {
    loadScene(kColouredImage);
    world.step();
    GameObject::find("Canvas/Tile")->transform().setAnchoredPosition({150, 0});
    world.step();
    SDL_Surface* surface = SDL_GetWindowSurface(backend.window());
    ASSERT_TRUE(surface) << SDL_GetError();
    const Pixels shown(surface);
    expectNear(shown.at(270 + 150, 480), kTile, "the new place");
    expectNear(shown.at(270, 480), kBackground, "the old place");
}

TEST_F(EventTest, AnExposedWindowIsShownAgain) {
    loadScene(kColouredImage);
    world.step(3);
    const long shown = backend.shownFrames();
    world.step();
    EXPECT_EQ(backend.shownFrames(), shown);
    push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    world.step();
    EXPECT_EQ(backend.shownFrames(), shown + 1);
}

} // namespace
} // namespace platform::test
