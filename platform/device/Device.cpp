/*
 * Holds one slot per device service in a shared static state and hands out what is in it. The
 * getters go through current, which fills an empty slot with the desktop class; the install
 * functions only swap the slot, so passing null brings the desktop class back at the next request.
 * The activity has no install function: it is made together with its UI thread, and that thread is
 * stopped explicitly when the slot is replaced or destroyed.
 */
#include "platform/device/Device.hpp"

#include "platform/device/DesktopAdSdk.hpp"
#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/DesktopAndroidServices.hpp"
#include "platform/device/DesktopShareImages.hpp"
#include "platform/device/DesktopAppInfo.hpp"
#include "platform/device/DesktopLocalNotifications.hpp"
#include "platform/device/DesktopPurchases.hpp"
#include "platform/engine/Statics.hpp"

namespace platform {
namespace {

// The UI thread stops when the slot lets go of it, even while runnables still hold its activity.
struct UiThreadSlot {
    std::shared_ptr<Activity> activity;
    std::shared_ptr<UiThread> thread;

    // Copying is ruled out because two slots sharing one thread would each stop it.
    UiThreadSlot() = default;
    UiThreadSlot(const UiThreadSlot&) = delete;
    UiThreadSlot& operator=(UiThreadSlot&& other) noexcept {
        // The old thread is stopped before its pointer is overwritten, as the slot can't reach it
        // afterwards. The move leaves other empty, so its destructor does not stop the thread just
        // taken over.
        if (thread) thread->stop();
        activity = std::move(other.activity);
        thread = std::move(other.thread);
        return *this;
    }
    ~UiThreadSlot() {
        // Dropping the pointer would not be enough: the activity was given the thread too, and
        // callers may still hold that activity.
        if (thread) thread->stop();
    }
};

// Empty slots stand for the desktop stand-ins, made when first asked for.
struct DeviceState {
    std::shared_ptr<AndroidServices> android;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<Purchases> purchases;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AppInfo> app;
    std::shared_ptr<AdSdk> ads;
    UiThreadSlot uiThread;
    std::shared_ptr<ShareImages> shareImages;
};

DeviceState& state() { return staticState<DeviceState>(); }

// The caller names Desktop and the slot supplies Service. The result is a plain reference that
// does not keep the object alive once the slot is replaced.
template <class Desktop, class Service>
Service& current(std::shared_ptr<Service>& slot) {
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}

} // namespace

AndroidServices& Device::android() { return current<DesktopAndroidServices>(state().android); }
LocalNotifications& Device::notifications() { return current<DesktopLocalNotifications>(state().notifications); }
Purchases& Device::purchases() { return current<DesktopPurchases>(state().purchases); }
Analytics& Device::analytics() { return current<DesktopAnalytics>(state().analytics); }
AppInfo& Device::app() { return current<DesktopAppInfo>(state().app); }
AdSdk& Device::ads() { return current<DesktopAdSdk>(state().ads); }
ShareImages& Device::shareImages() { return current<DesktopShareImages>(state().shareImages); }

std::shared_ptr<Activity> Device::activity() {
    UiThreadSlot& slot = state().uiThread;
    if (!slot.activity) {
        // The thread is made first because the activity is constructed with it. Both are set
        // together, so checking activity alone is enough.
        slot.thread = std::make_shared<UiThread>();
        slot.activity = std::make_shared<Activity>(slot.thread);
    }
    return slot.activity;
}

// The slot's hold on the previous service ends here, so references taken from android() earlier
// must not be used afterwards.
void Device::installAndroid(std::shared_ptr<AndroidServices> service) { state().android = std::move(service); }
void Device::installNotifications(std::shared_ptr<LocalNotifications> service) {
    state().notifications = std::move(service);
}
void Device::installPurchases(std::shared_ptr<Purchases> service) { state().purchases = std::move(service); }
void Device::installAnalytics(std::shared_ptr<Analytics> service) { state().analytics = std::move(service); }
void Device::installApp(std::shared_ptr<AppInfo> service) { state().app = std::move(service); }
void Device::installAds(std::shared_ptr<AdSdk> service) { state().ads = std::move(service); }
void Device::installShareImages(std::shared_ptr<ShareImages> service) { state().shareImages = std::move(service); }
void Device::installDesktop() {
    // Clearing the slots also drops what the old objects held, such as a screen size given to the
    // app facts. The uiThread slot is not touched, so an activity handed out earlier keeps its
    // running thread.
    DeviceState& s = state();
    s.android.reset();
    s.notifications.reset();
    s.purchases.reset();
    s.analytics.reset();
    s.app.reset();
    s.ads.reset();
    s.shareImages.reset();
}

} // namespace platform
