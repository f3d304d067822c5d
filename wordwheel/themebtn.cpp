/*
 * Swaps a button's sprite on press and release, and fits its collider to its rectangle once, at
 * start.
 */
#include "wordwheel/themebtn.hpp"

#include "platform/ui/BoxCollider2D.hpp"

namespace wordwheel {

void themebtn::bind(platform::TypeBuilder<themebtn>& t) { t.field("sp", &themebtn::sp).field("im", &themebtn::im); }

void themebtn::start() {
    if (platform::BoxCollider2D* area = getComponent<platform::BoxCollider2D>()) area->setSize(transform().size());
}

void themebtn::show_(std::size_t look) {
    platform::Image* image = im.get();
    // A look without a sprite leaves the picture as it is: with one sprite, pressing changes
    // nothing.
    if (image && look < sp.size()) image->setSprite(sp[look]);
}

void themebtn::onPointerDown(platform::PointerEventData&) { show_(1); }

void themebtn::onPointerUp(platform::PointerEventData&) { show_(0); }

} // namespace wordwheel
