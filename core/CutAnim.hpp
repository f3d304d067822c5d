#pragma once
// The picture family's strip curtain: picture strips slide in across the screen, the next scene
// loads behind them with its activation held, and the strips slide out in the new scene. It also
// remembers the scene that was left, so that a screen can go back to it.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <memory>
#include <string>
#include <vector>

namespace core {

class CutAnim;

/// Raised with the target scene's name when a change starts.
using OnEndAnimStart = platform::Event<std::string>;
/// Raised when the new scene may activate.
using OnEndAnimEnd = platform::Event<>;
/// Raised when the strips have left the new scene.
using OnNewSceneLoaded = platform::Event<>;

/// The overlay's statics, in one resettable block: process-start values below.
struct CutAnimStatics {
    platform::Ref<CutAnim> _instance;
    bool isLoading = false;
    OnEndAnimStart onEndAnimStart;
    OnEndAnimEnd onEndAnimEnd;
    OnNewSceneLoaded onNewSceneLoaded;
};

/// The persistent strip-curtain overlay and scene loader. Main thread only.
class CutAnim : public platform::Component {
    static CutAnimStatics& statics() { return platform::staticState<CutAnimStatics>(); }

public:
    /// Seconds of one strip move.
    static constexpr float kMoveSeconds = 0.3f;
    /// Seconds from the strips starting in to the background load starting.
    static constexpr float kInSeconds = 0.35f;
    /// Pixels a strip stays clear of the screen's edge when off-screen.
    static constexpr float kOffMargin = 5;

    /// True from the start of a change until the new scene may activate.
    static inline bool& isLoading = statics().isLoading;
    /// Raised when a change starts.
    static inline OnEndAnimStart& onEndAnimStart = statics().onEndAnimStart;
    /// Raised when the new scene may activate.
    static inline OnEndAnimEnd& onEndAnimEnd = statics().onEndAnimEnd;
    /// Raised when the strips have left the new scene.
    static inline OnNewSceneLoaded& onNewSceneLoaded = statics().onNewSceneLoaded;

    /// The strips in order: even ones enter from the left, odd ones from the right.
    std::vector<platform::Ref<platform::Image>> pics;
    /// Each strip's local position when the overlay started.
    std::vector<platform::Vec3> trans;
    /// Each strip's local rotation (Euler degrees) when the overlay started.
    std::vector<platform::Vec3> rots;
    /// Full-screen input blocker, shown while a change runs.
    platform::Ref<platform::GameObject> mask;
    /// A centre picture of the overlay.
    platform::Ref<platform::GameObject> centerPic;
    /// The scene load in progress (null when none, or when it could not start).
    std::shared_ptr<platform::AsyncLoad> async;
    /// The scene that was active when the last background load started.
    std::string lastScene;

    /// The one overlay, or null.
    static CutAnim* instance() { return statics()._instance.get(); }

    /// Registers the fields and methods files and delayed calls reach.
    static void bind(platform::TypeBuilder<CutAnim>& t);
    /// Starts a curtain scene change unless one is in progress (delay does not change the timing).
    void LoadScene(const std::string& name, float delay);
    /// Goes back to the scene left by the last change.
    void LoadLastScene();
    /// Whether the overlay's input blocker still covers the screen (a change not yet finished).
    static bool blocking();
    /// Changes scene behind the overlay; without an overlay the scene loads at once (logged once).
    static void Load(const std::string& name);
    /// Shows the input blocker.
    void StartLoadScene();
    /// Lets the held scene activate.
    void LoadNewScene();
    /// Hides the input blocker.
    void OnNewSceneIn();
    /// After any active-scene change: follow the new scene's camera and slide the strips out.
    void OnSceneChanged();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::Routine change_(std::string name);
    platform::Routine backgroundLoad_(std::string name);
    platform::Routine stripsOut_();
    void followCamera_();
    float offX_(std::size_t i, bool entrySide) const;
    void placeAtEntry_(std::size_t i);
};

} // namespace core
