/*
 * Collects the distinct letters that the shipped word lists and help words use, over all
 * languages. Each text is split into code points, separators are dropped, and what remains goes
 * into one ordered set as UTF-8 strings. A text that cannot be read is passed over, so the set can
 * be incomplete.
 */
#include "tools/art/ArtLetters.hpp"

#include "tools/content/Language.hpp"
#include "tools/content/Level.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/formats/ZipArchive.hpp"

#include <nlohmann/json.hpp>

#include <iostream>

namespace tools::art {
namespace {

constexpr const char* kLists[] = {"levelword", "eword", "sword"};

void addLetters(std::set<std::string>& out, const std::string& text) {
    // Split by code point, not by byte, so a letter of several bytes stays whole.
    for (char32_t c : platform::Unicode::toUtf32(text))
        if (c != '-' && c != ';' && c != '\r' && c != '\n' && c != ' ') out.insert(utf8(c));
}

} // namespace

std::string utf8(char32_t c) { return platform::Unicode::toUtf8(std::u32string(1, c)); }

std::set<std::string> shippedLetters() {
    std::set<std::string> letters;
    const std::string password = platform::Settings::getString("content.archivePassword");
    for (const Language& language : languages()) {
        for (const char* list : kLists) {
            const std::string path = language.listPath(list);
            const auto text = platform::ZipArchive::readText(platform::Resources::loadBytes(path), password, path);
            // Reported and skipped, so one unreadable list does not cost the letters of the
            // others.
            if (!text.ok()) {
                std::cerr << "artgen: cannot read " << path << "\n";
                continue;
            }
            addLetters(letters, text.value());
        }
        // With exceptions off, broken JSON gives a discarded value, which fails is_object() below.
        const auto messages = nlohmann::json::parse(
            platform::Resources::loadText("Localization/" + std::string(language.name) + "/Messages"), nullptr, false);
        if (messages.is_object() && messages.contains("HelpWord") && messages["HelpWord"].is_string())
            addLetters(letters, messages["HelpWord"].get<std::string>());
    }
    return letters;
}

} // namespace tools::art
