#pragma once
// The letter a hint flies from its button into the answer cell: it grows to the cell's size and
// spins two full turns on the way, showing the key picture of the hinted letter.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace wordwheel {

/// The flying letter's statics, in one resettable block.
struct themeHintState {
    float size = 0;
    std::string Value;
};

/// A flying hint letter (the component of the hint letter template).
class themeHint : public platform::Component {
    static themeHintState& state() { return platform::staticState<themeHintState>(); }

public:
    /// Side of the template's letter, against which it grows to the cell size.
    static constexpr float kLetterSide = 120;
    /// Seconds of the growth and the spin.
    static constexpr float kFlightSeconds = 0.5f;
    /// The spin: two full turns backwards.
    static constexpr float kSpinDegrees = -720;

    /// The answer cell's side, set by the board at every level set-up.
    static inline float& size = state().size;
    /// The letter of the next flying letter.
    static inline std::string& Value = state().Value;
    /// The letter's picture (its own image when not set).
    platform::Ref<platform::Image> im;

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<themeHint>& t);

protected:
    /// Takes the letter at once: a second hint in the same frame must not change it.
    void awake() override;
};

} // namespace wordwheel
