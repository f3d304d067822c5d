// The shipped letter-wheel home "Start2" in the headless world, wired as the binary wires it: the
// language's play picture, the side buttons by role and their slide, the logo's and the box's
// frames from the shipped lists, and the word-list button's way to "Vocabulary".

#include "app/GameTypes.hpp"
#include "core/ShareClass.hpp"
#include "wordwheel_front/Theme_logoAnim.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace app::test {
namespace {

using platform::GameObject;
using platform::SceneManager;

/// Every sprite path loads as a sprite named after its frame ("Sprites/wheelhome/box-5" is
/// "box-5"), so that the pictures tell apart headless and the sprite tables find them by name.
class FrameNamedSprites : public platform::SpriteSource {
public:
    platform::SpriteRef load(std::string_view path) override {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = std::string(path.substr(path.rfind('/') + 1));
        return sprite;
    }
};

class LetterWheelHomeTest : public platform::test::WorldTest {
protected:
    LetterWheelHomeTest() {
        app::registerGameTypes();
        platform::SpriteSource::install(std::make_shared<FrameNamedSprites>());
    }
    ~LetterWheelHomeTest() override { platform::SpriteSource::install(nullptr); }

    /// "Start2" in a language, with or without a finished level, past its intro.
    void openHome(int language, bool levelFinished = false) {
        core::ShareClass::languageNow(language);
        if (levelFinished) platform::Prefs::setInt(core::ShareClass::FINISHNUM(), 1);
        SceneManager::load("Start2");
        world.stepSeconds(3);
    }
    static GameObject* object(const std::string& path) {
        GameObject* found = SceneManager::activeScene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static std::string picture(const std::string& path) {
        const GameObject* found = object(path);
        const auto* image = found ? found->getComponent<platform::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "none";
    }
};

TEST_F(LetterWheelHomeTest, TheHomeShowsItsLanguagesPlayPictureAndItsSideButtonsByRole) {
    struct Case {
        int language;
        bool levelFinished;
        std::string play;
    };
    const Case cases[] = {{0, true, "shouye-play0-0"}, {1, false, "shouye-play1-0"}, {16, true, "shouye-play16-0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        platform::Prefs::deleteAll();
        openHome(c.language, c.levelFinished);
        EXPECT_EQ(picture("Canvas/Play"), c.play);
        EXPECT_EQ(object("Canvas/Words")->activeSelf(), c.levelFinished);
        EXPECT_FALSE(object("Canvas/MiniGame")->activeSelf()) << "nobody asked for the mini-games";
        EXPECT_FALSE(object("Canvas/Cross")->activeSelf());
        EXPECT_FLOAT_EQ(object("Canvas/CoinHolder")->transform().anchoredPosition().x, 0) << "slid in";
    }
}

TEST_F(LetterWheelHomeTest, TheLogoAndTheBoxPlayTheShippedFrames) {
    openHome(0);
    EXPECT_EQ(wordwheel_front::Theme_logoAnim::loImgs.size(), 7u);
    EXPECT_EQ(picture("Canvas/Box"), "box-5") << "the box stays open on its last frame";
    world.stepSeconds(3);
    EXPECT_EQ(picture("Canvas/Logo"), "logo-5") << "the letters have hopped; the list's last frame is never shown";
    EXPECT_FALSE(object("Canvas/Logo/Shine")->activeSelf());
    world.stepSeconds(1.5);
    EXPECT_TRUE(object("Canvas/Logo/Shine")->activeSelf());
}

TEST_F(LetterWheelHomeTest, TheWordListButtonLeadsToTheWordList) {
    openHome(0, true);
    object("Canvas/Words")->getComponent<platform::Button>()->press();
    world.stepSeconds(1.6);
    world.step(2);
    EXPECT_EQ(SceneManager::activeScene().name(), "Vocabulary");
}

} // namespace
} // namespace app::test
