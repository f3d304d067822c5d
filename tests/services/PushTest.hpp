#pragma once
// The fixture of the cross-promotion tests: a headless world whose frames drive the web
// requests, a loopback server standing for the game server, the phone's services and a ready
// recording analytics back end, icon packages made on the spot, and a manager to drive.

#include "services/PushManager.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "tests/platform/net/NetTest.hpp"

#include <webp/encode.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace services::test {

/// A solid square icon package of the given side, as WebP bytes.
inline std::string iconPackage(int side = 8, std::uint8_t shade = 120) {
    const std::vector<std::uint8_t> rgba(std::size_t(side) * std::size_t(side) * 4, shade);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), side, side, side * 4, &encoded);
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

/// The content of a file, empty when there is none.
inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes a file, creating its folder.
inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The world, the server and the services around one manager.
class PushTest : public platform::test::NetTest {
protected:
    PushTest() {
        platform::Device::installAndroid(android);
        platform::Device::installAnalytics(analytics);
        platform::Device::analytics().checkDependencies();
        analytics->completeCheck(platform::DependencyStatus::Available);
        platform::Settings::set("server.host", server.url(""));
    }

    /// A document entry for a package served with the given bytes.
    static std::string entry(const std::string& name, std::size_t size, bool install = false) {
        return R"({"packageName":")" + name + R"(","assetSize":)" + std::to_string(size) +
               (install ? R"(,"PushMode_Install":true)" : "") + "}";
    }

    /// Serves the document and one icon package per name.
    void serve(const std::vector<std::string>& names, const std::string& rest = R"("minPushCount":1)") {
        std::string list;
        for (const std::string& name : names) {
            server.serve(name, iconBytes);
            list += (list.empty() ? "" : ",") + entry(name, iconBytes.size());
        }
        server.serve("PushConfig", R"({"PushList":[)" + list + "]," + rest + "}");
    }

    /// A manager on the loopback server; it starts its first pass at the next frame.
    PushManager& makeManager() {
        manager = world.makeObject("PushManager")->addComponent<PushManager>();
        manager->configURL = "/files/PushConfig";
        manager->serverURL = "/files/";
        manager->resourceURL = "Config/NoBuiltInHere";
        return *manager;
    }

    /// Steps until the first loading pass has ended.
    void loadFirstPass() {
        stepUntil([&] { return manager->isLoadOver; });
        ASSERT_TRUE(manager->isLoadOver);
    }

    /// The events sent so far as "name:pkg".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const platform::RecordedCall& call : analytics->calls("logEvent")) out.push_back(call.args[0] + ":" + call.args[2]);
        return out;
    }

    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
    std::shared_ptr<platform::FakeAnalytics> analytics = std::make_shared<platform::FakeAnalytics>();
    std::string iconBytes = iconPackage();
    PushManager* manager = nullptr;
};

} // namespace services::test
