#pragma once
// Writes declared records as a .NET binary record stream: the header, library records, one class
// record per object (the full member types the first time a class appears, a reference to them
// after that), strings inline, arrays, lists and nested records after the object that refers to
// them, and the end record.

#include "platform/formats/NrbfLayout.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// Builds one stream; the codecs of the declared members call into it.
class NrbfWriter {
public:
    /// The whole stream of a record of the given layout.
    static std::vector<std::uint8_t> write(const NrbfClassLayout& layout, const void* record);

    /// A fresh object id.
    std::int32_t newId() { return nextId_++; }
    /// The id of a shared object, and whether this is the first time it is met.
    std::int32_t sharedId(const void* object, bool& first);
    /// Queues a record to be written after the current object.
    void defer(std::function<void(NrbfWriter&)> writeRecord);
    /// Keeps a temporary alive until the stream is complete.
    void keepAlive(std::shared_ptr<const void> object) { kept_.push_back(std::move(object)); }

    /// Writes a primitive member value (a char as UTF-8; one outside the 16-bit range as U+FFFD).
    void primitive(NrbfPrimitive type, std::uint64_t raw);
    /// Writes a string as an inline string record.
    void inlineString(std::string_view text);
    /// Writes a reference to an object written elsewhere.
    void memberReference(std::int32_t id);
    /// Writes a null.
    void objectNull();
    /// Writes a class record of the given layout with its member values.
    void classRecord(const NrbfClassLayout& layout, std::int32_t id, const void* record);
    /// Writes a single-primitive array of raw values.
    void primitiveArray(std::int32_t id, NrbfPrimitive type, const std::vector<std::uint64_t>& raw);
    /// Writes a single-string array.
    void stringArray(std::int32_t id, const std::vector<std::string>& texts);

private:
    NrbfWriter() = default;

    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void record(NrbfRecordType type) { u8(std::uint8_t(type)); }
    void i32(std::int32_t value);
    void little(std::uint64_t value, int size);
    void name(std::string_view text);
    std::int32_t libraryId(const NrbfClassLayout& layout);
    void memberTypes(const NrbfClassLayout& layout);

    std::vector<std::uint8_t> bytes_;
    std::int32_t nextId_ = 1;
    std::deque<std::function<void(NrbfWriter&)>> pending_;
    std::vector<std::shared_ptr<const void>> kept_;
    std::unordered_map<const void*, std::int32_t> shared_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<const NrbfClassLayout*, std::int32_t> metadata_;
};

} // namespace platform
