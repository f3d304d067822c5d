#pragma once
// The quit confirmation behind the back key of the letter-wheel home.

#include "core/tanchuang.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace rewards {

/// The quit popup: "yes" quits the app, "no" and the back key close it.
class quitPanl : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "quit";

    /// The quit popup shown last (empty once it is gone).
    static platform::Ref<platform::GameObject>& tran();

    /// Opens the quit popup with its appear animation (ignored while one is up).
    static void open();
    /// Click sound, then the app quits.
    void Yes();
    /// Click sound and the close animation.
    void NO();
    /// The back key closes, like "no".
    void tyback() override { NO(); }

    /// Declares the methods the buttons call.
    static void bind(platform::TypeBuilder<quitPanl>& b);

protected:
    /// Becomes the current popup and the one shown last.
    void onEnable() override;
    /// After the close animation: hides the popup, then the dim panel.
    void callback() override;
};

} // namespace rewards
