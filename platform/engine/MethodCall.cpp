/*
 * Reads bound calls from JSON and runs them against the components of a target object. The target
 * is looked up through its Ref on each call, so a destroyed object gives a warning and false
 * instead of a crash.
 */
#include "platform/engine/MethodCall.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Log.hpp"

namespace platform {

bool MethodCall::invoke() const {
    GameObject* object = target.get();
    if (!object) {
        Log::warning("bound call \"" + method + "\": its target is gone");
        return false;
    }
    for (int i = 0; i < object->componentCount(); ++i) {
        Component* c = object->component(i);
        // A named component must match the type name exactly, so a derived type does not fit.
        const bool typeFits = component.empty() ? c->type().findMethod(method) != nullptr
                                                : c->type().name() == component;
        // The first fit decides; later components are not tried even if this call fails.
        if (typeFits) return c->callMethod(method, argument);
    }
    Log::error("bound call \"" + method + "\": no fitting component on \"" + object->path() + "\"");
    return false;
}

void invokeAll(const std::vector<MethodCall>& calls) {
    // Results are ignored, so one failed call does not stop the rest.
    for (const auto& call : calls) call.invoke();
}

namespace {

bool readArgument(const Json& j, Value& out) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<int>();
    else if (j.is_number()) out = j.get<float>();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

} // namespace

// The method and the target are required. On failure, out may already be partly filled.
bool FieldCodec<MethodCall>::read(const Json& j, MethodCall& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) return false;
    out.method = j["method"].get<std::string>();
    out.component = memberString(j, "component", {});
    if (j.contains("arg") && !readArgument(j["arg"], out.argument)) return false;
    if (!j.contains("target")) return false;
    return FieldCodec<Ref<GameObject>>::read(j["target"], out.target, ctx);
}

} // namespace platform
