#pragma once
// A component that writes every hook it receives to a shared journal, for order tests.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

namespace platform::test {

/// The journal of hooks, "label.hook" per line.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Records its hooks under its label; its fields and methods are registered for file tests.
class Recorder : public Component {
public:
    std::string label = "?";
    Ref<GameObject> other;
    Ref<Recorder> peer;
    int calls = 0;

    static void bind(TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .field("other", &Recorder::other)
            .field("peer", &Recorder::peer)
            .field("calls", &Recorder::calls)
            .method("Ping", &Recorder::ping)
            .method("Add", &Recorder::add);
    }
    void ping() { note("ping"); }
    void add(int n) { calls += n; }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal().push_back(label + "." + hook); }
};

/// Registers the test component types once.
inline void registerTestTypes() { registerType<Recorder>("Recorder"); }

} // namespace platform::test
