#pragma once
// The quit panel of the launch home, opened by the back key when no other panel is open: yes
// stops the music and quits the app, no closes the panel through the popup mask.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// The home's quit panel. Main thread only.
class Quit : public platform::Component {
public:
    /// The yes button, punched when the panel opens.
    platform::Ref<platform::GameObject> yesbtn;
    /// The no button, punched when the panel opens.
    platform::Ref<platform::GameObject> nobtn;

    /// Yes: stops the background music and quits the app.
    void QuitGame();
    /// No: a click, and the mask's current panel closes.
    void Close();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Quit>& t);

protected:
    /// Punches the two buttons as the panel comes in.
    void onEnable() override;
};

} // namespace core
