/*
 * Reloads the title sprites each time the banner is enabled, so a changed picture language shows
 * at the next win, then picks one by the solve time. SuccessPanel supplies the names, the language
 * fallback and the time limits.
 */
#include "picturegame/Bravo.hpp"

#include "core/GameCommon.hpp"
#include "core/GameData.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "platform/engine/Log.hpp"

#include <array>

namespace picturegame {
namespace {

// Same order as the title sprites, as one index serves both.
const std::array<std::string, 3> kBannerLines{"Excellent", "Great", "Good"};

} // namespace

void Bravo::bind(platform::TypeBuilder<Bravo>& b) { b.field("t", &Bravo::t); }

void Bravo::onLanguageChanged(const std::string& type) {
    titles.clear();
    for (const std::string& name : SuccessPanel::kTitleNames) titles.push_back(SuccessPanel::languageSprite(type, "/" + name));
}

void Bravo::onEnable() {
    onLanguageChanged(core::GameData::pictureLanguage());
    const core::GameCommon* shared = core::GameCommon::single().get();
    const float solved = shared ? shared->usedTime : 0;
    platform::Log::info("Bravo: solved in " + std::to_string(solved) + " s");
    const std::size_t index = std::size_t(SuccessPanel::titleIndex(solved));
    // Without a sprite the image keeps the picture it has.
    if (t && titles[index]) {
        t->setSprite(titles[index]);
        t->setNativeSize();
    }
    platform::Log::info(kBannerLines[index]);
}

} // namespace picturegame
