/*
 * Converts picture levels to a flat XML document and back into pairs of element name and level.
 * Writing derives each element name from the position in the list, while reading keeps the names
 * it finds, in document order.
 */
#include "tools/content/PictureLevel.hpp"

#include "platform/formats/XmlDocument.hpp"

namespace tools {

std::string pictureLevelName(int level) { return "Level-" + std::to_string(level); }

std::string pictureLevelsXml(const std::vector<PictureLevel>& levels) {
    platform::XmlDocument document = platform::XmlDocument::create("Levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PictureLevel& level = levels[i];
        // Numbering starts at 1, so index 0 becomes "Level-1"; an empty list leaves the root
        // without children.
        platform::XmlNode node = platform::appendXmlElement(document.root(), pictureLevelName(int(i) + 1));
        platform::appendXmlElement(node, "Word", level.word);
        platform::appendXmlElement(node, "Key", level.key);
        platform::appendXmlElement(node, "Left", level.left);
        platform::appendXmlElement(node, "Right", level.right);
        platform::appendXmlElement(node, "ID", level.id);
    }
    return document.save(true);
}

std::optional<std::vector<std::pair<std::string, PictureLevel>>> readPictureLevels(std::string_view text, std::string_view source) {
    auto document = platform::XmlDocument::parse(text, source);
    if (!document.ok() || !document.value().root()) return std::nullopt;
    std::vector<std::pair<std::string, PictureLevel>> levels;
    for (const platform::XmlNode& node : document.value().root().children()) {
        // Other nodes, such as text or comments, may stand between the elements and would
        // otherwise be returned as levels.
        if (node.type() != pugi::node_element) continue;
        // Names are neither checked nor made unique here: gaps and repeated names reach the caller
        // as written.
        levels.emplace_back(node.name(), PictureLevel{platform::xmlChildText(node, "Word"), platform::xmlChildText(node, "Key"),
                                                      platform::xmlChildText(node, "Left"), platform::xmlChildText(node, "Right"),
                                                      platform::xmlChildText(node, "ID")});
    }
    return levels;
}

} // namespace tools
