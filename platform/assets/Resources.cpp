#include "platform/assets/Resources.hpp"

#include "platform/assets/ResourceFolder.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/files/RegularFile.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Which extensions a lookup accepts.
enum class Kind { Text, Any, Json };

/// Text extensions in the order that breaks a tie between files sharing a name.
constexpr std::array<std::string_view, 9> kTextExtensions = {".txt",   ".json", ".xml",  ".bytes", ".csv",
                                                             ".html",  ".htm",  ".yaml", ".fnt"};

/// One folder's regular files, grouped by name without extension (stem -> file names).
using Listing = std::map<std::string, std::vector<std::string>>;

/// The running binary's folder of that name, or empty (nothing found) when it has none.
fs::path defaultRoot(std::string_view name) {
    return ResourceFolder::find(ResourceFolder::executable(), name).value_or(fs::path());
}

/// One folder resources are looked up in.
struct Root {
    explicit Root(fs::path folder = {}) : path(std::move(folder)) {}

    fs::path path; // empty: no folder, so nothing is found
    std::optional<fs::path> canonical; // resolved on first use; empty while the folder does not exist
    std::unordered_map<std::string, Listing> listings;
};

struct ResourceState {
    // The shipped folder first, then the rendered one.
    std::array<Root, 2> roots = {Root{defaultRoot(ResourceFolder::kResources)}, Root{defaultRoot(ResourceFolder::kRendered)}};
    std::map<std::pair<Kind, std::string>, std::optional<fs::path>> lookups; // every answer locate gave
    std::unordered_map<std::string, TemplateRef> templates;
    std::unordered_set<std::string> reportedMissing;
};

ResourceState& state() { return staticState<ResourceState>(); }

// Separate from the state: a mutex cannot be reset by assignment.
std::mutex& stateMutex() {
    static std::mutex mutex;
    return mutex;
}

/// The path as a log line can show it (NUL bytes spelled out).
std::string printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

/// Logs why a path is refused; returns the empty result every lookup gives then.
std::nullopt_t refuse(std::string_view path, std::string_view why) {
    Log::warning("resource path \"" + printable(path) + "\" refused: " + std::string(why));
    return std::nullopt;
}

bool hasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

/// Splits a file name at its last dot: ("font.atlas", ".fnt").
std::pair<std::string, std::string> splitExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string lowercase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The priority of an extension for a kind of lookup (lower wins), or -1 when not accepted.
int extensionRank(Kind kind, const std::string& extension) {
    const std::string ext = lowercase(extension);
    if (kind == Kind::Json) return ext == ".json" ? 0 : -1;
    const auto text = std::find(kTextExtensions.begin(), kTextExtensions.end(), ext);
    if (text != kTextExtensions.end()) return int(text - kTextExtensions.begin());
    return kind == Kind::Any ? int(kTextExtensions.size()) : -1;
}

/// The preferred file among those sharing a stem: by extension rank, then alphabetically.
std::optional<std::string> pickByStem(const std::vector<std::string>& names, Kind kind) {
    std::optional<std::string> best;
    int bestRank = -1;
    for (const std::string& name : names) {
        const int rank = extensionRank(kind, splitExtension(name).second);
        if (rank < 0) continue;
        if (!best || rank < bestRank || (rank == bestRank && name < *best)) {
            best = name;
            bestRank = rank;
        }
    }
    return best;
}

/// The file whose full name is the leaf, when its extension suits the kind.
std::optional<std::string> pickExact(const Listing& listing, const std::string& leaf, Kind kind) {
    const auto [stem, extension] = splitExtension(leaf);
    if (extension.empty() || extensionRank(kind, extension) < 0) return std::nullopt;
    const auto group = listing.find(stem);
    if (group == listing.end()) return std::nullopt;
    const bool present = std::find(group->second.begin(), group->second.end(), leaf) != group->second.end();
    return present ? std::optional<std::string>(leaf) : std::nullopt;
}

Listing scanFolder(const fs::path& folder) {
    Listing listing;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        listing[splitExtension(name).first].push_back(std::move(name));
    }
    return listing;
}

/// The cached listing of a folder of the root ("" for the root itself), built on first use.
const Listing& listingOf(Root& root, const std::string& folder) {
    auto found = root.listings.find(folder);
    if (found == root.listings.end()) {
        // Without a root, the folder's path would be read relative to the working folder.
        Listing listing = root.path.empty() ? Listing() : scanFolder(root.path / folder);
        found = root.listings.emplace(folder, std::move(listing)).first;
    }
    return found->second;
}

bool isWithin(const fs::path& file, const fs::path& base) {
    return std::mismatch(base.begin(), base.end(), file.begin(), file.end()).first == base.end();
}

/// Whether the real file (symlinks resolved) lies under the real root.
bool insideRoot(Root& root, const fs::path& file) {
    std::error_code error;
    if (!root.canonical) {
        fs::path real = fs::canonical(root.path, error);
        if (error) return false;
        root.canonical = std::move(real);
    }
    const fs::path real = fs::canonical(file, error);
    return !error && isWithin(real, *root.canonical);
}

/// Where a lookup led: the file, or nothing, or a file outside the root (refused).
struct Found {
    std::optional<fs::path> file;
    bool escaped = false;
};

/// The file of a normalised resource path in one root for a kind of lookup (state locked).
Found resolveIn(Root& root, const std::string& key, Kind kind) {
    const std::size_t slash = key.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? key : key.substr(slash + 1);

    const Listing& listing = listingOf(root, folder);
    std::optional<std::string> name;
    if (const auto group = listing.find(leaf); group != listing.end()) name = pickByStem(group->second, kind);
    if (!name) name = pickExact(listing, leaf, kind);
    if (!name) return {};

    fs::path file = root.path / folder / *name;
    if (!insideRoot(root, file)) return {std::nullopt, true};
    return {std::move(file)};
}

/// The file in the first root that has the path (state locked).
Found resolve(ResourceState& s, const std::string& key, Kind kind) {
    Found found;
    for (Root& root : s.roots) {
        found = resolveIn(root, key, kind);
        if (found.file || found.escaped) return found;
    }
    return found;
}

constexpr std::string_view kEscaped = "it leads outside the resource folder";

/// resolve, answered from memory after the first time. Logs outside the lock, so that a log
/// handler may load resources itself.
std::optional<fs::path> locate(const std::string& key, Kind kind) {
    Found found;
    {
        std::lock_guard lock(stateMutex());
        ResourceState& s = state();
        const auto lookup = std::make_pair(kind, key);
        if (const auto known = s.lookups.find(lookup); known != s.lookups.end()) return known->second;
        found = resolve(s, key, kind);
        s.lookups.emplace(lookup, found.file);
    }
    if (found.escaped) refuse(key, kEscaped);
    return found.file;
}

/// Logs a missing resource once (at debug level: the game often probes for optional ones).
void reportMissing(const std::string& key) {
    {
        std::lock_guard lock(stateMutex());
        if (!state().reportedMissing.insert(key).second) return;
    }
    Log::debug("resource \"" + key + "\" not found");
}

/// The whole content of a file within the size limit, or nullopt with an error line.
template <class Buffer>
std::optional<Buffer> readFile(const fs::path& file) {
    FileProblem problem;
    std::optional<Buffer> content = RegularFile::read<Buffer>(file, Resources::kMaxFileSize, problem);
    if (!content) Log::error("resource " + file.string() + " " + problem.text);
    return content;
}

/// Looks up and reads a resource; empty (logged) when it is missing or unreadable.
template <class Buffer>
Buffer load(std::string_view path, Kind kind) {
    const std::optional<std::string> key = Resources::normalize(path);
    if (!key) return {};
    const std::optional<fs::path> file = locate(*key, kind);
    if (!file) {
        reportMissing(*key);
        return {};
    }
    return readFile<Buffer>(*file).value_or(Buffer{});
}

/// "Scenes/<name>" normalised, or nullopt (the name itself must be a valid path).
std::optional<std::string> sceneKey(std::string_view sceneName) {
    const std::optional<std::string> name = Resources::normalize(sceneName);
    if (!name) return std::nullopt;
    return "Scenes/" + *name;
}

} // namespace

void Resources::setRoot(std::filesystem::path root, std::filesystem::path rendered) {
    std::lock_guard lock(stateMutex());
    ResourceState fresh;
    fresh.roots = {Root{std::move(root)}, Root{std::move(rendered)}};
    state() = std::move(fresh);
}

const std::filesystem::path& Resources::root() {
    std::lock_guard lock(stateMutex());
    return state().roots[0].path;
}

const std::filesystem::path& Resources::renderedRoot() {
    std::lock_guard lock(stateMutex());
    return state().roots[1].path;
}

std::optional<std::string> Resources::normalize(std::string_view path) {
    if (path.empty()) return refuse(path, "it is empty");
    if (path.find('\0') != std::string_view::npos) return refuse(path, "it holds a NUL byte");
    if (path.front() == '/' || path.front() == '\\' || hasDriveLetter(path))
        return refuse(path, "it is absolute");

    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") return refuse(path, "it climbs out with \"..\"");
        if (!out.empty()) out += '/';
        out += segment;
    }
    if (out.empty()) return refuse(path, "it names no file");
    return out;
}

std::optional<std::filesystem::path> Resources::find(std::string_view path) {
    const std::optional<std::string> key = normalize(path);
    return key ? locate(*key, Kind::Any) : std::nullopt;
}

bool Resources::exists(std::string_view path) { return find(path).has_value(); }

std::string Resources::loadText(std::string_view path) { return load<std::string>(path, Kind::Text); }

std::vector<std::uint8_t> Resources::loadBytes(std::string_view path) {
    return load<std::vector<std::uint8_t>>(path, Kind::Any);
}

std::vector<std::pair<std::string, std::string>> Resources::loadAllTexts(std::string_view folder) {
    std::vector<std::pair<std::string, std::string>> texts;
    const std::optional<std::string> key = normalize(folder);
    if (!key) return texts;

    // The listings are sorted maps, so the stems come in byte order and so do the paths.
    std::set<std::string> stems;
    {
        std::lock_guard lock(stateMutex());
        for (Root& root : state().roots)
            for (const auto& [stem, names] : listingOf(root, *key))
                if (pickByStem(names, Kind::Text)) stems.insert(stem);
    }
    for (const std::string& stem : stems) {
        std::string path = *key + "/" + stem;
        const std::optional<fs::path> file = locate(path, Kind::Text);
        if (!file) continue;
        std::optional<std::string> text = readFile<std::string>(*file);
        if (text) texts.emplace_back(std::move(path), std::move(*text));
    }
    return texts;
}

TemplateRef Resources::loadTemplate(std::string_view path) {
    const std::optional<std::string> key = normalize(path);
    if (!key) return nullptr;
    {
        std::lock_guard lock(stateMutex());
        if (const auto cached = state().templates.find(*key); cached != state().templates.end()) return cached->second;
    }
    const std::optional<fs::path> file = locate(*key, Kind::Json);
    if (!file) {
        reportMissing(*key);
        return nullptr;
    }
    const std::optional<std::string> text = readFile<std::string>(*file);
    if (!text) return nullptr;
    TemplateRef parsed = Template::parse(*text, *key);
    if (!parsed) return nullptr;
    std::lock_guard lock(stateMutex());
    // Another thread may have parsed it meanwhile; everyone shares the first copy stored.
    return state().templates.emplace(*key, std::move(parsed)).first->second;
}

std::string Resources::loadSceneText(std::string_view sceneName) {
    const std::optional<std::string> key = sceneKey(sceneName);
    return key ? load<std::string>(*key, Kind::Json) : std::string();
}

bool Resources::sceneExists(std::string_view sceneName) {
    const std::optional<std::string> key = sceneKey(sceneName);
    return key && locate(*key, Kind::Json).has_value();
}

} // namespace platform
