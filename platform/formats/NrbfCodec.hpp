#pragma once
// How each C++ member type maps to the stream: its member type, and how a value is read and written.

#include "platform/formats/NrbfLayout.hpp"
#include "platform/formats/NrbfReader.hpp"
#include "platform/formats/NrbfWriter.hpp"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

/// The stream type, reader and writer of a C++ member type; specialised per supported type.
template <class V>
struct NrbfCodec;

namespace detail {

/// The stream primitive of a C++ type (None when it is not one).
template <class V>
constexpr NrbfPrimitive nrbfPrimitiveOf() {
    if constexpr (std::is_same_v<V, bool>) return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t>) return NrbfPrimitive::Char;
    else if constexpr (std::is_same_v<V, float>) return NrbfPrimitive::Single;
    else if constexpr (std::is_same_v<V, double>) return NrbfPrimitive::Double;
    else if constexpr (std::is_same_v<V, std::int8_t>) return NrbfPrimitive::SByte;
    else if constexpr (std::is_same_v<V, std::uint8_t>) return NrbfPrimitive::Byte;
    else if constexpr (std::is_same_v<V, std::int16_t>) return NrbfPrimitive::Int16;
    else if constexpr (std::is_same_v<V, std::uint16_t>) return NrbfPrimitive::UInt16;
    else if constexpr (std::is_same_v<V, std::int32_t>) return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<V, std::uint32_t>) return NrbfPrimitive::UInt32;
    else if constexpr (std::is_same_v<V, std::int64_t>) return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<V, std::uint64_t>) return NrbfPrimitive::UInt64;
    else return NrbfPrimitive::None;
}

template <class V>
concept NrbfPrimitiveType = nrbfPrimitiveOf<V>() != NrbfPrimitive::None;

/// The raw value of a primitive, as the writer takes it.
template <NrbfPrimitiveType P>
std::uint64_t nrbfToRaw(P value) {
    if constexpr (std::is_same_v<P, float>) return std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<std::uint64_t>(value);
    else if constexpr (std::is_signed_v<P>) return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    else return static_cast<std::uint64_t>(value);
}

/// The platform's generic list as the stream holds it: an item array sized by its capacity, the
/// item count and a change counter.
template <class E>
struct NrbfList {
    std::vector<E> items;
    std::int32_t size = 0;
    std::int32_t version = 0;

    static std::string className() {
        return "System.Collections.Generic.List`1[[" + std::string(nrbfElementName()) +
               ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    }
    static std::string_view nrbfElementName() {
        if constexpr (std::is_same_v<E, std::string>) return nrbfPrimitiveName(NrbfPrimitive::String);
        else return nrbfPrimitiveName(nrbfPrimitiveOf<E>());
    }
    static void nrbf(NrbfLayoutBuilder<NrbfList>& b) {
        b.systemNamed(className())
            .member("_items", &NrbfList::items)
            .member("_size", &NrbfList::size)
            .member("_version", &NrbfList::version);
    }
};

template <class R>
inline constexpr bool isNrbfList = false;
template <class E>
inline constexpr bool isNrbfList<NrbfList<E>> = true;

/// Writes a reference to a record of the given layout and queues the record itself.
template <class R>
void nrbfDeferClass(NrbfWriter& writer, std::int32_t id, const R& record) {
    writer.memberReference(id);
    writer.defer([id, &record](NrbfWriter& w) { w.classRecord(NrbfClassLayout::of<R>(), id, &record); });
}

} // namespace detail

template <detail::NrbfPrimitiveType P>
struct NrbfCodec<P> {
    /// An inline primitive.
    static NrbfMemberType type() { return {NrbfBinaryType::Primitive, detail::nrbfPrimitiveOf<P>(), nullptr}; }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, P& out) {
        return reader.readPrimitive(value, detail::nrbfPrimitiveOf<P>(), out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const P& value) {
        writer.primitive(detail::nrbfPrimitiveOf<P>(), detail::nrbfToRaw(value));
    }
};

template <>
struct NrbfCodec<std::string> {
    /// A string object (null reads as empty).
    static NrbfMemberType type() { return {NrbfBinaryType::String, NrbfPrimitive::None, nullptr}; }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, std::string& out) {
        return reader.readString(value, out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const std::string& value) { writer.inlineString(value); }
};

template <detail::NrbfPrimitiveType P>
struct NrbfCodec<std::vector<P>> {
    /// An inline primitive.
    /// A single-primitive array (null reads as empty).
    static NrbfMemberType type() { return {NrbfBinaryType::PrimitiveArray, detail::nrbfPrimitiveOf<P>(), nullptr}; }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, std::vector<P>& out) {
        return reader.readPrimitiveArray(value, detail::nrbfPrimitiveOf<P>(), out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const std::vector<P>& value) {
        const std::int32_t id = writer.newId();
        writer.memberReference(id);
        writer.defer([id, &value](NrbfWriter& w) {
            std::vector<std::uint64_t> raw;
            raw.reserve(value.size());
            for (const P& element : value) raw.push_back(detail::nrbfToRaw<P>(element));
            w.primitiveArray(id, detail::nrbfPrimitiveOf<P>(), raw);
        });
    }
};

template <>
struct NrbfCodec<std::vector<std::string>> {
    /// A string object (null reads as empty).
    /// A single-string array (null reads as empty).
    static NrbfMemberType type() { return {NrbfBinaryType::StringArray, NrbfPrimitive::None, nullptr}; }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, std::vector<std::string>& out) {
        return reader.readStringArray(value, out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const std::vector<std::string>& value) {
        const std::int32_t id = writer.newId();
        writer.memberReference(id);
        writer.defer([id, &value](NrbfWriter& w) { w.stringArray(id, value); });
    }
};

/// A nested record held by value (a null in the stream leaves its defaults).
template <NrbfRecord R>
struct NrbfCodec<R> {
    /// A class of the declared layout; named, not built, so that a record may refer to its own type.
    static NrbfMemberType type() {
        const auto binary = detail::isNrbfList<R> ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class;
        return {binary, NrbfPrimitive::None, &NrbfClassLayout::of<R>};
    }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, R& out) {
        return reader.readClass(value, NrbfClassLayout::of<R>(), &out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const R& value) { detail::nrbfDeferClass(writer, writer.newId(), value); }
};

/// A nested record held by shared pointer: null stays null, and one object referenced twice is written once.
template <NrbfRecord R>
struct NrbfCodec<std::shared_ptr<R>> {
    /// The same member type as the record held by value.
    static NrbfMemberType type() { return NrbfCodec<R>::type(); }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, std::shared_ptr<R>& out) {
        return reader.readShared(value, out);
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const std::shared_ptr<R>& value) {
        if (!value) return writer.objectNull();
        bool first = false;
        const std::int32_t id = writer.sharedId(value.get(), first);
        if (first) return detail::nrbfDeferClass(writer, id, *value);
        writer.memberReference(id);
    }
};

/// A vector stored as the platform's generic list; its items array is as long as its count.
template <class E>
struct NrbfListCodec {
    using List = detail::NrbfList<E>;
    /// The system class of the generic list of E.
    static NrbfMemberType type() { return NrbfCodec<List>::type(); }
    /// Reads the member from its stream value.
    static bool read(NrbfReader& reader, const detail::NrbfValue& value, std::vector<E>& out) {
        List list;
        if (!NrbfCodec<List>::read(reader, value, list)) return false;
        if (list.size < 0 || std::size_t(list.size) > list.items.size())
            return reader.fail("a list of " + std::to_string(list.size) + " items holds only " +
                               std::to_string(list.items.size()));
        list.items.resize(std::size_t(list.size));
        out = std::move(list.items);
        return true;
    }
    /// Writes the member in its place in the stream.
    static void write(NrbfWriter& writer, const std::vector<E>& value) {
        auto list = std::make_shared<List>(List{value, static_cast<std::int32_t>(value.size()), 0});
        writer.keepAlive(list);
        NrbfCodec<List>::write(writer, *list);
    }
};

template <class T>
template <class V>
NrbfLayoutBuilder<T>& NrbfLayoutBuilder<T>::member(std::string name, V T::*field) {
    return add<NrbfCodec<V>>(std::move(name), field);
}

template <class T>
template <class E>
NrbfLayoutBuilder<T>& NrbfLayoutBuilder<T>::list(std::string name, std::vector<E> T::*field) {
    static_assert(detail::NrbfPrimitiveType<E> || std::is_same_v<E, std::string>,
                  "lists hold primitives or strings");
    return add<NrbfListCodec<E>>(std::move(name), field);
}

template <class T>
template <class Codec, class V>
NrbfLayoutBuilder<T>& NrbfLayoutBuilder<T>::add(std::string name, V T::*field) {
    NrbfMember member;
    member.name = std::move(name);
    member.type = Codec::type();
    member.read = [field](NrbfReader& reader, const detail::NrbfValue& value, void* record) {
        return Codec::read(reader, value, static_cast<T*>(record)->*field);
    };
    member.write = [field](NrbfWriter& writer, const void* record) {
        Codec::write(writer, static_cast<const T*>(record)->*field);
    };
    layout_.members_.push_back(std::move(member));
    return *this;
}

} // namespace platform
