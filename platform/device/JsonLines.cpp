#include "platform/device/JsonLines.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"

#include <chrono>
#include <mutex>

#include <fcntl.h>

namespace platform {
namespace {

std::string dumpLine(const nlohmann::json& value) {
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
    if (!record.is_object()) record = nlohmann::json{{"value", std::move(record)}};
    record["time"] = wallClockSeconds();
    const std::string line = dumpLine(record) + '\n';
    std::lock_guard lock(writeMutex());
    if (FileProblem problem; !RegularFile::write(file, line, O_CREAT | O_APPEND, problem)) {
        Log::error(file.string() + " " + problem.text + "; the record is not written");
        return false;
    }
    return true;
}

std::string JsonLines::quote(std::string_view text) {
    constexpr std::size_t kShown = 120;
    std::string quoted = dumpLine(nlohmann::json(std::string(text.substr(0, kShown))));
    if (text.size() > kShown) quoted += "...";
    return quoted;
}

} // namespace platform
