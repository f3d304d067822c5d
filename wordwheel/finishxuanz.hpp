#pragma once
// The two light-ray images behind the level-complete title, turning slowly in opposite ways.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"

namespace wordwheel {

/// Turns `xuanz1` forwards and `xuanz2` backwards, a full turn every 30 s, while enabled.
class finishxuanz : public platform::Component {
public:
    /// Seconds of one full turn.
    static constexpr float kTurnSeconds = 30;

    /// The rays that turn forwards.
    platform::Ref<platform::GameObject> xuanz1;
    /// The rays that turn backwards.
    platform::Ref<platform::GameObject> xuanz2;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<finishxuanz>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::TweenRef turn_(platform::GameObject* rays, float degrees);

    platform::TweenRef forwards_, backwards_;
};

} // namespace wordwheel
