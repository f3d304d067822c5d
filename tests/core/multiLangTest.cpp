// The picture family's built-in texts: the table letter for letter, the label and the image that
// follow the stored language, their fallbacks, and the language switch that refreshes them.

#include "core/CoreTypes.hpp"
#include "core/LanguageManager.hpp"
#include "core/multiLangConst.hpp"
#include "core/multiLangHanderSprite.hpp"
#include "core/multiLangHandler.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::Prefs;
using platform::SpriteRef;

// The tests recognise a picture by its name and read its size from rect, so a sprite needs nothing
// else here.
SpriteRef makeSprite(const std::string& name, float width, float height) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, width, height};
    return sprite;
}

/// Serves the resource pictures a test puts in it and remembers every path asked for.
class FakeSprites : public platform::SpriteSource {
public:
    // Records the path before looking it up, so misses are remembered too. An unknown path gives
    // null, which is what sends the handler on to its next fallback.
    SpriteRef load(std::string_view path) override {
        asked.emplace_back(path);
        const auto it = sprites.find(std::string(path));
        return it == sprites.end() ? nullptr : it->second;
    }
    // Keyed by language name followed directly by the handler's key, as in "Spanish_title".
    std::map<std::string, SpriteRef> sprites;
    std::vector<std::string> asked;
};

class MultiLangTest : public platform::test::WorldTest {
protected:
    MultiLangTest() { registerCoreTypes(); }

    /// A label showing `initial`, with its handler; `key` empty leaves LangKey to the object's name.
    platform::Text* makeLabel(const std::string& name, const std::string& key, const std::string& initial = "old") {
        platform::GameObject* object = world.makeObject(name);
        // The object stays inactive until the text and LangKey are set, because the handler
        // applies the language when it is enabled. Added to an active object, it would run with an
        // empty key and take the object's name instead.
        object->setActive(false);
        auto* text = object->addComponent<platform::Text>();
        text->setText(initial);
        object->addComponent<multiLangHandler>()->LangKey = key;
        object->setActive(true);
        return text;
    }

    static void storeLanguage(const std::optional<std::string>& language) {
        // Nothing leaves the key missing, which stands for a first launch. An earlier value is not
        // removed, so a caller that loops over cases has to clear the store first.
        if (language) Prefs::setString("Language", *language);
    }
};

// ---- the table -------------------------------------------------------------------------------

TEST_F(MultiLangTest, TheTableGivesEveryCellLetterForLetterAndNothingForAnAbsentPair) {
    struct Case {
        const char* language;
        const char* key;
        std::optional<std::string> text;
    };
    // Nothing marks a pair the table does not have, which is different from an empty text. The
    // rows include near misses such as "english" and "Quit" because lookup does no case folding.
    const std::vector<Case> cases{
        {"English", "privacy", "Privacy Policy"},
        {"French", "quit", "Veux-tu vraiment arrêter de fumer?"},
        {"German", "Rate", "Was haltet ihr von dem Spiel?"},
        {"Spanish", "Package-", "Capitulo-"}, // without the accent, unlike Portuguese
        {"Portuguese", "Package-", "Capítulo-"},
        {"Swedish", "Package-", "Kapitel-"},
        {"Dutch", "Language", "Taal"},
        {"Polish", "loading", "Ładowanie"},
        {"English", "Get10", "<color=#3a3733>Get </color><color=#bd2800>15</color>"},
        {"Swedish", "Get10", "<color=#3a3733>Få </color><color=#bd2800>15</color>"},
        {"English", "ADSFree", "<color=#3a3733><size=60>ADS Free</size></color>"},
        {"Dutch", "ADSFree", "<color=#3a3733><size=60>Gratis Adverteren</size></color>"},
        {"Spanish", "updatetxt", "¡Nueva actualización disponible!"},
        {"English", "later", "Later"},
        {"German", "New", std::nullopt},
        {"Italian", "updatetxt", std::nullopt},
        {"Klingon", "quit", std::nullopt},
        {"english", "quit", std::nullopt}, // names and keys are case-sensitive
        {"English", "Quit", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(multiLangConst::GetValue(c.language, c.key), c.text) << c.language << "/" << c.key;
    EXPECT_TRUE(world.logged("no text for key \"New\" in language \"German\""));
}

// Pins the shape of the table: nine languages, with 12 keys for English and Spanish and 8 for the
// other seven. A key added to one language alone fails here.
TEST_F(MultiLangTest, OnlyEnglishAndSpanishHaveTheUpdateReminderKeys) {
    const multiLangConst::Table& table = multiLangConst::LangMap();
    ASSERT_EQ(table.size(), 9u);
    for (const auto& [language, texts] : table) {
        const bool reminder = language == "English" || language == "Spanish";
        EXPECT_EQ(texts.size(), reminder ? 12u : 8u) << language;
        for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << language << "/" << key;
    }
}

// ---- the label -------------------------------------------------------------------------------

TEST_F(MultiLangTest, TheLabelShowsTheStoredLanguageOrKeepsItsTextWithoutOne) {
    struct Case {
        std::optional<std::string> stored;
        const char* key;
        const char* shown;
    };
    // A missing text is handled in two ways. With a language stored, the label keeps what it
    // shows, here "old". With none stored, English is used, and a key that English lacks is shown
    // itself.
    const std::vector<Case> cases{
        {"Spanish", "New", "Nuevo"},
        {"German", "New", "old"}, // the German table has no "New"
        {"Dutch", "Language", "Taal"},
        {"Klingon", "quit", "old"},
        {std::nullopt, "loading", "Loading"},     // first launch: English
        {std::nullopt, "nosuchkey", "nosuchkey"}, // ... and then the key itself
    };
    for (const Case& c : cases) {
        // Removes the language of the previous case. The new one must be stored before makeLabel,
        // because the label reads it when its object becomes active.
        Prefs::deleteAll();
        storeLanguage(c.stored);
        EXPECT_EQ(makeLabel("label", c.key)->text(), c.shown) << c.stored.value_or("(none)") << "/" << c.key;
    }
}

TEST_F(MultiLangTest, ALabelWithoutAKeyUsesItsObjectName) {
    Prefs::setString("Language", "German");
    platform::Text* text = makeLabel("privacy", "");
    EXPECT_EQ(text->text(), "Datenschutz-Bestimmungen");
    // The name is written back into LangKey, so later refreshes use it like a key that was set by
    // hand.
    EXPECT_EQ(text->getComponent<multiLangHandler>()->LangKey, "privacy");
}

TEST_F(MultiLangTest, AHandlerWithoutALabelLogsAndCarriesOn) {
    Prefs::setString("Language", "English");
    // The object is active and has no Text, so the handler meets the missing label at once. The
    // switch to French then checks that a refresh copes with it as well.
    world.makeObject("quit")->addComponent<multiLangHandler>();
    LanguageManager::SetupLanguage("French");
    EXPECT_TRUE(world.logged("object \"quit\" has no Text"));
}

TEST_F(MultiLangTest, ALabelAppliesTheStoredLanguageEachTimeItIsEnabled) {
    Prefs::setString("Language", "English");
    platform::Text* text = makeLabel("label", "loading");
    text->gameObject().setActive(false);
    // Writes the store directly and announces nothing, so the hidden label can learn of the change
    // only when it is enabled again.
    Prefs::setString("Language", "Polish"); // as the family's language panel stores it
    text->gameObject().setActive(true);
    EXPECT_EQ(text->text(), "Ładowanie");
}

// ---- the language switch ---------------------------------------------------------------------

TEST_F(MultiLangTest, SettingUpALanguageStoresItAndRefreshesEveryLabel) {
    Prefs::setString("Language", "English");
    platform::Text* quit = makeLabel("a", "quit");
    platform::Text* rate = makeLabel("b", "Rate");

    // One call both stores the name and tells the listening labels, so their texts change without
    // being disabled and enabled.
    LanguageManager::SetupLanguage("Italian");
    EXPECT_EQ(Prefs::getString("Language"), "Italian");
    EXPECT_EQ(quit->text(), "Vuoi veramente abbandonare?");
    EXPECT_EQ(rate->text(), "Cosa ne pensi del gioco?");

    auto* manager = world.makeObject("LanguageManager")->addComponent<LanguageManager>();
    // Calls the handler by its name with a string argument. It is an ASSERT because the checks
    // below would mean nothing if the call did not go through.
    ASSERT_TRUE(manager->callMethod("OnClickLangChange", std::string("Swedish")));
    EXPECT_EQ(Prefs::getString("Language"), "Swedish");
    EXPECT_EQ(quit->text(), "Vill du verkligen sluta?");
}

TEST_F(MultiLangTest, ADestroyedLabelIsNoLongerRefreshed) {
    Prefs::setString("Language", "English");
    platform::Text* gone = makeLabel("gone", "quit");
    platform::Text* kept = makeLabel("kept", "quit");
    platform::destroyImmediate(&gone->gameObject());
    // Two labels were listening and one must be left. A listener that stayed behind would be
    // called by the next switch with its object already destroyed. From here on only kept may be
    // read.
    EXPECT_EQ(LanguageManager::onLanguageChanged.size(), 1u);

    LanguageManager::SetupLanguage("Dutch"); // must not reach the destroyed label
    EXPECT_EQ(kept->text(), "Wil je echt stoppen?");
}

TEST_F(MultiLangTest, TheManagerAnnouncesTheStoredLanguageWhenItStarts) {
    std::vector<std::string> heard;
    // The address of heard serves as the listener's identity, and the same address removes it at
    // the end. The removal matters because the list is static while heard is a local that dies
    // with the test.
    LanguageManager::onLanguageChanged.add(&heard, [&heard](std::string name) { heard.push_back(name); });

    Prefs::setString("Language", "Spanish");
    world.makeObject("manager")->addComponent<LanguageManager>();
    // Runs a frame so that the manager starts. The comparison with a one-element list also proves
    // that it announces the language once.
    world.step();
    EXPECT_EQ(heard, std::vector<std::string>{"Spanish"});
    LanguageManager::onLanguageChanged.remove(&heard);
}

TEST_F(MultiLangTest, BeforeTheFirstLaunchStoresALanguageTheManagerStoresNoEmptyName) {
    // The placeholder "..." shows that the label really took the English fallback and did not just
    // keep its text.
    platform::Text* text = makeLabel("label", "loading", "...");
    world.makeObject("manager")->addComponent<LanguageManager>();
    world.step();
    EXPECT_FALSE(Prefs::hasKey("Language")); // the bootstrap must still see it missing
    EXPECT_EQ(text->text(), "Loading");
}

// ---- the picture -----------------------------------------------------------------------------

class MultiLangSpriteTest : public MultiLangTest {
protected:
    MultiLangSpriteTest() {
        // Only Spanish and English have a resource picture. The other languages must therefore use
        // their sprite fields or fall back to English, and the "res" and "field" prefixes tell
        // which source won.
        source->sprites = {{"Spanish_title", makeSprite("res Spanish_title", 40, 20)},
                           {"English_title", makeSprite("res English_title", 30, 10)}};
        // The source is shared, not handed over, so a test can still change its pictures and read
        // the requested paths afterwards.
        platform::SpriteSource::install(source);
    }

    /// An image with a handler whose language sprites are all set, except those listed as unset.
    multiLangHanderSprite* makePicture(const std::string& key, const std::vector<std::string>& unset = {}) {
        platform::GameObject* object = world.makeObject("picture");
        // Inactive until the key and the sprites are set, since the handler chooses its picture
        // when it is enabled.
        object->setActive(false);
        image = object->addComponent<platform::Image>();
        auto* handler = object->addComponent<multiLangHanderSprite>();
        handler->key = key;
        // Pairs each language name with the address of its field, so the loop can fill them by
        // name. A field listed in unset stays null and forces the next fallback. The size 11 by 12
        // differs from the resource pictures and from the default rectangle.
        const std::vector<std::pair<std::string, SpriteRef*>> fields{
            {"English", &handler->English}, {"Spanish", &handler->Spanish},       {"German", &handler->German},
            {"French", &handler->French},   {"Portuguese", &handler->Portuguese}, {"Italian", &handler->Italian},
            {"Polish", &handler->Polish},   {"Dutch", &handler->Dutch},           {"Swedish", &handler->Swedish}};
        for (const auto& [language, field] : fields)
            if (std::find(unset.begin(), unset.end(), language) == unset.end())
                *field = makeSprite("field " + language, 11, 12);
        object->setActive(true);
        return handler;
    }
    std::string shown() const { return image->sprite() ? image->sprite()->name : "none"; }

    std::shared_ptr<FakeSprites> source = std::make_shared<FakeSprites>();
    // Points to the image of the latest makePicture call, which is the one shown() reports on.
    platform::Image* image = nullptr;
};

TEST_F(MultiLangSpriteTest, TheResourcePictureOfTheLanguageWinsThenTheLanguageSprite) {
    struct Case {
        std::optional<std::string> stored;
        const char* key;
        std::vector<std::string> unset;
        const char* shown;
    };
    // The order is the language's resource picture, its sprite field, the English resource
    // picture, then the English field. German without its field misses "German_title" and ends at
    // "English_title"; with "_logo" that is missing too, so the English field is used. An unknown
    // language takes the English field ahead of the English resource picture, as the "Klingon" row
    // shows.
    const std::vector<Case> cases{
        {"Spanish", "_title", {}, "res Spanish_title"},
        {"German", "_title", {}, "field German"}, // no "German_title"
        {"Dutch", "_title", {}, "field Dutch"},
        {"Klingon", "_title", {}, "field English"}, // outside the nine
        {"Spanish", "", {}, "field Spanish"},     // no key: only the sprites
        {"German", "_title", {"German"}, "res English_title"},
        {"German", "_logo", {"German"}, "field English"},
        {std::nullopt, "_title", {}, "res English_title"}, // first launch: English
    };
    for (const Case& c : cases) {
        Prefs::deleteAll();
        storeLanguage(c.stored);
        makePicture(c.key, c.unset);
        EXPECT_EQ(shown(), c.shown) << c.stored.value_or("(none)") << "/" << c.key;
    }
}

TEST_F(MultiLangSpriteTest, ThePictureGetsItsNativeSizeAndIsRememberedAsLang) {
    Prefs::setString("Language", "Spanish");
    multiLangHanderSprite* handler = makePicture("_title");
    EXPECT_EQ(handler->lang, source->sprites["Spanish_title"]);
    EXPECT_FLOAT_EQ(image->transform().size().x, 40);
    EXPECT_FLOAT_EQ(image->transform().size().y, 20);

    LanguageManager::SetupLanguage("French");
    // lang holds only a picture loaded from the resources. French has none, so lang is cleared
    // while the image shows the sprite field, and the size follows to 11.
    EXPECT_EQ(handler->lang, nullptr);
    EXPECT_EQ(shown(), "field French");
    EXPECT_FLOAT_EQ(image->transform().size().x, 11);
}

TEST_F(MultiLangSpriteTest, WithNoPictureAnywhereTheImageStaysAsItWas) {
    Prefs::setString("Language", "Polish");
    // With "_logo" there is no resource picture, and both possible fields are unset, so each step
    // of the search fails.
    makePicture("_logo", {"English", "Polish"});
    EXPECT_EQ(shown(), "none");
    EXPECT_FLOAT_EQ(image->transform().size().x, 100); // the default rectangle, untouched
    EXPECT_TRUE(world.logged("has no picture for \"Polish\""));

    world.makeObject("bare")->addComponent<multiLangHanderSprite>();
    EXPECT_TRUE(world.logged("object \"bare\" has no Image"));
}

TEST_F(MultiLangSpriteTest, ThePictureFollowsChangesOnceEvenWhenReEnabledAndStopsWhenDestroyed) {
    Prefs::setString("Language", "English");
    multiLangHanderSprite* handler = makePicture("_title");
    // Enabling again must not add a second listener, or each switch would do the work twice.
    handler->setEnabled(false);
    handler->setEnabled(true);
    EXPECT_EQ(LanguageManager::onLanguageChanged.size(), 1u);

    // Forgets the paths asked for while enabling, so the list below covers the switch alone. A
    // single "Spanish_title" proves one refresh, and that the search stops at the first hit.
    source->asked.clear();
    LanguageManager::SetupLanguage("Spanish");
    EXPECT_EQ(shown(), "res Spanish_title");
    EXPECT_EQ(source->asked, std::vector<std::string>{"Spanish_title"});

    platform::destroyImmediate(&handler->gameObject());
    // Destroying the object has to remove its listener as well, or the switch to German would call
    // into freed memory.
    EXPECT_TRUE(LanguageManager::onLanguageChanged.empty());
    LanguageManager::SetupLanguage("German"); // must not reach the destroyed picture
}

} // namespace
} // namespace core::test
