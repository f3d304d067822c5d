#pragma once
// The picture family's built-in interface texts: a small table by language name and key, for the
// few texts its screens need before (or without) any text resource.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The built-in texts of the picture family. Static only.
class multiLangConst {
public:
    /// Key to text, for one language.
    using Texts = std::map<std::string, std::string, std::less<>>;
    /// Language name ("English", "German", ...) to its texts.
    using Table = std::map<std::string, Texts, std::less<>>;

    multiLangConst() = delete;

    /// The whole table, built on first use; a key a language lacks is simply absent.
    static const Table& LangMap();
    /// The text of a language and key; nothing (with a warning) when the table lacks the pair.
    static std::optional<std::string> GetValue(std::string_view language, std::string_view key);
};

} // namespace core
