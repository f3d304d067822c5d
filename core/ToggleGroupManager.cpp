/*
 * Lets the player pick a language from a row of toggles and commits the pick only on yes. On
 * waking, the toggle whose object name equals the stored language is switched on and scrolled to.
 * A toggle's click only fills lang; the yes button compares it with the stored text before writing
 * it and loading "Start". Closing by the other button leaves the stored language as it was.
 */
#include "core/ToggleGroupManager.hpp"

#include "core/AudioManager.hpp"
#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/PanelMask.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

namespace core {

void ToggleGroupManager::bind(platform::TypeBuilder<ToggleGroupManager>& t) {
    t.field("languageGroup", &ToggleGroupManager::languageGroup)
        .field("langs", &ToggleGroupManager::langs)
        .field("lang", &ToggleGroupManager::lang)
        .field("content", &ToggleGroupManager::content)
        .method("OnClickToggle", &ToggleGroupManager::OnClickToggle)
        .method("OnClickYesBtn", &ToggleGroupManager::OnClickYesBtn)
        .method("OnClose", &ToggleGroupManager::OnClose);
}

void ToggleGroupManager::awake() {
    platform::GameObject* group = languageGroup ? &languageGroup->gameObject() : nullptr;
    if (group) group->setActive(false);
    platform::GameObject* scrolled = content.get();
    if (scrolled) scrolled->transform().setLocalPosition({0, 0, 0});
    const std::string stored = platform::Prefs::getString(GameData::kLanguageKey);
    for (std::size_t i = 0; i < langs.size(); ++i) {
        platform::Toggle* toggle = langs[i].get();
        // Empty slots are skipped, and the name must match exactly. Without a match no toggle is
        // switched on and the content stays at the origin.
        if (!toggle || toggle->gameObject().name() != stored) continue;
        platform::Log::info("language list: " + toggle->gameObject().name() + " (stored " + stored + ")");
        toggle->setIsOn(true);
        // The first two entries need no scroll. From the third on, the content moves by the
        // preceding toggle's offset: if that one sits at y -240, the content goes to y 240.
        const platform::Toggle* before = i >= 2 ? langs[i - 1].get() : nullptr;
        if (scrolled && before)
            platform::Tweens::localMove(*scrolled, {0, -before->transform().localPosition().y, 0}, kScrollSeconds);
    }
    if (group) group->setActive(true);
}

void ToggleGroupManager::OnClickToggle(std::string Lang) { lang = std::move(Lang); }

void ToggleGroupManager::OnClickYesBtn() {
    AudioManager::Click();
    // An empty lang means no choice has arrived; that and the language already stored just close
    // the list, without a reload.
    if (!lang.empty() && lang != platform::Prefs::getString(GameData::kLanguageKey)) {
        platform::Prefs::setString(GameData::kLanguageKey, lang);
        CutAnim::Load("Start");
        return;
    }
    AudioManager::Click();
    closeList();
}

void ToggleGroupManager::OnClose() {
    AudioManager::Click();
    closeList();
}

void ToggleGroupManager::closeList() { PanelMask::closeThrough(gameObject(), true, true); }

} // namespace core
