/*
 * Closes the popup through the kit's delayed close animation, whose end reaches callback and hides
 * the shared dim panel.
 */
#include "picturegame/rewardpanel.hpp"

#include "core/ShareClass.hpp"

namespace picturegame {

void rewardpanel::bind(platform::TypeBuilder<rewardpanel>& b) { b.method("close", &rewardpanel::close); }

void rewardpanel::close(float delay) { backAction(gameObject(), delay); }

void rewardpanel::callback() { core::ShareClass::zhepanlset(false); }

} // namespace picturegame
