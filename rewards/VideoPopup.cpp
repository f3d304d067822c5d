/*
 * Supplies what the popups built on this class share: onEnable registers the popup and picks its
 * icon, closeWithSound starts the close, and callback clears the screen afterwards. The text
 * helpers are static, so they need no open popup.
 */
#include "rewards/VideoPopup.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/formats/TextFormat.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

/// The language indexes with ad icons of their own.
constexpr int kFrench = 2, kSpanish = 4;

} // namespace

void VideoPopup::bind(platform::TypeBuilder<VideoPopup>& t) {
    t.field("ADIcon", &VideoPopup::ADIcon).field("Adicons", &VideoPopup::Adicons);
}

int VideoPopup::iconFor(int language) {
    if (language == kFrench) return 1;
    if (language == kSpanish) return 2;
    return 0;
}

std::string VideoPopup::localised(const std::string& key) { return core::LanguageService::Instance().GetStringByKey(key, key); }

std::string VideoPopup::freeCoinsOffer() { return platform::TextFormat::format(localised("FreeContent3"), core::chelue::freecoin); }

void VideoPopup::onEnable() {
    nowPopup(this);
    const std::size_t icon = std::size_t(iconFor(core::ShareClass::languenow));
    // A missing image or a list shorter than the index leaves the current sprite alone. With
    // Spanish, index 4 maps to icon 2, so Adicons needs at least three entries.
    if (platform::Image* image = ADIcon.get(); image && icon < Adicons.size()) image->setSprite(Adicons[icon]);
}

void VideoPopup::closeWithSound() {
    playsound(0);
    backAction(gameObject(), 0);
}

void VideoPopup::callback() {
    gameObject().setActive(false);
    core::ShareClass::zhepanlset(false);
}

} // namespace rewards
