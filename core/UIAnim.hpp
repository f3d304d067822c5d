#pragma once
// The pop-ins every picture-family screen opens its panels with: over the popup mask (with or
// without waiting for the end of the frame), or to a given scale without touching the mask. Each
// pop-in stops the mask from closing the panel until the panel has grown to its size.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

class UIAnim;

/// The pop-ins' statics, in one resettable block: process-start values below.
struct UIAnimStatics {
    platform::Ref<UIAnim> _instance;
};

/// The picture family's panel pop-ins. Main thread only.
class UIAnim : public platform::Component {
    static UIAnimStatics& statics() { return platform::staticState<UIAnimStatics>(); }

public:
    /// Sibling index the mask is moved to (drawn above the screen).
    static constexpr int kMaskIndex = 800;
    /// Sibling index the panel is moved to (drawn above the mask).
    static constexpr int kPanelIndex = 900;
    /// Seconds of the three-argument pop-in.
    static constexpr float kFrameEndSeconds = 0.3f;
    /// Seconds of the two-argument pop-in and of the pop-in to a scale.
    static constexpr float kPopSeconds = 0.25f;
    /// The back-out overshoot of every pop-in.
    static constexpr float kOvershoot = 1.2f;
    /// Seconds of a hint button's shrink.
    static constexpr float kHintSeconds = 0.3f;

    /// The component that woke last, or null.
    static UIAnim* instance() { return statics()._instance.get(); }

    /// Waits for the end of the frame, then pops the panel in over the mask in 0.3 s (the coin bar is not used).
    static platform::Routine PanelIn(platform::Ref<platform::GameObject> panel, platform::Ref<platform::GameObject> mask,
                                     platform::Ref<platform::GameObject> coinpanel);
    /// Pops the panel in over the mask at once, in 0.25 s.
    static void PanelIn(platform::GameObject& panel, platform::GameObject& mask);
    /// Pops the panel in to a scale, leaving the mask's target and visibility as they are.
    static void PanelIn(platform::GameObject& panel, float scale);
    /// When active is false, shrinks the button away and hides it; when true, leaves it.
    static void GetHint(platform::GameObject* coinpanel, platform::GameObject& button, platform::GameObject* coinimg,
                        bool active);

    /// After a delay, knocks the button's scale by a share of itself with one swing back.
    static void Punch(const platform::Ref<platform::GameObject>& button, float share, float seconds, float elasticity,
                      float delay);

    /// Declares the type (it has no fields).
    static void bind(platform::TypeBuilder<UIAnim>& t);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace core
