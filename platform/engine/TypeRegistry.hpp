#pragma once
// One registration per component type: its name, base, fields and methods callable by name.
// The same records serve the scene and template loader, button bindings and delayed calls.

#include "platform/engine/Component.hpp"
#include "platform/engine/FieldCodec.hpp"
#include "platform/engine/Value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

/// A field that scene and template files may set.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, LoadContext&)> read;
};

/// A method that files, buttons and delayed calls may call by name.
struct MethodInfo {
    std::string name;
    std::function<void(Component&, const Value&)> call;
};

/// The registered record of one component type.
class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index id, const TypeInfo* base);

    /// The type's name as files write it.
    const std::string& name() const { return name_; }
    /// The registered base type (null for Component itself).
    const TypeInfo* base() const { return base_; }
    /// The C++ type.
    std::type_index id() const { return id_; }
    /// A new instance, or null for an abstract type.
    std::unique_ptr<Component> create() const;
    /// The field of this type or a base, or null.
    const FieldInfo* findField(std::string_view name) const;
    /// The method of this type or a base (the most derived registration wins), or null.
    const MethodInfo* findMethod(std::string_view name) const;
    /// Whether this type is the other or derives from it.
    bool isA(const TypeInfo& other) const;
    /// Whether instances join the per-frame update (false once one was seen without an update).
    bool updates() const { return updates_; }
    /// Whether instances join the per-frame late update.
    bool lateUpdates() const { return lateUpdates_; }
    /// Marks the type as not overriding update (the base hook ran).
    void clearUpdates() const { updates_ = false; }
    /// Marks the type as not overriding lateUpdate.
    void clearLateUpdates() const { lateUpdates_ = false; }

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name_;
    std::type_index id_;
    const TypeInfo* base_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    mutable bool updates_ = true;
    mutable bool lateUpdates_ = true;
};

/// Fills a TypeInfo for the component type T; handed to `static void T::bind(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Declares a field that files may set, read through FieldCodec.
    template <class V>
    TypeBuilder& field(std::string name, V T::*member) {
        info_.fields_.push_back({std::move(name), [member](Component& c, const Json& j, LoadContext& ctx) {
                                     return FieldCodec<V>::read(j, static_cast<T&>(c).*member, ctx);
                                 }});
        return *this;
    }

    /// Declares a method without argument.
    TypeBuilder& method(std::string name, void (T::*fn)()) {
        return add(std::move(name), [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
    }
    /// Declares a method with one argument of a Value type (bool, int, float, string).
    template <class A>
    TypeBuilder& method(std::string name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return add(std::move(name), [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(convertValue<Arg>(v)); });
    }

private:
    TypeBuilder& add(std::string name, std::function<void(Component&, const Value&)> call) {
        info_.methods_.push_back({std::move(name), std::move(call)});
        return *this;
    }
    template <class Arg>
    static Arg convertValue(const Value& v) {
        if (const auto* exact = std::get_if<Arg>(&v)) return *exact;
        if constexpr (std::is_arithmetic_v<Arg>) {
            if (const auto* i = std::get_if<int>(&v)) return Arg(*i);
            if (const auto* f = std::get_if<float>(&v)) return Arg(*f);
            if (const auto* b = std::get_if<bool>(&v)) return Arg(*b);
        }
        return Arg{};
    }

    TypeInfo& info_;
};

/// The registry of component types.
class TypeRegistry {
public:
    /// The process-wide registry.
    static TypeRegistry& instance();

    /// Registers T (deriving Base) under a name, calling T::bind when T declares one. Registering
    /// a type again returns the first record unchanged. Base is registered first when it is not.
    template <class T, class Base = Component>
    const TypeInfo& add(std::string name);
    /// The record of T, registering it under its C++ name when nobody did.
    template <class T>
    const TypeInfo& of();
    /// The type registered under a name, or null.
    const TypeInfo* find(std::string_view name) const;
    /// The type registered for a C++ type, or null.
    const TypeInfo* find(std::type_index id) const;

private:
    TypeRegistry();
    TypeInfo& insert(std::string name, std::type_index id, const TypeInfo* base);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
};

/// The readable name of a C++ type ("platform::Component").
std::string demangledName(const std::type_info& type);

template <class T, class Base>
const TypeInfo& TypeRegistry::add(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
    if (const TypeInfo* existing = find(std::type_index(typeid(T)))) return *existing;
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<T, Base>) base = &of<Base>();
    TypeInfo& info = insert(std::move(name), std::type_index(typeid(T)), base);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (requires(TypeBuilder<T>& b) { T::bind(b); }) {
        TypeBuilder<T> builder(info);
        T::bind(builder);
    }
    return info;
}

template <class T>
const TypeInfo& TypeRegistry::of() {
    if (const TypeInfo* existing = find(std::type_index(typeid(T)))) return *existing;
    return add<T>(demangledName(typeid(T)));
}

template <class T>
const TypeInfo& typeOf() {
    return TypeRegistry::instance().of<T>();
}

/// Registers a component type: `registerType<Popup>("Popup")`.
template <class T, class Base = Component>
const TypeInfo& registerType(std::string name) {
    return TypeRegistry::instance().add<T, Base>(std::move(name));
}

} // namespace platform
