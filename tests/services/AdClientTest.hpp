#pragma once
// A fixture for the ad client's tests: the headless world with the recording ad SDK installed,
// host objects for the clients, and a clock that moves the game and the fake SDK together.

#include "tests/support/TestWorld.hpp"

#include "services/RavelkitClient.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAdSdk.hpp"
#include "platform/device/ManualResetEvent.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace services::test {

using platform::test::TestWorld;

/// The component a client's start-up runs its wait on.
class AdHost : public platform::Component {};

/// The world, the fake SDK and a way to run frames with the SDK's callbacks delivered.
class AdClientTest : public platform::test::WorldTest {
protected:
    AdClientTest() {
        platform::registerType<AdHost>("AdHost");
        platform::Device::installAds(fake);
        world.clearLog();
    }

    /// A host object of that name with its component.
    AdHost* host(const std::string& name) { return world.makeObject(name)->addComponent<AdHost>(); }

    /// Lets the UI thread run everything posted so far.
    static void drainUiThread() {
        platform::ManualResetEvent done(false);
        if (platform::Device::activity()->runOnUiThread([&done] { done.set(); })) done.wait();
    }

    /// One frame: the UI thread's queue, then the game, then the SDK's callbacks due by then.
    void frame() {
        drainUiThread();
        world.step();
        fake->advance(TestWorld::kFrame);
        drainUiThread();
        fake->deliverDue();
    }

    /// Frames for about this many seconds.
    void run(double seconds) {
        for (int i = 0; i < int(seconds / TestWorld::kFrame + 0.5); ++i) frame();
    }

    /// A client initialised on a host of that name, counting its ready calls.
    std::unique_ptr<RavelkitClient> start(const std::string& name, int* readyCalls = nullptr) {
        auto client = std::make_unique<RavelkitClient>();
        client->initialize(host(name), [readyCalls] {
            if (readyCalls) ++*readyCalls;
        });
        return client;
    }

    /// The threads the calls of a name were made on, in order.
    std::vector<std::string> threadsOf(std::string_view name) const {
        std::vector<std::string> threads;
        for (const auto& call : fake->calls(name)) threads.push_back(call.thread);
        return threads;
    }

    std::shared_ptr<platform::FakeAdSdk> fake = std::make_shared<platform::FakeAdSdk>();
};

} // namespace services::test
