#pragma once
// A label of the picture family that shows one built-in text in the current language.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

/// Puts the built-in text of its key on the label's Text and follows every language change.
class multiLangHandler : public platform::Component {
public:
    /// The text's key; when empty at wake-up it becomes the object's name.
    std::string LangKey;

    /// Shows the key's text in the language; keeps the label's text when the table has none.
    void onLanguageChanged(std::string name);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<multiLangHandler>& b);

protected:
    /// Fills the key and starts following language changes.
    void awake() override;
    /// Shows the stored language.
    void onEnable() override;
    /// Stops following language changes.
    void onDestroy() override;
};

} // namespace core
