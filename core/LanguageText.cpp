/*
 * Keeps a label showing the text of its file and key, filling it at start and again whenever the
 * shared change event fires, until the component is destroyed.
 */
#include "core/LanguageText.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

namespace core {

void LanguageText::start() {
    Localization = &LanguageService::Instance();
    label = getComponent<platform::Text>();
    if (!label) platform::Log::warning("localised text \"" + Key + "\": object \"" + gameObject().name() + "\" has no Text");
    Refresh();
    ShareClass::changeEvent.add(this, [this] { Refresh(); });
}

void LanguageText::onDestroy() { ShareClass::changeEvent.remove(this); }

void LanguageText::Refresh() {
    if (!label || !Localization) return;
    // The label's present text is the fallback, so a key that the new language lacks leaves the
    // text last shown.
    label->setText(Localization->GetFromFile(File, Key, label->text()));
}

void LanguageText::bind(platform::TypeBuilder<LanguageText>& b) {
    b.field("Language", &LanguageText::Language)
        .field("File", &LanguageText::File)
        .field("Key", &LanguageText::Key)
        .field("Value", &LanguageText::Value)
        .method("Refresh", &LanguageText::Refresh);
}

} // namespace core
