/*
 * Loads the text files of one language into memory and answers lookups from them, handing back the
 * caller's fallback on a miss. Building the service reads the language list and then switches to
 * its default language. Each switch clears and refills the tables, so a lookup does not mix two
 * languages. Entries that are not strings are logged and skipped, and the rest of the load goes
 * on.
 */
#include "core/LanguageService.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/JsonNode.hpp"

namespace core {

using platform::JsonNode;
using platform::Log;

const LanguageInfo LanguageInfo::English{"English"};

namespace {

/// The file name of a resource path: its last segment ("Localization/Spain/Common" -> "Common").
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The text parsed as a JSON object, or a null node (logged) for anything else.
JsonNode parseObject(const std::string& text, const std::string& source) {
    auto parsed = JsonNode::parse(text, source);
    if (!parsed) return {};
    if (!parsed.value().isObject()) {
        Log::warning(source + " is not a JSON object; ignored");
        return {};
    }
    return parsed.value();
}

} // namespace

LanguageService& LanguageService::Instance() {
    // The slot is emptied when static state is reset, and the next call then builds a fresh
    // service. A reference taken before a reset must not be used after it.
    std::unique_ptr<LanguageService>& service = platform::staticState<LanguageServiceSlot>().service;
    if (!service) service.reset(new LanguageService());
    return *service;
}

void LanguageService::installHooks() {
    // Both hooks call Instance() when they run instead of capturing the service, so they still
    // reach the right object after a reset.
    ShareClass::hooks.switchTexts = [](const std::string& name) { Instance().Language(LanguageInfo{name}); };
    ShareClass::hooks.localised = [](const std::string& key) { return Instance().GetStringByKey(key, key); };
}

LanguageService::LanguageService() { loadLanguageList(); }

void LanguageService::loadLanguageList() {
    LanguageInfo fallback = LanguageInfo::English;
    const std::string text = platform::Resources::loadText(kConfigResource);
    if (text.empty()) Log::warning("texts: the language list \"" + kConfigResource + "\" is missing; English only");
    const JsonNode list = text.empty() ? JsonNode() : parseObject(text, kConfigResource);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonNode value = list.element(i);
        if (!value.isString()) {
            Log::warning("texts: language list entry \"" + list.keyAt(i) + "\" is not a name; skipped");
            continue;
        }
        LanguageInfo language{value.asString()};
        LanguageNames.push_back(language.Name);
        Languages.push_back(language);
        // The "Default" entry joins the list like the others and also picks the start language.
        // With "A": "French" and then "Default": "English", LanguageNames holds French, English
        // and Languages holds English, French, English.
        if (list.keyAt(i) == "Default") fallback = language;
    }
    Language(fallback);
}

void LanguageService::Language(const LanguageInfo& language) {
    // An unlisted language is only warned about; it still becomes current and its folder is tried.
    if (!HasLanguage(language)) Log::warning("texts: \"" + language.Name + "\" is not in the language list");
    _language = language;
    reload();
}

void LanguageService::reload() {
    Files.clear();
    StringsByFile.clear();
    Strings.clear();
    const auto texts = platform::Resources::loadAllTexts(kTextRoot + _language.Name);
    if (texts.empty()) Log::warning("texts: no text files for \"" + _language.Name + "\"; every text shows its fallback");
    for (const auto& [path, text] : texts) addFile(path, text);
}

void LanguageService::addFile(const std::string& path, const std::string& text) {
    const std::string name = fileNameOf(path);
    const JsonNode members = parseObject(text, path);
    // Leaving before the table is created keeps the name free, so a later readable file with the
    // same name can still be loaded.
    if (members.isNull()) return;
    const auto [table, added] = StringsByFile.try_emplace(name);
    if (!added) {
        Log::warning("texts: a second file named \"" + name + "\" in " + path + "; skipped");
        return;
    }
    Files.push_back(name);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string key = members.keyAt(i);
        const JsonNode value = members.element(i);
        if (!value.isString()) {
            Log::warning("texts: " + path + " \"" + key + "\" is not a text; skipped");
            continue;
        }
        table->second.try_emplace(key, value.asString());
        // try_emplace keeps the text already there, so load order decides a key shared by two
        // files. GetFromFile still finds each file's own version.
        Strings.try_emplace(key, value.asString());
    }
}

std::string LanguageService::GetStringByKey(const std::string& key, const std::string& fallback) const {
    const auto found = Strings.find(key);
    return found == Strings.end() ? fallback : found->second;
}

std::string LanguageService::GetFromFile(const std::string& file, const std::string& key,
                                         const std::string& fallback) const {
    const auto table = StringsByFile.find(file);
    if (table == StringsByFile.end()) return fallback;
    const auto found = table->second.find(key);
    return found == table->second.end() ? fallback : found->second;
}

bool LanguageService::HasLanguage(const LanguageInfo& language) const {
    for (const LanguageInfo& known : Languages)
        if (known == language) return true;
    return false;
}

} // namespace core
