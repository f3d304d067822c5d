/*
 * Swaps the sprite of one image and recolours the button's own image on press and release. Both go
 * through show_, which skips an image that is not there.
 */
#include "core/scbtn.hpp"

#include "platform/engine/Log.hpp"

namespace core {

void scbtn::bind(platform::TypeBuilder<scbtn>& t) {
    t.field("btn", &scbtn::btn)
        .field("btnspr", &scbtn::btnspr)
        .field("a", &scbtn::a)
        .field("page", &scbtn::page)
        .method("down", &scbtn::down)
        .method("up", &scbtn::up);
}

void scbtn::start() { selfim = getComponent<platform::Image>(); }

void scbtn::down() { show_(1, {1, 1, 1, page ? kPressedPageAlpha : 1.0f}); }

void scbtn::up() { show_(0, a); }

void scbtn::show_(std::size_t sprite, platform::Color own) {
    if (platform::Image* image = btn.get()) {
        // A list too short for the index keeps the old sprite, but the own colour still changes.
        if (sprite < btnspr.size()) image->setSprite(btnspr[sprite]);
        else platform::Log::warning("scbtn on " + gameObject().name() + ": no sprite " + std::to_string(sprite));
    }
    if (platform::Image* self = selfim.get()) self->setColor(own);
}

} // namespace core
