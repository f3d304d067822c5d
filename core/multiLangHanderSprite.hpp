#pragma once
// An image of the picture family that shows a picture of the current language: a resource
// picture named language + key, or one of the per-language sprites set on the component.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>

namespace core {

/// Puts the picture of the current language on the object's Image and follows language changes.
class multiLangHanderSprite : public platform::Component {
public:
    /// The English picture, also shown for a language without its own.
    platform::SpriteRef English;
    /// The Spanish picture.
    platform::SpriteRef Spanish;
    /// The German picture.
    platform::SpriteRef German;
    /// The French picture.
    platform::SpriteRef French;
    /// The Portuguese picture.
    platform::SpriteRef Portuguese;
    /// The Italian picture.
    platform::SpriteRef Italian;
    /// The Polish picture.
    platform::SpriteRef Polish;
    /// The Dutch picture.
    platform::SpriteRef Dutch;
    /// The Swedish picture.
    platform::SpriteRef Swedish;
    /// The picture last loaded from the resources (null when none was found).
    platform::SpriteRef lang;
    /// Suffix of the resource picture's name (language + key); empty: only the sprites above.
    std::string key;

    /// Shows the language's picture at its native size; keeps the image as it is when none exists.
    void onLanguageChanged(std::string name);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<multiLangHanderSprite>& b);

protected:
    /// Shows the stored language, then follows language changes.
    void onEnable() override;
    /// Stops following language changes.
    void onDestroy() override;

private:
    platform::SpriteRef fieldSprite(const std::string& language) const;
    platform::SpriteRef resourceSprite(const std::string& language) const;
};

} // namespace core
