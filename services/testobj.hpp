#pragma once
// An object that exists on screen only in test mode.

#include "platform/engine/Component.hpp"

namespace services {

/// Shows its object exactly while test mode is on. Main thread only.
class testobj : public platform::Component {
protected:
    /// Shows or hides its object by the test mode.
    void awake() override;
};

} // namespace services
