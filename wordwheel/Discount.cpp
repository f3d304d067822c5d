/*
 * Passes the home's start-up turn on through `backevent`: straight from Isopen while the dim panel
 * is down, or from callback after the popup has closed. The popup's message takes its percentage
 * from the stored discount group.
 */
#include "wordwheel/Discount.hpp"

#include "core/LanguageService.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/Seams.hpp"

namespace wordwheel {

void Discount::bind(platform::TypeBuilder<Discount>& t) {
    t.field("content", &Discount::content).method("guanbtn", &Discount::guanbtn);
}

bool Discount::Isopen() {
    // The result is false either way, so it does not tell a caller whether the event was raised.
    if (!core::ShareClass::zhepanlShown()) backevent.raise();
    return false;
}

void Discount::onEnable() { nowPopup(this); }

void Discount::start() {
    if (platform::Text* text = content.get())
        text->setText(platform::TextFormat::format(core::LanguageService::Instance().GetStringByKey("hintDisCountContent", "{0}"),
                                                   percentOff(platform::Prefs::getInt(kGroupKey))));
}

void Discount::guanbtn() {
    seam::playsound(0);
    backAction(gameObject(), 0);
}

void Discount::callback() {
    core::ShareClass::zhepanlset(false);
    backevent.raise();
}

} // namespace wordwheel
