/*
 * Switches a shine object off on press and back on at release, using the button found at start.
 */
#include "core/Saoguangbtn.hpp"

namespace core {

void Saoguangbtn::bind(platform::TypeBuilder<Saoguangbtn>& t) {
    t.field("shaoguang", &Saoguangbtn::shaoguang).method("down", &Saoguangbtn::down).method("up", &Saoguangbtn::up);
}

void Saoguangbtn::start() { btn = getComponent<platform::Button>(); }

void Saoguangbtn::down() {
    if (platform::GameObject* shine = shaoguang.get()) shine->setActive(false);
}

void Saoguangbtn::up() {
    const platform::Button* button = btn.get();
    // A button disabled during the press keeps its shine hidden, as does a release before start()
    // has found the button.
    if (!button || !button->isInteractable()) return;
    if (platform::GameObject* shine = shaoguang.get()) shine->setActive(true);
}

} // namespace core
