#pragma once
// A button whose shine sweep hides while it is pressed.

#include "core/buttonevent.hpp"
#include "platform/ui/Button.hpp"

namespace core {

/// Hides its shine on press and shows it again on release (down and up wired in files).
class Saoguangbtn : public buttonevent {
public:
    /// The shine object.
    platform::Ref<platform::GameObject> shaoguang;
    /// The button on the same object, found when it starts.
    platform::Ref<platform::Button> btn;

    /// Hides the shine.
    void down();
    /// Shows the shine again when the button exists and is interactable.
    void up();

    /// Lists the shine field, down and up.
    static void bind(platform::TypeBuilder<Saoguangbtn>& t);

protected:
    void start() override;
};

} // namespace core
