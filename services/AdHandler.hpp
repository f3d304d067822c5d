#pragma once
// The native-ad path's way onto the main thread: a locked queue of actions run every frame.

#include "platform/engine/Component.hpp"

#include <functional>
#include <mutex>
#include <vector>

namespace services {

/// Added to a native ad's view object; while one exists, queued actions run in its update.
class AdHandler : public platform::Component {
public:
    /// Queues an action for the main thread under the queue's lock; safe from any thread.
    static void ExecuteOnMainThread(std::function<void()> action);
    /// How many actions wait.
    static std::size_t pending();

protected:
    /// Runs the queued actions in order; an error in one is logged and the rest still run.
    void update() override;
};

} // namespace services
