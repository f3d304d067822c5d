#pragma once
// The two counters of the picture family's ad controller that the attribution milestones of the
// picture game compare. They live only in the enciphered store, so a player cannot reset them.

#include "core/StoredValue.hpp"
#include "platform/engine/Statics.hpp"

namespace core {

/// The picture family's ad counters (their handlers reset with the other statics).
struct AdCounters {
    /// Picture levels passed since the last attribution milestone.
    StoredValue<int> lvPassCount{"lvPassCount", 0};
    /// Level-end interstitial opportunities since the last milestone.
    StoredValue<int> innerAdCount{"innerAdCount", 0};
};

/// The one set of ad counters.
inline AdCounters& adCounters() { return platform::staticState<AdCounters>(); }

} // namespace core
