#pragma once
// The validator of the shipped word content: every level list, chapter file, the definitions
// archive and the mini-game word list, read the way the game reads them.

#include "tools/content/Language.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Checks the word content of a resource folder; each problem names its file.
class ContentCheck {
public:
    /// Every problem of the content under the resource folder, reading archives with the password;
    /// each grid table's level count is added to `counts` ("<file>: N levels") when given.
    static std::vector<std::string> check(const std::filesystem::path& resources, std::string_view password,
                                          std::vector<std::string>* counts = nullptr);
    /// Problems of a chapter-name file: too few page or chapter names, or an empty name.
    static std::vector<std::string> checkChapters(const Language& language, const std::string& text);
    /// Problems of the mini-game list: a short draw pool, a word out of upper-case A to Z, no "HELLO".
    static std::vector<std::string> checkMiniGameWords(const std::string& text);
    /// Problems of the definitions text: not the expected JSON shape, an empty string, or a word
    /// that is not an English answer.
    static std::vector<std::string> checkDefinitions(const std::string& text, const std::set<std::u32string>& answers);
};

} // namespace tools
