#pragma once
// The letter-wheel family's localised texts: the list of languages, the text files of the current
// language merged into one key-to-text table, and lookups by key with the caller's fallback.

#include "platform/engine/Statics.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {

/// A language by its folder name under "Localization/".
struct LanguageInfo {
    /// The language's folder name.
    std::string Name;
    /// The descriptor named "English".
    static const LanguageInfo English;

    /// Two descriptors are equal when their names are.
    bool operator==(const LanguageInfo& other) const = default;
};

/// A key-to-text table.
using TextTable = std::unordered_map<std::string, std::string>;

/// The process-wide text service. Main thread only.
class LanguageService {
public:
    /// The resource that lists the languages.
    static inline const std::string kConfigResource = "LocalizationConfig";
    /// The folder that holds one folder of text files per language.
    static inline const std::string kTextRoot = "Localization/";

    /// The service; the first use loads the language list and the default language's texts.
    static LanguageService& Instance();
    /// Routes the shared state's language switch and text lookups to the service.
    static void installHooks();

    /// Names of the text files loaded for the current language, in load order.
    std::vector<std::string> Files;
    /// Each file's own table, by file name.
    std::unordered_map<std::string, TextTable> StringsByFile;
    /// Every file merged; for a key in several files the file loaded first wins.
    TextTable Strings;
    /// English first, then one descriptor per entry of the language list.
    std::vector<LanguageInfo> Languages{LanguageInfo::English};
    /// The names of the language list, in its order.
    std::vector<std::string> LanguageNames;

    /// The current language.
    const LanguageInfo& Language() const { return _language; }
    /// Makes a language current and reloads every text, even for the current language.
    void Language(const LanguageInfo& language);

    /// The text of a key, or the fallback.
    std::string GetStringByKey(const std::string& key, const std::string& fallback) const;
    /// The text of a key in one file, or the fallback when the file or the key is missing.
    std::string GetFromFile(const std::string& file, const std::string& key, const std::string& fallback) const;
    /// Whether the language list holds the language.
    bool HasLanguage(const LanguageInfo& language) const;

private:
    LanguageService();
    void loadLanguageList();
    void reload();
    void addFile(const std::string& path, const std::string& text);

    LanguageInfo _language{LanguageInfo::English};
};

/// The service's slot, emptied when static state is reset.
struct LanguageServiceSlot {
    std::unique_ptr<LanguageService> service;
};

} // namespace core
