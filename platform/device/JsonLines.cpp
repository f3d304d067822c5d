/*
 * Keeps journals as text files with one JSON object per line. append() turns a record into a
 * single stamped line and adds it to the end of the file under a process-wide lock; read() loads
 * the whole file and parses it line by line. Both find the file through path(), whose empty result
 * means that no folder is open. The same serializer also quotes text for log lines.
 */
#include "platform/device/JsonLines.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"

#include <chrono>
#include <mutex>
#include <sstream>

#include <fcntl.h>

namespace platform {
namespace {

std::string dumpLine(const nlohmann::json& value) {
    // The indent of -1 keeps the value on one line, and line breaks inside strings come out
    // escaped, so a record cannot spread over two lines. The replace handler stops invalid UTF-8
    // from throwing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double wallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::mutex& writeMutex() {
    static std::mutex m;
    return m;
}

} // namespace

std::filesystem::path JsonLines::path(std::string_view fileName) {
    const std::filesystem::path& folder = Prefs::folder();
    if (folder.empty()) return {};
    return folder / std::filesystem::path(fileName);
}

bool JsonLines::append(std::string_view fileName, nlohmann::json record) {
    const std::filesystem::path file = path(fileName);
    if (file.empty()) {
        Log::error(std::string(fileName) + " not written: no data folder is open");
        return false;
    }
    // Each line must hold an object to carry the time and to be accepted by read(), so a bare 7
    // becomes {"value": 7}.
    if (!record.is_object()) record = nlohmann::json{{"value", std::move(record)}};
    // Overwrites a "time" member the caller may have put in.
    record["time"] = wallClockSeconds();
    const std::string line = dumpLine(record) + '\n';
    // One lock serves all journals; the line is built before it is taken, so only the write is
    // serialized.
    std::lock_guard lock(writeMutex());
    if (FileProblem problem; !RegularFile::write(file, line, O_CREAT | O_APPEND, problem)) {
        Log::error(file.string() + " " + problem.text + "; the record is not written");
        return false;
    }
    return true;
}

std::optional<std::vector<nlohmann::json>> JsonLines::read(std::string_view fileName, std::string& problem) {
    const std::filesystem::path file = path(fileName);
    if (file.empty()) {
        problem = std::string(fileName) + " cannot be read: no data folder is open";
        return std::nullopt;
    }
    FileProblem fileProblem;
    const std::optional<std::string> text = RegularFile::read<std::string>(file, kMaxReadBytes, fileProblem);
    if (!text) {
        // A journal nobody has written yet counts as empty, not as a failure, and problem stays
        // untouched.
        if (fileProblem.missing) return std::vector<nlohmann::json>{};
        problem = file.string() + " " + fileProblem.text;
        return std::nullopt;
    }
    std::vector<nlohmann::json> records;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a malformed line yields a discarded value, which is not an object
        // and so fails the check below.
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object()) records.push_back(std::move(record));
    }
    return records;
}

std::string JsonLines::quote(std::string_view text) {
    constexpr std::size_t kShown = 120;
    // The cut counts bytes and may split a multi-byte character; the serializer replaces the
    // broken rest. A text of 200 bytes shows its first 120, then the dots after the closing quote.
    std::string quoted = dumpLine(nlohmann::json(std::string(text.substr(0, kShown))));
    if (text.size() > kShown) quoted += "...";
    return quoted;
}

} // namespace platform
