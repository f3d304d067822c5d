#pragma once
// The base of the hint button's nudge. Two shared counters, idle seconds and wrong attempts, make
// the button shake after 12 seconds without a finger release or at the fifth wrong word in a
// row. How the button shakes and lights belongs to the themed subclasses, which override `shake`,
// start the idle countdown and build the looping animation `ying`.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace wordwheel {

/// The nudge's shared counters, in one resettable block.
struct HintshakePState {
    int timenum = 12;
    int cuowunum = 0;
};

/// The hint button's nudge.
class HintshakeP : public platform::Component {
    static HintshakePState& state() { return platform::staticState<HintshakePState>(); }

public:
    ~HintshakeP() override = default;

    /// Idle seconds before the nudge, and the count a reset restores.
    static constexpr int kIdleSeconds = 12;
    /// The wrong attempt that makes the button shake.
    static constexpr int kWrongAttempts = 5;

    /// Idle seconds left before the nudge.
    static inline int& timenum = state().timenum;
    /// Wrong attempts since the last reset.
    static inline int& cuowunum = state().cuowunum;
    /// The hint button's image (the subclasses light it when they shake).
    platform::Ref<platform::Image> yim;
    /// The hint button's price label.
    platform::Ref<platform::Text> hinttext;
    /// The subclass's looping animation of the button; empty until a subclass builds it.
    platform::SequenceRef ying;

    /// Shakes the button; the base does nothing, the subclasses shake and then call `clear`.
    virtual void shake();

    /// Restarts both counters: 12 idle seconds, no wrong attempts.
    static void clear();
    /// One second of the idle countdown; keeps itself running once a second while the dim panel allows.
    void timeMove();
    /// Pauses `ying` while the dim panel is shown (flag true), restarts it from its beginning when hidden.
    virtual void zhenpset(bool flag);

    /// Lists the fields and the operations files and delayed calls reach by name.
    static void bind(platform::TypeBuilder<HintshakeP>& t);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

} // namespace wordwheel
