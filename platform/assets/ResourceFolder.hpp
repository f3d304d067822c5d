#pragma once
// Where the game's binary finds its resource folder: beside itself, so that a copied or installed
// game reads its own resources and never those of the tree it was built from.

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

/// The places a binary looks for its resources, in order: "<its folder>/resources" (the build
/// tree, a copied game folder), then "<its folder>/../share/duoglyph/resources" (the layout
/// `cmake --install` makes).
class ResourceFolder {
public:
    /// The places a binary at this path looks, in order; none for an empty path.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& executable);
    /// The first candidate that is a folder, or nullopt.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& executable);
    /// The running binary's real path (symlinks resolved), or empty when it cannot be read.
    static std::filesystem::path executable();
};

} // namespace platform
