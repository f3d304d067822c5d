#pragma once
// A board button that swaps to its pressed object while held, unless the board is busy.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace wordwheel {

/// A button that shows its pressed object while held, unless the board is busy.
class Buttonclick : public platform::Component, public platform::PointerDownHandler, public platform::PointerUpHandler {
public:
    /// Shown while pressed.
    platform::Ref<platform::GameObject> ying;
    /// Shown otherwise.
    platform::Ref<platform::GameObject> normal;
    /// Blocked while the dim panel is shown.
    bool z = true;
    /// Allowed while the bonus-word panel is open.
    bool e = false;
    /// The button of the same object.
    platform::Ref<platform::Button> btn;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<Buttonclick>& t);

protected:
    void awake() override;
    /// Shows the pressed object unless the dim panel, the bonus-word panel or a disabled button says no.
    void onPointerDown(platform::PointerEventData& data) override;
    /// Shows the normal object.
    void onPointerUp(platform::PointerEventData& data) override;

private:
    void show_(bool pressed);
};

} // namespace wordwheel
