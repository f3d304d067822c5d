#pragma once
// A resource folder a test writes its own files into; the game's folder comes back afterwards.

#include <filesystem>
#include <string>

namespace platform::test {

/// Points the resources at a fresh folder, with no rendered root, for its lifetime.
class TempResources {
public:
    /// Uses "<parent>/resources" (created) as the resource folder.
    explicit TempResources(const std::filesystem::path& parent);
    ~TempResources();
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    /// Writes a file at a path relative to the folder, creating its folders; the resources see it at once.
    void write(const std::string& path, const std::string& text) const;
    /// The folder.
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path saved_;
    std::filesystem::path savedRendered_;
    std::filesystem::path root_;
};

} // namespace platform::test
