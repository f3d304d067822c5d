/*
 * Connects a graphic to its canvas, to hit testing and to layout rebuilding, passing its object or
 * rectangle on to the code that does the work.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/LayoutRebuilder.hpp"

namespace platform {

Canvas* Graphic::canvas() const { return Canvas::of(gameObject()); }

bool Graphic::hitsLocalPoint(Vec2 local) const { return transform().rect().contains(local); }

void Graphic::markLayoutDirty() { LayoutRebuilder::markDirty(gameObject()); }

void Graphic::bind(TypeBuilder<Graphic>& b) {
    b.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

} // namespace platform
