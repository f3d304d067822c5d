#pragma once
// The scene the binary opens until the game's own first scene exists: a gallery of the UI kit
// (buttons, a toggle, a scroll list, a filled bar, a line, texts in every language of the game)
// that also shows the engine's tweens, routines and store at work.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace app {

/// Counts taps into the store, animates the bar and spins the emblem.
class Gallery : public platform::Component {
public:
    platform::Ref<platform::Image> bar;      ///< the filled bar that breathes
    platform::Ref<platform::Text> counter;   ///< shows the stored tap count
    platform::Ref<platform::GameObject> emblem; ///< the object that spins

    /// Registers the fields and methods.
    static void bind(platform::TypeBuilder<Gallery>& t);
    /// The tap button: counts a tap in the store ("gallery.taps") and shows it.
    void onTap();
    /// The toggle: stores its state ("gallery.toggle", 0 or 1).
    void onToggle(bool on);

protected:
    void start() override;

private:
    void showCount();
};

} // namespace app
