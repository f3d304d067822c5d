#pragma once
// What the services call of the letter-wheel screens that come later, one member per class and
// operation. Each owner installs its member when it is built; until then the member is empty and
// the caller takes the fallback its comment names. Tests install fakes.

#include "platform/engine/Statics.hpp"

#include <functional>

namespace services {

/// The outside operations this folder calls.
struct ServiceSeams {
    /// scjinbi.addcoin(n): adds n coins to the wallet at once through the letter-wheel coin counter (no flight); the coin counter installs it.
    std::function<void(int n)> scjinbi_addcoin;
};

/// The installed seams (reset with the other statics).
inline ServiceSeams& serviceSeams() { return platform::staticState<ServiceSeams>(); }

} // namespace services
