#pragma once
// Marks a press on one of the after-level pager's buttons, so that its release turns no page.

#include "platform/engine/Component.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace wordwheel {

/// On the pager's buttons: a press there is no swipe.
class LevelDicBtnEvent : public platform::Component, public platform::PointerDownHandler {
public:
    /// Sets the pager's button mark.
    void onPointerDown(platform::PointerEventData& data) override;
};

} // namespace wordwheel
