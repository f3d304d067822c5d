#include "core/multiLangHandler.hpp"

#include "core/LanguageManager.hpp"
#include "core/multiLangConst.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

#include <optional>

namespace core {
namespace {

/// The label's text for a language. No language yet (first launch): the English text, else the
/// key itself, so the label never shows a placeholder the player cannot read.
std::optional<std::string> textFor(const std::string& language, const std::string& key) {
    if (!language.empty()) return multiLangConst::GetValue(language, key);
    return multiLangConst::GetValue("English", key).value_or(key);
}

} // namespace

void multiLangHandler::awake() {
    if (LangKey.empty()) LangKey = gameObject().name();
    LanguageManager::onLanguageChanged.add(this, [this](std::string name) { onLanguageChanged(std::move(name)); });
}

void multiLangHandler::onEnable() { onLanguageChanged(platform::Prefs::getString(LanguageManager::kLanguageKey)); }

void multiLangHandler::onDestroy() { LanguageManager::onLanguageChanged.remove(this); }

void multiLangHandler::onLanguageChanged(std::string name) {
    auto* label = getComponent<platform::Text>();
    if (!label) {
        platform::Log::warning("built-in text \"" + LangKey + "\": object \"" + gameObject().name() + "\" has no Text");
        return;
    }
    if (std::optional<std::string> text = textFor(name, LangKey)) label->setText(std::move(*text));
}

void multiLangHandler::bind(platform::TypeBuilder<multiLangHandler>& b) {
    b.field("LangKey", &multiLangHandler::LangKey).method("onLanguageChanged", &multiLangHandler::onLanguageChanged);
}

} // namespace core
