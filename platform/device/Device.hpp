#pragma once
// The one place the game gets its device services from.

#include "platform/device/AdSdk.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/AndroidServices.hpp"
#include "platform/device/AppInfo.hpp"
#include "platform/device/LocalNotifications.hpp"
#include "platform/device/Purchases.hpp"
#include "platform/device/ShareImageBuilder.hpp"

#include <memory>

namespace platform {

/// Hands out the current implementation of each device service. Until something else is
/// installed, each is its desktop stand-in, made on first use; tests install recording fakes,
/// and resetStatics() puts the desktop stand-ins back. The desktop stand-ins keep their journals
/// in Prefs::folder(), so they need no wiring beyond the runtime opening the store.
/// Main thread only. A reference handed out stays valid until that service is replaced.
class Device {
public:
    /// Store pages, shares, mail, links, quitting and device readings.
    static AndroidServices& android();
    /// Local notifications.
    static LocalNotifications& notifications();
    /// In-app purchases.
    static Purchases& purchases();
    /// The analytics and attribution back end.
    static Analytics& analytics();
    /// Facts about the app and the device.
    static AppInfo& app();
    /// The ad-mediation SDK.
    static AdSdk& ads();
    /// The host activity, whose UI thread runs what the ad client posts; it stops when the
    /// statics are reset (after every scene, and so every ad client's clean-up, is gone), and
    /// posts after that are refused.
    static std::shared_ptr<Activity> activity();
    /// The share-image builders.
    static ShareImages& shareImages();

    /// Installs an implementation of the phone's services (null: the desktop stand-in again).
    static void installAndroid(std::shared_ptr<AndroidServices> service);
    /// Installs an implementation of local notifications (null: the desktop stand-in again).
    static void installNotifications(std::shared_ptr<LocalNotifications> service);
    /// Installs an implementation of purchases (null: the desktop stand-in again).
    static void installPurchases(std::shared_ptr<Purchases> service);
    /// Installs an implementation of analytics (null: the desktop stand-in again).
    static void installAnalytics(std::shared_ptr<Analytics> service);
    /// Installs an implementation of the app facts (null: the desktop stand-in again).
    static void installApp(std::shared_ptr<AppInfo> service);
    /// Installs an implementation of the ad SDK (null: the desktop stand-in again).
    static void installAds(std::shared_ptr<AdSdk> service);
    /// Installs the share-image builders (null: the desktop stand-in again).
    static void installShareImages(std::shared_ptr<ShareImages> service);
    /// Puts every desktop stand-in back.
    static void installDesktop();
};

} // namespace platform
