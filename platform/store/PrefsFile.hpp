#pragma once
// Reading and writing the preference store's file, with its backup and damaged copies.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::detail {

/// One stored value: an int, a 32-bit float or a string.
using PrefsValue = std::variant<int, float, std::string>;
/// Every stored value by key, in key order (so the file is written in a stable order).
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

/// What loading a folder gave.
struct PrefsLoad {
    PrefsEntries entries;    ///< the values found (empty when none could be read)
    bool fromBackup = false; ///< the values came from prefs.json.bak, so prefs.json needs rewriting
    bool mainIsGood = false; ///< prefs.json was read and holds good values
};

/// The file prefs.json of a folder: one JSON object with the members "int", "float" and
/// "string", each mapping key to value.
class PrefsFile {
public:
    /// The main file's name.
    static constexpr std::string_view kFileName = "prefs.json";
    /// Files larger than this are refused as damaged.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;
    /// How many files are kept aside: "prefs.json.damaged", then ".damaged.2" up to this number.
    static constexpr int kAsideNames = 9;

    /// Loads the folder's file, falling back to the backup and moving damaged files aside; a
    /// file read with entries skipped is used, and a copy of it kept aside.
    static PrefsLoad load(const std::filesystem::path& folder);
    /// Writes durably, the previous file kept as the backup; mainIsGood lets the older backup go
    /// first. False with the reason in problem when nothing was written.
    static bool write(const std::filesystem::path& folder, const PrefsEntries& entries, bool mainIsGood,
                      std::string& problem);

    /// The file's text for the entries.
    static std::string encode(const PrefsEntries& entries);
    /// The entries of a file's text, or nothing with the reason in problem when its syntax or
    /// shape is broken; an entry of the wrong type, not valid UTF-8 or out of range is skipped
    /// with a warning and counted in skipped. source names the file in warnings.
    static std::optional<PrefsEntries> decode(std::string_view text, const std::string& source, std::string& problem,
                                              int& skipped);

private:
    static bool writeFolder(const std::filesystem::path& folder, const PrefsEntries& entries, bool mainIsGood,
                            std::string& problem);
};

} // namespace platform::detail
