/*
 * Collects actions from any thread in one shared, locked queue and runs them in the component's
 * update, in the order they were queued.
 */
#include "services/AdHandler.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <exception>
#include <string>

namespace services {
namespace {

struct ActionQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;

    ActionQueue() = default;
    // A mutex cannot be assigned, so assignment ignores its argument and just empties this queue
    // under the lock.
    ActionQueue& operator=(const ActionQueue&) {
        std::lock_guard lock(mutex);
        actions.clear();
        return *this;
    }
};

ActionQueue& executeOnMainThreadQueue() { return platform::staticState<ActionQueue>(); }

} // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    ActionQueue& queue = executeOnMainThreadQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

std::size_t AdHandler::pending() {
    ActionQueue& queue = executeOnMainThreadQueue();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

void AdHandler::update() {
    std::vector<std::function<void()>> taken;
    {
        ActionQueue& queue = executeOnMainThreadQueue();
        std::lock_guard lock(queue.mutex);
        // The batch is taken under the lock but run after its release, so an action may queue
        // another without deadlock; that one waits for a later update.
        taken.swap(queue.actions);
    }
    for (const auto& action : taken) {
        try {
            action();
        } catch (const std::exception& error) {
            platform::Log::error(std::string("native ad: a queued action failed: ") + error.what());
        }
    }
}

} // namespace services
