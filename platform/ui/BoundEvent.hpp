#pragma once
// An event that files bind calls to and code adds listeners to (button clicks, toggle changes).

#include "platform/engine/Event.hpp"
#include "platform/engine/MethodCall.hpp"

#include <functional>
#include <type_traits>
#include <vector>

namespace platform {

/// Bound calls from a file, then code listeners, run in that order on invoke. A bound call stored
/// without an argument receives the event's value when the event carries one.
template <class... Args>
class BoundEvent {
public:
    /// The calls bound in files.
    std::vector<MethodCall>& calls() { return calls_; }
    /// The calls bound in files (read only).
    const std::vector<MethodCall>& calls() const { return calls_; }
    /// Adds a code listener under an owner key.
    void addListener(const void* owner, std::function<void(Args...)> listener) { listeners_.add(owner, std::move(listener)); }
    /// Removes the code listeners of an owner.
    void removeListener(const void* owner) { listeners_.remove(owner); }
    /// Removes every code listener (bound calls stay).
    void removeAllListeners() { listeners_ = Event<Args...>{}; }
    /// Number of code listeners.
    std::size_t listenerCount() const { return listeners_.size(); }

    /// Runs the bound calls, then the listeners.
    void invoke(Args... args) const {
        for (const MethodCall& call : calls_) invokeCall(call, args...);
        listeners_.raise(args...);
    }

private:
    static void invokeCall(const MethodCall& call, Args... args) {
        if constexpr (sizeof...(Args) == 1) {
            if (std::holds_alternative<std::monostate>(call.argument)) {
                MethodCall dynamic = call;
                dynamic.argument = Value(args...);
                dynamic.invoke();
                return;
            }
        }
        call.invoke();
    }

    std::vector<MethodCall> calls_;
    Event<Args...> listeners_;
};

/// A bound event in a file is a list of calls: [{"target": "Canvas/Panel", "method": "close"}].
template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
    static bool read(const Json& j, BoundEvent<Args...>& out, LoadContext& ctx) {
        return FieldCodec<std::vector<MethodCall>>::read(j, out.calls(), ctx);
    }
};

} // namespace platform
