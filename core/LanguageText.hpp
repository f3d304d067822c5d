#pragma once
// A label of the letter-wheel family that shows one localised text and follows language changes.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace platform {
class Text;
}

namespace core {

class LanguageService;

/// Shows the text of `Key` in file `File` on its label; keeps the label's text when there is none.
class LanguageText : public platform::Component {
public:
    /// Set in the editor; not used.
    std::string Language;
    /// The text file's name (without extension).
    std::string File;
    /// The text key.
    std::string Key;
    /// Set in the editor; not used.
    std::string Value;
    /// The text service, taken when the label starts.
    LanguageService* Localization = nullptr;
    /// The label, taken when the label starts.
    platform::Ref<platform::Text> label;

    /// Shows the key's text of the current language (the label's own text as fallback).
    void Refresh();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<LanguageText>& b);

protected:
    /// Takes the service and the label, shows the text and starts following language changes.
    void start() override;
    /// Stops following language changes.
    void onDestroy() override;
};

} // namespace core
