/*
 * Keeps one list of named calls with their due times, and on each run makes those whose time has
 * come through Component::callMethod. Cancelling only marks an entry; run removes marked entries
 * and those of dead owners after its loop, so indices stay valid while the called methods add or
 * cancel calls.
 */
#include "platform/engine/DelayedCalls.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Call {
    std::shared_ptr<detail::Liveness> owner;
    // Only compared as an address; run reaches the component through owner->target.
    const Component* key;
    std::string method;
    double due;
    float rate;
    bool cancelled = false;
};

struct CallQueue {
    std::vector<Call> calls;
};

std::vector<Call>& calls() { return staticState<CallQueue>().calls; }

bool matches(const Call& c, const Component& owner, std::string_view method) {
    return !c.cancelled && c.key == &owner && (method.empty() || c.method == method);
}

} // namespace

void DelayedCalls::add(Component& owner, std::string method, float delay, float rate) {
    calls().push_back({owner.liveness(), &owner, std::move(method), Time::time() + std::max(0.0f, delay), rate});
}

void DelayedCalls::cancel(const Component& owner, std::string_view method) {
    for (auto& c : calls())
        if (matches(c, owner, method)) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& owner, std::string_view method) {
    return std::any_of(calls().begin(), calls().end(), [&](const Call& c) { return matches(c, owner, method); });
}

void DelayedCalls::run() {
    const double now = Time::time();
    // By index: a call may add or cancel calls.
    for (std::size_t i = 0; i < calls().size(); ++i) {
        Call& call = calls()[i];
        if (call.cancelled || call.due > now) continue;
        auto* target = static_cast<Component*>(call.owner->target);
        if (!target) {
            call.cancelled = true;
            continue;
        }
        // Copied because the called method may add calls, and a growing vector would leave the
        // call reference dangling.
        const std::string method = call.method;
        // Settled before the call, so that the method can cancel its own repeats. The next time
        // counts from the old one: due 1.0 at rate 0.5 becomes 1.5 even if the clock already reads
        // 1.7, and the following run makes that call.
        if (call.rate > 0) call.due += call.rate;
        else call.cancelled = true;
        target->callMethod(method);
    }
    std::erase_if(calls(), [](const Call& c) { return c.cancelled || !c.owner->target; });
}

} // namespace platform
