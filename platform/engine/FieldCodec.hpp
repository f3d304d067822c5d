#pragma once
// How a field's value is read from a scene or template file.

#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::json;

class GameObject;

/// What a field reader may ask of the file being built.
class LoadContext {
public:
    using Resolver = std::function<GameObject*(std::string_view path)>;

    LoadContext(std::string source, Resolver resolver) : source_(std::move(source)), resolver_(std::move(resolver)) {}

    /// Hands the object at a path of this file to assign once the whole tree exists
    /// (null, with a log line, when no object is there).
    void resolveLater(std::string path, std::function<void(GameObject*)> assign);
    /// Runs the pending reference assignments.
    void resolveAll();
    /// Logs a problem with the file's name in front.
    void warn(std::string_view message) const;
    /// The file being built.
    const std::string& source() const { return source_; }

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> assign;
    };
    std::string source_;
    Resolver resolver_;
    std::vector<Pending> pending_;
};

/// Reads a value of type V from JSON; specialised per type. Returns false for a value of the wrong shape.
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool read(const Json& j, bool& out, LoadContext&) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_integer()) out = j.get<long long>() != 0;
        else return false;
        return true;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool read(const Json& j, V& out, LoadContext&) {
        if (!j.is_number()) return false;
        out = j.get<V>();
        return true;
    }
};

/// Whole numbers only, and only those the field's type can hold.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool read(const Json& j, V& out, LoadContext&) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<unsigned long long>();
            if (v > static_cast<unsigned long long>(std::numeric_limits<V>::max())) return false;
            out = static_cast<V>(v);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto v = j.get<long long>();
        if (v < static_cast<long long>(std::numeric_limits<V>::min()) ||
            (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<V>::max())))
            return false;
        out = static_cast<V>(v);
        return true;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool read(const Json& j, V& out, LoadContext&) {
        if (!j.is_number_integer()) return false;
        out = V(j.get<std::underlying_type_t<V>>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const Json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

/// Reads up to n floats from a JSON array.
bool readFloats(const Json& j, float* out, std::size_t n);
/// A member of a JSON object as a string, or the fallback when it is absent or not a string.
std::string memberString(const Json& object, const char* key, std::string fallback);
/// A member of a JSON object as a bool, or the fallback when it is absent or not a bool.
bool memberBool(const Json& object, const char* key, bool fallback);

template <>
struct FieldCodec<Vec2> {
    static bool read(const Json& j, Vec2& out, LoadContext&) { return readFloats(j, &out.x, 2); }
};

template <>
struct FieldCodec<Vec3> {
    static bool read(const Json& j, Vec3& out, LoadContext&) { return readFloats(j, &out.x, 3); }
};

/// A colour as [r, g, b] or [r, g, b, a] (0..1), or as "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool read(const Json& j, Color& out, LoadContext& ctx);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static bool read(const Json& j, std::vector<V>& out, LoadContext& ctx) {
        if (!j.is_array()) return false;
        out.assign(j.size(), V{});
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::read(j[i], out[i], ctx)) return false;
        return true;
    }
};

template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static bool read(const Json& j, std::array<V, N>& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() > N) return false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::read(j[i], out[i], ctx)) return false;
        return true;
    }
};

/// The component of type T on an object, for reference fields (defined with GameObject).
template <class T>
T* componentOf(GameObject* object);

/// A reference by path inside the same file ("Canvas/zhepanl"); null writes an empty reference.
/// A reference to a component type resolves to that component of the object at the path.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return false;
        std::string path = j.get<std::string>();
        if constexpr (std::is_same_v<T, GameObject>) {
            ctx.resolveLater(std::move(path), [&out](GameObject* object) { out = Ref<T>(object); });
        } else {
            ctx.resolveLater(path, [&out, &ctx, path](GameObject* object) {
                T* target = object ? componentOf<T>(object) : nullptr;
                if (object && !target) ctx.warn("no component of the referenced type at \"" + path + "\"");
                out = Ref<T>(target);
            });
        }
        return true;
    }
};

} // namespace platform
