#pragma once
// The game's shipped resources, addressed by a path without extension and kept inside their root:
// the shipped folder, then the folder of resources the build renders.

#include "platform/engine/Template.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Read-only access to the resource folder. Paths are relative, use "/" (or "\"), and leave out
/// the extension: "Config/BeanConfig" finds Config/BeanConfig.json. A path the root lacks is
/// looked up in the rendered root, a second folder (the pictures the build makes), confined the
/// same way. Nothing outside a root is ever read, whatever the path or a symlink says. Safe to
/// call from any thread.
class Resources {
public:
    /// Files larger than this are refused.
    static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(64) << 20;

    /// Reads resources from another folder (and rendered root, none when empty) from now on; drops every cache.
    static void setRoot(std::filesystem::path root, std::filesystem::path rendered = {});
    /// The resource folder (by default the one found beside the running binary; empty when none is).
    static const std::filesystem::path& root();
    /// The rendered root (by default "rendered" found beside the running binary; empty when none is).
    static const std::filesystem::path& renderedRoot();

    /// The canonical form of a resource path ("a\\b//c/" -> "a/b/c"), or nullopt (with a
    /// warning) for an empty or absolute path, a ".." segment or a NUL byte.
    static std::optional<std::string> normalize(std::string_view path);

    /// The real file of a resource of any extension, or nullopt.
    static std::optional<std::filesystem::path> find(std::string_view path);
    /// Whether a resource of any extension exists at the path.
    static bool exists(std::string_view path);

    /// The text of a text resource (.txt, .json, .xml, ...), or empty when there is none.
    static std::string loadText(std::string_view path);
    /// The bytes of a resource of any extension, or empty when there is none.
    static std::vector<std::uint8_t> loadBytes(std::string_view path);
    /// Every text resource directly in a folder as (path without extension, text), in byte order of the path.
    static std::vector<std::pair<std::string, std::string>> loadAllTexts(std::string_view folder);

    /// The template stored at path.json, parsed once and shared; null when missing or not a template.
    static TemplateRef loadTemplate(std::string_view path);

    /// The text of the scene file "Scenes/<name>.json", or empty when there is none.
    static std::string loadSceneText(std::string_view sceneName);
    /// Whether the scene file "Scenes/<name>.json" exists.
    static bool sceneExists(std::string_view sceneName);
};

} // namespace platform
