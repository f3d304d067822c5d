#pragma once
// Where generated content goes: written into the resource folder, or compared with what is there.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Writes the generated resources, or (in check mode) reports where the committed ones differ.
/// Archives are compared by their text, since enciphering salts every archive afresh; an archive
/// whose text is unchanged is left as it is, so regenerating touches only what changed.
class ContentStore {
public:
    /// What the store does with each resource.
    enum class Mode { Write, Check };

    /// A store over the resource folder, enciphering archives with the password.
    ContentStore(std::filesystem::path root, std::string password, Mode mode);

    /// Puts text as a password-protected archive at the resource path (".zip" added), in one entry.
    void putArchive(std::string_view path, const std::string& text);
    /// Puts a plain text resource at the path, with the extension added.
    void putText(std::string_view path, const std::string& text, std::string_view extension = ".txt");
    /// The resources that differ from what was generated (check mode) or could not be written.
    const std::vector<std::string>& problems() const { return problems_; }
    /// The number of files written (write mode).
    int written() const { return written_; }
    /// An empty store over the same folder, password and mode, for another thread.
    ContentStore sibling() const { return ContentStore(root_, password_, mode_); }
    /// Adds another store's problems and written files to this one's.
    void absorb(const ContentStore& other);

private:
    std::filesystem::path fileOf(std::string_view path, std::string_view extension) const;
    void put(const std::filesystem::path& file, const std::string& current, bool same, const std::string& bytes);

    std::filesystem::path root_;
    std::string password_;
    Mode mode_;
    std::vector<std::string> problems_;
    int written_ = 0;
};

/// The bytes of a file, or empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace tools
