#pragma once
// The desktop stand-ins' journals: one JSON object per line in a file of the data folder.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Appends records to "<data folder>/<file name>", the data folder being Prefs::folder() (the
/// folder the runtime opened). Each record gets a "time" member (wall clock, Unix seconds).
/// Text that is not UTF-8 is written with replacement characters, never dropped. Safe from any thread.
class JsonLines {
public:
    /// Appends one record; false (with an error line) when there is no data folder or the write fails.
    static bool append(std::string_view fileName, nlohmann::json record);
    /// Journals larger than this are not read back.
    static constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t(64) << 20;

    /// The records of a journal in the current data folder, oldest first; none when the journal
    /// does not exist yet; a line that is not a JSON object (cut short by a crash) is skipped.
    /// Nothing, with the reason in problem, when there is no data folder or the file cannot be read.
    static std::optional<std::vector<nlohmann::json>> read(std::string_view fileName, std::string& problem);
    /// The journal's path in the current data folder (empty when no folder is open).
    static std::filesystem::path path(std::string_view fileName);
    /// Text from outside made safe for a log line: a quoted, escaped JSON string, cut after 120 bytes.
    static std::string quote(std::string_view text);
};

} // namespace platform
