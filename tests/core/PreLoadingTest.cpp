// The template loader: lookup order (cache, presets, resources), name registries, scene changes.

#include "core/PreLoading.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/FieldCodec.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>


namespace core::test {
namespace {

using platform::Template;

// The fixture gives a template two possible origins. writeTheme puts it on disk and preset builds
// it in memory, both under the same root name, so a test can tell which one the loader returned
// only by the name of the first child.
class PreLoadingTest : public platform::test::WorldTest {
protected:
    PreLoadingTest() { registerCoreTypes(); }
    void writeResource(const std::string& path, const std::string& text) const { resources_.write(path, text); }
    /// A template file "Theme_<name>" whose root carries a marker child.
    void writeTheme(const std::string& name, const std::string& marker = "FromFile") {
        // For "quit" this writes Prefabs/theme/Theme_quit.json. The loader spells the same place
        // with backslashes and without the extension, so a change to the naming has to be made
        // here and in resourcePath together.
        writeResource("Prefabs/theme/Theme_" + name + ".json",
                      R"({"name": "Theme_)" + name + R"(", "children": [{"name": ")" + marker + R"("}]})");
    }
    static platform::TemplateRef preset(const std::string& name) {
        return Template::parse(R"({"name": "Theme_)" + name + R"(", "children": [{"name": "FromPreset"}]})", "preset");
    }
    static std::string marker(const platform::TemplateRef& t) {
        // A null template reads as "none", so a failed lookup shows up as a text mismatch instead
        // of a null dereference.
        return t ? t->root().at("children").at(0).at("name").get<std::string>() : std::string("none");
    }

    // As a member of the derived class this is built after the WorldTest base, so the world and
    // its data directory already exist when it asks for them.
    platform::test::TempResources resources_{world.dataDir()};
};

TEST_F(PreLoadingTest, InstanceIsMadeOnceAndKeptAcrossLoads) {
    PreLoading* loader = PreLoading::instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(PreLoading::instance(), loader);
    EXPECT_EQ(loader->gameObject().name(), "PreLoadobj");
    // Living in the persistent scene rather than the active one is what lets the loader outlast a
    // scene change.
    EXPECT_EQ(loader->gameObject().scene(), &platform::SceneManager::persistentScene());
    // The preset slots start out null, so any search through them has to cope with empty slots.
    for (const auto& slot : loader->preTrans) EXPECT_EQ(slot, nullptr);
}

TEST_F(PreLoadingTest, ResourcePathFollowsTheThemeConvention) {
    // Each doubled backslash is one character in the real path, and the file extension is not part
    // of it.
    EXPECT_EQ(PreLoading::resourcePath("quit"), "Prefabs\\theme\\Theme_quit");
}

TEST_F(PreLoadingTest, PresetIsFoundWithoutTheResources) {
    PreLoading* loader = PreLoading::instance();
    loader->preTrans[3] = preset("Help"); // earlier slots empty: passed over
    EXPECT_EQ(marker(loader->gettranForname("Help")), "FromPreset");
    writeTheme("Help");
    // Now both a preset and a file exist for "Help" and the preset still wins, which fixes the
    // order of these two sources.
    EXPECT_EQ(marker(loader->gettranForname("Help")), "FromPreset");
}

TEST_F(PreLoadingTest, ResourceLookupMakesNoCacheEntry) {
    writeTheme("quit");
    PreLoading* loader = PreLoading::instance();
    EXPECT_EQ(marker(loader->gettranForname("quit")), "FromFile");
    EXPECT_EQ(marker(loader->gettranForname("quit")), "FromFile");
    // Two successful lookups leave pretran empty: gettranForname hands the template back without
    // storing it. Filling the cache is the work of LoadResource.
    EXPECT_TRUE(loader->pretran.empty());
}

TEST_F(PreLoadingTest, MissingNameGivesNull) {
    PreLoading* loader = PreLoading::instance();
    EXPECT_EQ(loader->gettranForname("nope"), nullptr);
    loader->LoadResource("nope");
    // A failed load must not leave an entry behind, not even a null one, because the cache is
    // consulted before the other sources.
    EXPECT_FALSE(loader->pretran.contains("nope"));
    EXPECT_TRUE(world.logged("nope"));
}

// Traced for "Rate": slot 0 holds the preset and the cache holds the file's version, so the first
// lookup gives "FromFile". Removing the name drops the cache entry as well as the registration, so
// the next lookup falls through to the preset and gives "FromPreset".
TEST_F(PreLoadingTest, CacheComesFirstUntilItsNameIsRemoved) {
    writeTheme("Rate", "FromFile");
    PreLoading* loader = PreLoading::instance();
    loader->preTrans[0] = preset("Rate");
    // LoadResource reads the file even though a preset of that name is present; otherwise the
    // cached copy would carry the preset's marker.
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
    // The second pass repeats both names, and each registry must still hold a single entry
    // afterwards.
    for (int i = 0; i < 2; ++i) {
        loader->ScenePreAdd("DictionaryPanl");
        loader->GlobalandTimeAdd("qustitem");
    }
    EXPECT_EQ(loader->Scenearr, std::vector<std::string>{"DictionaryPanl"});
    EXPECT_EQ(loader->GlobalandTime, std::vector<std::string>{"qustitem"});
    EXPECT_TRUE(loader->pretran.empty()); // registering loads nothing
    // needtoload is a static member, so it is shared by all loader instances and what one test
    // leaves in it could be seen by a later one.
    EXPECT_TRUE(PreLoading::needtoload.empty());
}

// Three templates are cached and two are registered for the scene. SceneClearPublic drops those
// two along with their registrations, leaving one entry, and SceneClearAll then takes "mianb" too,
// although it was never registered.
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
        // Whether the cached "dailyOpen" is still there after the call: a stored date makes it go,
        // no date lets it stay.
        bool keptAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.dated);
        writeTheme("dailyOpen");
        PreLoading* loader = PreLoading::instance();
        // The dated pass drops the entry, so it is loaded again here to give the undated pass
        // something to keep.
        loader->LoadResource("dailyOpen");
        if (c.dated) platform::Prefs::setString(ShareClass::DAILYDATE, "2026/12/27");
        loader->DailychallengeYd();
        EXPECT_EQ(loader->pretran.contains("dailyOpen"), c.keptAfter);
        EXPECT_TRUE(loader->Scenearr.empty());
        EXPECT_TRUE(loader->GlobalandTime.empty());
        // The dated case runs first, so its key has to go before the undated case starts, or that
        // case would find a date as well.
        platform::Prefs::deleteKey(ShareClass::DAILYDATE);
    }
}

TEST_F(PreLoadingTest, LoadSceneReplacesTheSceneAndTheLoaderSurvives) {
    writeResource("Scenes/Game2.json", R"({"objects": [{"name": "Board"}]})");
    PreLoading* loader = PreLoading::instance();
    loader->GlobalandTimeAdd("VideoWatch");
    loader->loadScene("Game2");
    // The load is requested first and its result is checked after a step of the world, once the
    // new scene is active.
    world.step();
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Game2");
    EXPECT_EQ(PreLoading::instance(), loader);
    EXPECT_EQ(loader->GlobalandTime, std::vector<std::string>{"VideoWatch"});

    loader->loadScene("NoSuchScene");
    world.step();
    // A scene that cannot be found leaves the current one in place and puts the requested name in
    // the log.
    EXPECT_EQ(platform::SceneManager::activeScene().name(), "Game2");
    EXPECT_TRUE(world.logged("NoSuchScene"));
}

TEST_F(PreLoadingTest, LoaderPlacedInASceneTakesOverWithItsPresets) {
    // Creating the on-demand loader first means that two loaders exist later, so the test can show
    // which of them instance() returns.
    PreLoading* onDemand = PreLoading::instance();
    writeResource("Scenes/Splash.json", R"({"objects": [{"name": "Loader", "components": [{"type": "PreLoading"}]}]})");
    platform::SceneManager::load("Splash");
    world.step(2);
    PreLoading* placed = PreLoading::instance();
    ASSERT_NE(placed, onDemand);
    EXPECT_EQ(placed->gameObject().name(), "Loader");
    // The placed loader came in with Splash but has moved to the persistent scene, so it outlives
    // the scene that brought it.
    EXPECT_EQ(placed->gameObject().scene(), &platform::SceneManager::persistentScene());
    EXPECT_NE(platform::GameObject::find("PreLoadobj"), nullptr); // the earlier one is not removed
}

// The popup templates the game ships carry the popup class their name stands for.

/// Every popup opened by name and its class (the level-complete and help popups ship in their themed variants).
const std::map<std::string, std::string> kPopupClasses = {
    {"AfterVideoWatchGetJieShi", "AfterVideoWatchGetJieShi"}, {"CrossHp", "CrossHp"}, {"CrossPause", "CrossPause"},
    {"DailyHp", "dailyHp"}, {"DailyPause", "DailyPause"}, {"DateSavePanl", "DateSavePanl"},
    {"DictionaryBuy", "DictionaryBuy"}, {"DictionaryPanl", "DictionaryPanl"}, {"DoYouLike", "DoYouLike"},
    {"FbSavepanl", "FbSavepanl"}, {"FreePanl", "Freepanl"}, {"Frogyd", "Frogyd"}, {"GiftPanl", "giftPanl"},
    {"Help", "theme_help"}, {"LevelDictionaryPanel", "LevelDictionaryPanel"}, {"LevelSpecial", "LevelSpecial"},
    {"MiniContinue", "MiniContinue"}, {"MiniFinish", "MiniFinish"}, {"MiniGamePause", "MiniGamePause"},
    {"MiniGameSelect", "MiniGameSelect"}, {"NewSkiplevel", "NewSkipLevel"}, {"NormalTwenty", "NormalTwenty"},
    {"OnlyDoubleRewardYd", "OnlyDoubleRewardYd"}, {"PurchaseFailTanChuang", "PurchaseFailedTanChuang"},
    {"Rate", "rate"}, {"RemoveAds", "RemoveAds"}, {"Shangc", "shangcParent"}, {"Skiplevel", "Skiplevel"},
    {"Spesale", "Spesale"}, {"SpesaleTwenty", "SpesaleTwenty"}, {"TaskPanl", "Taskcontrol"},
    {"TribleRewardYd", "TribleRewardYd"}, {"VideoWatch", "VideoWatch"}, {"VideoWatchGetJieShi", "VideoWatchGetJieShi"},
    {"WeekendYd", "WeekendYd"}, {"buyKeyYd", "buyKeyYd"}, {"changelangue", "Changelange"},
    {"dailyOpen", "DailyOpen"}, {"dailyfinish", "dailyfinish"}, {"finishpanl", "theme_finishpanl"},
    {"finishtishi", "finishtishi"}, {"gengxPanl", "gengxpanl"}, {"hintyd", "hintyd"}, {"huaciYd", "huaciYd"},
    {"jianglipanl", "jilijiangli"}, {"jilitishi", "jilitishi"}, {"quit", "quitPanl"},
    {"Pause", "theme_Pause"}, {"Setting", "theme_Setting"}};

TEST(ShippedPopupTemplates, EachCarriesTheClassOfItsName) {
    // A map silently drops an entry whose key is repeated, so the fixed size catches a duplicate
    // as well as a lost line. Adding a popup means changing this number too.
    EXPECT_EQ(kPopupClasses.size(), 49u);
    const std::filesystem::path folder = platform::Resources::root() / "Prefabs" / "theme";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(stem);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It also guards the substr below, which cuts off exactly that prefix.
        ASSERT_EQ(stem.rfind(PreLoading::kThemePrefix, 0), 0u);
        // Theme_quit is looked up as "quit" and must then carry the class "quitPanl"; the two
        // names often differ in spelling or case.
        const auto popup = kPopupClasses.find(stem.substr(PreLoading::kThemePrefix.size()));
        if (popup == kPopupClasses.end()) continue; // a piece template (rows, backgrounds), not a popup
        const platform::TemplateRef source = platform::Resources::loadTemplate("Prefabs/theme/" + stem);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->name(), stem);
        bool carries = false;
        // Only the root's own components count, in any order. A root without a component list
        // gives an empty array, so carries stays false and the check below fails.
        for (const auto& component : source->root().value("components", platform::Json::array()))
            carries = carries || component.value("type", "") == popup->second;
        EXPECT_TRUE(carries) << "no " << popup->second << " on its root";
    }
}

} // namespace
} // namespace core::test
