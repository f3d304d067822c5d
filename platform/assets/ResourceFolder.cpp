#include "platform/assets/ResourceFolder.hpp"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::vector<fs::path> ResourceFolder::candidates(const fs::path& executable, std::string_view name) {
    // An empty path would make the places relative to the working folder, which may be any tree.
    if (executable.empty()) return {};
    const fs::path folder = executable.parent_path();
    return {folder / name, folder.parent_path() / "share" / "duoglyph" / name};
}

std::optional<fs::path> ResourceFolder::find(const fs::path& executable, std::string_view name) {
    for (const fs::path& place : candidates(executable, name)) {
        std::error_code error;
        if (fs::is_directory(place, error)) return place;
    }
    return std::nullopt;
}

fs::path ResourceFolder::executable() {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : path;
}

} // namespace platform
