#pragma once
// The fixture of the reporter tests: a recording analytics back end that is ready, the events it
// received as (name, key, value) triples, and fakes of the A/B-test families that send a marker
// event through the same sink, so one list shows everything in the order it happened.

#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "services/Flurry.hpp"
#include "services/Seams.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace services::test {

/// One event as the back end received it.
struct Sent {
    std::string name;
    std::string key;
    std::string value;
    /// Events are equal when all three texts are.
    friend bool operator==(const Sent&, const Sent&) = default;
    /// Prints the triple in test failures.
    friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
        return out << "(\"" << s.name << "\", \"" << s.key << "\", \"" << s.value << "\")";
    }
};

/// A ready, recording back end over the headless world.
class ReporterTest : public platform::test::WorldTest {
protected:
    ReporterTest() {
        platform::Device::installAnalytics(backEnd);
        platform::Device::analytics().checkDependencies();
        backEnd->completeCheck(platform::DependencyStatus::Available);
    }

    /// Every event received so far, in order.
    std::vector<Sent> sent() const {
        std::vector<Sent> out;
        for (const platform::RecordedCall& call : backEnd->calls("logEvent")) out.push_back({call.args[0], call.args[1], call.args[2]});
        return out;
    }
    /// Forgets the events received so far.
    void clearSent() { backEnd->clearCalls(); }

    /// The marker event a family fake sends: ("<name>", "code", code).
    static Sent marker(const std::string& name, const std::string& code = "") { return {"<" + name + ">", "code", code}; }
    /// Makes a family seam send its marker with the code it was called with.
    static void mark(std::function<void(int)>& seam, const std::string& name) {
        seam = [name](int code) { Flurry::LogEvent("<" + name + ">", {{"code", std::to_string(code)}}); };
    }
    /// Makes a family seam without argument send its marker.
    static void mark(std::function<void()>& seam, const std::string& name) {
        seam = [name] { Flurry::LogEvent("<" + name + ">", {{"code", ""}}); };
    }

    std::shared_ptr<platform::FakeAnalytics> backEnd = std::make_shared<platform::FakeAnalytics>();
};

} // namespace services::test
