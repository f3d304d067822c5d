/*
 * Adapts the pause popup to the daily challenge and handles its share button. Sharing hides the
 * popup directly and then hands the picture theme to the board's ask-friends object.
 */
#include "wordwheel/PauseParent.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/AskFrends.hpp"

namespace wordwheel {

void PauseParent::bind(platform::TypeBuilder<PauseParent>& t) {
    t.field("y", &PauseParent::y)
        .field("dailyobj", &PauseParent::dailyobj)
        .field("sharetype", &PauseParent::sharetype)
        .field("sharebtn", &PauseParent::sharebtn)
        .field("coin", &PauseParent::coin)
        .field("grid", &PauseParent::grid)
        .method("Share", &PauseParent::Share);
}

void PauseParent::init() {
    if (!core::ShareClass::DailyGame()) return;
    platform::RectTransform& frame = transform();
    // Only the height changes; the width is kept as laid out. Outside the daily game neither the
    // size nor dailyobj is touched.
    frame.setSizeDelta({frame.sizeDelta().x, float(y)});
    if (dailyobj) dailyobj->setActive(true);
}

void PauseParent::Share() {
    // Written before the share object is looked up, so the press is recorded even when nothing can
    // be shared.
    platform::Prefs::setInt(kShareUsedKey, 1);
    core::ShareClass::zhepanlset(false);
    gameObject().setActive(false);
    if (AskFrends* share = AskFrends::Single.get()) share->askAction(sharetype);
    else platform::Log::warning("pause popup: the board has no ask-friends share; nothing is shared");
}

} // namespace wordwheel
