#pragma once
// The headless world a test stands in: process-start statics, a manual clock, a temporary
// data folder with a fresh preference store, and the log captured for inspection.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::test {

/// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// Sets up the headless world on construction and tears it down on destruction.
class TestWorld {
public:
    /// One frame of the manual clock.
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    /// Runs frames of the given unscaled duration.
    void step(int frames = 1, float seconds = kFrame);
    /// Runs whole frames until at least this many unscaled seconds have passed.
    void stepSeconds(double seconds, float frame = kFrame);
    /// A new active object at the root of the active scene, or under a parent.
    GameObject* makeObject(std::string name, GameObject* parent = nullptr);
    /// The temporary persistent data folder (removed at the end of the test).
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Saves the preference store and opens it again from disk, as after a restart.
    void restartStore();
    /// Every captured line at or above a level.
    std::vector<LogLine> logLines(LogLevel minimum = LogLevel::Warning) const;
    /// Whether some captured line contains the text.
    bool logged(std::string_view text) const;
    /// Forgets the captured lines.
    void clearLog();

private:
    std::filesystem::path dataDir_;
    mutable std::mutex linesMutex_; // lines may arrive from other threads
    std::vector<LogLine> lines_;
};

/// A test fixture that owns a TestWorld.
class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

} // namespace platform::test
