#pragma once
// The reporter of the cross-promotion panel: a sibling app's icon shown, clicked, or the app
// installed.

#include <string>

namespace services {

/// The cross-promotion reporter. Static only; main thread.
class FlurryReport {
public:
    FlurryReport() = delete;

    /// Reports a promoted package's state: 0 icon shown, 1 icon clicked, 2 app installed.
    static void PushStateReport(int state, const std::string& package);
};

} // namespace services
