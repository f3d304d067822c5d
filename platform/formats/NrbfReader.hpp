#pragma once
// Reads a .NET binary record stream in two steps. First the whole stream, up to its end record,
// is parsed into a table of plain objects (strings, arrays, class instances); every class must be
// one the caller declared, with exactly the declared members and types, and every length, count
// and id is checked against the stream and the limits. Then the declared records are filled from
// that table by following references from the root. Nothing named by the stream is instantiated.

#include "platform/formats/NrbfLayout.hpp"
#include "platform/formats/ParseResult.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace platform {

/// The limits a stream must stay within.
struct NrbfLimits {
    /// Largest stream accepted.
    std::size_t maxBytes = std::size_t(16) << 20;
    /// Most elements of one array.
    std::size_t maxArrayLength = std::size_t(1) << 20;
    /// Deepest nesting of records inside records, and of references followed from the root.
    int maxDepth = 32;
    /// Most objects (strings, arrays, class instances) in one stream.
    std::size_t maxObjects = std::size_t(1) << 20;
    /// Most member values and array elements in one stream, counted together.
    std::size_t maxValues = std::size_t(4) << 20;
    /// Most bytes the filled records may take (an object referenced twice is copied twice).
    std::size_t maxBoundBytes = std::size_t(64) << 20;
};

namespace detail {

/// A member value or array element: null, an inline primitive, or a reference to an object.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::int32_t id = 0;
    std::uint64_t raw = 0; // signed integers sign-extended, floats as their bits, chars as code points
};

/// A class instance: its declared layout and one value per member.
struct NrbfClassObject {
    const NrbfClassLayout* layout = nullptr;
    std::vector<NrbfValue> members;
};

/// A primitive array, left in the stream's bytes until a record asks for it.
struct NrbfPrimitiveArray {
    NrbfPrimitive type = NrbfPrimitive::None;
    std::size_t length = 0;
    std::size_t offset = 0;
    std::size_t bytes = 0;
};

/// The elements of a string array.
struct NrbfStringArray {
    std::vector<NrbfValue> elements;
};

/// One object of the stream.
using NrbfObject = std::variant<NrbfClassObject, std::string, NrbfPrimitiveArray, NrbfStringArray>;

/// A primitive from its raw value.
template <class P>
P nrbfFromRaw(std::uint64_t raw) {
    if constexpr (std::is_same_v<P, bool>) return raw != 0;
    else if constexpr (std::is_same_v<P, float>) return std::bit_cast<float>(std::uint32_t(raw));
    else if constexpr (std::is_same_v<P, double>) return std::bit_cast<double>(raw);
    else return static_cast<P>(raw);
}

} // namespace detail

/// Parses one stream and fills declared records from it; every failure is an error value.
class NrbfReader {
public:
    /// A reader of the bytes whose root must be a `root` record; the bytes must outlive it.
    NrbfReader(std::span<const std::uint8_t> bytes, const NrbfClassLayout& root, NrbfLimits limits = {});

    /// Parses the stream up to its end record (bytes after it are ignored); false on any error.
    bool parse();
    /// Fills the root record from the parsed stream; false on any error.
    bool readRoot(void* record);
    /// The first error met.
    const ParseError& error() const { return error_; }

    /// Records an error (the first one is kept) and returns false.
    bool fail(std::string message);
    /// Reads a string member (null reads as empty).
    bool readString(const detail::NrbfValue& value, std::string& out);
    /// Reads a string array member (null reads as empty, null elements as empty strings).
    bool readStringArray(const detail::NrbfValue& value, std::vector<std::string>& out);
    /// Reads a primitive array member of the given element type (null reads as empty).
    template <class P>
    bool readPrimitiveArray(const detail::NrbfValue& value, NrbfPrimitive type, std::vector<P>& out);
    /// Reads a primitive member of the given type.
    template <class P>
    bool readPrimitive(const detail::NrbfValue& value, NrbfPrimitive type, P& out);
    /// Fills a record of the given layout from a class member (null leaves the record as it is).
    bool readClass(const detail::NrbfValue& value, const NrbfClassLayout& layout, void* record);
    /// Reads a class member held by shared pointer: every reference to one object gives the same pointer.
    template <NrbfRecord N>
    bool readShared(const detail::NrbfValue& value, std::shared_ptr<N>& out);

private:
    // Parsing.
    bool collectLayouts(const NrbfClassLayout& layout, int depth);
    bool readHeader();
    bool readTopRecord(std::uint8_t type);
    bool readValue(detail::NrbfValue& out, int depth);
    bool readObjectRecord(std::uint8_t type, std::int32_t& id, int depth);
    bool readLibrary();
    bool readClassRecord(std::uint8_t type, std::int32_t& id, int depth);
    bool readMemberInfo(const NrbfClassLayout& layout, std::string_view name, std::size_t count, bool system);
    bool readTypeInfo(NrbfMemberType& type, const NrbfMemberType& expected);
    bool readMemberValues(const NrbfClassLayout& layout, std::int32_t id, int depth);
    bool readStringObject(std::int32_t& id);
    bool readPrimitiveArrayRecord(std::int32_t& id);
    bool readStringArrayRecord(std::int32_t& id, int depth);
    bool readInlinePrimitive(NrbfPrimitive type, detail::NrbfValue& out);
    bool readChar(char32_t& out);
    bool readName(std::string& out);
    bool readId(std::int32_t& id);
    bool readLength(std::size_t& length, std::size_t minBytesEach);
    bool addObject(std::int32_t id, detail::NrbfObject object);
    bool spendValues(std::size_t count);
    bool checkReferences();
    const NrbfClassLayout* declared(std::string_view className) const;

    // Filling.
    template <class O>
    const O* resolve(const detail::NrbfValue& value, std::string_view expected);
    bool spend(std::size_t bytes);
    bool decodeArray(const detail::NrbfPrimitiveArray& array, std::vector<std::uint64_t>& out);

    bool readU8(std::uint8_t& out);
    bool readI32(std::int32_t& out);
    bool readBytes(std::size_t count, std::uint64_t& out);

    std::span<const std::uint8_t> bytes_;
    const NrbfClassLayout& root_;
    NrbfLimits limits_;
    std::size_t at_ = 0;
    ParseError error_;
    bool failed_ = false;
    std::int32_t rootId_ = 0;
    std::size_t values_ = 0;
    std::size_t bound_ = 0;
    std::vector<const NrbfClassLayout*> layouts_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, const NrbfClassLayout*> metadata_;
    std::unordered_map<std::int32_t, detail::NrbfObject> objects_;
    std::unordered_set<std::int32_t> filling_;
    struct Shared {
        const NrbfClassLayout* layout;
        std::shared_ptr<void> record;
    };
    std::unordered_map<std::int32_t, Shared> shared_;
};

template <class O>
const O* NrbfReader::resolve(const detail::NrbfValue& value, std::string_view expected) {
    if (value.kind != detail::NrbfValue::Kind::Reference) {
        fail("expected " + std::string(expected) + ", found a primitive");
        return nullptr;
    }
    const auto found = objects_.find(value.id);
    if (found == objects_.end()) {
        fail("reference to the missing object " + std::to_string(value.id));
        return nullptr;
    }
    const O* object = std::get_if<O>(&found->second);
    if (!object) fail("object " + std::to_string(value.id) + " is not " + std::string(expected));
    return object;
}

template <class P>
bool NrbfReader::readPrimitive(const detail::NrbfValue& value, NrbfPrimitive type, P& out) {
    if (value.kind != detail::NrbfValue::Kind::Primitive || value.primitive != type)
        return fail("expected a " + std::string(nrbfPrimitiveName(type)) + " value");
    out = detail::nrbfFromRaw<P>(value.raw);
    return true;
}

template <class P>
bool NrbfReader::readPrimitiveArray(const detail::NrbfValue& value, NrbfPrimitive type, std::vector<P>& out) {
    out.clear();
    if (value.kind == detail::NrbfValue::Kind::Null) return true;
    const auto* array = resolve<detail::NrbfPrimitiveArray>(value, "a primitive array");
    if (!array) return false;
    if (array->type != type) return fail("expected an array of " + std::string(nrbfPrimitiveName(type)));
    if (!spend(array->length * sizeof(P))) return false;
    std::vector<std::uint64_t> raw;
    if (!decodeArray(*array, raw)) return false;
    out.reserve(raw.size());
    for (std::uint64_t element : raw) out.push_back(detail::nrbfFromRaw<P>(element));
    return true;
}

template <NrbfRecord N>
bool NrbfReader::readShared(const detail::NrbfValue& value, std::shared_ptr<N>& out) {
    out.reset();
    if (value.kind == detail::NrbfValue::Kind::Null) return true;
    if (value.kind == detail::NrbfValue::Kind::Reference) {
        const auto cached = shared_.find(value.id);
        if (cached != shared_.end()) {
            if (cached->second.layout != &NrbfClassLayout::of<N>())
                return fail("object " + std::to_string(value.id) + " is shared by members of different types");
            out = std::static_pointer_cast<N>(cached->second.record);
            return true;
        }
    }
    auto record = std::make_shared<N>();
    if (!readClass(value, NrbfClassLayout::of<N>(), record.get())) return false;
    shared_[value.id] = {&NrbfClassLayout::of<N>(), record};
    out = std::move(record);
    return true;
}

} // namespace platform
