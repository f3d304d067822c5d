#pragma once
// Reading and writing declared records as .NET binary record streams (see NrbfLayout.hpp for how
// a record declares itself). A stream that cannot be read is an error value and a log line.

#include "platform/engine/Log.hpp"
#include "platform/formats/NrbfCodec.hpp"
#include "platform/formats/ParseResult.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The generic reader and writer of declared records.
class Nrbf {
public:
    /// Reads a stream whose root object is a T; `source` names it in the log line of a failure.
    template <NrbfRecord T>
    static ParseResult<T> read(std::span<const std::uint8_t> bytes, std::string_view source,
                               const NrbfLimits& limits = {}) {
        NrbfReader reader(bytes, NrbfClassLayout::of<T>(), limits);
        T record;
        if (reader.parse() && reader.readRoot(&record)) return record;
        logFailure(source, reader.error());
        return reader.error();
    }

    /// The stream of a record: header, libraries, the record and what it refers to, end record.
    template <NrbfRecord T>
    static std::vector<std::uint8_t> write(const T& record) {
        return NrbfWriter::write(NrbfClassLayout::of<T>(), &record);
    }

private:
    static void logFailure(std::string_view source, const ParseError& error) {
        Log::warning(std::string(source) + ": cannot read the record stream: " + error.message + " (at byte " +
                     std::to_string(error.offset) + ")");
    }
};

} // namespace platform
