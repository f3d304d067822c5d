/*
 * Turns a locale text into a language name in two steps: languageCode() cuts the text down to a
 * lower-case language code, and fromLocale() looks that code up in a fixed table. Whatever the
 * table lacks gets the fallback name. current() feeds the LANG variable through the same path.
 */
#include "platform/device/SystemLanguage.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// The codes must be lower case, since the lookup compares them exactly with a lowered code.
// Several codes may share a name: nb, nn and no all give Norwegian.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

constexpr std::string_view kFallback = "English";

// The language part of a locale: the letters before any territory, codeset or modifier.
std::string languageCode(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore to "pt", and "zh-Hans" at the hyphen to "zh". Without
    // a separator the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower(code);
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

} // namespace

std::string SystemLanguage::fromLocale(std::string_view locale) {
    const std::string code = languageCode(locale);
    for (const auto& [iso, name] : kLanguages)
        if (iso == code) return std::string(name);
    // "C" and "POSIX" end here, as their lowered forms "c" and "posix" are not in the table.
    return std::string(kFallback);
}

std::string SystemLanguage::current() {
    const char* lang = std::getenv("LANG");
    // An unset variable comes back as a null pointer, from which a string_view must not be built.
    return fromLocale(lang ? lang : "");
}

} // namespace platform
