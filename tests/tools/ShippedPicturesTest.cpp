// The picture content as the game reads it: the level XML through the resource lookup (beside
// the letter-wheel folders of the same names), every level picture, emoji image and picture-word
// half decoded by the platform's WebP reader from the rendered root, the picture words' halves
// through the sprite list, and a glyph picture for every letter of every level. The renderer
// gives the same bytes twice.

#include "core/SpriteListAsset.hpp"
#include "picturegame/PictureLevelRules.hpp"

#include "tools/content/EmojiTable.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/PictureContent.hpp"
#include "tools/pictures/PictureRenderer.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/formats/ImageDecoder.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/formats/XmlDocument.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

namespace tools::test {
namespace {

using platform::Resources;

struct LevelResource {
    std::string_view name;
    int count;
};

const LevelResource kLevelResources[] = {{PicturePaths::kEnglish, PicturePaths::kEnglishLevels},
                                         {PicturePaths::kEnglishText, PicturePaths::kEnglishLevels},
                                         {PicturePaths::kSpanish, PicturePaths::kSpanishLevels},
                                         {PicturePaths::kQuiz, PicturePaths::kQuizLevels}};

/// The decoded size of a rendered picture, or (0, 0).
std::pair<int, int> decodedSize(const std::string& path) {
    const auto image = platform::ImageDecoder::decodeWebp(Resources::loadBytes(path), path);
    return image ? std::make_pair(image->width, image->height) : std::make_pair(0, 0);
}

TEST(ShippedPictures, EveryLevelParsesAndItsPictureAndGlyphsAreThere) {
    std::set<std::string> ids;
    for (const LevelResource& resource : kLevelResources) {
        SCOPED_TRACE(std::string(resource.name));
        // "English" is the XML file, not the letter-wheel folder "English/" beside it.
        const auto document = platform::XmlDocument::parse(Resources::loadText(resource.name), resource.name);
        ASSERT_TRUE(document.ok());
        for (int level = 1; level <= resource.count; ++level) {
            const platform::XmlNode node = platform::xmlChild(document.value().root(), "Level-" + std::to_string(level));
            ASSERT_TRUE(node) << level;
            const std::string word = platform::xmlChildText(node, "Word");
            EXPECT_GE(platform::Unicode::length(platform::xmlChildText(node, "Key")), picturegame::PictureLevelRules::kKeys);
            for (char32_t letter : platform::Unicode::toUtf32(word)) {
                if (letter == U' ') continue;
                const auto glyph = picturegame::PictureLevelRules::glyphName(letter);
                ASSERT_TRUE(glyph) << word;
                EXPECT_TRUE(Resources::exists(std::string(picturegame::PictureLevelRules::kGlyphFolder) + std::string(*glyph))) << word;
            }
            ids.insert(platform::xmlChildText(node, "ID"));
        }
    }
    for (const std::string& id : ids)
        EXPECT_EQ(decodedSize("original/" + id), std::make_pair(860, 380)) << id;
}

TEST(ShippedPictures, EveryWordToEmojiNameHasAnImage) {
    std::set<std::string> names;
    for (int level = 1; level <= PicturePaths::kEmojiLevels; ++level) {
        const auto json = nlohmann::json::parse(Resources::loadText("EmojiConfig/level" + std::to_string(level)), nullptr, false);
        ASSERT_TRUE(json.is_object()) << level;
        for (const auto& name : json["optionlist"]) names.insert(name.get<std::string>());
    }
    for (const std::string& name : names) EXPECT_EQ(decodedSize("Emoji_webp/" + name), std::make_pair(128, 128)) << name;
}

/// Decodes every picture it is asked for; the sprite's name is the path, as the backend's is.
class DecodingSource : public platform::SpriteSource {
public:
    platform::SpriteRef load(std::string_view path) override {
        if (!platform::ImageDecoder::decodeWebp(Resources::loadBytes(path), path)) return nullptr;
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = std::string(path);
        return sprite;
    }
};

TEST(ShippedPictures, TheSpriteListGivesBothHalvesOfEveryPictureWord) {
    platform::SpriteSource::install(std::make_shared<DecodingSource>());
    auto list = core::SpriteListAsset::load("DualImages");
    platform::SpriteSource::install(nullptr);
    ASSERT_TRUE(list);
    list->Init();
    const std::vector<std::string> words = splitLines(Resources::loadText("PicWord"));
    EXPECT_GE(words.size(), 100u);
    EXPECT_NE(std::find(words.begin(), words.end(), "COWBOY"), words.end());
    for (const std::string& word : words)
        for (const char* half : {"_1", "_2"}) EXPECT_TRUE(list->nameSpriteDir.count(word + half)) << word << half;
}

TEST(ShippedPictures, TheRendererGivesTheSameBytesAsTheBuildDid) {
    const auto table = EmojiTable::load(std::filesystem::path(DUOGLYPH_SOURCE_DIR) / "tools/content/emoji.tsv");
    ASSERT_TRUE(table);
    const pictures::EmojiFont font(DUOGLYPH_EMOJI_FONT);
    ASSERT_TRUE(font.ok());
    const pictures::PictureRenderer renderer(font);
    const std::vector<std::string> pair = {table->byStem("sun")->text, table->byStem("flower")->text};
    const auto first = renderer.level(pair), second = renderer.level(pair);
    ASSERT_TRUE(first && second);
    const auto bytes = pictures::PictureRenderer::encode(*first, true);
    EXPECT_EQ(bytes, pictures::PictureRenderer::encode(*second, true));
    EXPECT_EQ(bytes, Resources::loadBytes("original/sun__flower"));
}

TEST(ShippedPictures, AnEmojiThatShapesToMoreThanOneGlyphIsRefused) {
    const pictures::EmojiFont font(DUOGLYPH_EMOJI_FONT);
    const pictures::PictureRenderer renderer(font);
    EXPECT_TRUE(renderer.single("\U0001F436", 128));
    // A dog and an apple joined by a zero-width joiner: no such emoji, so two glyphs.
    EXPECT_FALSE(renderer.single("\U0001F436\u200D\U0001F34E", 128));
    EXPECT_FALSE(renderer.level({"\U0001F436", "AB"}));
}

} // namespace
} // namespace tools::test
