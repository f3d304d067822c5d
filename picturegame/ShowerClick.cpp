/*
 * Switches off its own game object when the tap handler, registered by name, is called.
 */
#include "picturegame/ShowerClick.hpp"

#include "platform/engine/GameObject.hpp"

namespace picturegame {

void ShowerClick::bind(platform::TypeBuilder<ShowerClick>& t) { t.method("OnClick", &ShowerClick::OnClick); }

void ShowerClick::OnClick() { gameObject().setActive(false); }

} // namespace picturegame
