#pragma once
// The word-to-emoji level files: one read-only JSON resource per level, built into the app. A
// level is checked before the board sees it: one that is missing, broken, without answer, with
// more options than the grid has cells, or naming an emoji that is no safe file stem is refused
// with a log line, and the caller goes back to the launch home.

#include "platform/formats/JsonRecord.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minigames {

/// One word-to-emoji level as its file holds it.
struct EmojiConfig {
    /// The phrase shown above the answer slots.
    std::string question;
    /// Emoji names of the option grid, entry i for grid cell i.
    std::vector<std::string> optionlist;
    /// Emoji names of the answer, entry i for answer slot i.
    std::vector<std::string> answer;

    /// Equal when all three members are.
    bool operator==(const EmojiConfig&) const = default;
    /// Declares the JSON keys.
    static void fields(platform::RecordFields<EmojiConfig>& f);
};

/// The level file reader. Main thread only.
class EmojiJson {
public:
    EmojiJson() = delete;

    /// The cells of the option grid, the most options a level may have.
    static constexpr std::size_t kCells = 24;
    /// The resource path of a level without its number.
    static constexpr std::string_view kLevelPath = "EmojiConfig/level";

    /// The level of a number when it loads and makes a sound board; else nothing (logged).
    static std::optional<EmojiConfig> GetEmojiConfig(int level);
    /// The level of a file's text when it makes a sound board; else nothing, why in `why`.
    static std::optional<EmojiConfig> parse(std::string_view text, std::string& why);
    /// Why the level makes no sound board, or empty when it does.
    static std::string problem(const EmojiConfig& config);
    /// Whether a name can be an emoji's file stem: letters, digits, '_' and '-' only.
    static bool isSafeName(std::string_view name);
    /// The level the test jump goes to for a typed number: clamped to 1..levelCount.
    static int jumpLevel(int typed);
};

} // namespace minigames
