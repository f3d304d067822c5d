#pragma once
// The picture shown full size: a release over the level's picture opens the shower with the same
// picture; a press alone does nothing.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace picturegame {

/// The tap on the level's picture. Main thread only.
class PictrueClick : public platform::Component, public platform::PointerDownHandler, public platform::PointerUpHandler {
public:
    /// The full-size view.
    platform::Ref<platform::Image> shower;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<PictrueClick>& t);
    /// A press: taken so that the release comes here, nothing else.
    void onPointerDown(platform::PointerEventData& data) override;
    /// A release over the picture shows it full size.
    void onPointerUp(platform::PointerEventData& data) override;
};

} // namespace picturegame
