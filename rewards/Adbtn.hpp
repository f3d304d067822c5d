#pragma once
// The free-coins button. So far its readiness rule: a rewarded video is loaded and the cool-down
// after the last free-coins video ("Freetime") is over or within its normal length.

#include <string>

namespace rewards {

/// The free-coins button.
class Adbtn {
public:
    Adbtn() = delete;

    /// The stored end of the free-coins cool-down, "yyyy-MM-dd HH:mm:ss".
    static inline const std::string kFreetimeKey = "Freetime";

    /// Whether the free-coins button may show; sets jilitime and repairs a "Freetime" far ahead.
    static bool AboutJili();
    /// Seconds of cool-down left as AboutJili last computed them (0: ready).
    static int& jilitime();
};

} // namespace rewards
