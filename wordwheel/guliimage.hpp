#pragma once
// One praise pop-up of the board: the lettering, its frame and the two sparkle effects that play
// when it settles.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"

namespace wordwheel {

/// A praise pop-up.
class guliimage : public platform::Component {
public:
    /// The lettering picture.
    platform::Ref<platform::Image> im;
    /// The frame.
    platform::Ref<platform::Image> self;
    /// The first sparkle effect.
    platform::Ref<platform::ParticleEffect> p;
    /// The second sparkle effect.
    platform::Ref<platform::ParticleEffect> p1;

    /// Plays both sparkle effects.
    void play();

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<guliimage>& t);
};

} // namespace wordwheel
