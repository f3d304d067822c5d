#pragma once
// The desktop ad network behind DesktopAdSdk's channels: slots, fills, retries, shows and the SDK
// thread that runs every callback.

#include "platform/device/DesktopAdScreen.hpp"
#include "platform/engine/Random.hpp"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// The kinds of ad a channel holds.
enum class AdKind { Banner, Interstitial, Reward, Native };

/// Who answers a shown ad.
enum class AdAnswer { Player, Watch, Close, Click, Refuse };

/// What a slot tells its listener; each member may be empty.
struct AdCallbacks {
    std::function<void()> loaded;                                   ///< a load filled
    std::function<void()> failed;                                   ///< a load did not fill
    std::function<void(const std::string&, const std::string&)> shown; ///< the ad opened (source, id)
    std::function<void()> clicked;                                  ///< the player tapped it
    std::function<void()> rewarded;                                 ///< a video was watched to its end
    std::function<void()> dismissed;                                ///< the ad closed
};

/// One ad of a channel as the network sees it.
struct AdSlot {
    /// Where the slot is in its life.
    enum class State { Empty, Loading, Waiting, Loaded, Showing };
    State state = State::Empty;  ///< now
    double retrySeconds = 5;     ///< the wait before the next retry of a failed load
    AdCallbacks callbacks;       ///< the listener of the last load
};

/// One client's channel as the network sees it.
struct AdChannelState {
    int id = 0;                              ///< unique per network
    std::string name;                        ///< the client's name
    std::recursive_mutex callbackMutex;      ///< held while one of its callbacks runs
    std::atomic<bool> open{true};            ///< false once closed: no callback runs after that
    std::array<AdSlot, 4> slots;             ///< by AdKind
    bool bannerMade = false;                 ///< a banner view exists
    bool bannerVisible = true;               ///< the banner's visibility
    int bannerPosition = 2;                  ///< 1 top, 2 bottom
};

/// The settings the network reads on the main thread each frame, for its other threads.
struct DesktopAdConfig {
    double fillRate = 0.9;       ///< share of loads that fill
    double loadSeconds = 2;      ///< a load's latency
    double rewardSeconds = 15;   ///< a video's countdown
    AdAnswer answer = AdAnswer::Watch; ///< who answers a shown ad
};

/// The network. Its calls are safe from any thread unless marked main.
class DesktopAdCore : public std::enable_shared_from_this<DesktopAdCore> {
public:
    /// The first wait before a failed load is retried, and the longest.
    static constexpr double kFirstRetrySeconds = 5, kLongestRetrySeconds = 80;
    /// How long a scripted close or click waits after the ad opened.
    static constexpr double kAnswerSeconds = 1;
    /// After how long the configuration centre and mediation report.
    static constexpr double kConfigSeconds = 1, kMediationSeconds = 0.5;

    /// A network whose placeholder the player answers when window is true.
    explicit DesktopAdCore(bool window);
    ~DesktopAdCore();
    DesktopAdCore(const DesktopAdCore&) = delete;
    DesktopAdCore& operator=(const DesktopAdCore&) = delete;

    /// Starts the SDK thread and hooks the network into the frame (main).
    void start();
    /// Closes every channel, stops the SDK thread and drops what was queued.
    void stop();

    /// Opens a channel.
    std::shared_ptr<AdChannelState> openChannel(std::string name);
    /// Closes a channel, waiting for one of its callbacks in flight.
    void closeChannel(const std::shared_ptr<AdChannelState>& channel);

    /// Loads an ad of the kind (nothing while one loads or is loaded).
    void load(const std::shared_ptr<AdChannelState>& channel, AdKind kind, AdCallbacks callbacks);
    /// Whether an ad of the kind is loaded.
    bool isLoaded(const std::shared_ptr<AdChannelState>& channel, AdKind kind);
    /// Shows the loaded ad of the kind; false when none is loaded, another shows, or the answer refuses.
    bool show(const std::shared_ptr<AdChannelState>& channel, AdKind kind);
    /// Makes, shows, hides, moves or destroys the channel's banner view.
    void setBanner(const std::shared_ptr<AdChannelState>& channel, std::optional<bool> made,
                   std::optional<bool> visible, std::optional<int> position);
    /// Runs a callback of the channel on the SDK thread after the game-time delay.
    void callLater(const std::shared_ptr<AdChannelState>& channel, double delay, std::function<void()> callback);

    /// Reads the settings, runs what is due and keeps the screen in step (main, every frame).
    void tick(double now);
    /// The player answered the placeholder (main).
    void playerAnswer(DesktopAdScreen::Answer answer);
    /// Waits until the SDK thread has run everything handed to it so far.
    void drain();
    /// A slot's state as DesktopAdSdk::state names it (main).
    std::string stateName(std::string_view clientName, std::string_view kind) const;

private:
    struct Show {
        std::shared_ptr<AdChannelState> channel;
        AdKind kind = AdKind::Reward;
        double start = -1;  // stamped by the first tick
        bool rewarded = false;
        bool clicked = false;
    };

    void runSdkThread();
    void enqueue(std::function<void()> task);
    void schedule(double delay, std::function<void()> task);
    void deliver(const std::shared_ptr<AdChannelState>& channel, std::function<void()> callback);
    void request(const std::shared_ptr<AdChannelState>& channel, AdKind kind);
    void finishLoad(const std::shared_ptr<AdChannelState>& channel, AdKind kind);
    void retry(const std::shared_ptr<AdChannelState>& channel, AdKind kind);
    void readSettings();
    void advanceShow();
    void reward();
    void click();
    void dismiss();
    DesktopAdScreen::View view() const;

    const bool window_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<std::function<void()>> sdkQueue_;
    std::multimap<double, std::function<void()>> timers_;
    std::vector<std::shared_ptr<AdChannelState>> channels_;
    std::optional<Show> show_;
    DesktopAdConfig config_;
    SeededRandom random_{1};
    double now_ = 0;
    int nextId_ = 1;
    bool stopping_ = false;
    std::thread sdkThread_;
    DesktopAdScreen screen_; // main thread only
};

} // namespace platform
