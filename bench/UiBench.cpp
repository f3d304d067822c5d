// Layout and draw-list collection of a screen with 300 widgets (images, texts and buttons in
// layout groups), as one frame would do them.

#include "platform/assets/Settings.hpp"
#include "platform/backend/HeadlessBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutRebuilder.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

/// 30 rows in a vertical group; each row is an image holding a label and three buttons (an image
/// with a text) in a horizontal group: 30 x (1 + 1 + 3 x 2) + 60 spare labels = 300 widgets.
struct Screen300 {
    GameObject* column = nullptr;
    std::vector<Text*> labels;

    explicit Screen300(test::TestWorld& world) {
        GameObject* canvas = world.makeObject("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>()->setReferenceResolution({1080, 1920});
        column = world.makeObject("Column", canvas);
        column->transform().setSizeDelta({1000, 1800});
        auto* vertical = column->addComponent<VerticalLayoutGroup>();
        vertical->setSpacing(4);
        vertical->setChildControlSize(true, false);
        for (int r = 0; r < 30; ++r) addRow(world, r);
    }

    void addRow(test::TestWorld& world, int r) {
        GameObject* row = world.makeObject("Row" + std::to_string(r), column);
        row->transform().setSizeDelta({1000, 56});
        row->addComponent<Image>();
        auto* horizontal = row->addComponent<HorizontalLayoutGroup>();
        horizontal->setSpacing(8);
        horizontal->setPadding({8, 8, 4, 4});
        horizontal->setChildControlSize(true, true);
        addLabel(world, row, "Level " + std::to_string(r + 1));
        for (int b = 0; b < 3; ++b) {
            GameObject* button = world.makeObject("Button" + std::to_string(b), row);
            button->addComponent<Image>();
            button->addComponent<Button>();
            addLabel(world, button, "<color=#ffcc00>Play</color> " + std::to_string(b));
        }
        for (int s = 0; s < 2; ++s) addLabel(world, row, "x" + std::to_string(s));
    }

    void addLabel(test::TestWorld& world, GameObject* parent, const std::string& content) {
        auto* text = world.makeObject("Label", parent)->addComponent<Text>();
        text->setFontSize(28);
        text->setText(content);
        labels.push_back(text);
    }
};

void layoutRebuild(benchmark::State& state) {
    test::TestWorld world;
    registerUiTypes();
    Screen300 screen(world);
    world.step();
    int i = 0;
    for (auto _ : state) {
        // One label changes per frame, so its text is measured again.
        ++i;
        screen.labels[std::size_t(i % int(screen.labels.size()))]->setText("Level " + std::to_string(i));
        LayoutRebuilder::forceRebuild(screen.column->transform());
    }
}

void drawListWithMeshes(benchmark::State& state) {
    test::TestWorld world;
    registerUiTypes();
    Screen300 screen(world);
    world.step();
    DrawList list;
    UiMesh mesh;
    for (auto _ : state) {
        list.collect();
        mesh.clear();
        std::size_t runs = 0;
        for (const DrawItem& item : list.items()) {
            if (item.kind == DrawKind::Image) static_cast<const Image*>(item.source)->buildMesh(mesh);
            else if (item.kind == DrawKind::Text) runs += static_cast<const Text*>(item.source)->layout().lines().size();
        }
        benchmark::DoNotOptimize(runs);
        benchmark::DoNotOptimize(mesh.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(list.items().size()));
}

/// A whole frame: input, event system raycast of one finger, layout of the dirty root and the draw list.
void frameWithLayoutAndDraw(benchmark::State& state) {
    test::TestWorld world;
    registerUiTypes();
    installUiHooks();
    Screen300 screen(world);
    world.step();
    DrawList list;
    Input::injectPointerDown(0, {540, 960});
    int i = 0;
    for (auto _ : state) {
        ++i;
        screen.labels[std::size_t(i % int(screen.labels.size()))]->setText("Level " + std::to_string(i));
        Input::injectPointerMove(0, {540, 960 + float(i % 50)});
        Engine::runFrame(test::TestWorld::kFrame);
        list.collect();
    }
}

/// The same frame drawn for real into memory by the headless backend (software renderer, text
/// through the fonts), as a headless run or a screenshot does: only what changed (the label and
/// what it overlaps), or the whole frame with the setting "render.everyFrame".
void offscreenFrames(benchmark::State& state, bool everyFrame) {
    test::TestWorld world;
    Settings::set("render.everyFrame", everyFrame);
    HeadlessBackend backend;
    if (!backend.start()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Backend::installHooks();
    Screen300 screen(world);
    world.step();
    int i = 0;
    for (auto _ : state) {
        ++i;
        screen.labels[std::size_t(i % int(screen.labels.size()))]->setText("Level " + std::to_string(i));
        Engine::runFrame(test::TestWorld::kFrame);
    }
    backend.stop();
}

void frameWithOffscreenDraw(benchmark::State& state) { offscreenFrames(state, false); }

void frameWithWholeOffscreenDraw(benchmark::State& state) { offscreenFrames(state, true); }

BENCHMARK(layoutRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithOffscreenDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithWholeOffscreenDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawListWithMeshes)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameWithLayoutAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
