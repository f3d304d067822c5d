#pragma once
// A fixture for the device tests: the headless world, links caught before they reach a browser,
// and the desktop stand-ins' journals read back line by line.

#include "tests/support/TestWorld.hpp"

#include "platform/device/UrlOpener.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::test {

/// The headless world; every link the code opens lands in openedUrls instead of a browser.
class DeviceTest : public WorldTest {
protected:
    DeviceTest() {
        UrlOpener::setBackend([this](const std::string& url) {
            openedUrls.push_back(url);
            return backendAnswer;
        });
        world.clearLog();
    }

    /// Every line of a journal in the data folder, parsed; a line that is not JSON fails the test.
    std::vector<nlohmann::json> journal(std::string_view fileName) const {
        std::vector<nlohmann::json> records;
        std::ifstream in(world.dataDir() / fileName, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(record.is_object()) << "not a JSON object: " << line;
            records.push_back(std::move(record));
        }
        return records;
    }

    /// Whether a warning or error line contains the text.
    bool warned(std::string_view text) const {
        for (const auto& line : world.logLines(LogLevel::Warning))
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> openedUrls;  ///< links handed to the backend, in order
    bool backendAnswer = true;            ///< what the caught backend reports
};

} // namespace platform::test
