#pragma once
// The test-mode event log: every test line of the process, shown by its overlay.

#include "platform/engine/Statics.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The test-mode event log's statics, in one resettable block.
struct testEventStatics {
    std::vector<std::string> strlist;
};

/// The test-mode event log.
class testEvent {
    static testEventStatics& state() { return platform::staticState<testEventStatics>(); }

public:
    /// Every test line of the process (test mode only).
    static inline std::vector<std::string>& strlist = state().strlist;

    /// Appends a test line; nothing while test mode is off.
    static void Gaevent(std::string_view text);
};

} // namespace services
