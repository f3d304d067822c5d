#include "picturegame/Panel.hpp"

#include "picturegame/GameControl.hpp"
#include "platform/ui/Image.hpp"

namespace picturegame {
namespace {

constexpr platform::Vec2 kPlainSize{97, 100};

} // namespace

void Panel::bind(platform::TypeBuilder<Panel>& t) {
    t.field("normal", &Panel::normal).field("lighten", &Panel::lighten).field("lighting", &Panel::lighting);
}

void Panel::update() {
    const GameControl* control = GameControl::instance();
    if (!control) return;
    show(control->count < control->leng && index == control->nowbtn);
}

void Panel::show(bool current) {
    // The look changes a few times a level; setting it only then keeps the idle frame cheap.
    if (shown_ == int(current)) return;
    shown_ = int(current);
    if (platform::Image* image = getComponent<platform::Image>()) image->setSprite(current ? lighten : normal);
    if (lighting) lighting->setActive(current);
    if (!current) transform().setSize(kPlainSize);
}

} // namespace picturegame
