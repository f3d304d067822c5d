#pragma once
// The phone's UI thread: one thread that runs posted tasks one at a time, in the order posted.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

/// A FIFO executor on a thread of its own. Its tasks never wait for the main thread, so the main
/// thread may block on one of them. Once stopped, posts are refused (logged). Safe from any thread.
class UiThread {
public:
    /// Starts the thread.
    UiThread();
    /// Stops the thread (runs what was posted before).
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    /// Queues a task; false (logged) once the thread is stopped.
    bool post(std::function<void()> task);
    /// Runs the tasks already posted, then ends the thread; later posts are refused. Not from the UI thread itself.
    void stop();
    /// Whether the caller is this UI thread.
    bool isCurrent() const;
    /// Whether the caller is the thread of any UI thread executor.
    static bool onAnyUiThread();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

/// The host activity as the SDK sees it: what the game passes to its calls, and the way onto the UI thread.
class Activity {
public:
    /// An activity whose UI thread is the executor given.
    explicit Activity(std::shared_ptr<UiThread> uiThread) : uiThread_(std::move(uiThread)) {}

    /// Runs the task on the UI thread later; false (logged) when the UI thread is stopped.
    bool runOnUiThread(std::function<void()> task) const { return uiThread_->post(std::move(task)); }
    /// Whether the caller is the activity's UI thread.
    bool onUiThread() const { return uiThread_->isCurrent(); }

private:
    std::shared_ptr<UiThread> uiThread_;
};

} // namespace platform
