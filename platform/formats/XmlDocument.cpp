/*
 * Reads XML text into a pugixml tree, looks things up and changes them through node handles, and
 * writes the tree back as text. Parsing checks the size first, then lets pugixml build the tree,
 * then measures its depth, and either failure path logs before returning the error. The depth
 * check and the text collector share one iterative tree walk. Nodes point into the tree that the
 * document owns, so the document must outlive them.
 */
#include "platform/formats/XmlDocument.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Collects pugixml's output in a string.
class StringWriter final : public pugi::xml_writer {
public:
    // pugixml hands over its output in pieces, so each call appends.
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

bool isText(XmlNode node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

/// Visits every node below the top one in document order, with its depth below the top (1 for
/// children). Iterative, so a deep document cannot exhaust the stack. Stops when visit returns false.
template <class Visit>
bool walkBelow(XmlNode top, Visit visit) {
    int depth = 1;
    XmlNode current = top.first_child();
    while (current) {
        if (!visit(current, depth)) return false;
        if (XmlNode down = current.first_child()) {
            current = down;
            ++depth;
            continue;
        }
        // Climbs from a finished branch to the nearest node with a next sibling. For a(b), c below
        // top: b at depth 2 has none, so the walk returns to a at depth 1 and moves on to c. The
        // comparison with top keeps a walk over a nested element from running into that element's
        // own siblings.
        while (current != top && !current.next_sibling()) {
            current = current.parent();
            --depth;
        }
        if (current == top) break;
        current = current.next_sibling();
    }
    return true;
}

ParseResult<XmlDocument> failure(std::string_view source, std::string message, std::size_t offset) {
    Log::error(std::string(source) + ": cannot read XML: " + message + " (at byte " + std::to_string(offset) + ")");
    return ParseError{std::move(message), offset};
}

} // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
// A moved-from document holds a null pointer, so it may only be destroyed or assigned to; root()
// and save() would dereference null.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

ParseResult<XmlDocument> XmlDocument::parse(std::string_view text, std::string_view source) {
    if (text.size() > kMaxBytes)
        return failure(source, "text of " + std::to_string(text.size()) + " bytes is over the limit", 0);
    XmlDocument doc;
    // load_buffer parses a private copy, so the caller's text may go away afterwards. The default
    // options drop comments, declarations and whitespace-only text, so a later save does not bring
    // them back.
    const pugi::xml_parse_result result =
        doc.document_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    // The offset is signed in pugixml; clamping at 0 keeps a negative one from turning into a huge
    // size.
    if (!result) return failure(source, result.description(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
    // The walk starts at the document node, so the root element has depth 1. Text nodes count as a
    // level too: text directly in the root has depth 2.
    const bool shallow = walkBelow(*doc.document_, [](XmlNode, int depth) { return depth <= kMaxDepth; });
    if (!shallow) return failure(source, "elements nested deeper than " + std::to_string(kMaxDepth) + " levels", 0);
    return doc;
}

XmlDocument XmlDocument::create(std::string_view rootName) {
    XmlDocument doc;
    appendXmlElement(*doc.document_, rootName);
    return doc;
}

XmlNode XmlDocument::root() const { return document_->document_element(); }

std::string XmlDocument::save(bool indented) const {
    StringWriter writer;
    document_->save(writer, "  ", indented ? pugi::format_default : pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.text);
}

XmlNode xmlChild(XmlNode parent, std::string_view name) {
    for (XmlNode child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name()) return child;
    return {};
}

std::string xmlText(XmlNode node) {
    if (isText(node)) return node.value();
    std::string text;
    walkBelow(node, [&text](XmlNode below, int) {
        if (isText(below)) text += below.value();
        return true;
    });
    return text;
}

std::string xmlChildText(XmlNode parent, std::string_view name) { return xmlText(xmlChild(parent, name)); }

std::string xmlAttribute(XmlNode node, std::string_view name, std::string fallback) {
    // An attribute that is present but empty gives "", not the fallback.
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
        if (name == attribute.name()) return attribute.value();
    return fallback;
}

bool setXmlAttribute(XmlNode node, std::string_view name, std::string_view value) {
    if (node.type() != pugi::node_element) return false;
    // pugixml takes null-terminated strings, which a string_view does not promise, hence the
    // copies.
    const std::string key(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    if (!attribute) attribute = node.append_attribute(key.c_str());
    return attribute.set_value(std::string(value).c_str());
}

XmlNode appendXmlElement(XmlNode parent, std::string_view name, std::string_view text) {
    XmlNode element = parent.append_child(std::string(name).c_str());
    // Empty text adds no text node, so the element stays without children.
    if (element && !text.empty()) element.text().set(std::string(text).c_str());
    return element;
}

} // namespace platform
