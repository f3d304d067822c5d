/*
 * Plays an ad network in game time: a load becomes a timer, each tick on the main thread moves due
 * timers to a queue, and the SDK thread runs them and the client callbacks. mutex_ guards the
 * slots, timers, queue and open show; the helpers that queue, schedule or change the show expect
 * it to be held already, since it is not recursive. Callbacks run with mutex_ free and their
 * channel's callbackMutex held, so they may load or show again from inside. start needs the object
 * to be owned by a shared_ptr, because its hooks hold weak references.
 */
#include "platform/device/DesktopAdCore.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform {
namespace {

// Indexed by AdKind, so the order must match the enum; stateName also accepts these words as its
// kind argument.
const char* const kKindNames[] = {"banner", "inter", "reward", "native"};
// Indexed by AdSlot::State. Waiting, the pause before a retry, reads as "loading" just like
// Loading itself.
const char* const kSlotNames[] = {"none", "loading", "loading", "loaded", "showing"};

// The match is exact and case-sensitive. Player has no word here: it is what readSettings picks
// for a windowed network when no valid answer is set.
std::optional<AdAnswer> answerNamed(const std::string& name) {
    if (name == "watch") return AdAnswer::Watch;
    if (name == "close") return AdAnswer::Close;
    if (name == "click") return AdAnswer::Click;
    if (name == "refuse") return AdAnswer::Refuse;
    return std::nullopt;
}

// A number setting within its range, else the fallback (logged once per bad value).
double boundedSetting(const char* key, double fallback, double low, double high) {
    const double value = Settings::getFloat(key, float(fallback));
    // Both bounds count as valid, so a fill rate of 0 or 1 is kept, while a loadSeconds of 700
    // exceeds 600 and gives the fallback of 2.
    if (std::isfinite(value) && value >= low && value <= high) return value;
    static std::string warned;
    const std::string note = std::string(key) + "=" + std::to_string(value);
    if (warned != note) Log::warning("desktop ads: the setting " + note + " is out of range; " + std::to_string(fallback) + " is used");
    warned = note;
    return fallback;
}

// An exception leaving the SDK thread's function would end the process, so one derived from
// std::exception is logged here and the thread carries on.
void runGuarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::error(std::string("desktop ads: a listener failed: ") + error.what());
    }
}

// On the SDK thread: runs one of a channel's callbacks unless the channel is closed; a close waits for it.
void runCallback(const std::shared_ptr<AdChannelState>& channel, const std::function<void()>& callback) {
    std::lock_guard callbackLock(channel->callbackMutex);
    // open is tested under callbackMutex, so once closeChannel has set it to false, callbacks
    // still queued for the channel are skipped.
    if (channel->open && callback) runGuarded(callback);
}

// Closes the placeholder and resumes the app, on the main thread.
void closeScreenLater(const std::weak_ptr<DesktopAdCore>& weak, DesktopAdScreen& screen) {
    Engine::post([weak, &screen] {
        // screen is a member of the core, so the reference may be used only while the lock on the
        // core succeeds. The app resumes either way, or it would stay paused after the core is
        // gone.
        if (auto core = weak.lock()) screen.close();
        Engine::setPaused(false);
    });
}

} // namespace

DesktopAdCore::DesktopAdCore(bool window) : window_(window) {}

DesktopAdCore::~DesktopAdCore() { stop(); }

void DesktopAdCore::start() {
    // Seed, settings and clock are set before the SDK thread exists, so these writes need no lock.
    random_ = SeededRandom(std::uint32_t(Settings::getInt("ads.desktop.seed", 1)));
    readSettings();
    now_ = Time::unscaledTime();
    sdkThread_ = std::thread([this] { runSdkThread(); });
    screen_.setAnswerHandler([weak = weak_from_this()](DesktopAdScreen::Answer answer) {
        if (auto core = weak.lock()) core->playerAnswer(answer);
    });
    Engine::addHook(FramePhase::Input, [weak = weak_from_this()] {
        if (auto core = weak.lock()) core->tick(Time::unscaledTime());
    });
}

void DesktopAdCore::stop() {
    std::vector<std::shared_ptr<AdChannelState>> channels;
    {
        std::lock_guard lock(mutex_);
        // Works on a copy because closeChannel erases from channels_ and takes mutex_ itself.
        channels = channels_;
        stopping_ = true;
        sdkQueue_.clear();
        timers_.clear();
    }
    for (const auto& channel : channels) closeChannel(channel);
    wake_.notify_all();
    idle_.notify_all();
    // Queued tasks and timers hold a plain this, so the thread must have ended before the members
    // are destroyed.
    if (sdkThread_.joinable()) sdkThread_.join();
}

std::shared_ptr<AdChannelState> DesktopAdCore::openChannel(std::string name) {
    auto channel = std::make_shared<AdChannelState>();
    channel->name = std::move(name);
    std::lock_guard lock(mutex_);
    channel->id = nextId_++;
    channels_.push_back(channel);
    return channel;
}

void DesktopAdCore::closeChannel(const std::shared_ptr<AdChannelState>& channel) {
    {
        std::lock_guard callbackLock(channel->callbackMutex); // waits for a callback in flight
        channel->open = false;
    }
    // Taken only after callbackMutex is released. A callback holds callbackMutex while it calls
    // load or show, which take mutex_, so nesting the two the other way round could deadlock.
    std::lock_guard lock(mutex_);
    std::erase(channels_, channel);
    // A show cut short by closing its channel gets no dismissed callback, since the channel is no
    // longer open, but the screen still closes and the app resumes.
    if (show_ && show_->channel == channel) {
        show_.reset();
        closeScreenLater(weak_from_this(), screen_);
    }
}

void DesktopAdCore::load(const std::shared_ptr<AdChannelState>& channel, AdKind kind, AdCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    AdSlot& slot = channel->slots[std::size_t(kind)];
    // The new listener replaces the old one even when no new load starts, so a pending load
    // reports to the latest caller.
    slot.callbacks = std::move(callbacks);
    if (slot.state != AdSlot::State::Empty) return; // a load is pending, or an ad is loaded or showing
    request(channel, kind);
}

bool DesktopAdCore::isLoaded(const std::shared_ptr<AdChannelState>& channel, AdKind kind) {
    std::lock_guard lock(mutex_);
    return channel->slots[std::size_t(kind)].state == AdSlot::State::Loaded;
}

bool DesktopAdCore::show(const std::shared_ptr<AdChannelState>& channel, AdKind kind) {
    std::lock_guard lock(mutex_);
    AdSlot& slot = channel->slots[std::size_t(kind)];
    const char* name = kKindNames[std::size_t(kind)];
    // show_ is shared by all channels, so an open ad of one client blocks every other client's
    // show.
    if (slot.state != AdSlot::State::Loaded || show_ || !channel->open) {
        Log::info(std::string("desktop ads: no ") + name + " to show for " + channel->name);
        return false;
    }
    // A refusal leaves the slot Loaded, so the same ad can be shown once the setting changes.
    if (config_.answer == AdAnswer::Refuse) {
        Log::info(std::string("desktop ads: the ") + name + " of " + channel->name + " is refused (ads.desktop.answer)");
        return false;
    }
    slot.state = AdSlot::State::Showing;
    show_ = Show{channel, kind};
    Log::info(std::string("desktop ads: showing the ") + name + " of " + channel->name);
    auto shown = slot.callbacks.shown;
    deliver(channel, [shown, name] {
        if (shown) shown("desktop", std::string("desktop-") + name);
    });
    // Pausing and opening the screen are posted to the main thread, because show may be called
    // from another one. Without a window the app still pauses, and a scripted answer in
    // advanceShow ends the show.
    Engine::post([weak = weak_from_this(), video = kind == AdKind::Reward] {
        Engine::setPaused(true);
        if (auto core = weak.lock(); core && core->window_) core->screen_.open(video);
    });
    return true;
}

void DesktopAdCore::setBanner(const std::shared_ptr<AdChannelState>& channel, std::optional<bool> made,
                              std::optional<bool> visible, std::optional<int> position) {
    std::lock_guard lock(mutex_);
    if (made) {
        channel->bannerMade = *made;
        // Resets the whole slot, listener and retry wait included. A pending timer then finds it
        // Empty and does nothing, unless a new load has begun meanwhile.
        if (!*made) channel->slots[std::size_t(AdKind::Banner)] = AdSlot{};
    }
    if (visible) channel->bannerVisible = *visible;
    if (position) channel->bannerPosition = *position;
}

void DesktopAdCore::callLater(const std::shared_ptr<AdChannelState>& channel, double delay, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    // The delay counts from the time of the last tick, not from the moment of the call.
    schedule(delay, [channel, callback = std::move(callback)] { runCallback(channel, callback); });
}

void DesktopAdCore::tick(double now) {
    std::vector<std::function<void()>> due;
    DesktopAdScreen::View shown;
    {
        std::lock_guard lock(mutex_);
        now_ = now;
        readSettings();
        // Runs before the timers are collected, so a reload requested by a closing ad with
        // loadSeconds 0 is already due in this same tick.
        advanceShow();
        // Timers leave in order of due time, and equal times keep the order in which they were
        // scheduled. One added by a callback during drain waits for the next tick, even with no
        // delay.
        while (!timers_.empty() && timers_.begin()->first <= now_) {
            sdkQueue_.push_back(std::move(timers_.begin()->second));
            timers_.erase(timers_.begin());
        }
        // Copied under the lock and before drain, so a banner that fills in this frame appears on
        // the screen in the next one.
        shown = view();
    }
    wake_.notify_all();
    // What fell due this frame is delivered within it, so a fixed-step run sees every callback in
    // the same frame each time. The SDK thread never waits for the main thread.
    drain();
    if (window_) screen_.update(shown);
}

void DesktopAdCore::playerAnswer(DesktopAdScreen::Answer answer) {
    std::lock_guard lock(mutex_);
    if (!show_) return;
    // Any answer but Click closes the ad. A video closed before its countdown ends sends dismissed
    // without rewarded.
    if (answer == DesktopAdScreen::Answer::Click) click();
    else dismiss();
}

std::string DesktopAdCore::stateName(std::string_view clientName, std::string_view kind) const {
    const auto named = std::find(std::begin(kKindNames), std::end(kKindNames), kind);
    if (named == std::end(kKindNames)) return {};
    const auto index = std::size_t(named - std::begin(kKindNames));
    std::lock_guard lock(mutex_);
    const auto channel = std::find_if(channels_.begin(), channels_.end(), [clientName](const auto& c) { return c->name == clientName; });
    if (channel == channels_.end()) return {};
    const AdSlot& slot = (*channel)->slots[index];
    // Banners take another path below, because their name also depends on whether the view was
    // made and is visible.
    if (index != std::size_t(AdKind::Banner)) return kSlotNames[std::size_t(slot.state)];
    if (!(*channel)->bannerMade) return "none";
    if (slot.state == AdSlot::State::Loaded) return (*channel)->bannerVisible ? "visible" : "hidden";
    return slot.state == AdSlot::State::Empty ? "none" : "loading";
}

void DesktopAdCore::runSdkThread() {
    std::unique_lock lock(mutex_);
    for (;;) {
        busy_ = false;
        idle_.notify_all();
        wake_.wait(lock, [this] { return stopping_ || !sdkQueue_.empty(); });
        if (stopping_) return;
        std::function<void()> task = std::move(sdkQueue_.front());
        sdkQueue_.pop_front();
        // Set before the lock is released, so drain cannot take an empty queue for finished work
        // while the task still runs.
        busy_ = true;
        lock.unlock();
        task();
        // Destroys the task's captures while mutex_ is free, as their destructors may run client
        // code, and before busy_ falls, so drain waits for that too.
        task = nullptr;
        lock.lock();
    }
}

void DesktopAdCore::drain() {
    std::unique_lock lock(mutex_);
    // A task must not call this: busy_ stays true while it runs, so the wait could end only
    // through stop.
    idle_.wait(lock, [this] { return stopping_ || (sdkQueue_.empty() && !busy_); });
}

void DesktopAdCore::enqueue(std::function<void()> task) {
    if (stopping_) return;
    sdkQueue_.push_back(std::move(task));
    wake_.notify_all();
}

void DesktopAdCore::schedule(double delay, std::function<void()> task) {
    // A negative delay counts as 0. With now_ at 10 and a delay of 2 the key is 12, and the first
    // tick at or past 12 runs it.
    if (!stopping_) timers_.emplace(now_ + std::max(0.0, delay), std::move(task));
}

void DesktopAdCore::deliver(const std::shared_ptr<AdChannelState>& channel, std::function<void()> callback) {
    enqueue([channel, callback = std::move(callback)] { runCallback(channel, callback); });
}

void DesktopAdCore::request(const std::shared_ptr<AdChannelState>& channel, AdKind kind) {
    channel->slots[std::size_t(kind)].state = AdSlot::State::Loading;
    schedule(config_.loadSeconds, [this, channel, kind] { finishLoad(channel, kind); });
}

// On the SDK thread: the network answers a request.
void DesktopAdCore::finishLoad(const std::shared_ptr<AdChannelState>& channel, AdKind kind) {
    std::function<void()> callback;
    {
        std::lock_guard lock(mutex_);
        AdSlot& slot = channel->slots[std::size_t(kind)];
        // The channel may have closed or the slot may have been reset while the timer ran; such a
        // load gets no answer.
        if (!channel->open || slot.state != AdSlot::State::Loading) return;
        const bool filled = random_.nextDouble() < config_.fillRate;
        if (filled) {
            slot.state = AdSlot::State::Loaded;
            slot.retrySeconds = kFirstRetrySeconds;
            callback = slot.callbacks.loaded;
        } else {
            slot.state = AdSlot::State::Waiting;
            Log::info(std::string("desktop ads: no fill for the ") + kKindNames[std::size_t(kind)] + " of " + channel->name +
                      "; retrying in " + std::to_string(int(slot.retrySeconds)) + " s");
            // The wait is used first and doubled afterwards, so failures in a row wait 5, 10, 20,
            // 40, 80 and then 80 seconds again. A fill sets it back to 5.
            schedule(slot.retrySeconds, [this, channel, kind] { retry(channel, kind); });
            slot.retrySeconds = std::min(slot.retrySeconds * 2, kLongestRetrySeconds);
            callback = slot.callbacks.failed;
        }
    }
    // Called after the block has released mutex_, so the listener can call show or load at once.
    runCallback(channel, callback);
}

void DesktopAdCore::retry(const std::shared_ptr<AdChannelState>& channel, AdKind kind) {
    std::lock_guard lock(mutex_);
    if (channel->open && channel->slots[std::size_t(kind)].state == AdSlot::State::Waiting) request(channel, kind);
}

void DesktopAdCore::readSettings() {
    config_.fillRate = boundedSetting("ads.desktop.fillRate", 0.9, 0, 1);
    config_.loadSeconds = boundedSetting("ads.desktop.loadSeconds", 2, 0, 600);
    config_.rewardSeconds = boundedSetting("ads.desktop.rewardSeconds", 15, 0, 600);
    const std::string answer = Settings::getString("ads.desktop.answer", "");
    const std::optional<AdAnswer> named = answerNamed(answer);
    if (!named && !answer.empty()) {
        static std::string warned;
        if (warned != answer) Log::warning("desktop ads: the setting ads.desktop.answer=" + answer + " is unknown; it is ignored");
        warned = answer;
    }
    // Without a valid answer a windowed network waits for the player, while one without a window
    // watches, since nobody could close the ad.
    config_.answer = named.value_or(window_ ? AdAnswer::Player : AdAnswer::Watch);
}

// The open ad moves on in game time: the video's countdown, and the scripted answers.
void DesktopAdCore::advanceShow() {
    if (!show_) return;
    // The clock starts at the first tick after show, so time between the two does not shorten the
    // countdown.
    if (show_->start < 0) show_->start = now_;
    const double elapsed = now_ - show_->start;
    const bool video = show_->kind == AdKind::Reward;
    // Comes before the answers, so in the tick that ends a watched video rewarded is queued ahead
    // of dismissed.
    if (video && !show_->rewarded && elapsed >= config_.rewardSeconds) reward();
    switch (config_.answer) {
    case AdAnswer::Player:
    // Refuse only stops new shows; an ad already open stays until playerAnswer closes it.
    case AdAnswer::Refuse: return;
    case AdAnswer::Close:
        if (elapsed >= kAnswerSeconds) dismiss();
        return;
    case AdAnswer::Click:
        // The click is sent once, after 1 second. An ad that is no video then closes in the same
        // tick, while a 15-second video runs on to its reward.
        if (!show_->clicked && elapsed >= kAnswerSeconds) click();
        [[fallthrough]];
    case AdAnswer::Watch:
        if (show_->rewarded || (!video && elapsed >= kAnswerSeconds)) dismiss();
        return;
    }
}

void DesktopAdCore::reward() {
    show_->rewarded = true;
    deliver(show_->channel, show_->channel->slots[std::size_t(show_->kind)].callbacks.rewarded);
}

void DesktopAdCore::click() {
    show_->clicked = true;
    deliver(show_->channel, show_->channel->slots[std::size_t(show_->kind)].callbacks.clicked);
}

// The ad closes: its dismiss, then the placeholder goes and the app resumes; the slot loads again.
void DesktopAdCore::dismiss() {
    // Copied out first, because the reset below destroys the show that holds them.
    const std::shared_ptr<AdChannelState> channel = show_->channel;
    const AdKind kind = show_->kind;
    show_.reset();
    AdSlot& slot = channel->slots[std::size_t(kind)];
    slot.state = AdSlot::State::Empty;
    deliver(channel, slot.callbacks.dismissed);
    // Queued behind the dismissed callback instead of posted directly, so the listener hears of
    // the close before the app resumes.
    enqueue([weak = weak_from_this(), &screen = screen_] { closeScreenLater(weak, screen); });
    request(channel, kind);
}

DesktopAdScreen::View DesktopAdCore::view() const {
    DesktopAdScreen::View shown;
    if (show_) {
        shown.placeholder = true;
        shown.video = show_->kind == AdKind::Reward;
        const double start = show_->start < 0 ? now_ : show_->start;
        // Rounded up: with 15 seconds set, 0.2 elapsed leaves 14.8 and shows 15. An overrun is
        // held at 0.
        shown.secondsLeft = std::max(0, int(std::ceil(config_.rewardSeconds - (now_ - start))));
    }
    for (const auto& channel : channels_) {
        const bool loaded = channel->slots[std::size_t(AdKind::Banner)].state == AdSlot::State::Loaded;
        if (channel->bannerMade && channel->bannerVisible && loaded) {
            shown.banner = true;
            // If several channels have a visible loaded banner, the one opened last sets the
            // position.
            shown.bannerPosition = channel->bannerPosition;
        }
    }
    return shown;
}

} // namespace platform
