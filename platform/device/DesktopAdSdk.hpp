#pragma once
// The ad SDK on the desktop: it behaves like an ad network. Ads load late and sometimes fail,
// a shown ad fills the window with a close button (and a countdown for videos), and a video pays
// only after a full watch.

#include "platform/device/AdSdk.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DesktopAdCore;

/// The desktop stand-in of the ad SDK.
///
/// Every load draws its fill ("ads.desktop.fillRate", 0..1, from a generator seeded with
/// "ads.desktop.seed") after "ads.desktop.loadSeconds"; a load while one is pending or an ad is
/// loaded starts nothing; a failed load is retried after 5 s, doubling up to 80 s, and a fill
/// resets the wait; a slot loads again after each show. Callbacks run on the stand-in's SDK
/// thread. A shown ad pauses the app and opens a full-screen placeholder on the main thread
/// (Engine::post); after its dismiss the placeholder closes and the app resumes. With a window and
/// no "ads.desktop.answer", the player answers on the placeholder (body: click; close button:
/// dismiss; a video pays when its "ads.desktop.rewardSeconds" countdown ends). Headless, or with
/// the setting ("watch", the headless default, "close", "click", "refuse"), the setting answers
/// in game time. All waits are in unscaled game time, so a fixed-step run repeats exactly.
class DesktopAdSdk final : public AdSdk {
public:
    /// With a placeholder for the player when a window is up (SDL video started), else none.
    DesktopAdSdk();
    /// With or without the player's placeholder (tests).
    explicit DesktopAdSdk(bool window);
    /// Closes every channel and stops the SDK thread.
    ~DesktopAdSdk() override;

    /// Opens a client's channel under the name.
    std::unique_ptr<AdChannel> getInstance(std::string_view clientName) override;

    /// The state of a client's ad: for "banner" "none", "loading", "hidden" or "visible"; for
    /// "inter", "reward" and "native" "none", "loading", "loaded" or "showing". Empty for a
    /// client or kind it does not know. Main thread.
    std::string state(std::string_view clientName, std::string_view kind) const;
    /// Waits until the SDK thread has run every callback due so far (tests and benchmarks).
    void drain();
    /// The stand-in the device hands out, or null when another SDK is installed. Main thread.
    static DesktopAdSdk* current();

private:
    std::shared_ptr<DesktopAdCore> core_;
};

} // namespace platform
