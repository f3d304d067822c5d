#pragma once
// The letter-wheel family's four-corner curtain: four corner pieces and a centre emblem that close
// over the screen before a scene change and open again when the next screen starts. While it is
// closed the old scene's input dispatcher is off, so no touch reaches the screen being left.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/SpriteRenderer.hpp"

#include <array>
#include <string>

namespace core {

class TransitionCtrl;

/// The curtain's statics, in one resettable block.
struct TransitionCtrlStatics {
    platform::Ref<TransitionCtrl> instance;
};

/// The persistent four-corner curtain. Main thread only.
class TransitionCtrl : public platform::Component {
    static TransitionCtrlStatics& statics() { return platform::staticState<TransitionCtrlStatics>(); }

public:
    /// Number of corner pieces; every four-element array below is in the order of the fields.
    static constexpr int kCorners = 4;
    /// Seconds of a corner move.
    static constexpr float delay0 = 0.5f;
    /// Seconds of the emblem's tweens, and of their delay when closing.
    static constexpr float delay1 = 0.35f;
    /// Seconds before the corners start to open.
    static constexpr float delay2 = 0.15f;
    /// Seconds screens wait after Gather before loading the next scene.
    static constexpr float LoadDelay = 1.5f;

    /// The lower right corner piece.
    platform::Ref<platform::GameObject> rightDown;
    /// The lower left corner piece.
    platform::Ref<platform::GameObject> leftDown;
    /// The upper right corner piece.
    platform::Ref<platform::GameObject> rightUp;
    /// The upper left corner piece (the last to arrive when opening).
    platform::Ref<platform::GameObject> leftUp;
    /// The centre emblem.
    platform::Ref<platform::GameObject> centre;
    /// The emblem's picture, whose alpha fades.
    platform::Ref<platform::SpriteRenderer> centreImg;
    /// World positions of the corners when closed (computed at start).
    std::array<platform::Vec2, kCorners> gatherPos{};
    /// World positions of the corners when open (taken at start).
    std::array<platform::Vec2, kCorners> separatePos{};
    /// Offsets of the instant toggle ChangeState.
    std::array<platform::Vec3, kCorners> offset3{};
    /// Offsets from the open to the closed position of each corner.
    std::array<platform::Vec2, kCorners> offset2{};
    /// False: open; true: closed or closing.
    bool state = false;

    /// The curtain, once it has started; null before.
    /// Closes the curtain (when the scene has one) and loads a scene LoadDelay seconds later.
    static void changeScene(const std::string& scene);
    static TransitionCtrl* instance() { return statics().instance.get(); }
    /// The curtain's scale for the current screen: max(1.7777778 / (height / width), 1).
    static float scaleFactor();

    /// Registers the fields and methods files and delayed calls reach.
    static void bind(platform::TypeBuilder<TransitionCtrl>& t);
    /// Reads state.
    bool State() const { return state; }
    /// Closes the curtain and switches the old scene's input off; ignored while closed.
    void Gather();
    /// Opens the curtain; ignored while open.
    void Separat();
    /// Instant toggle without animation.
    void ChangeState();
    /// Instant reset to open: scale 1, corners at their open positions.
    void InitState();

protected:
    void start() override;

private:
    std::array<platform::GameObject*, kCorners> corners_() const;
    platform::TweenRef moveCorners_(const std::array<platform::Vec2, kCorners>& to, float delay);
    void emblemIn_();
    void emblemOut_();
};

} // namespace core
