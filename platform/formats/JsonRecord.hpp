#pragma once
// Plain structs read from and written to JSON by exact field name. A record lists its fields once:
//
//     struct Popup {
//         int Times = 3;
//         std::string Text;
//         static void fields(platform::RecordFields<Popup>& f) { f.field("Times", &Popup::Times).field("Text", &Popup::Text); }
//     };
//
// and the one generic reader and writer does the rest. Reading never throws: unknown keys are
// ignored, a missing or null key keeps the struct's default, and a value of the wrong type keeps
// the default with a warning naming the key. A list with one bad item keeps its default whole, so
// a list is either read completely or not at all. The text is read in one pass, straight into the
// record, with the limits of JsonCursor.

#include "platform/formats/JsonCursor.hpp"
#include "platform/formats/JsonNode.hpp"

#include <charconv>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class RecordFields;

/// A struct that lists its JSON fields with `static void fields(RecordFields<T>& f)`.
template <class T>
concept JsonRecord = std::default_initializable<T> && requires(RecordFields<T>& f) { T::fields(f); };

/// How values of type V are read from and written to JSON; specialised per supported type. Each
/// read consumes exactly one value and returns whether it was used.
template <class V>
struct RecordCodec;

namespace detail {

/// The state of one read: where in the document it is, and what it had to ignore.
class RecordReader {
public:
    /// Warnings beyond this many are counted, not kept or logged one by one.
    static constexpr std::size_t kMaxWarnings = 50;

    /// A reader whose log lines start with the source's name.
    explicit RecordReader(std::string_view source) : source_(source) {}

    /// Steps into an object member.
    void enter(std::string_view key) { path_.push_back({key, 0, false}); }
    /// Steps into a list item.
    void enter(std::size_t index) { path_.push_back({{}, index, true}); }
    /// Steps back out.
    void leave() { path_.pop_back(); }
    /// The value at the cursor has the wrong kind: warns and reads past it. Always false.
    bool mismatch(std::string_view expected, JsonCursor& in);
    /// The value just read does not fit the field: warns. Always false.
    bool reject(std::string_view expected, std::string_view found);
    /// The warnings so far, with a count of the ones past the limit (logged too).
    std::vector<std::string> takeWarnings();

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::string pathText(std::size_t segments) const;

    std::string source_;
    std::vector<Segment> path_;
    std::vector<std::string> warnings_;
    std::size_t dropped_ = 0;
};

/// Enters a path segment for the lifetime of the scope.
class PathScope {
public:
    /// Enters a member or list item.
    template <class Segment>
    PathScope(RecordReader& reader, Segment segment) : reader_(reader) { reader_.enter(segment); }
    ~PathScope() { reader_.leave(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    RecordReader& reader_;
};

/// The double that prints as the shortest decimal of a float (0.1f is written as 0.1).
double shortestDouble(float value);

template <class V>
inline constexpr bool isOptional = false;
template <class V>
inline constexpr bool isOptional<std::optional<V>> = true;

} // namespace detail

/// Handed to `T::fields` once per record type: declares each field under its JSON key, in the
/// order it is written.
template <class T>
class RecordFields {
public:
    /// Declares a field stored under a JSON key.
    template <class V>
    RecordFields& field(std::string_view key, V T::*member) {
        fields_.push_back({std::string(key),
                           [member](JsonCursor& in, T& record, detail::RecordReader& reader) {
                               RecordCodec<V>::read(in, record.*member, reader);
                           },
                           [member](const T& record) { return RecordCodec<V>::write(record.*member); },
                           detail::isOptional<V>});
        return *this;
    }

private:
    template <class>
    friend struct RecordCodec;

    struct Field {
        std::string key;
        std::function<void(JsonCursor&, T&, detail::RecordReader&)> read;
        std::function<OrderedJson(const T&)> write;
        bool acceptsNull;
    };

    RecordFields() = default;

    /// The declared fields of T, collected on first use.
    static const RecordFields& declared() {
        static const RecordFields fields = [] {
            RecordFields collected;
            T::fields(collected);
            return collected;
        }();
        return fields;
    }

    /// The field of a key; members usually come in declaration order, so the search starts
    /// after the previous match.
    const Field* find(std::string_view key, std::size_t& hint) const {
        for (std::size_t n = 0; n < fields_.size(); ++n) {
            const std::size_t i = (hint + n) % fields_.size();
            if (fields_[i].key == key) {
                hint = i + 1;
                return &fields_[i];
            }
        }
        return nullptr;
    }

    std::vector<Field> fields_;
};

template <>
struct RecordCodec<bool> {
    /// The kind's name in warnings.
    static std::string kind() { return "bool"; }
    /// Reads true or false.
    static bool read(JsonCursor& in, bool& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::Bool) return reader.mismatch(kind(), in);
        return in.readBool(out);
    }
    /// The value as JSON.
    static OrderedJson write(bool value) { return value; }
};

template <class V>
    requires std::integral<V> && (!std::same_as<V, bool>)
struct RecordCodec<V> {
    /// The kind's name in warnings.
    static std::string kind() { return std::is_signed_v<V> ? "int" : "unsigned int"; }
    /// Reads an integer written without fraction or exponent that fits V.
    static bool read(JsonCursor& in, V& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::Number) return reader.mismatch(kind(), in);
        std::string_view number;
        bool isInteger = false;
        if (!in.readNumber(number, isInteger)) return false;
        if (!isInteger) return reader.reject(kind(), "float");
        V value{};
        const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (status != std::errc() || end != number.data() + number.size()) return reader.reject(kind(), "number out of range");
        out = value;
        return true;
    }
    /// The value as JSON.
    static OrderedJson write(V value) { return value; }
};

template <std::floating_point V>
struct RecordCodec<V> {
    /// The kind's name in warnings.
    static std::string kind() { return "float"; }
    /// Reads any number within the range of V.
    static bool read(JsonCursor& in, V& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::Number) return reader.mismatch(kind(), in);
        std::string_view number;
        bool isInteger = false;
        if (!in.readNumber(number, isInteger)) return false;
        double value = 0;
        const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), value);
        const bool fits = status == std::errc() && value <= std::numeric_limits<V>::max() && value >= std::numeric_limits<V>::lowest();
        if (!fits || end != number.data() + number.size()) return reader.reject(kind(), "number out of range");
        out = static_cast<V>(value);
        return true;
    }
    /// The value as JSON, floats in their shortest decimal form.
    static OrderedJson write(V value) {
        if constexpr (std::is_same_v<V, float>) return detail::shortestDouble(value);
        else return static_cast<double>(value);
    }
};

template <>
struct RecordCodec<std::string> {
    /// The kind's name in warnings.
    static std::string kind() { return "string"; }
    /// Reads a string.
    static bool read(JsonCursor& in, std::string& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::String) return reader.mismatch(kind(), in);
        return in.readString(out);
    }
    /// The value as JSON.
    static OrderedJson write(const std::string& value) { return value; }
};

template <JsonRecord V>
struct RecordCodec<V> {
    /// The kind's name in warnings.
    static std::string kind() { return "record"; }
    /// Reads the members it knows into the record; false only when the text itself is broken.
    static bool read(JsonCursor& in, V& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::Object) return reader.mismatch(kind(), in);
        const auto& fields = RecordFields<V>::declared();
        std::string_view key;
        std::string scratch;
        std::size_t hint = 0;
        in.enterObject();
        while (in.nextKey(key, scratch)) {
            const auto* field = fields.find(key, hint);
            if (!field || (!field->acceptsNull && in.peek() == JsonCursor::Kind::Null)) {
                in.skipValue();
                continue;
            }
            detail::PathScope scope(reader, std::string_view(field->key));
            field->read(in, out, reader);
        }
        return !in.failed();
    }
    /// The record as an object, keys in declaration order.
    static OrderedJson write(const V& value) {
        OrderedJson out = OrderedJson::object();
        for (const auto& field : RecordFields<V>::declared().fields_) out[field.key] = field.write(value);
        return out;
    }
};

template <class V>
struct RecordCodec<std::vector<V>> {
    /// The kind's name in warnings.
    static std::string kind() { return "list of " + RecordCodec<V>::kind(); }
    /// Reads every item, or keeps the list as it was when one item is bad.
    static bool read(JsonCursor& in, std::vector<V>& out, detail::RecordReader& reader) {
        if (in.peek() != JsonCursor::Kind::Array) return reader.mismatch(kind(), in);
        std::vector<V> items;
        bool good = true; // after a bad item the rest is only read past
        in.enterArray();
        for (std::size_t i = 0; in.nextItem(); ++i) {
            if (!good) {
                in.skipValue();
                continue;
            }
            detail::PathScope scope(reader, i);
            V item{};
            good = RecordCodec<V>::read(in, item, reader);
            if (good) items.push_back(std::move(item));
        }
        if (!good || in.failed()) return false;
        out = std::move(items);
        return true;
    }
    /// The items as an array.
    static OrderedJson write(const std::vector<V>& values) {
        OrderedJson out = OrderedJson::array();
        for (const auto& value : values) out.push_back(RecordCodec<V>::write(value));
        return out;
    }
};

/// Absent (nullopt) when the key is missing or null; present when the key holds a value.
template <class V>
struct RecordCodec<std::optional<V>> {
    /// The kind's name in warnings.
    static std::string kind() { return RecordCodec<V>::kind() + " or null"; }
    /// Reads null as absent, anything else as the value.
    static bool read(JsonCursor& in, std::optional<V>& out, detail::RecordReader& reader) {
        if (in.peek() == JsonCursor::Kind::Null) {
            out.reset();
            return in.readNull();
        }
        V item = out.value_or(V{});
        if (!RecordCodec<V>::read(in, item, reader)) return false;
        out = std::move(item);
        return true;
    }
    /// Absent as null.
    static OrderedJson write(const std::optional<V>& value) { return value ? RecordCodec<V>::write(*value) : OrderedJson(); }
};

/// Parses a text into a fresh record: the record with the warnings it logged, or the error
/// (logged) when the text is not one well-formed JSON object within the limits.
template <JsonRecord T>
ParseResult<T> parseRecord(std::string_view text, std::string_view source = "JSON record") {
    detail::RecordReader reader(source);
    JsonCursor in(text);
    const JsonCursor::Kind kind = in.peek();
    if (kind != JsonCursor::Kind::Object) in.fail("expected an object, found " + std::string(JsonCursor::kindName(kind)));
    T record{};
    RecordCodec<T>::read(in, record, reader);
    if (!in.finish()) return in.logError(source);
    return ParseResult<T>(std::move(record), reader.takeWarnings());
}

/// The record as a JSON value, keys in declaration order.
template <JsonRecord T>
OrderedJson toJsonValue(const T& record) {
    return RecordCodec<T>::write(record);
}

/// The record as compact JSON text, keys in declaration order.
template <JsonRecord T>
std::string toJson(const T& record) {
    return toJsonValue(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace platform
