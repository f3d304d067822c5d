#pragma once
// A board button that changes its picture while the finger holds it.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"

#include <vector>

namespace wordwheel {

/// A button whose image shows sp[1] while pressed and sp[0] otherwise; its collider covers its rectangle.
class themebtn : public platform::Component, public platform::PointerDownHandler, public platform::PointerUpHandler {
public:
    /// The looks: 0 released, 1 pressed.
    std::vector<platform::SpriteRef> sp;
    /// The image that shows them.
    platform::Ref<platform::Image> im;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<themebtn>& t);

protected:
    void start() override;
    /// Shows the pressed look.
    void onPointerDown(platform::PointerEventData& data) override;
    /// Shows the released look.
    void onPointerUp(platform::PointerEventData& data) override;

private:
    void show_(std::size_t look);
};

} // namespace wordwheel
