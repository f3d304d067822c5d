// The picture game's level XML: one flat document a language, "Level-" + global level elements
// holding the answer, the keys, the two hint texts and the picture id. The text is read and parsed
// at every call; nothing is cached.

#include "core/GameData.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/XmlDocument.hpp"
#include "platform/store/Prefs.hpp"

namespace core {
namespace {

using platform::Log;

/// The quiz's levels.
const std::string kQuizResource = "English_branch";
/// The English levels of test group 2, whose hints are the emoji's clues.
const std::string kTextResource = "English_text";
/// The test group that reads the clue texts.
constexpr int kTextGroup = 2;

int globalLevel(int package, int level) { return level + GameData::kLevelsPerPackage * package - GameData::kLevelsPerPackage; }

/// The words of a phrase split at every blank, empty words kept.
std::vector<std::string> splitWords(const std::string& word) {
    std::vector<std::string> words(1);
    for (char c : word) {
        if (c == ' ') words.emplace_back();
        else words.back() += c;
    }
    return words;
}

/// The element of a level in a resource, kept with its document; a null node (logged) when the
/// resource is missing, unreadable or lacks the level.
struct LevelElement {
    platform::XmlDocument document;
    platform::XmlNode node;
};

LevelElement findLevel(const std::string& resource, int global) {
    LevelElement found;
    const std::string text = platform::Resources::loadText(resource);
    if (text.empty()) {
        Log::error("GameData: no level resource \"" + resource + "\"");
        return found;
    }
    // The reader processes no document type and expands no entity beyond XML's own five.
    auto parsed = platform::XmlDocument::parse(text, resource);
    if (!parsed) return found;
    found.document = std::move(*parsed);
    const std::string name = "Level-" + std::to_string(global);
    found.node = platform::xmlChild(found.document.root(), name);
    if (!found.node) Log::error("GameData: \"" + resource + "\" has no " + name);
    return found;
}

} // namespace

std::string GameData::pictureLanguage() {
    std::string stored = platform::Prefs::getString(kLanguageKey);
    if (packagesOf(stored) > 0) return stored;
    Log::warning("GameData: the stored language \"" + stored + "\" has no picture levels; " + language[0] + " is played");
    return language[0];
}

std::string GameData::levelResource(const std::string& lang) {
    if (isModeMultiEmoji) return kQuizResource;
    if (lang == language[0] && GetTestID() == kTextGroup) return kTextResource;
    return lang;
}

std::optional<EmojiLevel> GameData::GetValue(int package, int level) {
    const int global = globalLevel(package, level);
    const std::string resource = levelResource(pictureLanguage());
    Log::info("GameData: level " + std::to_string(global) + " of \"" + resource + "\"");
    const LevelElement found = findLevel(resource, global);
    if (!found.node) return std::nullopt;
    EmojiLevel read;
    read.textureID = platform::xmlChildText(found.node, "ID");
    read.left = platform::xmlChildText(found.node, "Left");
    read.right = platform::xmlChildText(found.node, "Right");
    read.keys = platform::xmlChildText(found.node, "Key");
    read.phase = splitWords(platform::xmlChildText(found.node, "Word"));
    for (const std::string& word : read.phase) read.sValue += word;
    Log::info("GameData: answer " + read.sValue);
    return read;
}

std::string GameData::GetTextureID(int package, int level, const std::string& lang) {
    const LevelElement found = findLevel(levelResource(lang), globalLevel(package, level));
    std::string id = platform::xmlChildText(found.node, "ID");
    Log::info("GameData: picture id " + id);
    return id;
}

} // namespace core
