#include "platform/store/PrefsFile.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/FileDescriptor.hpp"
#include "platform/files/RegularFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

namespace platform::detail {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

enum class ReadStatus { Missing, Good, Damaged };

/// What reading one file gave.
struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    PrefsEntries entries;
    std::string problem; // completes "<file> ...", e.g. "is not JSON (...)"
};

std::string describe(int error) { return FileDescriptor::describe(error); }

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// ---- reading ----

FileRead readFile(const fs::path& path) {
    FileRead result;
    FileProblem problem;
    const std::optional<std::string> text = RegularFile::read<std::string>(path, PrefsFile::kMaxBytes, problem);
    if (!text) {
        result.status = problem.missing ? ReadStatus::Missing : ReadStatus::Damaged;
        result.problem = std::move(problem.text);
        return result;
    }
    std::optional<PrefsEntries> entries = PrefsFile::decode(*text, path.string(), result.problem);
    result.status = entries ? ReadStatus::Good : ReadStatus::Damaged;
    if (entries) result.entries = std::move(*entries);
    return result;
}

/// Renames a damaged file to "<name>.damaged" so that no later write rotates it over a good copy.
void moveAside(const fs::path& path) {
    const fs::path aside = withSuffix(path, ".damaged");
    if (::rename(path.c_str(), aside.c_str()) != 0)
        Log::error("prefs: cannot move " + path.string() + " aside to " + aside.string() + ": " + describe(errno));
}

/// The values of the backup after the main file was missing or damaged.
PrefsLoad loadBackup(const fs::path& main, ReadStatus mainStatus) {
    const fs::path backup = withSuffix(main, ".bak");
    FileRead read = readFile(backup);
    switch (read.status) {
    case ReadStatus::Good:
        if (mainStatus == ReadStatus::Missing)
            Log::warning("prefs: " + main.string() + " is missing; using the backup " + backup.string());
        return {std::move(read.entries), true};
    case ReadStatus::Missing:
        if (mainStatus == ReadStatus::Damaged)
            Log::error("prefs: there is no backup " + backup.string() + "; starting with an empty store");
        return {};
    case ReadStatus::Damaged:
        Log::error("prefs: the backup " + backup.string() + " " + read.problem + "; moving it aside to " +
                   withSuffix(backup, ".damaged").filename().string() + " and starting with an empty store");
        moveAside(backup);
        return {};
    }
    return {};
}

// ---- decoding entries ----

std::optional<PrefsValue> readInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= std::uint64_t(INT_MAX)) return PrefsValue(int(n));
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return PrefsValue(int(n));
    }
    return std::nullopt;
}

// Doubles from here up round to infinity as floats: FLT_MAX plus half its last step.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

std::optional<PrefsValue> readFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double n = value.get<double>();
    if (!(std::fabs(n) < kFloatOverflow)) return std::nullopt;
    return PrefsValue(float(n));
}

std::optional<PrefsValue> readString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return PrefsValue(value.get<std::string>());
}

/// One member of the file: its name and how its values are read.
struct Section {
    std::string_view name;
    std::optional<PrefsValue> (*read)(const Json&);
};

constexpr std::array<Section, 3> kSections = {{{"int", &readInt}, {"float", &readFloat}, {"string", &readString}}};

/// Adds the entries of one member, skipping (with a warning) those of the wrong type.
void readSection(const Json& members, const Section& section, const std::string& source, PrefsEntries& out) {
    for (const auto& [key, value] : members.items()) {
        std::optional<PrefsValue> parsed = section.read(value);
        if (!parsed) {
            Log::warning("prefs: " + source + ": skipping \"" + key + "\" in \"" + std::string(section.name) +
                         "\": the value is not of that type");
        } else if (!out.emplace(key, std::move(*parsed)).second) {
            Log::warning("prefs: " + source + ": \"" + key + "\" is stored under two types; keeping the first");
        }
    }
}

/// Why the document does not have the file's shape, or empty when it does.
std::string shapeProblem(const Json& doc) {
    if (!doc.is_object()) return "is not a JSON object";
    for (const Section& section : kSections) {
        const auto member = doc.find(section.name);
        if (member == doc.end() || !member->is_object())
            return "has no \"" + std::string(section.name) + "\" object";
    }
    return {};
}

void warnUnknownMembers(const Json& doc, const std::string& source) {
    for (const auto& item : doc.items()) {
        const std::string& name = item.key();
        const bool known = std::ranges::any_of(kSections, [&](const Section& section) { return section.name == name; });
        if (!known) Log::warning("prefs: " + source + ": ignoring the unknown member \"" + name + "\"");
    }
}

// ---- encoding ----

bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

/// A number that reads back as exactly this float, with the fewest digits that do ("0.1", not
/// "0.10000000149011612"), since the file holds doubles.
double floatNumber(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double shortest = 0;
    std::from_chars(text.data(), end, shortest);
    return sameBits(float(shortest), value) ? shortest : double(value);
}

Json::object_t& member(Json& doc, std::string_view name) {
    Json& section = doc[std::string(name)] = Json::object();
    return section.get_ref<Json::object_t&>();
}

std::string dump(const Json& doc) {
    try {
        return doc.dump();
    } catch (const Json::type_error&) {
        Log::warning("prefs: a key or string is not valid UTF-8; its bad bytes are written as U+FFFD");
        return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// ---- writing ----

bool writeAll(int fd, std::string_view text, std::string& problem) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            problem = "cannot be written: " + describe(errno);
            return false;
        }
        done += std::size_t(put);
    }
    return true;
}

/// Opens the file the new text goes to. When the main file is good, the old backup is about to
/// be replaced anyway, so its inode is taken over: overwriting blocks already allocated costs
/// far less than freeing one file's blocks and allocating another's (about 300 us per flush).
int openTarget(const fs::path& target, const fs::path& main, bool reuseBackup) {
    const fs::path backup = withSuffix(main, ".bak");
    const bool reused = reuseBackup && ::access(main.c_str(), F_OK) == 0 && ::rename(backup.c_str(), target.c_str()) == 0;
    return ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (reused ? 0 : O_TRUNC), 0644);
}

/// Writes the text over the target's start, cuts what is left of an older, longer text, and
/// forces it to the disk before anything is renamed.
bool writeDurably(int fd, std::string_view text, std::string& problem) {
    if (!writeAll(fd, text, problem)) return false;
    if (::ftruncate(fd, off_t(text.size())) != 0) {
        problem = "cannot be cut to length: " + describe(errno);
        return false;
    }
    // fdatasync also writes the size the data needs; it only skips timestamps, which nobody reads.
    if (::fdatasync(fd) != 0) {
        problem = "cannot be synced: " + describe(errno);
        return false;
    }
    return true;
}

/// Writes the text to the temporary file, durably.
bool writeTarget(const fs::path& target, const fs::path& main, bool reuseBackup, std::string_view text, std::string& problem) {
    FileDescriptor file(openTarget(target, main, reuseBackup));
    if (!file.valid()) {
        problem = "cannot be created: " + describe(errno);
        return false;
    }
    return writeDurably(file.get(), text, problem) && file.close(problem);
}

/// The current file becomes the backup and the written one takes its place.
bool rotate(const fs::path& written, const fs::path& main, std::string& problem) {
    const fs::path backup = withSuffix(main, ".bak");
    // No main file (first save, or it was moved aside): the backup stays as it is.
    if (::rename(main.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
        problem = "cannot become the backup: " + describe(errno);
        return false;
    }
    if (::rename(written.c_str(), main.c_str()) != 0) {
        problem = "cannot replace it: " + describe(errno);
        return false;
    }
    return true;
}

} // namespace

PrefsLoad PrefsFile::load(const fs::path& folder) {
    const fs::path main = folder / kFileName;
    FileRead read = readFile(main);
    if (read.status == ReadStatus::Good) return {std::move(read.entries), false, true};
    if (read.status == ReadStatus::Damaged) {
        Log::error("prefs: " + main.string() + " " + read.problem + "; moving it aside to " +
                   withSuffix(main, ".damaged").filename().string() + " and loading the backup");
        moveAside(main);
    }
    return loadBackup(main, read.status);
}

bool PrefsFile::write(const fs::path& folder, const PrefsEntries& entries, bool mainIsGood) {
    try {
        return writeFolder(folder, entries, mainIsGood);
    } catch (const std::exception& e) {
        Log::error("prefs: writing to " + folder.string() + " failed (" + e.what() + "); will retry");
        return false;
    }
}

bool PrefsFile::writeFolder(const fs::path& folder, const PrefsEntries& entries, bool mainIsGood) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::error("prefs: cannot create the folder " + folder.string() + ": " + error.message() + "; will retry");
        return false;
    }
    const std::string text = encode(entries);
    if (text.size() > kMaxBytes) {
        // A file that a later start would refuse as damaged must not replace a good one.
        Log::error("prefs: the store has grown to " + std::to_string(text.size()) +
                   " bytes, more than the 16 MiB a load accepts; it is not written");
        return false;
    }
    const fs::path main = folder / kFileName;
    const fs::path written = withSuffix(main, ".tmp");
    std::string problem;
    if (writeTarget(written, main, mainIsGood, text, problem)) {
        if (rotate(written, main, problem)) return true;
        Log::error("prefs: " + written.string() + " was written but " + main.string() + " " + problem + "; will retry");
    } else {
        Log::error("prefs: " + written.string() + " " + problem + "; will retry");
    }
    ::unlink(written.c_str());
    return false;
}

std::string PrefsFile::encode(const PrefsEntries& entries) {
    Json doc = Json::object();
    Json::object_t& ints = member(doc, "int");
    Json::object_t& floats = member(doc, "float");
    Json::object_t& strings = member(doc, "string");
    for (const auto& [key, value] : entries) {
        // Entries come in key order, so each insertion goes at the end.
        if (const int* i = std::get_if<int>(&value)) {
            ints.emplace_hint(ints.end(), key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            floats.emplace_hint(floats.end(), key, floatNumber(*f));
        } else {
            strings.emplace_hint(strings.end(), key, std::get<std::string>(value));
        }
    }
    return dump(doc);
}

std::optional<PrefsEntries> PrefsFile::decode(std::string_view text, const std::string& source, std::string& problem) {
    try {
        const Json doc = Json::parse(text);
        problem = shapeProblem(doc);
        if (!problem.empty()) return std::nullopt;
        warnUnknownMembers(doc, source);
        PrefsEntries entries;
        for (const Section& section : kSections) readSection(doc.at(std::string(section.name)), section, source, entries);
        return entries;
    } catch (const Json::parse_error& e) {
        problem = std::string("is not JSON (") + e.what() + ")";
    } catch (const std::exception& e) {
        problem = std::string("cannot be decoded (") + e.what() + ")";
    }
    return std::nullopt;
}

} // namespace platform::detail
