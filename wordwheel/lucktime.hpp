#pragma once
// The countdown badge of the lucky-day discount's window. The discount is switched off, so the
// badge hides itself as soon as it wakes.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace wordwheel {

class lucktime;

/// The badge's statics, in one resettable block.
struct lucktimeState {
    platform::Ref<lucktime> single;
};

/// The lucky-day countdown badge. Main thread only.
class lucktime : public platform::Component {
    static lucktimeState& state() { return platform::staticState<lucktimeState>(); }

public:
    /// The stored short date on which the lucky-day window was last closed.
    static inline const std::string kClosedKey = "discounthinttime4_4";

    /// The countdown.
    platform::Ref<platform::Text> time;
    /// The hint price factor of the discount group (read by nothing).
    float hintc = 1;
    /// The badge of the running screen.
    static inline platform::Ref<lucktime>& single = state().single;

    /// Whether the badge shows: only on a lucky day whose window was closed once.
    static bool shows();

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<lucktime>& t);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace wordwheel
