// XML text of any shape: parsing, reading every text, and saving must never crash, and a saved
// document must parse again.

#include "platform/formats/XmlDocument.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!doc) return 0;
    const platform::XmlNode root = doc->root();
    (void)platform::xmlText(root);
    (void)platform::xmlChildText(root, "Level-1");
    (void)platform::xmlAttribute(root.first_child(), "ID");
    platform::setXmlAttribute(root, "checked", "yes");
    if (!platform::XmlDocument::parse(doc->save(false), "fuzz again")) std::abort();
    return 0;
}
