#pragma once
// Fits a letter-wheel board to the screen when its canvas wakes and again after each screen
// resize: the canvas match, the split between the answer panel and the key panel on tall phones,
// and the answer area the layouts use. After a resize the running board lays its level out again.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace wordwheel {

/// The board canvas size, in one resettable block (zero until the canvas fitter reports it).
struct GameMatchState {
    platform::Vec2 canvasSize{};
};

/// The board canvas's screen fit.
class GameMatch : public platform::Component {
    static GameMatchState& state() { return platform::staticState<GameMatchState>(); }

public:
    /// Widest aspect (width / height) that counts as a tall phone.
    static constexpr float kTallAspect = 0.5f;
    /// The swipe trail made one frame after the canvas wakes.
    static constexpr const char* kTrailTemplate = "Prefabs\\BezierPath";
    /// The trail's local depth: in front of the key panel.
    static constexpr float kTrailDepth = -9000;
    /// Design height the answer panel's height is given for.
    static constexpr float kDesignHeight = 1920;

    /// The answer panel's rectangle.
    platform::Ref<platform::GameObject> valueP;
    /// The key panel's rectangle.
    platform::Ref<platform::GameObject> keyP;
    /// The wheel's centre.
    platform::Ref<platform::GameObject> keypanl;
    /// The answer panel's height on a 1920-high design.
    float vhight = 0;
    /// Not used.
    platform::Ref<platform::GameObject> zhepanel;
    /// The canvas.
    platform::Ref<platform::GameObject> canvas;
    /// The margins of the answer area; replaced at wake by the usable size.
    platform::Vec2 vpanlSize{};
    /// The size of the shared dim panel's rectangle, stored by the canvas fitter.
    static inline platform::Vec2& canvasSize = state().canvasSize;

    /// The canvas match for a screen aspect.
    static float matchFor(float aspect) { return aspect <= kTallAspect ? 0.25f : 1.0f; }

    /// Lists the fields.
    static void bind(platform::TypeBuilder<GameMatch>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fit_(bool measure);
    void refit_();
    void setMatch_(float aspect);
    void measureCanvas_();
    void splitPanels_();
    void restorePanels_();
    platform::Routine createTrail_();

    // What the scene gave, before any fit: the panels' heights and the answer area's margins.
    float answersHeight_ = 0;
    float keysHeight_ = 0;
    platform::Vec2 margins_{};
};

} // namespace wordwheel
