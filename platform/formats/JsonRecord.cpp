/*
 * Keeps the path and the warnings of one record read. Codecs enter and leave path segments while
 * they walk, and mismatch or reject turns the current path into a warning.
 */
#include "platform/formats/JsonRecord.hpp"

#include "platform/engine/Log.hpp"

namespace platform::detail {

bool RecordReader::mismatch(std::string_view expected, JsonCursor& in) {
    const JsonCursor::Kind found = in.peek();
    if (found == JsonCursor::Kind::Invalid || found == JsonCursor::Kind::End) return in.skipValue(); // a broken text, not a bad value
    reject(expected, JsonCursor::kindName(found));
    // The bad value must still be consumed, or the next nextKey or nextItem would start in the
    // middle of it.
    in.skipValue();
    return false;
}

bool RecordReader::reject(std::string_view expected, std::string_view found) {
    if (warnings_.size() >= kMaxWarnings) {
        ++dropped_;
        return false;
    }
    // The field that keeps its default is the innermost member around the bad value.
    std::size_t field = path_.size();
    while (field > 0 && path_[field - 1].isIndex) --field;
    std::string message = source_ + ": \"" + pathText(path_.size()) + "\": expected " + std::string(expected) + ", found " +
                          std::string(found) + "; ";
    // For the path A[2] field drops to 1, so the message says that "A" keeps its default; A[2].B
    // ends in a member and keeps its own.
    message += field == path_.size() ? "keeping its default" : "\"" + pathText(field) + "\" keeps its default";
    Log::warning(message);
    warnings_.push_back(std::move(message));
    return false;
}

std::string RecordReader::pathText(std::size_t segments) const {
    std::string text;
    for (std::size_t i = 0; i < segments; ++i) {
        const Segment& segment = path_[i];
        if (segment.isIndex) {
            text += "[" + std::to_string(segment.index) + "]";
        } else {
            if (!text.empty()) text += '.';
            text += segment.key;
        }
    }
    return text;
}

std::vector<std::string> RecordReader::takeWarnings() {
    if (dropped_ > 0) {
        std::string message = source_ + ": " + std::to_string(dropped_) + " more values of the wrong type were ignored";
        Log::warning(message);
        warnings_.push_back(std::move(message));
        dropped_ = 0;
    }
    return std::move(warnings_);
}

double shortestDouble(float value) {
    char text[32];
    // Plain widening would turn 0.1f into 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = value;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

} // namespace platform::detail
