#pragma once
// The word tree's progress bar: the leaves gathered in the current stage over the stage's size
// ("Word Tree" in its own colour at the last stage). It shows for a moment when the player taps
// the tree, stays up two seconds after the last tap, and can count leaves up stage by stage.
// The component sits on the tree; the bar it shows and hides is the object of its fader `grop`.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace wordwheel {

class jindu;

/// The bar's statics, in one resettable block: no bar at process start.
struct jinduState {
    platform::Ref<jindu> single;
};

/// The word tree's bar. Main thread only.
class jindu : public platform::Component {
    static jinduState& state() { return platform::staticState<jinduState>(); }

public:
    /// Seconds of each step of the tree's squash.
    static constexpr float kSquashStep = 0.1f;
    /// Seconds the bar stays up after a tap.
    static constexpr int kTapSeconds = 2;
    /// Seconds between two leaves of a count-up.
    static constexpr float kCountStep = 0.1f;
    /// Seconds of the bar's fade-out.
    static constexpr float kFadeSeconds = 0.5f;

    /// The bar that started last.
    static inline platform::Ref<jindu>& single = state().single;

    /// The tree picture, squashed when tapped.
    platform::Ref<platform::GameObject> su;
    /// The bar, filled by a fraction (optional).
    platform::Ref<platform::Image> sujdimg;
    /// The bar's text.
    platform::Ref<platform::Text> sujdText;
    /// The bar's fader; its object is the bar that shows and hides.
    platform::Ref<platform::CanvasGroup> grop;
    /// Size of the stage shown.
    int yznum = 0;
    /// Leaves shown within that stage.
    int ynum = 0;
    /// Seconds the bar stays up.
    int t = 5;
    /// Target leaf count of a running count-up.
    int addnum = 0;
    /// Text and bar colour at the last stage.
    platform::Color maxcolor{48 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1};
    /// Text and bar colour below the last stage.
    platform::Color normalc{78 / 255.0f, 230 / 255.0f, 48 / 255.0f, 1};

    /// The current stage's size and leaves on the bar, with the last stage's look.
    void shuax();
    /// The tree grew: the bar shows its new stage.
    void added();
    /// A tap on the tree: a squash, and the bar up for two seconds more.
    void jindubtn();
    /// Counts n leaves up on the bar after a delay, into the next stage when one fills.
    void add(int n, float delay);
    /// Whether the bar shows.
    bool barShown() const;

    /// Lists the fields and the tap.
    static void bind(platform::TypeBuilder<jindu>& t);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void suyeMax_();
    void showBar_(bool shown);
    void showCount_();
    platform::Routine stayUp_();
    platform::Routine countUp_(int n, int nextSize, float delay);
};

} // namespace wordwheel
