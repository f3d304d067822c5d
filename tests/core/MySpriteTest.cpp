/*
 * Checks how language changes and scene names turn into sprites looked up by name. Small JSON
 * lists are written to a temporary data folder, a recording sprite source takes the place of the
 * real one, and ShareClass::languageNow reaches MySprite through the installed hooks. Language
 * sprites are replaced at each change, scene sprites pile up, and letter pictures bypass both
 * lists. The sprite source and the sprite maps are shared static state, so the fixture installs
 * its source before the hooks and removes it at the end.
 */
#include "core/CoreTypes.hpp"
#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"

#include "platform/ui/SpriteSource.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace core::test {
namespace {

using platform::SpriteRef;

/// Gives a sprite named after the last path segment for every path that holds "/" and is not
/// under "Gone/", and records what it was asked for.
class RecordingSource : public platform::SpriteSource {
public:
    // Makes a new sprite on each call, so comparing pointers shows whether something was loaded
    // again. The path is recorded before the "Gone/" check, so failed loads are in asked as well.
    // In a path without a slash rfind gives npos, and npos + 1 is 0, which makes the whole path
    // the name.
    SpriteRef load(std::string_view path) override {
        asked.emplace_back(path);
        if (path.starts_with("Gone/")) return placeholder_;
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = std::string(path.substr(path.rfind('/') + 1));
        return sprite;
    }
    SpriteRef placeholder() override { return placeholder_; }

    std::vector<std::string> asked;
    SpriteRef placeholder_ = std::make_shared<platform::Sprite>();
};

class MySpriteTest : public platform::test::WorldTest {
protected:
    MySpriteTest() {
        platform::SpriteSource::install(source);
        files.write("Sprite/0.json", R"({"list": ["Sprites/lang0/game-finishtitle0-0", "Sprites/lang0/jiangli1-0"]})");
        files.write("Sprite/1.json", R"({"list": ["Sprites/lang1/game-finishtitle0-1", "Gone/x"]})");
        installCoreHooks();
    }
    // The installed source is global. Left in place it would serve the tests that run after this
    // one.
    ~MySpriteTest() override { platform::SpriteSource::install(nullptr); }

    std::shared_ptr<RecordingSource> source = std::make_shared<RecordingSource>();
    platform::test::TempResources files{world.dataDir()};
};

TEST_F(MySpriteTest, ALanguageChangeSwapsTheWholeLanguageList) {
    ShareClass::languageNow(0);
    const SpriteRef english = MySprite::GetLanguesprite("game-finishtitle0-0");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->name, "game-finishtitle0-0");

    ShareClass::languageNow(1);
    const SpriteRef german = MySprite::GetLanguesprite("game-finishtitle0-1");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->name, "game-finishtitle0-1");
    EXPECT_EQ(MySprite::GetLanguesprite("game-finishtitle0-0"), source->placeholder_);
    // The entry that only loaded the stand-in is not listed under the stand-in's name.
    EXPECT_EQ(MySprite::LangueSpritedir.size(), 1u);
}

TEST_F(MySpriteTest, ALanguageIndexOutOfRangeShowsTheEnglishPictures) {
    // -1 lies below the range, 17 is the first index after the seventeen languages 0 to 16, and 99
    // is far outside.
    for (const int index : {-1, 17, 99}) {
        SCOPED_TRACE(index);
        ShareClass::languageNow(index);
        const SpriteRef english = MySprite::GetLanguesprite("game-finishtitle0-0");
        ASSERT_TRUE(english);
        EXPECT_EQ(english->name, "game-finishtitle0-0");
    }
    EXPECT_TRUE(world.logged("out of range; English pictures are used"));
}

TEST_F(MySpriteTest, AMissingNameIsLoggedOnceAndGivesThePlaceholder) {
    ShareClass::languageNow(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MySprite::GetLanguesprite("shop-best-0x"), source->placeholder_);
    int lines = 0;
    // Adds one for each log line that names the sprite. Three lookups must leave one line.
    for (const auto& line : world.logLines()) lines += line.text.find("\"shop-best-0x\"") != std::string::npos;
    EXPECT_EQ(lines, 1);

    platform::SpriteSource::install(nullptr);
    EXPECT_EQ(MySprite::GetLanguesprite("other"), nullptr);
}

TEST_F(MySpriteTest, AMissingOrDamagedListGivesNoSprites) {
    for (const char* text : {"", "{broken", R"({"list": 4})", "[]"}) {
        files.write("Sprite/7.json", text);
        world.clearLog();
        // Loads the English sprites first, so the map is not empty when language 7 is set. An
        // empty map afterwards then shows that a bad list clears the old sprites.
        ShareClass::languageNow(0);
        ShareClass::languageNow(7);
        EXPECT_TRUE(MySprite::LangueSpritedir.empty()) << text;
        EXPECT_TRUE(world.logged("Sprite/7")) << text;
    }
    EXPECT_TRUE(MySprite::readSprite("nothing-here").empty());
}

TEST_F(MySpriteTest, SceneListsOnlyGrowAndKeepTheFirstSprite) {
    files.write("Sprite/theme_shou.json", R"({"list": ["Sprites/panels/popup", "Sprites/buttons/btn-green"]})");
    MySprite::initScenSprite("theme_shou");
    const SpriteRef popup = MySprite::ScenSpritedir.at("popup");
    // A second load of the same list would bring new objects from the source. The equal pointer
    // below shows that the first sprite stayed.
    MySprite::initScenSprite("theme_shou");
    EXPECT_EQ(MySprite::ScenSpritedir.size(), 2u);
    EXPECT_EQ(MySprite::ScenSpritedir.at("popup"), popup);

    files.write("Sprite/other.json", R"({"list": ["Sprites/other/popup", "Sprites/icons/star"]})");
    MySprite::initScenSprite("other");
    // Two names from before plus "star". The second "popup" has another path but the same last
    // segment, so it is dropped.
    EXPECT_EQ(MySprite::ScenSpritedir.size(), 3u);
    EXPECT_EQ(MySprite::ScenSpritedir.at("popup"), popup);
}

TEST_F(MySpriteTest, KeyPicturesLoadByLetterOnEveryCallWithoutSceneLists) {
    const SpriteRef a = MySprite::GetScenSprite("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "A");
    MySprite::GetScenSprite("A");
    // Two calls, two loads: a letter is asked for under "Keys/" each time and is not kept.
    EXPECT_EQ(source->asked, (std::vector<std::string>{"Keys/A", "Keys/A"}));
    EXPECT_TRUE(MySprite::ScenSpritedir.empty());
}

TEST(SpriteListAssetInit, ListsEverySpriteUnderItsNameKeepingTheFirstOfARepeat) {
    auto sprite = [](std::string name) {
        auto s = std::make_shared<platform::Sprite>();
        s->name = std::move(name);
        return s;
    };
    SpriteListAsset asset;
    const SpriteRef first = sprite("a");
    // Five entries leave three names: the null is skipped and the second "a" loses to the first.
    asset.list = {first, nullptr, sprite("b"), sprite("a"), sprite("Sprites/Coin")};
    // An entry from an earlier fill, which Init has to clear before it lists the sprites.
    asset.nameSpriteDir.emplace("stale", sprite("stale"));
    asset.Init();
    EXPECT_EQ(asset.nameSpriteDir.size(), 3u);
    EXPECT_EQ(asset.nameSpriteDir.at("a"), first);
    EXPECT_TRUE(asset.nameSpriteDir.contains("Coin")) << "a single picture goes by the last segment of its path";
    EXPECT_FALSE(asset.nameSpriteDir.contains("stale"));
}

} // namespace
} // namespace core::test
