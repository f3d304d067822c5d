#pragma once
// The cloud-save button of the letter-wheel home. It listens to the cloud-save refresh event for a
// position change that is not decided yet, so its handler does nothing; a tap opens the cloud-save
// prompt in its sign-in view.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace wordwheel_front {

/// The cloud-save button.
class Fbbtn : public platform::Component {
public:
    /// The button's rectangle.
    platform::Ref<platform::GameObject> spe;
    /// `spe`'s anchored position when the button started.
    platform::Vec2 p;

    /// The tap: click sound, then the cloud-save popup in its sign-in view.
    void fbbtn();
    /// The cloud-save refresh handler: does nothing.
    void ShareClass_FbbtnEvent() {}

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Fbbtn>& b);

protected:
    /// Remembers the position and listens to the refresh event.
    void start() override;
    /// Stops listening.
    void onDestroy() override;
};

} // namespace wordwheel_front
