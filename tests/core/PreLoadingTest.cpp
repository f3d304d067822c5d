// The template loader: lookup order (cache, presets, resources), name registries, scene changes.

#include "core/PreLoading.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <filesystem>
#include <fstream>

namespace core::test {
namespace {

using platform::Template;

class PreLoadingTest : public platform::test::WorldTest {
protected:
    void SetUp() override {
        registerCoreTypes();
        root_ = world.dataDir() / "resources";
        std::filesystem::create_directories(root_ / "Scenes");
        platform::Resources::setRoot(root_);
    }
    void TearDown() override { platform::Resources::setRoot(defaultRoot_); }
    void writeResource(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    /// A template file "Theme_<name>" whose root carries a marker child.
    void writeTheme(const std::string& name, const std::string& marker = "FromFile") {
        writeResource("Prefabs/theme/Theme_" + name + ".json",
                      R"({"name": "Theme_)" + name + R"(", "children": [{"name": ")" + marker + R"("}]})");
    }
    static platform::TemplateRef preset(const std::string& name) {
        return Template::parse(R"({"name": "Theme_)" + name + R"(", "children": [{"name": "FromPreset"}]})", "preset");
    }
    static std::string marker(const platform::TemplateRef& t) {
        return t ? t->root().at("children").at(0).at("name").get<std::string>() : std::string("none");
    }

    std::filesystem::path root_;
    std::filesystem::path defaultRoot_ = platform::Resources::root();
};

TEST_F(PreLoadingTest, InstanceIsMadeOnceAndKeptAcrossLoads) {
    PreLoading* loader = PreLoading::instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(PreLoading::instance(), loader);
    EXPECT_EQ(loader->gameObject().name(), "PreLoadobj");
    EXPECT_EQ(loader->gameObject().scene(), &platform::SceneManager::persistentScene());
    for (const auto& slot : loader->preTrans) EXPECT_EQ(slot, nullptr);
}

TEST_F(PreLoadingTest, ResourcePathFollowsTheThemeConvention) {
    EXPECT_EQ(PreLoading::resourcePath("quit"), "Prefabs\\theme\\Theme_quit");
}

TEST_F(PreLoadingTest, PresetIsFoundWithoutTheResources) {
    PreLoading* loader = PreLoading::instance();
    loader->preTrans[3] = preset("Help"); // earlier slots empty: passed over
    EXPECT_EQ(marker(loader->gettranForname("Help")), "FromPreset");
    writeTheme("Help");
    EXPECT_EQ(marker(loader->gettranForname("Help")), "FromPreset");
}

TEST_F(PreLoadingTest, ResourceLookupMakesNoCacheEntry) {
    writeTheme("quit");
    PreLoading* loader = PreLoading::instance();
    EXPECT_EQ(marker(loader->gettranForname("quit")), "FromFile");
    EXPECT_EQ(marker(loader->gettranForname("quit")), "FromFile");
    EXPECT_TRUE(loader->pretran.empty());
}

TEST_F(PreLoadingTest, MissingNameGivesNull) {
    PreLoading* loader = PreLoading::instance();
    EXPECT_EQ(loader->gettranForname("nope"), nullptr);
    loader->LoadResource("nope");
    EXPECT_FALSE(loader->pretran.contains("nope"));
    EXPECT_TRUE(world.logged("nope"));
}

TEST_F(PreLoadingTest, CacheComesFirstUntilItsNameIsRemoved) {
    writeTheme("Rate", "FromFile");
    PreLoading* loader = PreLoading::instance();
    loader->preTrans[0] = preset("Rate");
    loader->LoadResource("Rate");
    loader->GlobalandTimeAdd("Rate");
    EXPECT_EQ(marker(loader->gettranForname("Rate")), "FromFile");
    loader->GlobalandTimeRemove("Rate");
    EXPECT_TRUE(loader->GlobalandTime.empty());
    EXPECT_EQ(marker(loader->gettranForname("Rate")), "FromPreset");
    loader->GlobalandTimeRemove("Rate"); // absent: nothing happens
}

TEST_F(PreLoadingTest, RegistriesKeepEachNameOnce) {
    PreLoading* loader = PreLoading::instance();
    loader->namearr = {"FreePanl"};
    for (int i = 0; i < 2; ++i) {
        loader->ScenePreAdd("DictionaryPanl");
        loader->GlobalandTimeAdd("qustitem");
    }
    EXPECT_EQ(loader->Scenearr, std::vector<std::string>{"DictionaryPanl"});
    EXPECT_EQ(loader->GlobalandTime, std::vector<std::string>{"qustitem"});
    EXPECT_TRUE(loader->pretran.empty()); // registering loads nothing
    EXPECT_TRUE(PreLoading::needtoload.empty());
}

TEST_F(PreLoadingTest, SceneClearsDropOnlyTheirEntries) {
    for (const char* name : {"big", "small", "mianb"}) writeTheme(name);
    PreLoading* loader = PreLoading::instance();
    for (const char* name : {"big", "small", "mianb"}) loader->LoadResource(name);
    loader->ScenePreAdd("big");
    loader->ScenePreAdd("small");
    loader->SceneClearPublic();
    EXPECT_TRUE(loader->Scenearr.empty());
    EXPECT_EQ(loader->pretran.size(), 1u);
    EXPECT_TRUE(loader->pretran.contains("mianb"));
    loader->SceneClearAll();
    EXPECT_TRUE(loader->pretran.empty());
}

TEST_F(PreLoadingTest, DailychallengeYdDropsDailyOpenOnlyWithAStoredDate) {
    struct Case {
        bool dated;
        bool keptAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.dated);
        writeTheme("dailyOpen");
        PreLoading* loader = PreLoading::instance();
        loader->LoadResource("dailyOpen");
        if (c.dated) platform::Prefs::setString(ShareClass::DAILYDATE, "2026/12/27");
        loader->DailychallengeYd();
        EXPECT_EQ(loader->pretran.contains("dailyOpen"), c.keptAfter);
        EXPECT_TRUE(loader->Scenearr.empty());
        EXPECT_TRUE(loader->GlobalandTime.empty());
        platform::Prefs::deleteKey(ShareClass::DAILYDATE);
    }
}

TEST_F(PreLoadingTest, LoadSceneReplacesTheSceneAndTheLoaderSurvives) {
    writeResource("Scenes/Game2.json", R"({"objects": [{"name": "Board"}]})");
    PreLoading* loader = PreLoading::instance();
    loader->GlobalandTimeAdd("VideoWatch");
    loader->loadScene("Game2");
    world.step();
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Game2");
    EXPECT_EQ(PreLoading::instance(), loader);
    EXPECT_EQ(loader->GlobalandTime, std::vector<std::string>{"VideoWatch"});

    loader->loadScene("NoSuchScene");
    world.step();
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Game2");
    EXPECT_TRUE(world.logged("NoSuchScene"));
}

TEST_F(PreLoadingTest, LoaderPlacedInASceneTakesOverWithItsPresets) {
    PreLoading* onDemand = PreLoading::instance();
    writeResource("Scenes/Splash.json", R"({"objects": [{"name": "Loader", "components": [{"type": "PreLoading"}]}]})");
    platform::SceneManager::load("Splash");
    world.step(2);
    PreLoading* placed = PreLoading::instance();
    ASSERT_NE(placed, onDemand);
    EXPECT_EQ(placed->gameObject().name(), "Loader");
    EXPECT_EQ(placed->gameObject().scene(), &platform::SceneManager::persistentScene());
    EXPECT_NE(platform::GameObject::find("PreLoadobj"), nullptr); // the earlier one is not removed
}

} // namespace
} // namespace core::test
