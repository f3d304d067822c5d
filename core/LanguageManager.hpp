#pragma once
// The picture family's language switch: stores the chosen language name under "Language" and
// tells every text and picture that follows the language to show it.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

/// A handler of a language change, given the new language name.
using OnLanguageChanged = platform::Event<std::string>;

/// The language switch's static state, reset between tests.
struct LanguageManagerState {
    OnLanguageChanged onLanguageChanged;
};

/// The picture family's language switch; language buttons call OnClickLangChange.
class LanguageManager : public platform::Component {
    static LanguageManagerState& state() { return platform::staticState<LanguageManagerState>(); }

public:
    /// The stored key of the picture family's language name.
    static inline const std::string kLanguageKey = "Language";

    /// Raised with the new language name whenever it is set up.
    static inline OnLanguageChanged& onLanguageChanged = state().onLanguageChanged;

    /// Stores the name under "Language" (an empty name is not stored), then raises onLanguageChanged.
    static void SetupLanguage(const std::string& name);
    /// A language button: SetupLanguage(name).
    void OnClickLangChange(std::string name);

    /// Declares the methods files use.
    static void bind(platform::TypeBuilder<LanguageManager>& b);

protected:
    /// Sets up the stored language, so every listener shows it.
    void start() override;
};

} // namespace core
