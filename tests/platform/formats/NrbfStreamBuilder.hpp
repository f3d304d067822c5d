#pragma once
// Record streams assembled by hand, byte by byte the way the published format lays them out, for
// tests that compare the writer's output or feed the reader what another writer would produce.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::test {

/// The bytes of a stream.
using Bytes = std::vector<std::uint8_t>;

/// Assembles a stream by hand, the way the format lays it out.
class StreamBuilder {
public:
    /// One byte.
    StreamBuilder& u8(int value) {
        bytes_.push_back(std::uint8_t(value));
        return *this;
    }
    /// A little-endian 32-bit integer.
    StreamBuilder& i32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) u8(int(std::uint32_t(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    /// A length-prefixed string (the length in 7-bit groups).
    StreamBuilder& text(std::string_view value) {
        std::size_t length = value.size();
        for (; length >= 0x80; length >>= 7) u8(int(length & 0x7F) | 0x80);
        u8(int(length));
        bytes_.insert(bytes_.end(), value.begin(), value.end());
        return *this;
    }
    /// The stream header naming the root object.
    StreamBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    /// A library record.
    StreamBuilder& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).text(name); }
    /// A class record with one Int32 member "value" and one String member "name".
    StreamBuilder& smallClass(std::int32_t id, std::string_view name, std::int32_t libraryId) {
        return u8(5).i32(id).text(name).i32(2).text("value").text("name").u8(0).u8(1).u8(8).i32(libraryId);
    }
    /// A string object.
    StreamBuilder& string(std::int32_t id, std::string_view value) { return u8(6).i32(id).text(value); }
    /// A reference to an object written elsewhere.
    StreamBuilder& reference(std::int32_t id) { return u8(9).i32(id); }
    /// The end record.
    StreamBuilder& end() { return u8(11); }
    /// What has been assembled.
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

} // namespace platform::test
