#pragma once
// A streaming reader of untrusted JSON text: one pass, no tree, every byte validated.

#include "platform/formats/ParseResult.hpp"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Walks JSON text value by value. The first syntax error stops the walk: every later call
/// returns false (or Kind::Invalid) and error() says what and where. Strings are checked to be
/// valid UTF-8 (an error too, unless the cursor marks them instead), nesting and size are
/// limited, a leading byte order mark is skipped.
class JsonCursor {
public:
    /// What a string that is not valid UTF-8 (raw bytes, or an unpaired surrogate escape) does:
    /// stop the walk, or be read with its bad parts kept raw and marked (see badString).
    enum class BadStrings { Stop, Mark };
    /// Texts longer than this are refused unread.
    static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
    /// Arrays and objects nested deeper than this are refused.
    static constexpr int kMaxDepth = 64;

    /// What the next value is.
    enum class Kind { Object, Array, String, Number, Bool, Null, End, Invalid };

    /// A cursor at the start of the text.
    explicit JsonCursor(std::string_view text, BadStrings badStrings = BadStrings::Stop);

    /// The kind of the next value (End at the end of the text; Invalid after an error or on a
    /// character that starts no value, which is an error).
    Kind peek();
    /// Steps into the object at the cursor.
    bool enterObject();
    /// The next member's name (pointing into the text, or into scratch when it had escapes),
    /// with the cursor on its value; false at the object's end.
    bool nextKey(std::string_view& key, std::string& scratch);
    /// Steps into the array at the cursor.
    bool enterArray();
    /// Moves to the next item; false at the array's end.
    bool nextItem();
    /// Reads the string at the cursor, escapes decoded.
    bool readString(std::string& out);
    /// Reads the number at the cursor as its text, and whether it is written as an integer.
    bool readNumber(std::string_view& number, bool& isInteger);
    /// Reads true or false.
    bool readBool(bool& out);
    /// Reads null.
    bool readNull();
    /// Reads past the value at the cursor, checking it all the same.
    bool skipValue();
    /// Checks that only whitespace follows.
    bool finish();

    /// Stops the walk with an error at the cursor (also for values the caller cannot take);
    /// the first error stays. Always false.
    bool fail(std::string message);
    /// Whether an error stopped the walk.
    bool failed() const { return error_.has_value(); }
    /// Whether the last string or member name read was not valid UTF-8 (only with BadStrings::Mark).
    bool badString() const { return badString_; }
    /// The error that stopped the walk.
    const ParseError& error() const;
    /// Logs the error with the source's name in front and returns it.
    ParseError logError(std::string_view source) const;
    /// The readable name of a kind ("object", "string", ...).
    static std::string_view kindName(Kind kind);

private:
    void skipWhitespace();
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool atDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    void skipDigits();
    bool enter(char open);
    bool leaveIfAt(char close);
    bool scanString(std::string_view& view, std::string& scratch);
    bool decodeEscape(std::string& out);
    bool readHex4(unsigned& unit);
    bool readLiteral(std::string_view word);
    bool stringIsBad(std::string message);

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::bitset<kMaxDepth + 1> first_; // per open container: nothing read in it yet
    std::optional<ParseError> error_;
    BadStrings badStrings_;
    bool badString_ = false;
};

} // namespace platform
