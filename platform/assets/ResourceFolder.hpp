#pragma once
// Where the game's binary finds its resource folder: beside itself, so that a copied or installed
// game reads its own resources and never those of the tree it was built from.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// The places a binary looks for its resources, in order: "<its folder>/resources" (the build
/// tree, a copied game folder), then "<its folder>/../share/duoglyph/resources" (the layout
/// `cmake --install` makes). The resources the build renders are found the same way under the
/// name "rendered".
class ResourceFolder {
public:
    /// The folder name of the shipped resources.
    static constexpr std::string_view kResources = "resources";
    /// The folder name of the rendered resources.
    static constexpr std::string_view kRendered = "rendered";

    /// The places a binary at this path looks for the named folder, in order; none for an empty path.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& executable,
                                                         std::string_view name = kResources);
    /// The first candidate that is a folder, or nullopt.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& executable,
                                                     std::string_view name = kResources);
    /// The running binary's real path (symlinks resolved), or empty when it cannot be read.
    static std::filesystem::path executable();
};

} // namespace platform
