// The launch home's panels: the contact mail of both variants to the letter, the settings
// panel's switches and rate button, the quit panel, and the language list from its shipped
// template (the stored language on, yes with and without a new choice, the scroll to a third).

#include "core/AudioManager.hpp"
#include "core/CoreTypes.hpp"
#include "core/CutAnim.hpp"
#include "core/PanelMask.hpp"
#include "core/Quit.hpp"
#include "core/Rate.hpp"
#include "core/Setting.hpp"
#include "core/SettingSwitch.hpp"
#include "core/ShareClass.hpp"
#include "core/ToggleGroupManager.hpp"
#include "core/UIAnim.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FakeAndroidServices.hpp"
#include "platform/device/FakeAppInfo.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Prefs;

// Tolerance for positions that an animation or a scroll has moved, where exact floats cannot be
// expected.
constexpr float kNear = 1e-3f;
// A carriage return and line feed in percent encoding, as a mail body inside a link needs them.
const std::string kBreak = "%0d%0a";

/// A phone with a model name that would cut a plain link, a canvas with the popup mask, and the
/// picture family's sound player.
class HomePanelsTest : public platform::test::WorldTest {
protected:
    // The two fakes are members with initialisers, so they already exist when this body installs
    // them. The set-up is done in the constructor and is therefore complete before any test
    // starts.
    HomePanelsTest() {
        registerCoreTypes();
        platform::Device::installApp(app);
        platform::Device::installAndroid(android);
        app->facts().version = "2.1.0";
        // In a link, & would begin another field and # would begin the fragment, so unescaped the
        // body would stop in the middle of the model name. The expected text has them as %26 and
        // %23.
        app->facts().deviceModel = "Pixel & Co #7";
        platform::Screen::setSize(1080, 1920);
        platform::Settings::set("support.mail", "help@duoglyph.example");
        canvas = world.makeObject("Canvas");
        maskObject = world.makeObject("PanelMask", canvas);
        maskObject->addComponent<PanelMask>();
        // The mask starts switched off, the state that closing a panel has to restore.
        maskObject->setActive(false);
        GameObject* sound = world.makeObject("PictureSound");
        sound->addComponent<platform::AudioSource>();
        music = world.makeObject("Music", sound)->addComponent<platform::AudioSource>();
        music->setClip(platform::AudioClip::load("Audio/bgm"));
        music->setLoop(true);
        // The manager has to be added before the next line, which reaches it through instance().
        // The same source serves as the picture family's music and as the one now playing, so
        // tests can watch a single object.
        sound->addComponent<AudioManager>()->bgm = music;
        AudioManager::instance()->nowbgm = music;
    }

    /// The shipped language list, copied under the canvas and popped in over the mask.
    platform::Ref<GameObject> openLanguageList() {
        // A failed load is only noted here, since a fatal assertion cannot be used in a function
        // that returns a value. The result is then an empty Ref, and callers stop on it
        // themselves.
        const platform::TemplateRef list = platform::Resources::loadTemplate("Prefabs/home/Language");
        EXPECT_NE(list, nullptr);
        GameObject* copy = list ? platform::instantiate(*list, canvas) : nullptr;
        if (copy) UIAnim::PanelIn(*copy, *maskObject);
        // Time for the pop-in to finish, so tests click on a panel at rest.
        world.stepSeconds(0.3);
        // The list's copy is removed when it closes, and a Ref shows that by turning false where a
        // plain pointer would dangle.
        return platform::Ref<GameObject>(copy);
    }

    // The links come back in the order they were opened, so a test can compare several calls at
    // once, including their number.
    std::vector<std::string> openedLinks() const {
        std::vector<std::string> links;
        for (const auto& call : android->calls("openUrl")) links.push_back(call.args.at(0));
        return links;
    }

    std::shared_ptr<platform::FakeAppInfo> app = std::make_shared<platform::FakeAppInfo>();
    std::shared_ptr<platform::FakeAndroidServices> android = std::make_shared<platform::FakeAndroidServices>();
    GameObject* canvas = nullptr;
    GameObject* maskObject = nullptr;
    platform::AudioSource* music = nullptr;
};

/// The body every contact mail starts with, the screen line included.
std::string mailStart() {
    // The order is fixed: ten line breaks that leave the player room to write, the request to keep
    // what follows, then system, model and screen. The text is compared in its encoded form, with
    // spaces as %20 and colons as %3A.
    return "mailto:help@duoglyph.example?subject=Duoglyph%20Contact&body=" + Setting::GetNewLine(10, kBreak) +
           "Please%20don%27t%20delete%20the%20important%20info%20below%21" + kBreak + "System%20Vecsion%3AAndroid%20OS%2013" +
           kBreak + "Model%3APixel%20%26%20Co%20%237" + kBreak + "Screen%3A1080X1920" + kBreak;
}

// The panel reports the stored language and the pause menu reports English, although Spanish is
// stored. Spanish at package 2, level 3 gives 53: 50 for the package before it plus 3. English at
// package 1, level 9 stays 9. Only the pause menu's mail names the mini game, just before the app
// version.
TEST_F(HomePanelsTest, TheContactMailOfThePanelAndOfTheMiniGamePauseMenu) {
    Prefs::setString("Language", "Spanish");
    Prefs::setInt("SpanishReachedPackage", 2);
    Prefs::setInt("SpanishReachedLevel", 3);
    Prefs::setInt("EnglishReachedPackage", 1);
    Prefs::setInt("EnglishReachedLevel", 9);
    // This one number appears as the CrossMode level in both mails, whatever their language.
    ShareClass::guan = 41;
    Setting* panel = world.makeObject("Setting", canvas)->addComponent<Setting>();
    world.step();
    panel->Contact();
    Setting::Contact("MoleAttack");
    const std::vector<std::string> expected{
        mailStart() + "Language%3ASpanish" + kBreak + "CrossMode%20Level%3A41" + kBreak + "Level%3A53" + kBreak +
            "App%20Version%3A2.1.0" + kBreak,
        mailStart() + "Language%3AEnglish" + kBreak + "CrossMode%20Level%3A41" + kBreak + "Level%3A9" + kBreak +
            "MiniMode%3AMoleAttack" + kBreak + "App%20Version%3A2.1.0" + kBreak,
    };
    // Comparing the whole list also proves that each call opened exactly one link.
    EXPECT_EQ(openedLinks(), expected);
    EXPECT_TRUE(world.logged("contact us"));
}

// Opening nothing is only half of the rule: the log must also name the setting, or a button that
// does nothing would be hard to explain.
TEST_F(HomePanelsTest, WithoutASupportAddressNoMailIsOpened) {
    platform::Settings::set("support.mail", "");
    Setting::Contact("Swipe");
    EXPECT_TRUE(openedLinks().empty());
    EXPECT_TRUE(world.logged("the setting \"support.mail\" is missing"));
}

// A count of 0 gives the same single copy as 1, so the function cannot be used to get an empty
// text.
TEST_F(HomePanelsTest, ALineRepeatsAtLeastOnce) {
    EXPECT_EQ(Setting::GetNewLine(0, "a"), "a");
    EXPECT_EQ(Setting::GetNewLine(1, "a"), "a");
    EXPECT_EQ(Setting::GetNewLine(3, "ab"), "ababab");
}

TEST_F(HomePanelsTest, ThePrivacyPageAndTheRateButtonOpenTheirPages) {
    platform::Settings::set("support.privacyUrl", "https://duoglyph.example/privacy");
    Setting* panel = world.makeObject("Setting", canvas)->addComponent<Setting>();
    panel->ShowPrivacyPolicy();
    // The list must hold this one page and nothing else, which shows that merely creating the
    // panel opens no link.
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://duoglyph.example/privacy"});
    panel->RateApp();
    // The rate button uses the store call and not a plain link, and it asks for the app's own
    // identifier.
    EXPECT_EQ(android->calls("openStorePage").size(), 1u);
    EXPECT_EQ(android->calls("openStorePage").at(0).args.at(0), app->facts().identifier);
    EXPECT_EQ(Prefs::getInt(Rate::kAlreadyRateKey), 1) << "as the rating popup's five stars";
    panel->RemoveAds();
    EXPECT_TRUE(world.logged("remove ads"));
}

TEST_F(HomePanelsTest, TheSwitchesFlipTheirStoredKeyAndShowTheOffMarkWhileItIsNot1) {
    struct Case {
        std::string name;
        bool music;
        std::optional<int> stored;
        bool markBefore;
        int after;
    };
    // The off mark is shown for anything other than a stored 1. A missing key is read differently
    // by the two steps: the mark shows, yet the click stores 0, as though the key had been 1.
    for (const Case& c : {Case{"music off", true, 0, true, 1}, Case{"music on", true, 1, false, 0},
                          Case{"sound missing", false, std::nullopt, true, 0}, Case{"sound off", false, 0, true, 1}}) {
        SCOPED_TRACE(c.name);
        const std::string& key = c.music ? AudioManager::kMusicKey : AudioManager::kSoundKey;
        if (c.stored) Prefs::setInt(key, *c.stored);
        else Prefs::deleteKey(key);
        GameObject* button = world.makeObject(c.name, canvas);
        // The button stays inactive until its mark is connected, because the switch sets the mark
        // when it wakes. Switching it on earlier would wake it without one.
        button->setActive(false);
        GameObject* mark = world.makeObject("Off", button);
        // Both branches are cast to the shared base, since the conditional needs one type for its
        // result.
        SettingSwitch* toggle = c.music ? static_cast<SettingSwitch*>(button->addComponent<SettingMusicBtn>())
                                        : static_cast<SettingSwitch*>(button->addComponent<SettingSFXbtn>());
        toggle->gou = mark;
        button->setActive(true);
        EXPECT_EQ(mark->activeSelf(), c.markBefore);
        toggle->OnClick();
        EXPECT_EQ(Prefs::getInt(key), c.after);
        EXPECT_EQ(mark->activeSelf(), c.after != 1);
        // Only the music rows look at playback, and a click has to start or stop the music at
        // once, without stepping a frame.
        if (c.music) {
            EXPECT_EQ(music->isPlaying(), c.after == 1) << "the music follows its switch";
        }
    }
}

TEST_F(HomePanelsTest, QuitsYesStopsTheMusicAndQuitsItsNoClosesThePanel) {
    GameObject* panel = world.makeObject("Quit", canvas);
    Quit* quit = panel->addComponent<Quit>();
    // The panel is brought in over the mask first, because Close() has to undo both: afterwards
    // neither the panel nor the mask is active.
    UIAnim::PanelIn(*panel, *maskObject);
    world.stepSeconds(0.3);
    quit->Close();
    // The closing animation needs its time too, as the panel is switched off only when it ends.
    world.stepSeconds(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(maskObject->activeSelf());
    // The music is started so that finding it silent after QuitGame() proves it was stopped and
    // had not simply never played.
    music->play();
    quit->QuitGame();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(android->count("quit"), 1u);
}

TEST_F(HomePanelsTest, TheLanguageListOpensOnTheStoredLanguageAndYesStoresOnlyANewChoice) {
    Prefs::setString("Language", "Spanish");
    // The language is stored before the list opens, because the list chooses its toggle while it
    // wakes. The template's first toggle is English and the second Spanish.
    platform::Ref<GameObject> list = openLanguageList();
    ASSERT_TRUE(list);
    auto* manager = list->getComponent<ToggleGroupManager>();
    ASSERT_EQ(manager->langs.size(), 2u);
    EXPECT_FALSE(manager->langs[0]->isOn());
    EXPECT_TRUE(manager->langs[1]->isOn());
    EXPECT_EQ(manager->lang, "Spanish");
    EXPECT_NEAR(manager->content->transform().localPosition().y, 0, kNear) << "the second toggle needs no scroll";
    // Confirming the language already in use must not reload anything: the list goes away and no
    // loading begins.
    manager->OnClickYesBtn();
    world.stepSeconds(0.3);
    // One more frame after the animation lets the removal of the copy take effect before the Ref
    // is read.
    world.step();
    EXPECT_FALSE(list) << "the same language only closes the list, removing its copy";
    EXPECT_FALSE(CutAnim::isLoading);

    // The curtain is added only for the second half, where a new choice reloads the scene through
    // it.
    world.makeObject("Curtain")->addComponent<CutAnim>();
    list = openLanguageList();
    ASSERT_TRUE(list);
    // The first copy and its manager are gone, so the manager has to be fetched again from the new
    // one.
    manager = list->getComponent<ToggleGroupManager>();
    // Switching English on also switches Spanish off through their group, so both toggles report a
    // change. The manager must end with the one that is on.
    manager->langs[0]->setIsOn(true);
    EXPECT_EQ(manager->lang, "English") << "the toggle turned on is the last to speak";
    manager->OnClickYesBtn();
    EXPECT_EQ(Prefs::getString("Language"), "English");
    // The two families' keys differ only in their first letter: "Language" holds a name and
    // "language" a number. Mixing them up would damage the other family's setting.
    EXPECT_EQ(Prefs::getInt("language", -1), -1) << "the letter-wheel family's language is not touched";
    EXPECT_TRUE(CutAnim::isLoading) << "\"Start\" reloads behind the curtain";
}

TEST_F(HomePanelsTest, TheListsCloseButtonStoresNothing) {
    Prefs::setString("Language", "English");
    platform::Ref<GameObject> list = openLanguageList();
    ASSERT_TRUE(list);
    auto* manager = list->getComponent<ToggleGroupManager>();
    // A different language is picked before closing, so the unchanged store shows that the choice
    // was dropped and not that there was none.
    manager->langs[1]->setIsOn(true);
    manager->OnClose();
    world.stepSeconds(0.3);
    world.step();
    EXPECT_FALSE(list);
    EXPECT_EQ(Prefs::getString("Language"), "English");
}

TEST_F(HomePanelsTest, AThirdLanguageScrollsTheListToTheToggleBeforeIt) {
    Prefs::setString("Language", "Third");
    GameObject* root = world.makeObject("List", canvas);
    // The list is put together while inactive, so the manager wakes only at the end, with its
    // group, content and all three toggles in place.
    root->setActive(false);
    GameObject* content = world.makeObject("Content", root);
    auto* group = content->addComponent<platform::ToggleGroup>();
    auto* manager = root->addComponent<ToggleGroupManager>();
    manager->languageGroup = group;
    manager->content = content;
    for (const char* name : {"English", "Spanish", "Third"}) {
        GameObject* row = world.makeObject(name, content);
        // The size is read before the toggle is added, so the rows lie at 0, -160 and -320.
        row->transform().setLocalPosition({0, -160.0f * float(manager->langs.size()), 0});
        auto* toggle = row->addComponent<platform::Toggle>();
        toggle->setGroup(group);
        manager->langs.push_back(platform::Ref<platform::Toggle>(toggle));
    }
    root->setActive(true);
    // Long enough for the scroll to reach its end.
    world.stepSeconds(0.35);
    EXPECT_TRUE(manager->langs[2]->isOn());
    // The third row lies at -320 but the content rises only by 160, which brings the second row to
    // where the first one was and leaves the chosen one just below it.
    EXPECT_NEAR(content->transform().localPosition().y, 160, kNear);
}

} // namespace
} // namespace core::test
