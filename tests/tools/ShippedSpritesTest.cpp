// The pictures the game ships: every language's sprite list names exactly the pictures its
// callers ask for, every listed frame exists inside its sheet's image (the word tree's list has
// its nineteen stages), and every letter the levels and help words show has its key picture.

#include "core/ShareClass.hpp"

#include "tools/content/Language.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/formats/ZipArchive.hpp"
#include "platform/ui/SpriteSheet.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace core::test {
namespace {

using platform::Resources;
using Json = nlohmann::json;

// The language number ends some names and sits inside others, so the patterns are spelled out. For
// language 2 they include "shop-best-2", "ADS-2-0" and "shouye-play2-1". With "jiangli1-2" to
// "jiangli6-2" the set holds 19 names.
std::set<std::string> expectedNames(int n) {
    const std::string id = std::to_string(n);
    std::set<std::string> names{"game-finishtitle0-" + id, "game-finishtitle1-" + id, "game-guanFinish-" + id,
                                "game-pagefinish-" + id,   "shop-best-" + id,         "shop-most-" + id,
                                "shop-special-" + id,      "special-title-" + id,     "ADS-" + id + "-0",
                                "ADS-" + id + "-1",        "shouye-play" + id + "-0", "shouye-play" + id + "-1",
                                "Game-bonus-" + id};
    for (int i = 1; i <= 6; ++i) names.insert("jiangli" + std::to_string(i) + "-" + id);
    return names;
}

/// The width and height a PNG's header announces (0, 0 when it is none).
std::pair<float, float> pngSize(const std::vector<std::uint8_t>& b) {
    // Width and height fill bytes 16 to 23 of a PNG, so a shorter buffer cannot be read. It gives
    // (0, 0), which makes the bounds checks fail for a frame of positive size.
    if (b.size() < 24) return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 02 00 give 512. The result is a float so that it
    // compares directly with the frame rectangles.
    auto word = [&](std::size_t at) { return float((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]); };
    return {word(16), word(20)};
}

/// The frame names of a shipped list, checking that each lies inside its sheet's image.
std::set<std::string> checkedFrames(const std::string& list) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object and so fails the next check.
    const Json root = Json::parse(Resources::loadText("Sprite/" + list), nullptr, false);
    EXPECT_TRUE(root.is_object() && root.contains("list")) << list;
    std::set<std::string> names;
    // The fatal ASSERT macros only work in functions returning void, so the helper reports with
    // EXPECT and leaves by hand.
    if (!root.is_object() || !root.contains("list")) return names;
    for (const Json& entry : root["list"]) {
        // Reading a string from another JSON type would throw, so such an entry is turned into an
        // empty path first.
        const auto split = platform::SpriteSheet::splitPath(entry.is_string() ? entry.get<std::string>() : "");
        EXPECT_TRUE(split) << entry;
        if (!split) continue;
        const std::string sheetPath = "Sprites/" + split->first;
        const auto sheet = platform::SpriteSheet::parse(Resources::loadText(sheetPath + ".json"), sheetPath);
        const platform::SpriteFrame* frame = sheet ? sheet->find(split->second) : nullptr;
        EXPECT_NE(frame, nullptr) << entry;
        if (!frame) continue;
        const auto [width, height] = pngSize(Resources::loadBytes(sheetPath + ".png"));
        // A frame may touch the image's edge: x 96 with width 32 fits an image 128 wide, x 97 does
        // not.
        EXPECT_LE(frame->rect.x + frame->rect.width, width) << entry;
        EXPECT_LE(frame->rect.y + frame->rect.height, height) << entry;
        // Only the frame name goes into the set, so the same name taken from two different sheets
        // also counts as a duplicate.
        EXPECT_TRUE(names.insert(split->second).second) << "listed twice: " << entry;
    }
    return names;
}

TEST(ShippedSprites, EveryLanguageListHoldsExactlyTheNamesItsCallersAskFor) {
    for (int n = 0; n < ShareClass::kLanguageCount; ++n) {
        SCOPED_TRACE(ShareClass::languestr[std::size_t(n)]);
        // Comparing whole sets catches both a missing name and a surplus one. The list file is
        // named by the bare number, such as "Sprite/0".
        EXPECT_EQ(checkedFrames(std::to_string(n)), expectedNames(n));
    }
}

TEST(ShippedSprites, TheSceneListsNameFramesThatExist) {
    EXPECT_TRUE(checkedFrames("theme_shou").contains("background"));
    EXPECT_GT(checkedFrames("KeyLeaf").size(), 1u) << "the key leaf grows over several frames";
    std::set<std::string> stages;
    // Stages below ten get a leading zero: "shu01" to "shu09", then "shu10" to "shu19".
    for (int stage = 1; stage <= 19; ++stage) stages.insert((stage < 10 ? "shu0" : "shu") + std::to_string(stage));
    EXPECT_EQ(checkedFrames("shu"), stages) << "one picture for each stage of the word tree";
}

/// Every "Sprites/..." path a JSON file names, wherever it stands.
void spritePaths(const Json& node, std::set<std::string>& paths) {
    if (node.is_string() && node.get<std::string>().starts_with("Sprites/")) paths.insert(node.get<std::string>());
    // Iterating a JSON object visits its values, so a path used as a key is not collected. Scalars
    // end the recursion.
    if (node.is_structured())
        for (const Json& child : node) spritePaths(child, paths);
}

TEST(ShippedSprites, TheLevelCompletePopupsPicturesExist) {
    const Json popup = Json::parse(Resources::loadText("Prefabs/theme/Theme_finishpanl"), nullptr, false);
    std::set<std::string> paths;
    spritePaths(popup, paths);
    // Without a minimum, a popup that failed to parse would leave the loop below empty and the
    // test would pass.
    EXPECT_GT(paths.size(), 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto split = platform::SpriteSheet::splitPath(path);
        ASSERT_TRUE(split);
        const std::string sheetPath = "Sprites/" + split->first;
        const auto sheet = platform::SpriteSheet::parse(Resources::loadText(sheetPath + ".json"), sheetPath);
        // Only the frame's presence is checked here, not whether it fits its image as in
        // checkedFrames.
        EXPECT_TRUE(sheet && sheet->find(split->second));
    }
}

// Hyphens, semicolons and line breaks are dropped as separators and repeats collapse: "CAT;COW"
// gives A, C, O, T and W. A space is kept, so it would need a key picture too.
std::set<char32_t> lettersOf(const std::string& text) {
    std::set<char32_t> out;
    for (char32_t c : platform::Unicode::toUtf32(text))
        if (c != '-' && c != ';' && c != '\r' && c != '\n') out.insert(c);
    return out;
}

TEST(ShippedSprites, EveryLetterOfTheLevelsAndHelpWordsHasAKeyPicture) {
    platform::Settings::load();
    const std::string password = platform::Settings::getString("content.archivePassword");
    for (const tools::Language& language : tools::languages()) {
        SCOPED_TRACE(std::string(language.name));
        std::set<char32_t> letters;
        for (const char* list : {"levelword", "eword", "sword"}) {
            const std::string path = language.listPath(list);
            const auto text = platform::ZipArchive::readText(Resources::loadBytes(path), password, path);
            ASSERT_TRUE(text.ok()) << path;
            // Merging moves over the letters not yet present, so one set gathers all three lists
            // and then the help word.
            letters.merge(lettersOf(text.value()));
        }
        const Json messages =
            Json::parse(Resources::loadText("Localization/" + std::string(language.name) + "/Messages"), nullptr, false);
        ASSERT_TRUE(messages.contains("HelpWord"));
        letters.merge(lettersOf(messages["HelpWord"].get<std::string>()));
        for (char32_t c : letters) {
            // Picture names are UTF-8, so a letter outside ASCII takes several bytes in the path.
            const std::string letter = platform::Unicode::toUtf8(std::u32string(1, c));
            EXPECT_TRUE(Resources::exists("Keys/" + letter)) << letter;
        }
    }
    // These ten pictures do not depend on a language, so they are checked once, after the loop.
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Resources::exists("Keys/g" + std::to_string(i))) << i;
}

} // namespace
} // namespace core::test
