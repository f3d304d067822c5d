#pragma once
// The registered records of the UI types that the per-frame passes look for. Matching a
// component's record is a pointer walk, much cheaper than a dynamic_cast on every component.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform::detail {

/// Records of the UI types, fetched once after each reset of the statics.
struct UiTypeInfos {  // one record per type, named after it
    const TypeInfo* canvas = nullptr;
    const TypeInfo* canvasGroup = nullptr;
    const TypeInfo* graphic = nullptr;
    const TypeInfo* text = nullptr;
    const TypeInfo* spriteRenderer = nullptr;
    const TypeInfo* lineRenderer = nullptr;
    const TypeInfo* particleEffect = nullptr;
    const TypeInfo* layoutGroup = nullptr;
    const TypeInfo* sizeFitter = nullptr;
};

/// The records (registering the UI types first, so they keep their file names).
const UiTypeInfos& uiTypes();

/// The first component of the object whose type is or derives from the record, as T, or null.
template <class T>
T* componentOfType(const GameObject& object, const TypeInfo* type) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (Component* c = object.component(i); c->type().isA(*type)) return static_cast<T*>(c);
    return nullptr;
}

/// Like componentOfType, but only an enabled component counts.
template <class T>
T* enabledComponentOfType(const GameObject& object, const TypeInfo* type) {
    T* c = componentOfType<T>(object, type);
    return c && c->enabled() ? c : nullptr;
}

} // namespace platform::detail
