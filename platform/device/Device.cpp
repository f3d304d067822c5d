#include "platform/device/Device.hpp"

#include "platform/device/DesktopAnalytics.hpp"
#include "platform/device/DesktopAndroidServices.hpp"
#include "platform/device/DesktopAppInfo.hpp"
#include "platform/device/DesktopLocalNotifications.hpp"
#include "platform/device/DesktopPurchases.hpp"
#include "platform/engine/Statics.hpp"

namespace platform {
namespace {

// Empty slots stand for the desktop stand-ins, made when first asked for.
struct DeviceState {
    std::shared_ptr<AndroidServices> android;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<Purchases> purchases;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AppInfo> app;
};

DeviceState& state() { return staticState<DeviceState>(); }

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

void Device::installAndroid(std::shared_ptr<AndroidServices> service) { state().android = std::move(service); }
void Device::installNotifications(std::shared_ptr<LocalNotifications> service) {
    state().notifications = std::move(service);
}
void Device::installPurchases(std::shared_ptr<Purchases> service) { state().purchases = std::move(service); }
void Device::installAnalytics(std::shared_ptr<Analytics> service) { state().analytics = std::move(service); }
void Device::installApp(std::shared_ptr<AppInfo> service) { state().app = std::move(service); }
void Device::installDesktop() { state() = DeviceState{}; }

} // namespace platform
