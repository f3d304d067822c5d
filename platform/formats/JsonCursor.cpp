/*
 * Reads JSON text front to back through one byte position, handing out values as the caller asks
 * for them. Callers look with peek and then call the reader that fits; a container is entered
 * first and then stepped through with nextKey or nextItem, with one value read or skipped between
 * two steps. A reader that succeeds leaves the cursor just past what it consumed. The first error
 * is stored and makes later peeks report Invalid, so loops over members and items end by
 * themselves and the caller can test for failure afterwards. Once the root value is read, finish
 * rejects trailing text.
 */
#include "platform/formats/JsonCursor.hpp"

#include "platform/engine/Log.hpp"

#include <array>

namespace platform {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The length of the well-formed UTF-8 sequence at text[pos] (a lead byte of 0x80 or above), or 0:
/// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t pos) {
    // Positions past the end read as 0, which lies below every allowed range, so a sequence cut
    // off by the end of the text yields 0 without a bounds check of its own.
    const auto byte = [&](std::size_t i) { return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u; };
    const unsigned lead = byte(0);
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF, so all of them fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // Four leads narrow the range of the second byte: E0 80 80 would be overlong, ED A0 80 would
    // encode the surrogate U+D800, F0 80 would be overlong again and F4 90 would pass U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(byte(i)))) return 0;
    return length;
}

/// Where the run of plain ASCII string bytes (no quote, backslash or control character) from
/// `pos` ends; walked with a local index, since most strings hold nothing else.
std::size_t plainAsciiEnd(std::string_view text, std::size_t pos) {
    // Built at compile time, so the scan costs one lookup per byte. Bytes of 0x80 and above stay
    // false, which sends them to the UTF-8 check in scanString.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (unsigned c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();
    const char* data = text.data();
    const std::size_t size = text.size();
    while (pos < size && kPlain[static_cast<unsigned char>(data[pos])]) ++pos;
    return pos;
}

// Picks the shortest form for the code point, with the lead byte holding the top bits and 6 bits
// in each byte after it: 0x20AC gives E2 82 AC. Surrogates must be ruled out by the caller, as
// decodeEscape does.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

// The text is only viewed, not copied, so it must outlive the cursor and the views handed out by
// nextKey and readNumber.
JsonCursor::JsonCursor(std::string_view text, BadStrings badStrings) : text_(text), badStrings_(badStrings) {
    if (text_.size() > kMaxBytes) {
        fail("text of " + std::to_string(text_.size()) + " bytes is over the limit of " + std::to_string(kMaxBytes));
        return;
    }
    // Starting at 3 steps over the byte order mark; error offsets still count from the first byte
    // of the text.
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

// Without an error this refers to a shared empty one, so the reference is valid either way.
const ParseError& JsonCursor::error() const {
    static const ParseError none{};
    return error_ ? *error_ : none;
}

ParseError JsonCursor::logError(std::string_view source) const {
    const ParseError& failure = error();
    Log::error(std::string(source) + ": cannot read JSON: " + failure.message + " (at byte " + std::to_string(failure.offset) + ")");
    return failure;
}

std::string_view JsonCursor::kindName(Kind kind) {
    switch (kind) {
    case Kind::Object:
        return "object";
    case Kind::Array:
        return "array";
    case Kind::String:
        return "string";
    case Kind::Number:
        return "number";
    case Kind::Bool:
        return "bool";
    case Kind::Null:
        return "null";
    case Kind::End:
        return "end of text";
    case Kind::Invalid:
        break;
    }
    return "invalid text";
}

// Later failures are usually consequences of the first, so they change neither the message nor the
// offset. Returning false lets callers write `return fail(...)`.
bool JsonCursor::fail(std::string message) {
    if (!error_) error_ = ParseError{std::move(message), pos_};
    return false;
}

/// A string that is not valid UTF-8: the end of the walk, or only a mark on the string.
bool JsonCursor::stringIsBad(std::string message) {
    if (badStrings_ == BadStrings::Stop) return fail(std::move(message));
    // Returning true lets scanString carry on to the closing quote, so the walk stays in step with
    // the text.
    badString_ = true;
    return true;
}

void JsonCursor::skipWhitespace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

void JsonCursor::skipDigits() {
    while (atDigit()) ++pos_;
}

// Judges the value by its first character alone and consumes nothing but whitespace, so it can be
// repeated; the reader that follows checks the rest.
JsonCursor::Kind JsonCursor::peek() {
    if (failed()) return Kind::Invalid;
    skipWhitespace();
    if (pos_ >= text_.size()) return Kind::End;
    switch (text_[pos_]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    default:
        if (text_[pos_] == '-' || atDigit()) return Kind::Number;
    }
    fail(std::string("unexpected character '") + text_[pos_] + "'");
    return Kind::Invalid;
}

bool JsonCursor::enter(char open) {
    if (failed() || !at(open)) return fail(std::string("expected '") + open + "'");
    // Checked before the increment, so depth_ reaches kMaxDepth at most and stays inside first_,
    // which has one slot more. The limit also bounds the recursion in skipValue.
    if (depth_ >= kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ++pos_;
    first_[std::size_t(++depth_)] = true;
    return true;
}

// Skips whitespace even when the bracket is not there, so the callers can test for a comma
// straight away.
bool JsonCursor::leaveIfAt(char close) {
    skipWhitespace();
    if (!at(close)) return false;
    ++pos_;
    --depth_;
    return true;
}

bool JsonCursor::enterObject() {
    // Called for its side effects: it skips whitespace, and it records an unexpected character
    // before enter would report the missing brace.
    peek();
    return enter('{');
}

bool JsonCursor::enterArray() {
    peek();
    return enter('[');
}

// A comma is required before every item but the first. After "[1," this returns true, and a
// following ']' is then refused by peek as the start of a value, so trailing commas are errors.
bool JsonCursor::nextItem() {
    if (failed() || leaveIfAt(']')) return false;
    if (!first_[std::size_t(depth_)]) {
        if (!at(',')) return fail("expected ',' or ']'");
        ++pos_;
    }
    first_[std::size_t(depth_)] = false;
    return true;
}

bool JsonCursor::nextKey(std::string_view& key, std::string& scratch) {
    if (failed() || leaveIfAt('}')) return false;
    if (!first_[std::size_t(depth_)]) {
        if (!at(',')) return fail("expected ',' or '}'");
        ++pos_;
        // scanString takes for granted that the cursor is on a quote, so the space after the comma
        // has to be skipped here; nextItem leaves that to the peek of the value's reader.
        skipWhitespace();
    }
    first_[std::size_t(depth_)] = false;
    if (!at('"')) return fail("expected a member name");
    if (!scanString(key, scratch)) return false;
    skipWhitespace();
    if (!at(':')) return fail("expected ':'");
    ++pos_;
    return true;
}

bool JsonCursor::readString(std::string& out) {
    if (peek() != Kind::String) return fail("expected a string");
    std::string_view view;
    if (!scanString(view, out)) return false;
    // After an escape the view already points into out, which served as scratch; otherwise it
    // points into the text and is copied now.
    if (view.data() != out.data()) out.assign(view);
    return true;
}

// Expects the cursor on the opening quote. Without escapes the view is a slice of the text and
// scratch is left untouched; with one, the view is into scratch and lasts only until scratch
// changes.
bool JsonCursor::scanString(std::string_view& view, std::string& scratch) {
    const std::size_t start = ++pos_; // after the opening quote
    bool decoded = false;             // an escape was met: the text is built in scratch
    // Cleared for each string, member names and skipped strings included, so the mark must be
    // asked for before the next one is scanned.
    badString_ = false;
    while (pos_ < text_.size()) {
        const std::size_t plainEnd = plainAsciiEnd(text_, pos_);
        if (decoded) scratch.append(text_.substr(pos_, plainEnd - pos_));
        pos_ = plainEnd;
        if (pos_ >= text_.size()) break;
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            view = decoded ? std::string_view(scratch) : text_.substr(start, pos_ - start);
            ++pos_;
            return true;
        }
        if (c < 0x20) return fail("control character in a string");
        if (c == '\\') {
            // The first escape copies everything read so far; from then on each run is appended to
            // scratch.
            if (!decoded) scratch.assign(text_.substr(start, pos_ - start));
            decoded = true;
            if (!decodeEscape(scratch)) return false;
            continue;
        }
        std::size_t length = c < 0x80 ? 1 : utf8Length(text_, pos_);
        if (length == 0) {
            if (!stringIsBad("invalid UTF-8 in a string")) return false;
            length = 1; // the stray byte is kept as it is
        }
        if (decoded) scratch.append(text_.substr(pos_, length));
        pos_ += length;
    }
    return fail("unterminated string");
}

bool JsonCursor::readHex4(unsigned& unit) {
    // Checking all four digits up front lets the loop index the text without further tests.
    if (pos_ + 4 > text_.size()) return fail("short \\u escape");
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        // Each digit moves the earlier ones up by 4 bits: "00e9" ends as 0xE9.
        unit <<= 4;
        if (c >= '0' && c <= '9') unit |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') unit |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') unit |= unsigned(c - 'A' + 10);
        else return fail("bad \\u escape");
    }
    return true;
}

// Starts on the backslash and ends after the whole escape, appending the decoded bytes to out. Any
// character outside the cases below is an error in both modes.
bool JsonCursor::decodeEscape(std::string& out) {
    ++pos_; // the backslash
    if (pos_ >= text_.size()) return fail("unterminated string");
    const char c = text_[pos_++];
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += c;
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u':
        break;
    default:
        return fail("bad escape in a string");
    }
    unsigned code = 0;
    if (!readHex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return stringIsBad("unpaired surrogate in a string");
    if (code >= 0xD800 && code <= 0xDBFF) {
        unsigned low = 0;
        if (!text_.substr(pos_).starts_with("\\u")) return stringIsBad("unpaired surrogate in a string");
        pos_ += 2;
        if (!readHex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return stringIsBad("unpaired surrogate in a string");
        // Each half carries 10 bits above the 0x10000 base: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
}

bool JsonCursor::readNumber(std::string_view& number, bool& isInteger) {
    if (peek() != Kind::Number) return fail("expected a number");
    const std::size_t start = pos_;
    if (at('-')) ++pos_;
    // A leading zero stands alone: of "01" only "0" is taken, and the left-over digit fails at the
    // next separator check or in finish.
    if (at('0')) ++pos_;
    else if (atDigit()) skipDigits();
    else return fail("bad number");
    // Goes by spelling, not value: "1.0" and "1e3" both count as non-integers.
    isInteger = true;
    if (at('.')) {
        ++pos_;
        isInteger = false;
        if (!atDigit()) return fail("bad number");
        skipDigits();
    }
    if (at('e') || at('E')) {
        ++pos_;
        isInteger = false;
        if (at('+') || at('-')) ++pos_;
        if (!atDigit()) return fail("bad number");
        skipDigits();
    }
    number = text_.substr(start, pos_ - start);
    return true;
}

// Matches the word only, not what follows it: "nullx" passes here and the "x" is refused by the
// next step.
bool JsonCursor::readLiteral(std::string_view word) {
    if (!text_.substr(pos_).starts_with(word)) return fail("bad literal");
    pos_ += word.size();
    return true;
}

bool JsonCursor::readBool(bool& out) {
    if (peek() != Kind::Bool) return fail("expected true or false");
    // peek looked at the first letter only, so it picks the word and readLiteral verifies it in
    // full.
    out = text_[pos_] == 't';
    return readLiteral(out ? "true" : "false");
}

bool JsonCursor::readNull() {
    if (peek() != Kind::Null) return fail("expected null");
    return readLiteral("null");
}

// Goes through the same readers as a real read, so skipped text obeys the same syntax, UTF-8 and
// depth rules. The loops ignore the inner results because a failure makes nextKey and nextItem
// return false.
bool JsonCursor::skipValue() {
    std::string_view view;
    std::string scratch;
    bool flag = false;
    switch (peek()) {
    case Kind::Object:
        if (!enterObject()) return false;
        while (nextKey(view, scratch)) skipValue();
        return !failed();
    case Kind::Array:
        if (!enterArray()) return false;
        while (nextItem()) skipValue();
        return !failed();
    case Kind::String:
        return scanString(view, scratch);
    case Kind::Number:
        return readNumber(view, flag);
    case Kind::Bool:
        return readBool(flag);
    case Kind::Null:
        return readNull();
    case Kind::End:
        return fail("unexpected end of text");
    case Kind::Invalid:
        break;
    }
    return false;
}

// Call it after the root value has been read; any value still unread counts as unexpected text.
bool JsonCursor::finish() {
    if (failed()) return false;
    skipWhitespace();
    if (pos_ != text_.size()) return fail("unexpected text after the document");
    return true;
}

} // namespace platform
