#pragma once
// The level-complete popup of the themed board "Game2": while the tree grows, the light behind
// the title dims and comes back.

#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/finishparent.hpp"

namespace wordwheel {

/// The themed level-complete popup.
class theme_finishpanl : public finishparent {
public:
    /// Seconds of a fade at once.
    static constexpr float kQuickFade = 0.1f;
    /// Seconds of a fade after its delay.
    static constexpr float kSlowFade = 2.0f;

    /// The group that dims while the tree grows (its group fader).
    platform::Ref<platform::GameObject> zhuan;

    /// Fades `zhuan` out (hide) or in: over 0.1 s at once when immediately, else over 2 s after the delay.
    void Hidezhuan(bool hide, float delay, bool immediately) override;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<theme_finishpanl>& t);
};

} // namespace wordwheel
