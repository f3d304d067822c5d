/*
 * Covers scene changes with a curtain of image strips, run by one overlay object that survives
 * from scene to scene. A load request slides the strips in, starts a background load that is held
 * back, and releases it once the strips have had time to close. The resulting change of active
 * scene then slides them out again. Coroutines set the timing, while events raised between the
 * stages switch the input blocker and release the load. The entry positions rely on the layout
 * recorded in start(), so that must run before the first request.
 */
#include "core/CutAnim.hpp"

#include "core/MissingService.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Canvas.hpp"

namespace core {

using platform::GameObject;
using platform::Routine;
using platform::SceneManager;
using platform::Tweens;

void CutAnim::bind(platform::TypeBuilder<CutAnim>& t) {
    t.field("pics", &CutAnim::pics)
        .field("mask", &CutAnim::mask)
        .field("centerPic", &CutAnim::centerPic)
        .method("LoadLastScene", &CutAnim::LoadLastScene)
        .method("StartLoadScene", &CutAnim::StartLoadScene)
        .method("LoadNewScene", &CutAnim::LoadNewScene)
        .method("OnNewSceneIn", &CutAnim::OnNewSceneIn);
}

// The first copy becomes the shared instance and persists. A later copy, such as one placed in a
// scene that is loaded again, destroys its own object and leaves the instance untouched.
void CutAnim::awake() {
    if (CutAnim* existing = instance(); existing && existing != this) {
        platform::destroy(&gameObject());
        return;
    }
    statics()._instance = this;
    platform::dontDestroyOnLoad(&gameObject());
    if (GameObject* blocker = mask.get()) blocker->setActive(false);
}

void CutAnim::start() {
    if (instance() != this) return; // a second copy, on its way out
    // Handlers are registered with this as their key, which is what onDestroy() uses to remove
    // them. Without that removal they would call into a destroyed object.
    onEndAnimStart.add(this, [this](std::string name) {
        platform::Log::info("start loading " + name);
        StartLoadScene();
    });
    onEndAnimEnd.add(this, [this] { LoadNewScene(); });
    onNewSceneLoaded.add(this, [this] { OnNewSceneIn(); });
    SceneManager::activeSceneChanged().add(this, [this](platform::Scene*, platform::Scene*) { OnSceneChanged(); });
    trans.clear();
    rots.clear();
    // A missing strip still adds a zero entry, keeping trans and rots aligned with the indices of
    // pics.
    for (const auto& pic : pics) {
        const platform::Image* strip = pic.get();
        trans.push_back(strip ? strip->transform().localPosition() : platform::Vec3{});
        rots.push_back(strip ? strip->transform().localEulerAngles() : platform::Vec3{});
    }
    for (std::size_t i = 0; i < pics.size(); ++i) placeAtEntry_(i);
}

void CutAnim::onDestroy() {
    if (instance() != this) return;
    onEndAnimStart.remove(this);
    onEndAnimEnd.remove(this);
    onNewSceneLoaded.remove(this);
    SceneManager::activeSceneChanged().remove(this);
    isLoading = false;
}

// The distance is the strip's own width plus a margin, so a strip 1000 wide rests at 1000 +
// kOffMargin to one side. Strip 0 enters from the negative side and leaves to the positive one,
// strip 1 the reverse.
float CutAnim::offX_(std::size_t i, bool entrySide) const {
    const platform::Image* strip = pics[i].get();
    const float away = (strip ? strip->transform().rect().width : 0) + kOffMargin;
    const bool even = i % 2 == 0;
    // Even strips enter from the left and leave to the right; odd strips the other way round.
    const bool left = entrySide == even;
    return left ? -away : away;
}

void CutAnim::placeAtEntry_(std::size_t i) {
    platform::Image* strip = pics[i].get();
    if (!strip) return;
    strip->transform().setLocalPosition({offX_(i, true), trans[i].y, 0});
}

void CutAnim::LoadScene(const std::string& name, float delay) {
    (void)delay; // every caller passes 0, and the curtain's timing is fixed
    // A request made while the curtain is closing is dropped, not queued.
    if (isLoading) return;
    isLoading = true;
    startRoutine(change_(name));
}

void CutAnim::LoadLastScene() { LoadScene(lastScene, 0); }

void CutAnim::Load(const std::string& name) {
    if (CutAnim* overlay = instance()) {
        overlay->LoadScene(name, 0);
        return;
    }
    // Without an overlay the scene still changes, only without the curtain.
    reportMissingService("CutAnim", "scenes change at once, without the strip curtain");
    SceneManager::load(name);
}

bool CutAnim::blocking() {
    const CutAnim* overlay = instance();
    const GameObject* blocker = overlay ? overlay->mask.get() : nullptr;
    return blocker && blocker->activeSelf();
}

void CutAnim::StartLoadScene() {
    if (GameObject* blocker = mask.get()) blocker->setActive(true);
}

void CutAnim::LoadNewScene() {
    // The closing stage ends here even if the load failed. async is then null and there is nothing
    // to release.
    if (async) async->setAllowSceneActivation(true);
}

void CutAnim::OnNewSceneIn() {
    if (GameObject* blocker = mask.get()) blocker->setActive(false);
}

// The name is taken by value because the coroutine outlives the caller's string, and
// LoadLastScene() passes lastScene, which backgroundLoad_() overwrites midway.
Routine CutAnim::change_(std::string name) {
    onEndAnimStart.raise(name);
    co_await platform::endOfFrame();
    for (std::size_t i = 0; i < pics.size(); ++i) {
        placeAtEntry_(i);
        if (platform::Image* strip = pics[i].get()) Tweens::localMoveX(strip->gameObject(), 0, kMoveSeconds);
    }
    co_await platform::waitSeconds(kInSeconds);
    startRoutine(backgroundLoad_(name));
    // backgroundLoad_() assigns async only after its own end-of-frame wait, so this pause must
    // outlast that step or LoadNewScene() would miss the new operation.
    co_await platform::waitSeconds(kMoveSeconds);
    onEndAnimEnd.raise();
    isLoading = false;
}

Routine CutAnim::backgroundLoad_(std::string name) {
    co_await platform::endOfFrame();
    async = SceneManager::loadAsync(name);
    if (!async) {
        // Nothing will replace this scene, so the strips must leave it and the blocker go,
        // or the player would be stuck behind the curtain.
        platform::Log::warning("CutAnim: scene \"" + name + "\" cannot be loaded; the curtain opens again");
        startRoutine(stripsOut_());
        co_return;
    }
    // Recorded before activation, while the scene being left is still the active one. Calling
    // LoadLastScene() repeatedly therefore alternates between two scenes.
    lastScene = SceneManager::activeScene().name();
    async->setAllowSceneActivation(false);
}

// The overlay outlives the camera of the old scene, so its canvas is pointed at the current main
// camera after a change.
void CutAnim::followCamera_() {
    platform::Canvas* canvas = getComponent<platform::Canvas>();
    if (!canvas) return;
    canvas->setRenderMode(platform::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(platform::Camera2D::main());
}

void CutAnim::OnSceneChanged() {
    followCamera_();
    startRoutine(stripsOut_());
}

Routine CutAnim::stripsOut_() {
    co_await platform::endOfFrame();
    // The index is unsigned, so the test runs before the decrement: three strips give 2, 1, 0, and
    // an empty list skips the loop.
    for (std::size_t i = pics.size(); i-- > 0;) {
        if (platform::Image* strip = pics[i].get()) Tweens::localMoveX(strip->gameObject(), offX_(i, false), kMoveSeconds);
    }
    co_await platform::waitSeconds(kMoveSeconds);
    // Raised after the slide has finished, so the blocker stays up while strips are still moving.
    onNewSceneLoaded.raise();
}

} // namespace core
