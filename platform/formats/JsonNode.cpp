/*
 * Builds a whole document in memory from a JsonCursor and then serves it through small read-only
 * nodes. Parsing recurses value by value into an OrderedJson, which the root node moves into
 * shared ownership. Nodes made by child hold that shared document plus a pointer into it, so a
 * node keeps its document alive after the root is gone. Lookups that miss return a node on one
 * static null value, and the typed accessors return their fallback when the kind or range does not
 * fit.
 */
#include "platform/formats/JsonNode.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {
namespace {

const OrderedJson& nullValue() {
    static const OrderedJson value;
    return value;
}

/// An object's members in order; the ordered map is a vector, so positions are direct.
const OrderedJson::object_t& members(const OrderedJson& object) { return object.get_ref<const OrderedJson::object_t&>(); }

/// Whether the whole text is a number of type N.
template <class N>
bool readAll(std::string_view text, N& value) {
    // Success needs both no error and the end reached, since from_chars stops quietly at the first
    // character it cannot use.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() && read.ptr == text.data() + text.size();
}

/// Integers as signed 64 bits, or unsigned when they are larger; everything else as a double.
bool buildNumber(JsonCursor& in, OrderedJson& out) {
    std::string_view number;
    bool isInteger = false;
    if (!in.readNumber(number, isInteger)) return false;
    std::int64_t whole = 0;
    std::uint64_t positive = 0;
    double value = 0;
    // The order matters: 9223372036854775808 is too large for the signed type and lands in the
    // unsigned one, while 18446744073709551616 fits neither and becomes a double, which may round
    // it.
    if (isInteger && readAll(number, whole)) out = whole;
    else if (isInteger && readAll(number, positive)) out = positive;
    else if (readAll(number, value)) out = value;
    else return in.fail("number out of range");
    return true;
}

/// Builds the value at the cursor (depth is bounded by the cursor).
bool build(JsonCursor& in, OrderedJson& out) {
    // The caller must pass a fresh, null out, because the Null case reads past the word without
    // assigning anything.
    switch (in.peek()) {
    case JsonCursor::Kind::Object: {
        out = OrderedJson::object();
        std::string_view key;
        std::string scratch;
        // The result can be ignored: if entering fails, for instance on depth, nextKey returns
        // false and the check of failed() below reports it.
        in.enterObject();
        while (in.nextKey(key, scratch)) {
            std::string name(key);
            OrderedJson value;
            if (!build(in, value)) return false;
            // A repeated name overwrites the earlier value but keeps the position of its first
            // appearance.
            out[std::move(name)] = std::move(value);
        }
        return !in.failed();
    }
    case JsonCursor::Kind::Array:
        out = OrderedJson::array();
        in.enterArray();
        while (in.nextItem()) {
            OrderedJson value;
            if (!build(in, value)) return false;
            out.push_back(std::move(value));
        }
        return !in.failed();
    case JsonCursor::Kind::String: {
        std::string text;
        if (!in.readString(text)) return false;
        out = std::move(text);
        return true;
    }
    case JsonCursor::Kind::Number:
        return buildNumber(in, out);
    case JsonCursor::Kind::Bool: {
        bool flag = false;
        if (!in.readBool(flag)) return false;
        out = flag;
        return true;
    }
    case JsonCursor::Kind::Null:
        return in.readNull();
    case JsonCursor::Kind::End:
    case JsonCursor::Kind::Invalid:
        break;
    }
    // At the end of the text this records the error; after an earlier error it just returns false.
    return in.skipValue();
}

} // namespace

JsonNode::JsonNode() : node_(&nullValue()) {}

// node_ is set from document_, which relies on document_ being declared first in the class. The
// value is not changed afterwards, so pointers into it stay valid.
JsonNode::JsonNode(OrderedJson value) : document_(std::make_shared<const OrderedJson>(std::move(value))), node_(document_.get()) {}

JsonNode::JsonNode(std::shared_ptr<const OrderedJson> document, const OrderedJson* node)
    : document_(std::move(document)), node_(node) {}

ParseResult<JsonNode> JsonNode::parse(std::string_view text, std::string_view source) {
    JsonCursor in(text);
    OrderedJson root;
    // finish runs only after a complete root, so text such as "{} x" is refused too.
    if (!build(in, root) || !in.finish()) return in.logError(source);
    return JsonNode(std::move(root));
}

JsonNode JsonNode::child(const OrderedJson* node) const { return node ? JsonNode(document_, node) : JsonNode(); }

// True also for a member whose value is null, which member() alone cannot tell from a missing one.
bool JsonNode::has(std::string_view key) const { return node_->is_object() && node_->contains(key); }

JsonNode JsonNode::member(std::string_view key) const {
    if (!node_->is_object()) return {};
    const auto found = node_->find(key);
    return child(found == node_->end() ? nullptr : &*found);
}

// The library reports size 1 for strings, numbers and booleans, so the kind is tested first.
std::size_t JsonNode::size() const { return node_->is_object() || node_->is_array() ? node_->size() : 0; }

JsonNode JsonNode::element(std::size_t index) const {
    // size() is 0 for scalars, so whatever passes this test is an array or an object.
    if (index >= size()) return {};
    if (node_->is_array()) return child(&(*node_)[index]);
    return child(&(members(*node_).begin() + std::ptrdiff_t(index))->second);
}

std::string JsonNode::keyAt(std::size_t index) const {
    if (!node_->is_object() || index >= node_->size()) return {};
    return (members(*node_).begin() + std::ptrdiff_t(index))->first;
}

int JsonNode::asInt(int fallback) const {
    // The library counts unsigned values as integers too, so this test has to come first: read as
    // signed, 18446744073709551615 would turn into -1 and seem to fit. Numbers stored as doubles,
    // even 1.0, give the fallback.
    if (node_->is_number_unsigned()) {
        const auto number = node_->get<std::uint64_t>();
        return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
    }
    if (node_->is_number_integer()) {
        const auto number = node_->get<std::int64_t>();
        return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
    }
    return fallback;
}

float JsonNode::asFloat(float fallback) const {
    if (!node_->is_number()) return fallback;
    const double number = node_->get<double>();
    // Converting a double outside the float range is undefined behaviour, so 1e300 gives the
    // fallback.
    const bool fits = number <= std::numeric_limits<float>::max() && number >= std::numeric_limits<float>::lowest();
    return fits ? static_cast<float>(number) : fallback;
}

bool JsonNode::asBool(bool fallback) const { return node_->is_boolean() ? node_->get<bool>() : fallback; }

std::string JsonNode::asString(std::string fallback) const {
    return node_->is_string() ? node_->get_ref<const std::string&>() : std::move(fallback);
}

// With `replace`, invalid UTF-8 comes out as U+FFFD instead of throwing; a value handed to the
// constructor may contain some.
std::string JsonNode::dump() const { return node_->dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

} // namespace platform
