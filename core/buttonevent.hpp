#pragma once
// The base of the letter-wheel buttons that react to raw pointer events: each event becomes a
// bindable event, so a file can wire any operation to "pressed" or "released", and subclasses
// can override the handlers.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/BoundEvent.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace core {

/// Hands the engine's pointer interfaces on to the handlers of buttonevent. It exists because
/// buttonevent's event fields carry the names of the interface methods.
class PointerRelay : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler,
                     public platform::PointerEnterHandler,
                     public platform::PointerClickHandler,
                     public platform::PointerExitHandler {
public:
    /// Forwards to OnPointerDown.
    void onPointerDown(platform::PointerEventData& data) final { OnPointerDown(data); }
    /// Forwards to OnPointerUp.
    void onPointerUp(platform::PointerEventData& data) final { OnPointerUp(data); }
    /// Forwards to OnPointerEnter.
    void onPointerEnter(platform::PointerEventData& data) final { OnPointerEnter(data); }
    /// Forwards to OnPointerClick.
    void onPointerClick(platform::PointerEventData& data) final { OnPointerClick(data); }
    /// Forwards to OnPointerExit.
    void onPointerExit(platform::PointerEventData& data) final { OnPointerExit(data); }

protected:
    /// The object was clicked.
    virtual void OnPointerClick(platform::PointerEventData& data) = 0;
    /// The pointer left the object.
    virtual void OnPointerExit(platform::PointerEventData& data) = 0;
    /// The pointer entered the object.
    virtual void OnPointerEnter(platform::PointerEventData& data) = 0;
    /// The press on the object was released.
    virtual void OnPointerUp(platform::PointerEventData& data) = 0;
    /// The pointer went down on the object.
    virtual void OnPointerDown(platform::PointerEventData& data) = 0;
};

/// Abstract base: raises the bindable event of the same name from each pointer handler.
class buttonevent : public PointerRelay {
public:
    /// Pure, so that only the concrete buttons can be placed on objects.
    ~buttonevent() override = 0;

    /// Raised when the pointer goes down on the object.
    platform::BoundEvent<> onPointerDown;
    /// Raised when that press is released.
    platform::BoundEvent<> onPointerUp;
    /// Raised when the pointer comes over the object.
    platform::BoundEvent<> onPointerEnter;
    /// Raised on a click.
    platform::BoundEvent<> onPointerClick;
    /// Raised when the pointer leaves the object.
    platform::BoundEvent<> onPointerExit;

    /// Removes every code listener of the five events (calls bound in files stay).
    void ClearEvent();

    /// Lists the five events and ClearEvent.
    static void bind(platform::TypeBuilder<buttonevent>& t);

protected:
    void OnPointerClick(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerDown(platform::PointerEventData& data) override;
};

} // namespace core
