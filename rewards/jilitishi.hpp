#pragma once
// The free-coins cool-down popup (template "jilitishi"): a countdown and a watch button that
// starts the next free-coins video once the countdown has run out.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace rewards {

/// The cool-down popup.
class jilitishi : public platform::Component {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "jilitishi";

    /// The running text.
    platform::Ref<platform::Text> content;
    /// The watch button's label.
    platform::Ref<platform::Text> btntext;

    /// Seconds of cool-down left; 0 or more while the countdown runs.
    static int& time();

    /// Watch: closes while the countdown runs, else starts the free-coins video.
    void OKbtn();
    /// Close: click sound and the close animation.
    void backbtn();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<jilitishi>& b);

protected:
    void start() override;

private:
    platform::Routine countdown();
    void watchable(bool on);
};

} // namespace rewards
