/*
 * The close button clicks even when the popup mask then refuses to close its current panel.
 */
#include "core/NoConnect.hpp"

#include "core/AudioManager.hpp"
#include "core/PanelMask.hpp"

namespace core {

void NoConnect::bind(platform::TypeBuilder<NoConnect>& t) { t.method("NoConnectClose", &NoConnect::NoConnectClose); }

void NoConnect::NoConnectClose() {
    AudioManager::Click();
    PanelMask::closeCurrent();
}

} // namespace core
