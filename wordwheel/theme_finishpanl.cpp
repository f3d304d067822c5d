/*
 * Fades the zhuan group toward 0 or 1, and does nothing when no group is set.
 */
#include "wordwheel/theme_finishpanl.hpp"

#include "wordwheel/WidgetSteps.hpp"

namespace wordwheel {

void theme_finishpanl::bind(platform::TypeBuilder<theme_finishpanl>& b) { b.field("zhuan", &theme_finishpanl::zhuan); }

void theme_finishpanl::Hidezhuan(bool hide, float delay, bool immediately) {
    platform::GameObject* group = zhuan.get();
    if (!group) return;
    platform::TweenRef fade = fadeGroup(group, hide ? 0.0f : 1.0f, immediately ? kQuickFade : kSlowFade);
    // An immediate fade ignores the delay it was given.
    if (!immediately) fade->setDelay(delay);
}

} // namespace wordwheel
