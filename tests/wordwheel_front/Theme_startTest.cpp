// The home's language refresh as far as the chapter names go: the current language's chapter-name
// text goes to the chapter reader at start and on every language change.

#include "wordwheel_front/Theme_start.hpp"

#include "FrontTest.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"

#include <fstream>
#include <gmock/gmock.h>

namespace wordwheel_front::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

class Theme_startTest : public FrontTest {
protected:
    Theme_startTest() {
        const auto root = world.dataDir() / "resources";
        std::filesystem::create_directories(root / "English");
        std::filesystem::create_directories(root / "Italy");
        std::ofstream(root / "English" / "English_chapter.txt") << "Page 1;Pack A,Pack B";
        std::ofstream(root / "Italy" / "it_chapters.txt") << "Pagina 1;Gruppo A";
        std::ofstream(root / "Italy" / "empty.txt");
        platform::Resources::setRoot(root);
        seams.ReadChapter_Langue = [this](int language) { return paths.at(std::size_t(language)); };
        seams.ReadChapter_sr = [this](std::optional<std::string> text) { kept.push_back(std::move(text)); };
    }

    std::vector<std::string> paths{"English/English_chapter", "German/de_chapters", "Italy/empty", "Italy/it_chapters"};
    std::vector<std::optional<std::string>> kept;
};

TEST_F(Theme_startTest, StartAndEveryLanguageChangeHandTheChapterTextToTheReader) {
    platform::GameObject* home = world.makeObject("Theme_start");
    home->addComponent<Theme_start>();
    world.step();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_THAT(kept[0], Optional(std::string("Page 1;Pack A,Pack B")));

    core::ShareClass::languageNow(3);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_THAT(kept[1], Optional(std::string("Pagina 1;Gruppo A")));

    platform::destroyImmediate(home);
    core::ShareClass::languageNow(0);
    EXPECT_EQ(kept.size(), 2u);
}

TEST_F(Theme_startTest, AMissingOrEmptyChapterTextLeavesTheReaderWithoutOne) {
    // The old language's names must not stay behind for the new language.
    auto* home = world.makeObject("Theme_start")->addComponent<Theme_start>();
    core::ShareClass::languenow = 1;
    home->languageChange();
    core::ShareClass::languenow = 2;
    home->languageChange();
    EXPECT_THAT(kept, ElementsAre(std::nullopt, std::nullopt));
}

TEST_F(Theme_startTest, WithoutTheChapterReaderNothingIsLoaded) {
    seams.ReadChapter_Langue = nullptr;
    auto* home = world.makeObject("Theme_start")->addComponent<Theme_start>();
    home->languageChange();
    EXPECT_THAT(kept, ElementsAre(std::nullopt));
    EXPECT_TRUE(world.logged("no chapter-name resource for language 0"));
}

} // namespace
} // namespace wordwheel_front::test
