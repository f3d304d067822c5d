#pragma once
// A fixture for the store tests: the headless world (fresh statics, a temporary data folder
// with the store open on it, the log captured) plus helpers for the folder's files.

#include "tests/support/TestWorld.hpp"

#include "platform/store/Prefs.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace platform::test {

/// The headless world with helpers to read, write and inspect the store's files.
class StoreTest : public WorldTest {
protected:
    StoreTest() { world.clearLog(); }

    /// The data folder.
    const std::filesystem::path& dir() const { return world.dataDir(); }
    /// A file of the data folder.
    std::filesystem::path file(std::string_view name) const { return dir() / name; }
    /// Saves and reopens the store, as a restart of the game does.
    void restart() { world.restartStore(); }

    /// Whether a captured line at exactly this level contains the text.
    bool logged(LogLevel level, std::string_view text = "") const {
        for (const auto& line : world.logLines(level))
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }

    /// The whole content of a file of the data folder ("" when absent).
    std::string readFile(std::string_view name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Writes a file of the data folder.
    void writeFile(std::string_view name, std::string_view text) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
    }
    /// Whether a file of the data folder exists.
    bool exists(std::string_view name) const { return std::filesystem::exists(file(name)); }
};

} // namespace platform::test
