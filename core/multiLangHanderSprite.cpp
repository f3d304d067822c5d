/*
 * Chooses a picture for the current language and puts it on the Image of the same object. Enabling
 * shows the picture of the stored language and then registers for the language event, and each
 * later change runs the same choice again. The choice goes from the language's own pictures to the
 * English ones, and at each step a resource picture is preferred to a sprite field.
 */
#include "core/multiLangHanderSprite.hpp"

#include "core/LanguageManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <array>
#include <utility>

namespace core {
namespace {

using SpriteField = platform::SpriteRef multiLangHanderSprite::*;

// The names are compared exactly with the stored language name; the order of the pairs does not
// matter.
const std::array<std::pair<const char*, SpriteField>, 9> kFieldByLanguage{{
    {"German", &multiLangHanderSprite::German},
    {"English", &multiLangHanderSprite::English},
    {"Swedish", &multiLangHanderSprite::Swedish},
    {"French", &multiLangHanderSprite::French},
    {"Polish", &multiLangHanderSprite::Polish},
    {"Dutch", &multiLangHanderSprite::Dutch},
    {"Spanish", &multiLangHanderSprite::Spanish},
    {"Portuguese", &multiLangHanderSprite::Portuguese},
    {"Italian", &multiLangHanderSprite::Italian},
}};

} // namespace

platform::SpriteRef multiLangHanderSprite::fieldSprite(const std::string& language) const {
    for (const auto& [name, field] : kFieldByLanguage)
        if (language == name) return this->*field;
    // Only a language missing from the list gets English here. A listed language with an empty
    // field returns null, which lets the caller try the English resource picture first.
    return English;
}

platform::SpriteRef multiLangHanderSprite::resourceSprite(const std::string& language) const {
    if (key.empty()) return nullptr;
    // Language "German" with key "_title" asks for "German_title".
    return platform::SpriteSource::get(language + key);
}

void multiLangHanderSprite::onLanguageChanged(std::string name) {
    auto* image = getComponent<platform::Image>();
    if (!image) {
        platform::Log::warning("language picture: object \"" + gameObject().name() + "\" has no Image");
        return;
    }
    // No language chosen yet (first launch): the picture family starts in English.
    if (name.empty()) name = "English";
    // Overwritten on each change, also with null, and never set to one of the fallback pictures
    // below.
    lang = resourceSprite(name);
    platform::SpriteRef shown = lang ? lang : fieldSprite(name);
    // Reached, for example, when Polish has neither a resource picture nor a sprite of its own.
    if (!shown) shown = resourceSprite("English");
    if (!shown) shown = English;
    if (!shown) {
        platform::Log::warning("language picture: object \"" + gameObject().name() + "\" has no picture for \"" +
                               name + "\"; left as it is");
        return;
    }
    image->setSprite(std::move(shown));
    // Has to follow setSprite, because the native size is that of the sprite now set.
    image->setNativeSize();
}

void multiLangHanderSprite::onEnable() {
    onLanguageChanged(platform::Prefs::getString(LanguageManager::kLanguageKey));
    // Listening lasts until the object is destroyed, so a second enable must not add a second handler.
    LanguageManager::onLanguageChanged.remove(this);
    // The handler captures this, so it must be removed before the object is gone; onDestroy does
    // that.
    LanguageManager::onLanguageChanged.add(this, [this](std::string name) { onLanguageChanged(std::move(name)); });
}

void multiLangHanderSprite::onDestroy() { LanguageManager::onLanguageChanged.remove(this); }

void multiLangHanderSprite::bind(platform::TypeBuilder<multiLangHanderSprite>& b) {
    b.field("English", &multiLangHanderSprite::English)
        .field("Spanish", &multiLangHanderSprite::Spanish)
        .field("German", &multiLangHanderSprite::German)
        .field("French", &multiLangHanderSprite::French)
        .field("Portuguese", &multiLangHanderSprite::Portuguese)
        .field("Italian", &multiLangHanderSprite::Italian)
        .field("Polish", &multiLangHanderSprite::Polish)
        .field("Dutch", &multiLangHanderSprite::Dutch)
        .field("Swedish", &multiLangHanderSprite::Swedish)
        .field("key", &multiLangHanderSprite::key)
        .method("onLanguageChanged", &multiLangHanderSprite::onLanguageChanged);
}

} // namespace core
