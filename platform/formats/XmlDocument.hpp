#pragma once
// XML documents read from untrusted text and written back, on pugixml.

#include "platform/formats/ParseResult.hpp"

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A node of a document: pugixml's handle. A null node (from a lookup that found nothing) answers
/// every question with an empty value, so lookups chain safely.
using XmlNode = pugi::xml_node;

/// One XML document in memory. Nodes stay valid while the document lives, also across moves.
class XmlDocument {
public:
    /// Texts longer than this are refused unread.
    static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
    /// Elements nested deeper than this are refused.
    static constexpr int kMaxDepth = 256;

    /// An empty document (no root element).
    XmlDocument();
    /// Frees the document and invalidates its nodes.
    ~XmlDocument();
    /// Takes the other's document; its nodes stay valid.
    XmlDocument(XmlDocument&&) noexcept;
    /// Takes the other's document; its nodes stay valid.
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Parses untrusted text (UTF-8, or UTF-16 with a byte order mark); the error, with its
    /// offset, is logged and returned.
    static ParseResult<XmlDocument> parse(std::string_view text, std::string_view source = "XML");
    /// A new document holding only a root element of this name.
    static XmlDocument create(std::string_view rootName);

    /// The root element, or a null node.
    XmlNode root() const;
    /// The document as UTF-8 text with an XML declaration, indented or on one line.
    std::string save(bool indented = true) const;
    /// pugixml's document, for what the helpers do not cover.
    pugi::xml_document& document() { return *document_; }

private:
    std::unique_ptr<pugi::xml_document> document_;
};

/// The first child element of this name, or a null node.
XmlNode xmlChild(XmlNode parent, std::string_view name);
/// All text inside the node, the text of nested elements included, in document order.
std::string xmlText(XmlNode node);
/// The whole text of the first child element of this name ("" when there is none).
std::string xmlChildText(XmlNode parent, std::string_view name);
/// The value of an attribute, or the fallback when the node has none of that name.
std::string xmlAttribute(XmlNode node, std::string_view name, std::string fallback = {});
/// Sets an attribute, adding it when missing; false on a null node.
bool setXmlAttribute(XmlNode node, std::string_view name, std::string_view value);
/// Appends a child element, with text inside when given; a null node when the parent is null.
XmlNode appendXmlElement(XmlNode parent, std::string_view name, std::string_view text = {});

} // namespace platform
