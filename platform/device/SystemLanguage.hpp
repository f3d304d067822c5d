#pragma once
// The player's system language, named the way the game's language lists spell it.

#include <string>
#include <string_view>

namespace platform {

/// Maps a POSIX locale ("de_DE.UTF-8", "pt_BR", "nb_NO@euro", "C") to a language name
/// ("German", "Portuguese", "Norwegian", "English"). Unknown or absent locales are English.
class SystemLanguage {
public:
    /// The language name for a locale text.
    static std::string fromLocale(std::string_view locale);
    /// The language name for the LANG environment variable.
    static std::string current();
};

} // namespace platform
