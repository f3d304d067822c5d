#include "platform/store/PrefsFile.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/FileDescriptor.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/formats/JsonCursor.hpp"
#include "platform/formats/Unicode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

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
    int skipped = 0;     // entries left out of a good read
    std::string text;    // the bytes read, to be copied aside when entries were skipped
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
    std::optional<std::string> text = RegularFile::read<std::string>(path, PrefsFile::kMaxBytes, problem);
    if (!text) {
        result.status = problem.missing ? ReadStatus::Missing : ReadStatus::Damaged;
        result.problem = std::move(problem.text);
        return result;
    }
    std::optional<PrefsEntries> entries = PrefsFile::decode(*text, path.string(), result.problem, result.skipped);
    result.status = entries ? ReadStatus::Good : ReadStatus::Damaged;
    if (entries) result.entries = std::move(*entries);
    result.text = std::move(*text);
    return result;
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

/// A value of the file as the sections read it, or why no section can (kept apart from the
/// syntax, which the cursor checks: one bad value costs its own key only).
struct MemberValue {
    Json value; // null for arrays, objects, booleans and null, which no section takes
    std::string unreadable;
};

/// Whether the whole text is a number of type N.
template <class N>
bool readAll(std::string_view text, N& value) {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() && read.ptr == text.data() + text.size();
}

/// Integers as signed 64 bits, or unsigned when larger; everything else as a double.
MemberValue readNumber(std::string_view number, bool isInteger) {
    std::int64_t whole = 0;
    std::uint64_t positive = 0;
    double real = 0;
    if (isInteger && readAll(number, whole)) return {Json(whole), {}};
    if (isInteger && readAll(number, positive)) return {Json(positive), {}};
    if (readAll(number, real)) return {Json(real), {}};
    return {{}, "the number " + std::string(number) + " is out of range"};
}

/// Reads the value at the cursor (the caller checks the cursor for a syntax error).
MemberValue readMemberValue(JsonCursor& in) {
    switch (in.peek()) {
    case JsonCursor::Kind::String: {
        std::string text;
        if (!in.readString(text)) return {};
        if (in.badString()) return {{}, "the value is not valid UTF-8"};
        return {Json(std::move(text)), {}};
    }
    case JsonCursor::Kind::Number: {
        std::string_view number;
        bool isInteger = false;
        if (!in.readNumber(number, isInteger)) return {};
        return readNumber(number, isInteger);
    }
    default:
        in.skipValue();
        return {};
    }
}

/// The entries of one member; a key repeated within it keeps its last value.
using SectionEntries = std::map<std::string, PrefsValue, std::less<>>;

/// Reads one member's entries, skipping (with a warning) each that is not of its type, not
/// valid UTF-8 or out of range.
SectionEntries readSection(JsonCursor& in, const Section& section, const std::string& source, int& skipped) {
    SectionEntries entries;
    std::string_view key;
    std::string scratch;
    in.enterObject();
    while (in.nextKey(key, scratch)) {
        const bool badKey = in.badString();
        std::string name(key);
        const MemberValue member = readMemberValue(in);
        if (in.failed()) break;
        std::string why = badKey ? "the key is not valid UTF-8" : member.unreadable;
        std::optional<PrefsValue> parsed = why.empty() ? section.read(member.value) : std::nullopt;
        if (parsed) {
            entries.insert_or_assign(std::move(name), std::move(*parsed));
            continue;
        }
        if (why.empty()) why = "the value is not of that type";
        Log::warning("prefs: " + source + ": skipping \"" + Unicode::sanitize(name) + "\" in \"" +
                     std::string(section.name) + "\": " + why);
        ++skipped;
    }
    return entries;
}

/// The members "int", "float" and "string" as they were read (a repeated one keeps its last).
using Sections = std::array<std::optional<SectionEntries>, kSections.size()>;

const Section* sectionNamed(std::string_view name) {
    const auto found = std::ranges::find(kSections, name, &Section::name);
    return found == kSections.end() ? nullptr : &*found;
}

/// Reads the top object's members; unknown ones are skipped with a warning.
void readSections(JsonCursor& in, const std::string& source, Sections& sections, int& skipped) {
    std::string_view name;
    std::string scratch;
    in.enterObject();
    while (in.nextKey(name, scratch)) {
        const Section* section = in.badString() ? nullptr : sectionNamed(name);
        if (!section) {
            Log::warning("prefs: " + source + ": ignoring the unknown member \"" + Unicode::sanitize(name) + "\"");
            in.skipValue();
        } else if (in.peek() != JsonCursor::Kind::Object) {
            sections[std::size_t(section - kSections.data())].reset(); // not the shape: the file is damaged
            in.skipValue();
        } else {
            sections[std::size_t(section - kSections.data())] = readSection(in, *section, source, skipped);
        }
    }
}

/// Merges the members in the order int, float, string: a key stored under two types keeps the first.
PrefsEntries merge(Sections& sections, const std::string& source) {
    PrefsEntries entries;
    for (std::optional<SectionEntries>& section : sections) {
        for (auto& [key, value] : *section) {
            if (!entries.emplace(key, std::move(value)).second)
                Log::warning("prefs: " + source + ": \"" + key + "\" is stored under two types; keeping the first");
        }
    }
    return entries;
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

/// Opens the file the new text goes to. When the main file is good, the old backup is about to
/// be replaced anyway, so its inode is taken over: overwriting blocks already allocated costs
/// far less than freeing one file's blocks and allocating another's (about 300 us per flush).
int openTarget(const fs::path& target, const fs::path& main, bool reuseBackup, FileProblem& problem) {
    const fs::path backup = withSuffix(main, ".bak");
    const bool reused = reuseBackup && ::access(main.c_str(), F_OK) == 0 && ::rename(backup.c_str(), target.c_str()) == 0;
    return RegularFile::openForWriting(target, O_CREAT | (reused ? 0 : O_TRUNC), problem);
}

/// Writes the text over the target's start, cuts what is left of an older, longer text, and
/// forces it to the disk before anything is renamed.
bool writeDurably(int fd, std::string_view text, std::string& problem) {
    if (FileProblem written; !RegularFile::writeAll(fd, text, written)) {
        problem = written.text;
        return false;
    }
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
    FileProblem opened;
    FileDescriptor file(openTarget(target, main, reuseBackup, opened));
    if (!file.valid()) {
        problem = opened.text;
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

// ---- keeping damaged files aside ----

/// The n-th name a file of the path is kept aside under: "<name>.damaged", "<name>.damaged.2"...
fs::path asideName(const fs::path& path, int n) {
    return withSuffix(path, n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n));
}

/// Renames without replacing anything already at the target; false with errno set otherwise.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename without replacing: check first, then rename.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// Moves a damaged file to the first free aside name (the last one is replaced once all are
/// taken, so that the damaged file never stays where a save would rotate it over the backup).
/// The name it went to, or empty (logged) when it could not be moved.
fs::path moveAside(const fs::path& path) {
    for (int n = 1; n < PrefsFile::kAsideNames; ++n) {
        const fs::path aside = asideName(path, n);
        if (renameNoReplace(path, aside)) return aside;
        if (errno != EEXIST) {
            Log::error("prefs: cannot move " + path.string() + " aside to " + aside.string() + ": " + describe(errno));
            return {};
        }
    }
    const fs::path last = asideName(path, PrefsFile::kAsideNames);
    if (::rename(path.c_str(), last.c_str()) == 0) return last;
    Log::error("prefs: cannot move " + path.string() + " aside to " + last.string() + ": " + describe(errno));
    return {};
}

/// Whether an aside file already holds exactly these bytes.
bool holds(const fs::path& aside, std::string_view text) {
    FileProblem problem;
    const std::optional<std::string> kept = RegularFile::read<std::string>(aside, PrefsFile::kMaxBytes, problem);
    return kept && *kept == text;
}

enum class Created { Written, Taken, Failed };

/// Writes the text durably to a new file, or over the file when replace is set; a file that
/// could not be written whole is removed.
Created writeNewFile(const fs::path& file, std::string_view text, bool replace, std::string& problem) {
    FileProblem opened;
    FileDescriptor out(RegularFile::openForWriting(file, O_CREAT | (replace ? O_TRUNC : O_EXCL), opened));
    if (!out.valid()) {
        if (errno == EEXIST) return Created::Taken;
        problem = opened.text;
        return Created::Failed;
    }
    if (writeDurably(out.get(), text, problem) && out.close(problem)) return Created::Written;
    ::unlink(file.c_str());
    return Created::Failed;
}

/// Copies a file that loaded only in part to the first free aside name (the last is replaced
/// once all are taken), unless one already holds the same bytes; the file itself stays, as it
/// holds every other key.
void keepCopyAside(const fs::path& path, std::string_view text) {
    for (int n = 1; n <= PrefsFile::kAsideNames; ++n) {
        const fs::path aside = asideName(path, n);
        if (holds(aside, text)) return;
        std::string problem;
        switch (writeNewFile(aside, text, n == PrefsFile::kAsideNames, problem)) {
        case Created::Written:
            Log::warning("prefs: the original of " + path.string() + " is kept as " + aside.filename().string());
            return;
        case Created::Taken:
            continue;
        case Created::Failed:
            Log::error("prefs: " + aside.string() + " " + problem + "; the original of " + path.string() +
                       " is not kept aside");
            return;
        }
    }
}

/// A good read's entries; a file that had keys skipped is first copied aside.
PrefsEntries keptEntries(const fs::path& path, FileRead& read) {
    if (read.skipped > 0) keepCopyAside(path, read.text);
    return std::move(read.entries);
}

/// "; moved aside to <name>" for a log line, or "" when the move failed (and was logged).
std::string movedAside(const fs::path& path) {
    const fs::path aside = moveAside(path);
    return aside.empty() ? std::string() : "; moved aside to " + aside.filename().string();
}

/// The values of the backup after the main file was missing or damaged.
PrefsLoad loadBackup(const fs::path& main, ReadStatus mainStatus) {
    const fs::path backup = withSuffix(main, ".bak");
    FileRead read = readFile(backup);
    switch (read.status) {
    case ReadStatus::Good:
        if (mainStatus == ReadStatus::Missing)
            Log::warning("prefs: " + main.string() + " is missing; using the backup " + backup.string());
        return {keptEntries(backup, read), true};
    case ReadStatus::Missing:
        if (mainStatus == ReadStatus::Damaged)
            Log::error("prefs: there is no backup " + backup.string() + "; starting with an empty store");
        return {};
    case ReadStatus::Damaged:
        Log::error("prefs: the backup " + backup.string() + " " + read.problem + movedAside(backup) +
                   "; starting with an empty store");
        return {};
    }
    return {};
}

} // namespace

PrefsLoad PrefsFile::load(const fs::path& folder) {
    const fs::path main = folder / kFileName;
    FileRead read = readFile(main);
    if (read.status == ReadStatus::Good) return {keptEntries(main, read), false, true};
    if (read.status == ReadStatus::Damaged)
        Log::error("prefs: " + main.string() + " " + read.problem + movedAside(main) + "; loading the backup");
    return loadBackup(main, read.status);
}

bool PrefsFile::write(const fs::path& folder, const PrefsEntries& entries, bool mainIsGood, std::string& problem) {
    try {
        return writeFolder(folder, entries, mainIsGood, problem);
    } catch (const std::exception& e) {
        problem = "writing to " + folder.string() + " failed (" + e.what() + ")";
        return false;
    }
}

bool PrefsFile::writeFolder(const fs::path& folder, const PrefsEntries& entries, bool mainIsGood, std::string& problem) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        problem = "the folder " + folder.string() + " cannot be created: " + error.message();
        return false;
    }
    const std::string text = encode(entries);
    if (text.size() > kMaxBytes) {
        // A file that a later start would refuse as damaged must not replace a good one.
        problem = "the store has grown to " + std::to_string(text.size()) +
                  " bytes, more than the 16 MiB a load accepts, so it is not written";
        return false;
    }
    const fs::path main = folder / kFileName;
    const fs::path written = withSuffix(main, ".tmp");
    std::string failure;
    if (writeTarget(written, main, mainIsGood, text, failure)) {
        if (rotate(written, main, failure)) return true;
        problem = written.string() + " was written but " + main.string() + " " + failure;
    } else {
        problem = written.string() + " " + failure;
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

std::optional<PrefsEntries> PrefsFile::decode(std::string_view text, const std::string& source, std::string& problem,
                                             int& skipped) {
    JsonCursor in(text, JsonCursor::BadStrings::Mark);
    Sections sections;
    skipped = 0;
    const JsonCursor::Kind top = in.peek();
    if (top == JsonCursor::Kind::Object) readSections(in, source, sections, skipped);
    else if (top != JsonCursor::Kind::Invalid) in.skipValue();
    if (!in.finish()) {
        problem = "is not JSON (" + in.error().message + " at byte " + std::to_string(in.error().offset) + ")";
        return std::nullopt;
    }
    if (top != JsonCursor::Kind::Object) {
        problem = "is not a JSON object";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        if (sections[i]) continue;
        problem = "has no \"" + std::string(kSections[i].name) + "\" object";
        return std::nullopt;
    }
    return merge(sections, source);
}

} // namespace platform::detail
