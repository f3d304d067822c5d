#pragma once
// The ad controllers' listener handlers: the SDK raises the proxies' events on its own thread, and
// every handler's work touches the game, so it is handed to the main thread.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"

namespace services {

/// A handler for a proxy's event that posts `work(owner)` to the main thread, run there only
/// while the owner lives; the posts keep the events' order.
template <class Owner, class Work>
auto onMainThread(Owner* owner, Work work) {
    return [alive = platform::Ref<Owner>(owner), work](const void*, const auto&) {
        platform::Engine::post([alive, work] {
            if (Owner* live = alive.get()) work(*live);
        });
    };
}

} // namespace services
