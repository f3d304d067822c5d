#pragma once
// A read-only view of parsed JSON that keeps the members of objects in the text's order.

#include "platform/formats/JsonCursor.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A JSON value whose objects keep their members in the order they were read or added.
using OrderedJson = nlohmann::ordered_json;

/// One value of a parsed document. Copies are cheap and share the document; asking for a member
/// or item that is not there gives a null node, so lookups chain safely: `doc.member("a").element(2)`.
class JsonNode {
public:
    /// A null node.
    JsonNode();
    /// The root of a document that takes ownership of the value.
    explicit JsonNode(OrderedJson value);

    /// Parses untrusted text with the limits of JsonCursor; the error is logged and returned.
    /// Numbers beyond the range of a double are refused.
    static ParseResult<JsonNode> parse(std::string_view text, std::string_view source = "JSON");

    /// Whether the value is null (also for a node that was not there).
    bool isNull() const { return node_->is_null(); }
    /// Whether the value is an object.
    bool isObject() const { return node_->is_object(); }
    /// Whether the value is an array.
    bool isArray() const { return node_->is_array(); }
    /// Whether the value is a string.
    bool isString() const { return node_->is_string(); }
    /// Whether the value is a number.
    bool isNumber() const { return node_->is_number(); }
    /// Whether the value is a boolean.
    bool isBool() const { return node_->is_boolean(); }

    /// Whether an object has a member of this name.
    bool has(std::string_view key) const;
    /// The member of this name, or a null node.
    JsonNode member(std::string_view key) const;
    /// Members of an object or items of an array; 0 for anything else.
    std::size_t size() const;
    /// The item of an array, or the value of an object's member, at a position (a null node past the end).
    JsonNode element(std::size_t index) const;
    /// The name of an object's member at a position, or an empty string.
    std::string keyAt(std::size_t index) const;

    /// An integer that fits an int, else the fallback.
    int asInt(int fallback = 0) const;
    /// Any number as a float (when it fits), else the fallback.
    float asFloat(float fallback = 0) const;
    /// A boolean, else the fallback.
    bool asBool(bool fallback = false) const;
    /// A string, else the fallback.
    std::string asString(std::string fallback = {}) const;

    /// The value as compact JSON text, members in order.
    std::string dump() const;
    /// The underlying value, for what the accessors do not cover.
    const OrderedJson& json() const { return *node_; }

private:
    JsonNode(std::shared_ptr<const OrderedJson> document, const OrderedJson* node);
    JsonNode child(const OrderedJson* node) const;

    std::shared_ptr<const OrderedJson> document_;
    const OrderedJson* node_;
};

} // namespace platform
