/*
 * Stores component type records and looks them up by registered name or C++ type. Each record
 * points to its base's record, and field, method and ancestry queries walk that chain upward from
 * the type asked.
 */
#include "platform/engine/TypeRegistry.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

TypeInfo::TypeInfo(std::string name, std::type_index id, const TypeInfo* base)
    : name_(std::move(name)), id_(id), base_(base) {}

std::unique_ptr<Component> TypeInfo::create() const {
    // The factory stays empty for a type that is abstract or has no default constructor.
    if (!factory_) return nullptr;
    return factory_();
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    // Starting at this type lets its own field hide a base's field of the same name; within one
    // type the first registration wins.
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    // Comparing addresses is enough because add keeps a single record per C++ type.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

TypeRegistry::TypeRegistry() {
    insert("Component", std::type_index(typeid(Component)), nullptr).factory_ = [] {
        return std::make_unique<Component>();
    };
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index id, const TypeInfo* base) {
    auto info = std::make_unique<TypeInfo>(std::move(name), id, base);
    TypeInfo* raw = info.get();
    // The vector owns records through unique_ptr, so the raw pointers in the maps and in base_
    // survive its growth.
    types_.push_back(std::move(info));
    // emplace keeps an existing entry, so a second type under a taken name is found only by its
    // C++ type.
    byName_.emplace(raw->name(), raw);
    byId_.emplace(id, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::string demangledName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied; free
    // accepts the null of a failure.
    std::free(readable);
    return name;
}

} // namespace platform
