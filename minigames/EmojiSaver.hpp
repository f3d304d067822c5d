#pragma once
// The save of a half-played word-to-emoji level: a pretty-printed JSON file per language and
// level in the data folder, and an int preference under the file's whole path whose 1 says the
// file is valid. The flag is stored first, the file then replaced whole through a temporary name.
// A save is checked, not trusted: one whose answer is another level's is ignored and kept; one
// that cannot be read or does not fit the level's board is set aside as ".bad", its flag
// deleted, and the level starts afresh.

#include "minigames/EmojiJson.hpp"
#include "platform/formats/JsonRecord.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minigames {

/// One option cell of the grid as saved.
struct EmojiSaveItem {
    /// The cell's position in the grid, 0-based.
    int index = 0;
    /// The emoji sits in an answer slot.
    bool taped = false;
    /// The emoji was removed by the remove-three booster.
    bool covered = false;
    /// The answer slot the emoji sits in; -1 when it is not placed.
    int tapIndex = -1;
    /// The emoji was placed by a reveal and cannot be taken back.
    bool locked = false;
    /// The emoji name.
    std::string name;

    /// Equal when all six values are.
    bool operator==(const EmojiSaveItem&) const = default;
    /// Declares the JSON keys in their written order.
    static void fields(platform::RecordFields<EmojiSaveItem>& f);
};

/// A half-played board as saved, and its file operations. Main thread only.
struct EmojiSaver {
    /// The level's answer in slot order.
    std::vector<std::string> Answer;
    /// The emoji now in each slot in slot order; "" for an empty slot.
    std::vector<std::string> TapAnswer;
    /// The level's option list; written, never read back.
    std::vector<std::string> options;
    /// One record per option cell in cell order.
    std::vector<EmojiSaveItem> emojiItems;
    /// Per slot in slot order: filled by a reveal.
    std::vector<bool> locked;

    /// The largest save file read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    /// The most items of one list in a save.
    static constexpr std::size_t kMaxItems = 64;
    /// The most bytes of one emoji name in a save.
    static constexpr std::size_t kMaxName = 64;

    /// Equal when all five lists are.
    bool operator==(const EmojiSaver&) const = default;
    /// Declares the JSON keys in their written order.
    static void fields(platform::RecordFields<EmojiSaver>& f);

    /// The record as the file's pretty-printed text.
    static std::string toText(const EmojiSaver& saver);
    /// The record of a file's text when it reads within the limits; else nothing, why in `why`.
    static std::optional<EmojiSaver> parse(std::string_view text, std::string& why);
    /// Why a save with the level's answer does not fit the level's board, or empty when it does.
    static std::string problem(const EmojiSaver& saver, const EmojiConfig& level);
    /// Stores the flag of the path, then replaces the file with the record (a failure is logged).
    static void Save(const EmojiSaver& saver, const std::filesystem::path& path);
    /// The save at the path for the level, or nothing: no flag of 1, no file, another level's
    /// answer (both kept) or a broken or unfitting file (set aside, flag deleted, logged).
    static std::optional<EmojiSaver> GetSaver(const std::filesystem::path& path, const EmojiConfig& level);
    /// Deletes the flag and then the file; nothing at all when the flag is missing.
    static void Clear(const std::filesystem::path& path);
};

} // namespace minigames
