#pragma once
// The lifecycle component of the app: refreshes the daily strategy bookkeeping every ten minutes
// while the app is open, schedules the local notifications when the player leaves (pause or
// close), removes the floating notification view on return, and keeps the stored gift day in step
// with the notification plan. One instance, woken in the splash, lives through every later scene.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

class tuisong;

/// The lifecycle component's statics, in one resettable block: process-start values below.
struct tuisongStatics {
    std::string tui_word;
    platform::Ref<tuisong> single;
};

/// Daily refresh timer and local-notification scheduler (one per process: the first one woken
/// persists, a later copy destroys itself). Main thread only.
class tuisong : public platform::Component {
    static tuisongStatics& state() { return platform::staticState<tuisongStatics>(); }

public:
    /// Seconds from start to the first refresh, and between refreshes.
    static constexpr float kRefreshSeconds = 600;
    /// The title of every notification.
    static inline const std::string kTitle = "Lettrix";
    /// Stored next gift day, as the short date text.
    static inline const std::string kGiftdayKey = "giftday";
    /// Stored version the app was first installed with.
    static inline const std::string kInstallVersionKey = "lbanben";

    /// A word of the current letter-wheel level not found yet; empty when none is known.
    static inline std::string& tui_word = state().tui_word;

    /// The persistent instance (null until one wakes).
    static tuisong* instance() { return state().single.get(); }

    /// Registers the methods the delayed calls reach by name.
    static void bind(platform::TypeBuilder<tuisong>& t);
    /// The daily bookkeeping and the seven-day box check, then itself again after ten minutes.
    void gengxcelue();
    /// Schedules the notifications anew, unless fewer than five levels are left.
    void sentNotice();
    /// Removes the floating notification view (Android only).
    void scxuFou();
    /// Moves the stored gift day to now plus the interpreter's gift-day span where due.
    static void genxingGiftday();
    /// Sends one local notification with the game's title and icon after the delay (item unused).
    static void notice(int item, double delaySeconds, const std::string& text);

protected:
    /// Becomes the instance and persists across scene loads, or has its duplicate object destroyed.
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
};

} // namespace core
