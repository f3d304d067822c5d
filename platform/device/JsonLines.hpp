#pragma once
// The desktop stand-ins' journals: one JSON object per line in a file of the data folder.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Appends records to "<data folder>/<file name>", the data folder being Prefs::folder() (the
/// folder the runtime opened). Each record gets a "time" member (wall clock, Unix seconds).
/// Text that is not UTF-8 is written with replacement characters, never dropped. Safe from any thread.
class JsonLines {
public:
    /// Appends one record; false (with an error line) when there is no data folder or the write fails.
    static bool append(std::string_view fileName, nlohmann::json record);
    /// The journal's path in the current data folder (empty when no folder is open).
    static std::filesystem::path path(std::string_view fileName);
    /// Text from outside made safe for a log line: a quoted, escaped JSON string, cut after 120 bytes.
    static std::string quote(std::string_view text);
};

} // namespace platform
