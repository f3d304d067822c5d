#include "core/LanguageManager.hpp"

#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

namespace core {

void LanguageManager::SetupLanguage(const std::string& name) {
    // Before the first launch has picked a language the stored name is missing; storing an empty
    // one would keep the bootstrap from writing "English" and prefix every progress key with "".
    if (name.empty()) platform::Log::warning("language switch: no language name; \"Language\" left as it is");
    else platform::Prefs::setString(kLanguageKey, name);
    onLanguageChanged.raise(name);
}

void LanguageManager::OnClickLangChange(std::string name) { SetupLanguage(name); }

void LanguageManager::start() { SetupLanguage(platform::Prefs::getString(kLanguageKey)); }

void LanguageManager::bind(platform::TypeBuilder<LanguageManager>& b) {
    b.method("OnClickLangChange", &LanguageManager::OnClickLangChange);
}

} // namespace core
