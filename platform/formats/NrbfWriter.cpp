/*
 * Serializes a declared record and what its members reach into a .NET binary record stream.
 * write() puts out the header and the root, then runs the queue of deferred records until it is
 * empty, and closes with the end record. Ids for objects and libraries come from newId(), so a
 * reference can be written before its target. Libraries and class descriptions are remembered, so
 * each is written once and named by id afterwards.
 */
#include "platform/formats/NrbfWriter.hpp"

#include "platform/formats/Unicode.hpp"

namespace platform {

std::vector<std::uint8_t> NrbfWriter::write(const NrbfClassLayout& layout, const void* record) {
    NrbfWriter writer;
    const std::int32_t rootId = writer.newId();
    writer.record(NrbfRecordType::SerializedStreamHeader);
    writer.i32(rootId);
    writer.i32(-1); // no header object
    writer.i32(1);  // version 1.0
    writer.i32(0);
    writer.classRecord(layout, rootId, record);
    // A deferred record may defer more, so the queue is tested again after each one.
    while (!writer.pending_.empty()) {
        // Moved out before the pop, which would otherwise destroy the function about to run.
        const auto next = std::move(writer.pending_.front());
        writer.pending_.pop_front();
        next(writer);
    }
    writer.record(NrbfRecordType::MessageEnd);
    return std::move(writer.bytes_);
}

// Identifies an object by its address, so the same object gets the same id on every call. `first`
// is true only on the call that created the id, which tells the caller that its record is still to
// be written.
std::int32_t NrbfWriter::sharedId(const void* object, bool& first) {
    const auto [found, inserted] = shared_.emplace(object, 0);
    if (inserted) found->second = newId();
    first = inserted;
    return found->second;
}

void NrbfWriter::defer(std::function<void(NrbfWriter&)> writeRecord) { pending_.push_back(std::move(writeRecord)); }

void NrbfWriter::i32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }

// Writes the low `size` bytes, lowest first. A sign-extended value is simply cut: -2 as two bytes
// is FE FF.
void NrbfWriter::little(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void NrbfWriter::name(std::string_view text) {
    // The length is taken after sanitizing, so that the prefix counts the bytes really written.
    const std::string valid = Unicode::sanitize(text);
    std::uint32_t length = static_cast<std::uint32_t>(valid.size());
    // Writes 7 bits per byte and sets the high bit while more follow: 300 becomes AC 02. The test
    // comes last so that an empty text still gets its single 0 byte.
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        u8(length ? (low | 0x80) : low);
    } while (length);
    bytes_.insert(bytes_.end(), valid.begin(), valid.end());
}

void NrbfWriter::primitive(NrbfPrimitive type, std::uint64_t raw) {
    const int size = nrbfPrimitiveSize(type);
    if (size > 0) return little(raw, size);
    // A char is one UTF-16 unit, and NrbfReader refuses UTF-8 longer than three bytes, so larger
    // values are replaced.
    const char32_t c = raw <= 0xFFFF ? char32_t(raw) : Unicode::kReplacement;
    std::string utf8;
    Unicode::appendUtf8(utf8, c);
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void NrbfWriter::inlineString(std::string_view text) {
    record(NrbfRecordType::BinaryObjectString);
    i32(newId());
    name(text);
}

void NrbfWriter::memberReference(std::int32_t id) {
    record(NrbfRecordType::MemberReference);
    i32(id);
}

void NrbfWriter::objectNull() { record(NrbfRecordType::ObjectNull); }

// Writes a library record at the current position when the library is new, so a first call must
// fall between records, not inside one.
std::int32_t NrbfWriter::libraryId(const NrbfClassLayout& layout) {
    const auto [found, inserted] = libraries_.emplace(layout.library(), 0);
    if (inserted) {
        found->second = newId();
        record(NrbfRecordType::BinaryLibrary);
        i32(found->second);
        name(layout.library());
    }
    return found->second;
}

// Two passes, because the stream holds the type bytes of all members before the extra data of the
// first.
void NrbfWriter::memberTypes(const NrbfClassLayout& layout) {
    for (const NrbfMember& member : layout.members()) u8(std::uint8_t(member.type.binary));
    for (const NrbfMember& member : layout.members()) {
        const NrbfMemberType& type = member.type;
        switch (type.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: u8(std::uint8_t(type.primitive)); break;
        case NrbfBinaryType::SystemClass: name(type.layout().className()); break;
        case NrbfBinaryType::Class:
            name(type.layout().className());
            // classRecord() has already announced this library, so the call only looks up the id
            // and writes no record into the middle of this one.
            i32(libraryId(type.layout()));
            break;
        default: break;
        }
    }
}

// The first instance of a layout carries the full description; later ones name that instance's id.
// If the first has id 1, a second with id 5 is written as ClassWithId, 5, 1 and then its values.
void NrbfWriter::classRecord(const NrbfClassLayout& layout, std::int32_t id, const void* object) {
    const auto known = metadata_.find(&layout);
    if (known != metadata_.end()) {
        record(NrbfRecordType::ClassWithId);
        i32(id);
        i32(known->second);
    } else {
        // Every library the record names must be announced before the record itself.
        const std::int32_t ownLibrary = layout.isSystem() ? 0 : libraryId(layout);
        for (const NrbfMember& member : layout.members())
            if (member.type.binary == NrbfBinaryType::Class) libraryId(member.type.layout());
        // Stored before the members are written, so an instance of the same layout nested among
        // them takes the short form.
        metadata_.emplace(&layout, id);
        record(layout.isSystem() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                 : NrbfRecordType::ClassWithMembersAndTypes);
        i32(id);
        name(layout.className());
        i32(static_cast<std::int32_t>(layout.members().size()));
        for (const NrbfMember& member : layout.members()) name(member.name);
        memberTypes(layout);
        if (!layout.isSystem()) i32(ownLibrary);
    }
    for (const NrbfMember& member : layout.members()) member.write(*this, object);
}

void NrbfWriter::primitiveArray(std::int32_t id, NrbfPrimitive type, const std::vector<std::uint64_t>& raw) {
    record(NrbfRecordType::ArraySinglePrimitive);
    i32(id);
    i32(static_cast<std::int32_t>(raw.size()));
    u8(std::uint8_t(type));
    for (std::uint64_t value : raw) primitive(type, value);
}

// Each text becomes a string object with its own id, so equal texts are repeated, and an empty
// text is written as an empty string, not as null.
void NrbfWriter::stringArray(std::int32_t id, const std::vector<std::string>& texts) {
    record(NrbfRecordType::ArraySingleString);
    i32(id);
    i32(static_cast<std::int32_t>(texts.size()));
    for (const std::string& text : texts) inlineString(text);
}

} // namespace platform
