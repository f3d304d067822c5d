/*
 * Runs queued tasks on one worker thread. post() appends under the mutex and wakes the worker, and
 * run() takes one task at a time from the front. stop() only raises a flag, so the worker leaves
 * its loop once the queue is empty as well. A thread-local pointer set by the worker tells which
 * executor, if any, the calling thread belongs to.
 */
#include "platform/device/UiThread.hpp"

#include "platform/engine/Log.hpp"

#include <exception>
#include <string>

namespace platform {
namespace {

// The executor whose thread the caller is, if any.
thread_local const UiThread* uiThreadHere = nullptr;

} // namespace

// The thread may enter run() at once, so it relies on thread_ being declared last: the mutex, the
// queue and the flag are then already constructed.
UiThread::UiThread() : thread_([this] { run(); }) {}

UiThread::~UiThread() { stop(); }

bool UiThread::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            tasks_.push_back(std::move(task));
            wake_.notify_one();
            return true;
        }
    }
    Log::warning("UI thread: a task posted after the thread stopped is dropped");
    return false;
}

void UiThread::stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    // A thread cannot join itself, so a call from one of its own tasks only raises the flag. After
    // a completed join the destructor's call finds nothing left to join.
    if (thread_.joinable() && !isCurrent()) thread_.join();
}

bool UiThread::isCurrent() const { return uiThreadHere == this; }

bool UiThread::onAnyUiThread() { return uiThreadHere != nullptr; }

void UiThread::run() {
    uiThreadHere = this;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return; // stopping, and everything posted before has run
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            // Runs with the mutex released, so a task may itself post to this executor. A standard
            // exception is logged and the loop goes on with the next task.
            task();
        } catch (const std::exception& error) {
            Log::error(std::string("UI thread: a task failed: ") + error.what());
        }
    }
}

} // namespace platform
