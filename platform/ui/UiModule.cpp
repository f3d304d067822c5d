/*
 * Connects the UI kit to the engine: one function names the component types for the type registry,
 * the other adds the per-frame steps. Within a frame, the size change is announced in the input
 * phase, pointer events are handled in the event system phase, and canvases and layouts are
 * settled in late update.
 */
#include "platform/ui/UiModule.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/AnimationPlayer.hpp"
#include "platform/ui/BoxCollider2D.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutRebuilder.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace platform {

namespace {
// Kept in staticState, so the flag shares the lifetime of the engine's other static state.
struct HookState {
    bool installed = false;
};
} // namespace

// Each base is registered before the types that name it as their base, such as LayoutGroup, then
// LinearLayoutGroup, then VerticalLayoutGroup; keep to that order when adding a type. The strings
// are the names that files use, so changing one breaks files that contain it.
void registerUiTypes() {
    registerType<Camera2D>("Camera2D");
    registerType<Canvas>("Canvas");
    registerType<CanvasScaler>("CanvasScaler");
    registerType<CanvasGroup>("CanvasGroup");
    registerType<Graphic>("Graphic");
    registerType<Image, Graphic>("Image");
    registerType<Text, Graphic>("Text");
    registerType<SpriteRenderer>("SpriteRenderer");
    registerType<Selectable>("Selectable");
    registerType<Button, Selectable>("Button");
    registerType<ToggleGroup>("ToggleGroup");
    registerType<Toggle, Selectable>("Toggle");
    registerType<ScrollRect>("ScrollRect");
    registerType<LayoutGroup>("LayoutGroup");
    registerType<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    registerType<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup");
    registerType<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");
    registerType<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
    registerType<ContentSizeFitter>("ContentSizeFitter");
    registerType<LineRenderer>("LineRenderer");
    registerType<ParticleEffect>("ParticleEffect");
    registerType<AnimationPlayer>("AnimationPlayer");
    registerType<BoxCollider2D>("BoxCollider2D");
    registerType<EventSystem>("EventSystem");
}

void installUiHooks() {
    // Runs on every call, ahead of the guard below, which covers only the hooks added here.
    Input::installHooks();
    auto& hooks = staticState<HookState>();
    if (hooks.installed) return;
    hooks.installed = true;
    // Before the pointer events: a tap in the frame after a resize meets the re-fitted screen.
    Engine::addHook(FramePhase::Input, [] { Screen::announceSizeChange(); });
    Engine::addHook(FramePhase::EventSystem, [] { EventSystem::processCurrent(); });
    // Both steps share one hook to fix their order: canvases take the screen's size first, so
    // layouts are rebuilt against the new size in the same frame.
    Engine::addHook(FramePhase::LateUpdate, [] {
        Canvas::fitAllToScreen();
        LayoutRebuilder::rebuildDirty();
    });
}

} // namespace platform
