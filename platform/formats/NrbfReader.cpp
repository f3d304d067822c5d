/*
 * Parses a .NET binary record stream into a table of objects, then copies that table into the
 * caller's declared records. parse() must succeed before readRoot(): it gathers the declared
 * layouts, checks the header and reads records up to the end record, storing objects in objects_
 * under their ids. A nested object is stored the same way and leaves only a reference in its
 * parent, so filling follows ids, not bytes, except that decodeArray() goes back to the stream for
 * primitive arrays. Reads share the cursor at_, and failures go through fail(), whose false result
 * travels up the call chain.
 */
#include "platform/formats/NrbfReader.hpp"

#include "platform/formats/Unicode.hpp"

namespace platform {
namespace {

using detail::NrbfValue;
using Record = NrbfRecordType;

constexpr std::size_t kClassObjectBytes = 64; // what filling one record is counted as, besides its arrays

std::string recordName(std::uint8_t type) { return "record type " + std::to_string(type); }

// Compares `layout` by identity, not by class name. readTypeInfo() leaves it null unless the
// stream's class matched the declared one, so a member that names the wrong class comes out
// unequal here.
bool sameType(const NrbfMemberType& a, const NrbfMemberType& b) {
    return a.binary == b.binary && a.primitive == b.primitive && a.layout == b.layout;
}

} // namespace

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, const NrbfClassLayout& root, NrbfLimits limits)
    : bytes_(bytes), root_(root), limits_(limits) {}

bool NrbfReader::fail(std::string message) {
    // The position kept is at_ at the moment of the first failure, which is often just past the
    // rejected field, because many checks run after the read.
    if (!failed_) error_ = ParseError{std::move(message), at_};
    failed_ = true;
    return false;
}

// ---- primitive reads ----

bool NrbfReader::readU8(std::uint8_t& out) {
    if (at_ >= bytes_.size()) return fail("the stream ends early");
    out = bytes_[at_++];
    return true;
}

// Assembles up to 8 little-endian bytes: 2C 01 00 00 gives 0x12C, or 300. On failure the cursor
// stays where it was.
bool NrbfReader::readBytes(std::size_t count, std::uint64_t& out) {
    // at_ never passes the end, so this subtraction cannot wrap, while at_ + count could for a
    // huge count.
    if (bytes_.size() - at_ < count) return fail("the stream ends early");
    out = 0;
    for (std::size_t i = 0; i < count; ++i) out |= std::uint64_t(bytes_[at_ + i]) << (8 * i);
    at_ += count;
    return true;
}

bool NrbfReader::readI32(std::int32_t& out) {
    std::uint64_t raw = 0;
    if (!readBytes(4, raw)) return false;
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

// Ids may be negative; only 0 is refused.
bool NrbfReader::readId(std::int32_t& id) {
    if (!readI32(id)) return false;
    return id != 0 || fail("an object id of 0");
}

// The length comes first, 7 bits per byte with the lowest group first, and a set high bit means
// another byte follows. AC 02 is 0x2C + (2 << 7) = 300 bytes of text.
bool NrbfReader::readName(std::string& out) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t byte = 0;
        if (!readU8(byte)) return false;
        // The fifth byte may add only bits 28 to 30. This also refuses a set continuation bit
        // there, so the loop ends after five bytes at most and the shift stays below 32.
        if (shift == 28 && byte > 0x07) return fail("a string length past 2^31");
        length |= std::uint32_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    // Checked before the text is touched, so a huge declared length costs no memory.
    if (bytes_.size() - at_ < length) return fail("a string longer than the rest of the stream");
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + at_);
    out = Unicode::sanitize(std::string_view(start, length));
    // Advances by the length in the stream, not by out.size(), since the sanitized text need not
    // have the same size.
    at_ += length;
    return true;
}

// `minBytesEach` is the least room one element can take in the stream. It lets an impossible
// length fail before anything is allocated for it; 0 turns that check off for arrays whose
// elements can be run-length coded.
bool NrbfReader::readLength(std::size_t& length, std::size_t minBytesEach) {
    std::int32_t count = 0;
    if (!readI32(count)) return false;
    if (count < 0) return fail("a negative array length");
    if (std::size_t(count) > limits_.maxArrayLength)
        return fail("an array of " + std::to_string(count) + " elements is past the limit of " +
                    std::to_string(limits_.maxArrayLength));
    if (std::size_t(count) * minBytesEach > bytes_.size() - at_) return fail("an array longer than the rest of the stream");
    length = std::size_t(count);
    return true;
}

// Reads one char stored as 1 to 3 bytes of UTF-8. Four-byte sequences are refused because they
// encode code points above U+FFFF, which do not fit one UTF-16 unit.
bool NrbfReader::readChar(char32_t& out) {
    std::uint8_t lead = 0;
    if (!readU8(lead)) return false;
    // The lead byte gives the number of bytes still to come: 0x41 gives 0, 0xC3 gives 1, 0xE2
    // gives 2. A stray continuation byte such as 0x80, or a lead of 0xF0 and up, gives -1.
    const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) return fail("a char that is not one UTF-16 unit of UTF-8");
    if (bytes_.size() - at_ < std::size_t(extra)) return fail("the stream ends early");
    // The lead byte is already consumed, so the sequence starts one byte back.
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + at_ - 1);
    const std::string_view sequence(start, std::size_t(extra) + 1);
    std::size_t used = 0;
    out = Unicode::decodeNext(sequence, used);
    // A decoded replacement character means bad input unless the stream really holds U+FFFD, whose
    // UTF-8 form is EF BF BD.
    if (used != sequence.size() || (out == Unicode::kReplacement && sequence != "\xEF\xBF\xBD"))
        return fail("a char with bad UTF-8");
    at_ += std::size_t(extra);
    return true;
}

// Serves both member values during parsing and array elements in decodeArray(), so the two have
// the same raw form. A size of 0 from nrbfPrimitiveSize() marks the char type, whose width varies,
// and a negative size marks an unsupported type.
bool NrbfReader::readInlinePrimitive(NrbfPrimitive type, NrbfValue& out) {
    out.kind = NrbfValue::Kind::Primitive;
    out.primitive = type;
    const int size = nrbfPrimitiveSize(type);
    if (size < 0) return fail("an unsupported primitive type " + std::to_string(int(type)));
    if (size == 0) {
        char32_t c = 0;
        if (!readChar(c)) return false;
        out.raw = c;
        return true;
    }
    if (!readBytes(std::size_t(size), out.raw)) return false;
    const bool isSigned = type == NrbfPrimitive::SByte || type == NrbfPrimitive::Int16 ||
                          type == NrbfPrimitive::Int32 || type == NrbfPrimitive::Int64;
    // Copies the sign bit into the upper bytes: an SByte of 0xFE becomes 0xFFFFFFFFFFFFFFFE, which
    // is -2 at any width. Eight-byte values are left out because they are already full and a shift
    // by 64 would be undefined.
    if (isSigned && size < 8 && (out.raw >> (8 * size - 1)) & 1) out.raw |= ~std::uint64_t(0) << (8 * size);
    return true;
}

// ---- the object table ----

bool NrbfReader::addObject(std::int32_t id, detail::NrbfObject object) {
    if (objects_.size() >= limits_.maxObjects)
        return fail("more than " + std::to_string(limits_.maxObjects) + " objects in the stream");
    if (!objects_.emplace(id, std::move(object)).second) return fail("the object id " + std::to_string(id) + " twice");
    return true;
}

// Callers charge the count before they allocate, so the limit bounds memory as well as work.
bool NrbfReader::spendValues(std::size_t count) {
    values_ += count;
    if (values_ > limits_.maxValues) return fail("more than " + std::to_string(limits_.maxValues) + " values in the stream");
    return true;
}

// Collects the root layout and every layout reachable through its members; declared() accepts no
// class outside this list.
bool NrbfReader::collectLayouts(const NrbfClassLayout& layout, int depth) {
    for (const NrbfClassLayout* known : layouts_)
        if (known == &layout) return true;
    if (depth > limits_.maxDepth) return fail("the declared records nest too deeply");
    // Added before its members are visited, so a layout that refers back to itself is found by the
    // loop above and the recursion stops.
    layouts_.push_back(&layout);
    for (const NrbfMember& member : layout.members())
        if (member.type.layout && !collectLayouts(member.type.layout(), depth + 1)) return false;
    return true;
}

const NrbfClassLayout* NrbfReader::declared(std::string_view className) const {
    for (const NrbfClassLayout* layout : layouts_)
        if (layout->matchesName(className)) return layout;
    return nullptr;
}

// ---- records ----

bool NrbfReader::parse() {
    if (bytes_.size() > limits_.maxBytes)
        return fail("a stream of " + std::to_string(bytes_.size()) + " bytes is past the limit of " +
                    std::to_string(limits_.maxBytes));
    if (!collectLayouts(root_, 0) || !readHeader()) return false;
    for (;;) {
        std::uint8_t type = 0;
        if (!readU8(type)) return false;
        if (type == std::uint8_t(Record::MessageEnd)) break;
        if (!readTopRecord(type)) return false;
    }
    // References can only be checked now, since a record may point to an object that comes later
    // in the stream.
    return checkReferences();
}

// `headerId` is read only to move past it. The root id is kept unchecked here, and
// checkReferences() later makes sure that such an object exists.
bool NrbfReader::readHeader() {
    std::uint8_t type = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!readU8(type)) return false;
    if (type != std::uint8_t(Record::SerializedStreamHeader)) return fail("the stream does not start with its header");
    if (!readI32(rootId_) || !readI32(headerId) || !readI32(major) || !readI32(minor)) return false;
    if (major != 1 || minor != 0) return fail("an unknown stream version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
}

bool NrbfReader::readTopRecord(std::uint8_t type) {
    if (type == std::uint8_t(Record::BinaryLibrary)) return readLibrary();
    // The id is not needed at this level, because the record has already entered objects_ under
    // it.
    std::int32_t id = 0;
    return readObjectRecord(type, id, 0);
}

bool NrbfReader::readLibrary() {
    std::int32_t id = 0;
    std::string name;
    if (!readId(id) || !readName(name)) return false;
    if (!libraries_.emplace(id, std::move(name)).second) return fail("the library id " + std::to_string(id) + " twice");
    return true;
}

// Dispatches on the record type and hands back the object's id. The recursion runs through
// readClassRecord(), readMemberValues() or readStringArrayRecord(), and readValue(), which brings
// it back here one level deeper, so this single depth check bounds the stack.
bool NrbfReader::readObjectRecord(std::uint8_t type, std::int32_t& id, int depth) {
    if (depth > limits_.maxDepth) return fail("records nest deeper than " + std::to_string(limits_.maxDepth));
    switch (Record(type)) {
    case Record::ClassWithId:
    case Record::SystemClassWithMembersAndTypes:
    case Record::ClassWithMembersAndTypes: return readClassRecord(type, id, depth);
    case Record::BinaryObjectString: return readStringObject(id);
    case Record::ArraySinglePrimitive: return readPrimitiveArrayRecord(id);
    case Record::ArraySingleString: return readStringArrayRecord(id, depth);
    default: return fail("an unsupported " + recordName(type));
    }
}

// Reads one non-primitive member or array element. An object written in place goes into the table
// and yields a reference to its id, so later code need not tell it from a MemberReference.
bool NrbfReader::readValue(NrbfValue& out, int depth) {
    std::uint8_t type = 0;
    if (!readU8(type)) return false;
    // Library records may stand in front of a value. They are consumed in a loop, so a long row of
    // them does not deepen the stack.
    while (type == std::uint8_t(Record::BinaryLibrary))
        if (!readLibrary() || !readU8(type)) return false;
    out = NrbfValue{};
    if (type == std::uint8_t(Record::ObjectNull)) return true;
    if (type == std::uint8_t(Record::MemberReference)) {
        out.kind = NrbfValue::Kind::Reference;
        return readId(out.id);
    }
    out.kind = NrbfValue::Kind::Reference;
    return readObjectRecord(type, out.id, depth);
}

// A class is described in full once; a later ClassWithId record names the id of an object that
// carried the description and reuses its layout.
bool NrbfReader::readClassRecord(std::uint8_t type, std::int32_t& id, int depth) {
    if (!readId(id)) return false;
    if (type == std::uint8_t(Record::ClassWithId)) {
        std::int32_t metadataId = 0;
        if (!readI32(metadataId)) return false;
        const auto known = metadata_.find(metadataId);
        if (known == metadata_.end()) return fail("a class record refers to the unknown class " + std::to_string(metadataId));
        return readMemberValues(*known->second, id, depth);
    }
    std::string name;
    std::int32_t count = 0;
    if (!readName(name) || !readI32(count)) return false;
    const NrbfClassLayout* layout = declared(name);
    if (!layout) return fail("the class \"" + name + "\" is not one this reader accepts");
    const bool system = type == std::uint8_t(Record::SystemClassWithMembersAndTypes);
    if (layout->isSystem() != system) return fail("the class \"" + name + "\" comes from the wrong library");
    // The count must match before the member info is read, since readMemberInfo() indexes the
    // declared members by it.
    if (count < 0 || std::size_t(count) != layout->members().size())
        return fail("the class \"" + name + "\" has " + std::to_string(count) + " members, not " +
                    std::to_string(layout->members().size()));
    if (!readMemberInfo(*layout, name, std::size_t(count), system)) return false;
    // Registered before the member values are read, so an instance nested inside this one can
    // already refer to this description.
    metadata_[id] = layout;
    return readMemberValues(*layout, id, depth);
}

// The description is stored by column: all member names, then one type byte per member, then the
// extra type data for those members that have some. Names must come in declared order.
bool NrbfReader::readMemberInfo(const NrbfClassLayout& layout, std::string_view name, std::size_t count, bool system) {
    const std::string where = "the class \"" + std::string(name) + "\"";
    for (const NrbfMember& member : layout.members()) {
        std::string memberName;
        if (!readName(memberName)) return false;
        if (memberName != member.name)
            return fail(where + " has the member \"" + memberName + "\" where \"" + member.name + "\" belongs");
    }
    std::vector<NrbfMemberType> types(count);
    for (NrbfMemberType& type : types) {
        std::uint8_t binary = 0;
        if (!readU8(binary)) return false;
        // Checked before the cast, so that readTypeInfo() branches only on values within the
        // enum's range.
        if (binary > std::uint8_t(NrbfBinaryType::PrimitiveArray)) return fail(where + " has an unknown member type");
        type.binary = NrbfBinaryType(binary);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!readTypeInfo(types[i], layout.members()[i].type)) return false;
        if (!sameType(types[i], layout.members()[i].type))
            return fail(where + " declares the member \"" + layout.members()[i].name + "\" with another type");
    }
    // Only non-system classes end with a library id, so reading one for a system class would eat
    // the first bytes of its member values.
    if (system) return true;
    std::int32_t libraryId = 0;
    if (!readI32(libraryId)) return false;
    const auto library = libraries_.find(libraryId);
    if (library == libraries_.end() || !layout.matchesLibrary(library->second))
        return fail(where + " comes from an unknown library");
    return true;
}

bool NrbfReader::readTypeInfo(NrbfMemberType& type, const NrbfMemberType& expected) {
    // A class named in the stream keeps the declared layout only when its name (and library) match.
    type.layout = nullptr;
    std::string className;
    if (type.binary == NrbfBinaryType::Primitive || type.binary == NrbfBinaryType::PrimitiveArray) {
        std::uint8_t primitive = 0;
        if (!readU8(primitive)) return false;
        // The byte may be no known primitive; the sameType() call that follows this method rejects
        // anything but the declared type.
        type.primitive = NrbfPrimitive(primitive);
    } else if (type.binary == NrbfBinaryType::SystemClass) {
        if (!readName(className)) return false;
        if (expected.layout && expected.layout().matchesName(className)) type.layout = expected.layout;
    } else if (type.binary == NrbfBinaryType::Class) {
        std::int32_t libraryId = 0;
        if (!readName(className) || !readI32(libraryId)) return false;
        const auto library = libraries_.find(libraryId);
        if (expected.layout && expected.layout().matchesName(className) && library != libraries_.end() &&
            expected.layout().matchesLibrary(library->second))
            type.layout = expected.layout;
    }
    return true;
}

// Primitive members are stored bare, with no record type in front, so the declared type alone
// decides how many bytes belong to each. This is why the description had to match exactly first.
bool NrbfReader::readMemberValues(const NrbfClassLayout& layout, std::int32_t id, int depth) {
    if (!spendValues(layout.members().size())) return false;
    detail::NrbfClassObject object{&layout, {}};
    object.members.resize(layout.members().size());
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        const NrbfMemberType& type = layout.members()[i].type;
        const bool ok = type.binary == NrbfBinaryType::Primitive ? readInlinePrimitive(type.primitive, object.members[i])
                                                                 : readValue(object.members[i], depth + 1);
        if (!ok) return false;
    }
    // The object enters the table after its members, so nested objects are stored before their
    // parent. A member that refers to its own parent still passes, as references are checked at
    // the end.
    return addObject(id, std::move(object));
}

bool NrbfReader::readStringObject(std::int32_t& id) {
    std::string text;
    if (!readId(id) || !readName(text)) return false;
    return addObject(id, std::move(text));
}

// Checks that the elements are present and notes where they lie, without storing them.
bool NrbfReader::readPrimitiveArrayRecord(std::int32_t& id) {
    detail::NrbfPrimitiveArray array;
    std::uint8_t type = 0;
    // One byte is the least an element can take, so this is a first rough check; the exact one
    // follows once the type is known.
    if (!readId(id) || !readLength(array.length, 1) || !readU8(type)) return false;
    array.type = NrbfPrimitive(type);
    const int size = nrbfPrimitiveSize(array.type);
    if (size < 0) return fail("an array of the unsupported primitive type " + std::to_string(type));
    array.offset = at_;
    if (size > 0) {
        // Three Int32 elements take 3 * 4 = 12 bytes, which are skipped in one step.
        array.bytes = array.length * std::size_t(size);
        if (bytes_.size() - at_ < array.bytes) return fail("an array longer than the rest of the stream");
        at_ += array.bytes;
    } else {
        // Chars vary in width, so they must be walked to find where the array ends. This also
        // validates them before decodeArray() reads them again.
        for (std::size_t i = 0; i < array.length; ++i) {
            char32_t c = 0;
            if (!readChar(c)) return false;
        }
        array.bytes = at_ - array.offset;
    }
    return addObject(id, array);
}

bool NrbfReader::readStringArrayRecord(std::int32_t& id, int depth) {
    detail::NrbfStringArray array;
    std::size_t length = 0;
    // No minimum size is passed because one short null run can stand for many elements; the array
    // and value limits bound the allocation below instead.
    if (!readId(id) || !readLength(length, 0) || !spendValues(length)) return false;
    array.elements.reserve(length);
    while (array.elements.size() < length) {
        if (at_ >= bytes_.size()) return fail("the stream ends early");
        // The type byte is only peeked at. Null runs step over it themselves, while readValue()
        // expects to read it.
        const std::uint8_t type = bytes_[at_];
        std::size_t nulls = 0;
        if (type == std::uint8_t(Record::ObjectNullMultiple256)) {
            std::uint8_t count = 0;
            ++at_;
            if (!readU8(count)) return false;
            nulls = count;
        } else if (type == std::uint8_t(Record::ObjectNullMultiple)) {
            std::int32_t count = 0;
            ++at_;
            if (!readI32(count)) return false;
            // A negative count becomes 0, which the check below rejects.
            nulls = count < 0 ? 0 : std::size_t(count);
        } else {
            NrbfValue element;
            if (!readValue(element, depth + 1)) return false;
            array.elements.push_back(element);
            continue;
        }
        // With 5 elements declared and 2 read, a run of 3 fits and a run of 4 fails. Refusing 0
        // also means that each pass adds at least one element.
        if (nulls == 0 || nulls > length - array.elements.size()) return fail("a run of nulls that does not fit its array");
        // New elements are default values, whose kind is Null.
        array.elements.resize(array.elements.size() + nulls);
    }
    return addObject(id, std::move(array));
}

// Only checks that the targets exist. Whether a target has the kind its member needs is found out
// in resolve(), when the member is filled.
bool NrbfReader::checkReferences() {
    const auto check = [this](const std::vector<NrbfValue>& values) {
        for (const NrbfValue& value : values)
            if (value.kind == NrbfValue::Kind::Reference && !objects_.count(value.id))
                return fail("reference to the missing object " + std::to_string(value.id));
        return true;
    };
    // Strings and primitive arrays hold no references, so only the other two kinds are visited.
    for (const auto& [id, object] : objects_) {
        if (const auto* instance = std::get_if<detail::NrbfClassObject>(&object); instance && !check(instance->members))
            return false;
        if (const auto* strings = std::get_if<detail::NrbfStringArray>(&object); strings && !check(strings->elements))
            return false;
    }
    if (!objects_.count(rootId_)) return fail("the root object " + std::to_string(rootId_) + " is missing");
    return true;
}

// ---- filling records ----

bool NrbfReader::spend(std::size_t bytes) {
    bound_ += bytes;
    if (bound_ > limits_.maxBoundBytes) return fail("the records would take more than " +
                                                   std::to_string(limits_.maxBoundBytes) + " bytes");
    return true;
}

// `record` must point to an object of the type that root_ describes, since the member readers
// write through it untyped.
bool NrbfReader::readRoot(void* record) {
    NrbfValue root;
    root.kind = NrbfValue::Kind::Reference;
    root.id = rootId_;
    const auto* object = resolve<detail::NrbfClassObject>(root, "a class instance");
    if (!object) return false;
    // Layouts are compared by address, which works because parsing stores pointers to the declared
    // layouts themselves.
    if (object->layout != &root_) return fail("the root object is a \"" + object->layout->className() + "\", not a \"" +
                                              root_.className() + "\"");
    return readClass(root, root_, record);
}

// Works for the root and for nested records alike, as member readers can call back into it.
bool NrbfReader::readClass(const NrbfValue& value, const NrbfClassLayout& layout, void* record) {
    if (value.kind == NrbfValue::Kind::Null) return true;
    const auto* object = resolve<detail::NrbfClassObject>(value, "a class instance");
    if (!object) return false;
    if (object->layout != &layout)
        return fail("object " + std::to_string(value.id) + " is a \"" + object->layout->className() + "\", not a \"" +
                    layout.className() + "\"");
    // filling_ holds the ids on the current path from the root, so its size is the nesting depth.
    if (int(filling_.size()) >= limits_.maxDepth) return fail("references nest deeper than " + std::to_string(limits_.maxDepth));
    // An id already on the path means a cycle, which would otherwise recurse without end.
    if (!filling_.insert(value.id).second) return fail("object " + std::to_string(value.id) + " contains itself");
    bool ok = spend(kClassObjectBytes);
    for (std::size_t i = 0; ok && i < layout.members().size(); ++i)
        ok = layout.members()[i].read(*this, object->members[i], record);
    // Removed once filled, on failure too, so two sibling members may refer to the same object
    // without being taken for a cycle.
    filling_.erase(value.id);
    return ok;
}

bool NrbfReader::readString(const NrbfValue& value, std::string& out) {
    out.clear();
    if (value.kind == NrbfValue::Kind::Null) return true;
    const auto* text = resolve<std::string>(value, "a string");
    if (!text || !spend(text->size())) return false;
    out = *text;
    return true;
}

bool NrbfReader::readStringArray(const NrbfValue& value, std::vector<std::string>& out) {
    out.clear();
    if (value.kind == NrbfValue::Kind::Null) return true;
    const auto* array = resolve<detail::NrbfStringArray>(value, "a string array");
    // Pays for the string objects themselves; readString() then pays for the text of each element.
    if (!array || !spend(array->elements.size() * sizeof(std::string))) return false;
    out.resize(array->elements.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!readString(array->elements[i], out[i])) return false;
    return true;
}

// Decodes the elements from the position that readPrimitiveArrayRecord() noted. Parsing has
// already checked this range, so the bytes given to the constructor must still be there unchanged.
bool NrbfReader::decodeArray(const detail::NrbfPrimitiveArray& array, std::vector<std::uint64_t>& out) {
    // The cursor is borrowed for the decoding and put back, so later errors still report the
    // position where parsing ended.
    const std::size_t saved = at_;
    at_ = array.offset;
    out.resize(array.length);
    NrbfValue element;
    bool ok = true;
    for (std::size_t i = 0; ok && i < array.length; ++i) {
        ok = readInlinePrimitive(array.type, element);
        out[i] = element.raw;
    }
    at_ = saved;
    return ok;
}

} // namespace platform
