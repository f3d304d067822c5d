#pragma once
// The picture family's press feedback: the target shrinks a little while pressed.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace core {

/// Scales a target to s x its rest scale while pressed, back on release or exit.
class ButtonAnim : public platform::Component,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler,
                   public platform::PointerExitHandler {
public:
    /// Seconds of each scale change.
    static constexpr float kSeconds = 0.1f;

    /// The object that scales; its own object when not set.
    platform::Ref<platform::GameObject> target;
    /// Pressed scale factor.
    float s = 0.95f;
    /// The target's x scale at rest.
    float s0 = 0;

    /// Shrinks the target to s x s0.
    virtual void OnPointerDown(platform::PointerEventData& data);
    /// Scales the target back to s0.
    virtual void OnPointerUp(platform::PointerEventData& data);
    /// Scales the target back to s0.
    virtual void OnPointerExit(platform::PointerEventData& data);

    /// Forwards to OnPointerDown.
    void onPointerDown(platform::PointerEventData& data) final { OnPointerDown(data); }
    /// Forwards to OnPointerUp.
    void onPointerUp(platform::PointerEventData& data) final { OnPointerUp(data); }
    /// Forwards to OnPointerExit.
    void onPointerExit(platform::PointerEventData& data) final { OnPointerExit(data); }

    /// Lists the fields.
    static void bind(platform::TypeBuilder<ButtonAnim>& t);

protected:
    void start() override;

private:
    void scaleTo_(float factor);
};

} // namespace core
