#pragma once
// The record layouts the game declares for .NET binary record streams. A record lists its class
// and members once, in stream order, with a static registration:
//
//     struct Board {
//         std::vector<std::int32_t> slots;
//         std::string keys;
//         static void nrbf(platform::NrbfLayoutBuilder<Board>& b) {
//             b.named("Board", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
//                 .list("slots", &Board::slots)
//                 .member("keys", &Board::keys);
//         }
//     };
//
// and the one generic reader and writer (Nrbf.hpp) do the rest. A member's stream type follows
// from its C++ type: bool, std::int8_t ... std::uint64_t, char16_t / char32_t (a .NET char),
// float, double; std::string; std::vector of those (a single-primitive array) or of strings;
// another record held by value or by std::shared_ptr (shared references keep their identity);
// and, declared with list(), a std::vector stored as the platform's generic list.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The record types of the stream (the ones this reader and writer know).
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

/// The type of a member as the stream's member type information writes it.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The primitive types of the stream.
enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// The size in bytes of a fixed-size primitive this reader supports (0 for Char, which is UTF-8,
/// and -1 for one it does not support).
int nrbfPrimitiveSize(NrbfPrimitive type);
/// The .NET name of a primitive type ("System.Int32").
std::string_view nrbfPrimitiveName(NrbfPrimitive type);

class NrbfClassLayout;
class NrbfReader;
class NrbfWriter;

namespace detail {
struct NrbfValue;
} // namespace detail

/// Gives a declared class layout; a function so that records can refer to each other.
using NrbfLayoutRef = const NrbfClassLayout& (*)();

/// A member's type: its binary type, the primitive for primitives and primitive arrays, and the
/// class layout for classes and system classes.
struct NrbfMemberType {
    NrbfBinaryType binary = NrbfBinaryType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    NrbfLayoutRef layout = nullptr;
};

/// One declared member: its name, type, and how it is read into and written from a record.
struct NrbfMember {
    /// The member's name in the stream.
    std::string name;
    /// The member's stream type.
    NrbfMemberType type;
    /// Reads the member's value into the record; false (with the reader's error set) on a mismatch.
    std::function<bool(NrbfReader&, const detail::NrbfValue&, void* record)> read;
    /// Writes the member's value from the record.
    std::function<void(NrbfWriter&, const void* record)> write;
};

template <class T>
class NrbfLayoutBuilder;

/// A record declared with `static void nrbf(NrbfLayoutBuilder<T>&)`.
template <class T>
concept NrbfRecord = std::default_initializable<T> && requires(NrbfLayoutBuilder<T>& b) { T::nrbf(b); };

/// The declared layout of one record class: names and members in stream order.
class NrbfClassLayout {
public:
    /// The layout of a declared record type, built from its registration on first use.
    template <NrbfRecord T>
    static const NrbfClassLayout& of() {
        static const NrbfClassLayout layout = [] {
            NrbfClassLayout built;
            NrbfLayoutBuilder<T> builder(built);
            T::nrbf(builder);
            return built;
        }();
        return layout;
    }

    /// The class name the stream carries ("Save", "System.Collections.Generic.List`1[[...]]").
    const std::string& className() const { return className_; }
    /// The library name written for the class (empty for a system class).
    const std::string& library() const { return library_; }
    /// Whether the class belongs to the platform's own library (written without a library record).
    bool isSystem() const { return library_.empty(); }
    /// The members in stream order.
    const std::vector<NrbfMember>& members() const { return members_; }
    /// Whether a class name from a stream names this class; the assemblies inside generic
    /// arguments are ignored, so a list written by another platform version still matches.
    bool matchesName(std::string_view streamName) const;
    /// Whether a library name from a stream names this class's library (compared by simple name,
    /// without version, culture or key, so saves of earlier builds still match).
    bool matchesLibrary(std::string_view streamLibrary) const;

private:
    template <class>
    friend class NrbfLayoutBuilder;

    std::string className_;
    std::string library_;
    std::vector<NrbfMember> members_;
};

/// Handed to `T::nrbf`: names the class and declares its members in stream order.
template <class T>
class NrbfLayoutBuilder {
public:
    explicit NrbfLayoutBuilder(NrbfClassLayout& layout) : layout_(layout) {}

    /// Names the class and the library (assembly) it belongs to.
    NrbfLayoutBuilder& named(std::string className, std::string library) {
        layout_.className_ = std::move(className);
        layout_.library_ = std::move(library);
        return *this;
    }
    /// Names a class of the platform's own library.
    NrbfLayoutBuilder& systemNamed(std::string className) {
        layout_.className_ = std::move(className);
        layout_.library_.clear();
        return *this;
    }
    /// Declares a member whose stream type follows from its C++ type.
    template <class V>
    NrbfLayoutBuilder& member(std::string name, V T::*field);
    /// Declares a vector member stored as the platform's generic list (items, size, version).
    template <class E>
    NrbfLayoutBuilder& list(std::string name, std::vector<E> T::*field);

private:
    template <class Codec, class V>
    NrbfLayoutBuilder& add(std::string name, V T::*field);

    NrbfClassLayout& layout_;
};

} // namespace platform
