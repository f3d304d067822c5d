#pragma once
// A call of a registered method bound in a scene or template file (button bindings and the like).

#include "platform/engine/FieldCodec.hpp"
#include "platform/engine/Value.hpp"

#include <string>
#include <vector>

namespace platform {

class GameObject;

/// A bound call: the object at a path, optionally a component type, a method name and one argument.
struct MethodCall {
    Ref<GameObject> target;
    std::string component;  ///< the component type; empty: the first component that has the method
    std::string method;
    Value argument;

    /// Calls the method; false (and a log line) when the target or the method is gone.
    bool invoke() const;
};

/// Calls every bound call in order.
void invokeAll(const std::vector<MethodCall>& calls);

/// A bound call in a file: {"target": "Canvas/Panel", "component": "Popup", "method": "close", "arg": 1}.
template <>
struct FieldCodec<MethodCall> {
    static bool read(const Json& j, MethodCall& out, LoadContext& ctx);
};

} // namespace platform
