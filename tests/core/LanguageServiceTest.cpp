// The letter-wheel family's localised texts: the language list, merging the text files of one
// language, lookups with fallbacks, the label that follows language changes, and the shipped
// texts of all seventeen languages.

#include "core/CoreTypes.hpp"
#include "core/LanguageService.hpp"
#include "core/LanguageText.hpp"
#include "core/ShareClass.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::test::TempResources;

// The Default entry names the starting language and the other entries map codes to names. "Spain"
// is there twice, once as the default and once under "es", so the tests can see that the repeat is
// kept.
const std::string kList = R"({"Default": "Spain", "en": "English", "es": "Spain", "de": "German"})";

// Writes the text files of three languages but no language list. Each test writes its list before
// its first call of LanguageService::Instance(), because the service reads the list when it is
// first used.
class LanguageServiceTest : public platform::test::WorldTest {
protected:
    LanguageServiceTest() : resources_(world.dataDir()) {
        registerCoreTypes();
        installCoreHooks();
        resources_.write("Localization/English/A.json", R"({"Hello": "Hello", "Both": "from A"})");
        // "Both" is in A and B with different texts and "Only B" is in B alone, so a lookup shows
        // which file answered it.
        resources_.write("Localization/English/B.json", R"({"Both": "from B", "Only B": "b"})");
        resources_.write("Localization/Spain/A.json", R"({"Hello": "Hola"})");
        resources_.write("Localization/German/A.json", R"({"Hello": "Hallo"})");
    }
    void writeList(const std::string& text) const { resources_.write("LocalizationConfig.json", text); }

    /// A started label with its designed text and the key it shows.
    platform::Text* makeLabel(const std::string& file, const std::string& key, const std::string& designed) {
        platform::GameObject* object = world.makeObject("Label");
        auto* text = object->addComponent<platform::Text>();
        text->setText(designed);
        auto* localised = object->addComponent<LanguageText>();
        // File and Key have to be set before the step below. That step starts the label, and it
        // looks up its text then.
        localised->File = file;
        localised->Key = key;
        world.step();
        return text;
    }

    TempResources resources_;
};

TEST_F(LanguageServiceTest, TheListMakesEnglishFirstAndStartsInTheDefault) {
    writeList(kList);
    LanguageService& service = LanguageService::Instance();
    EXPECT_EQ(service.LanguageNames, (std::vector<std::string>{"Spain", "English", "Spain", "German"}));
    // Five is English put in front plus the four names of the list. Neither the second English nor
    // the second Spain is merged away.
    ASSERT_EQ(service.Languages.size(), 5u);
    EXPECT_EQ(service.Languages.front(), LanguageInfo::English);
    EXPECT_EQ(service.Language().Name, "Spain");
    // No language was set here, so "Hola" shows that creating the service already loaded the texts
    // of the Default.
    EXPECT_EQ(service.GetStringByKey("Hello", "?"), "Hola");
    EXPECT_TRUE(service.HasLanguage(LanguageInfo{"German"}));
    EXPECT_FALSE(service.HasLanguage(LanguageInfo{"Klingon"}));
}

TEST_F(LanguageServiceTest, WithoutADefaultOrAListTheTextsStartInEnglish) {
    // The first list has languages but no Default, the second is valid JSON that is not an object,
    // and the third cannot be parsed. All three have to end in English with its texts loaded.
    for (const char* list : {R"({"de": "German"})", "[1, 2]", "{broken"}) {
        SCOPED_TRACE(list);
        // The service lives in static state and outlasts one pass of the loop. Without the reset
        // the second and third lists would not be read.
        platform::staticState<LanguageServiceSlot>().service.reset(); // the next use starts afresh
        writeList(list);
        EXPECT_EQ(LanguageService::Instance().Language(), LanguageInfo::English);
        EXPECT_EQ(LanguageService::Instance().GetStringByKey("Hello", "?"), "Hello");
    }
}

TEST_F(LanguageServiceTest, AKeyInTwoFilesIsTheFirstFilesUnlessAFileIsNamed) {
    writeList(R"({"Default": "English"})");
    const LanguageService& service = LanguageService::Instance();
    // The files are merged in the order A, B and the first to bring a key keeps it, which is why
    // "Both" is "from A" below.
    EXPECT_EQ(service.Files, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(service.GetStringByKey("Both", "?"), "from A");
    EXPECT_EQ(service.GetFromFile("B", "Both", "?"), "from B");
    // Naming a file limits the lookup to that file. "Only B" is loaded and would be found by key
    // alone, yet asking A for it gives the fallback, as does the file C that does not exist.
    EXPECT_EQ(service.GetFromFile("A", "Only B", "?"), "?");
    EXPECT_EQ(service.GetFromFile("C", "Both", "?"), "?");
    EXPECT_EQ(service.GetStringByKey("Nowhere", ""), "");
}

TEST_F(LanguageServiceTest, SettingTheSameLanguageReloadsItsFiles) {
    writeList(kList);
    LanguageService& service = LanguageService::Instance();
    service.Language(LanguageInfo{"Spain"});
    EXPECT_EQ(service.GetStringByKey("Hello", "?"), "Hola");
    // The new text can only show if the next call reads the folder again. A service that returned
    // early for an unchanged language would still answer "Hola".
    resources_.write("Localization/Spain/A.json", R"({"Hello": "Buenas"})");
    service.Language(LanguageInfo{"Spain"});
    EXPECT_EQ(service.GetStringByKey("Hello", "?"), "Buenas");
    // One entry after three loads of Spain: a load replaces the file list and does not append to
    // it.
    EXPECT_EQ(service.Files, (std::vector<std::string>{"A"}));
}

TEST_F(LanguageServiceTest, BrokenFilesAndEmptyFoldersFallBack) {
    writeList(kList);
    // A file that cannot be parsed is logged and left out of Files, while A and C from the same
    // folder still load.
    resources_.write("Localization/German/B.json", "{not json");
    // A value that is not a string costs only its own key. "Number" gives the fallback, "Word"
    // beside it is kept.
    resources_.write("Localization/German/C.json", R"({"Number": 3, "Word": "Wort"})");
    LanguageService& service = LanguageService::Instance();
    service.Language(LanguageInfo{"German"});
    EXPECT_EQ(service.Files, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(service.GetStringByKey("Hello", "?"), "Hallo");
    EXPECT_EQ(service.GetStringByKey("Word", "?"), "Wort");
    EXPECT_EQ(service.GetStringByKey("Number", "?"), "?");
    EXPECT_TRUE(world.logged("Localization/German/B"));
    EXPECT_TRUE(world.logged("\"Number\" is not a text"));

    // Polish is neither in the list nor has a folder, but the switch still takes place. The German
    // texts are dropped, so "Hello" gives the fallback and not "Hallo".
    service.Language(LanguageInfo{"Polish"});
    EXPECT_TRUE(service.Files.empty());
    EXPECT_EQ(service.GetStringByKey("Hello", "fallback"), "fallback");
    EXPECT_TRUE(world.logged("\"Polish\" is not in the language list"));
}

TEST_F(LanguageServiceTest, TheSharedLanguageIndexSwitchesTheTexts) {
    writeList(kList);
    // The index goes through the hooks that installCoreHooks set in the constructor. Without them
    // the service would not hear of the change.
    ShareClass::languageNow(4); // Spain
    EXPECT_EQ(LanguageService::Instance().Language().Name, "Spain");
    EXPECT_EQ(ShareClass::hooks.localised("Hello"), "Hola");
    // This hook takes no fallback, so an unknown key comes back as itself. Callers can tell a
    // missing text by comparing the result with the key.
    EXPECT_EQ(ShareClass::hooks.localised("Missing"), "Missing");
}

TEST_F(LanguageServiceTest, ALabelFollowsLanguageChangesAndKeepsItsTextForMissingKeys) {
    writeList(R"({"Default": "English", "de": "German"})");
    platform::Text* hello = makeLabel("A", "Hello", "designed");
    platform::Text* missing = makeLabel("A", "Nowhere", "designed");
    // "Hello" exists in A only. The label names B, so it keeps its designed text even though the
    // key is loaded.
    platform::Text* wrongFile = makeLabel("B", "Hello", "designed");
    EXPECT_EQ(hello->text(), "Hello");
    EXPECT_EQ(missing->text(), "designed");
    EXPECT_EQ(wrongFile->text(), "designed");

    ShareClass::languageNow(1); // German
    EXPECT_EQ(hello->text(), "Hallo");
    EXPECT_EQ(missing->text(), "designed");

    // The object must be gone before the next language change, hence the immediate destruction. A
    // listener left behind would be called on a dead label. The hello pointer dangles from here on
    // and must not be read.
    platform::destroyImmediate(&hello->gameObject());
    ShareClass::languageNow(0); // a destroyed label has stopped listening
    EXPECT_EQ(wrongFile->text(), "designed");
}

// The texts the game ships: every language has every key its screens ask for, translated.

const std::vector<std::string> kAskedKeys = {
    "Part", "NOW", "Level", "jilitishi", "Open", "Help", "Get It", "FreeContent3", "Data Save", "Chapter",
    "word tree", "tomorrowContent", "hintDisCountContent", "You have collected {0} / 10000 words", "Tomorrow",
    "Store is Unavailable. Please Try Again!", "Solved", "SharePlay", "SaveOut", "SaveContent", "Purchase Failed",
    "PLAY", "OK", "Not Solved", "Next", "MulhintydContent", "Locked", "Letter Max", "KeyFrequencyYd1",
    "KeyFrequencyYd0", "HelpYd", "HelpWord", "Free Coins", "Fail", "Extra", "DayBoxcontent2", "DayBoxcontent1",
    "Day", "Giftcontent", "Giftcontent1", "SaveSuccess", "FailContent", "Connect", "special0", "special1",
    "special2", "Wrong Word Length!", "Bonus Word!", "Duplicate Bonus  Word!", "tuisong0", "tuisong1", "tuisong2",
    "Ratetext0", "Ratetext1", "Ratetext2"};

// Counts the places where part begins. The search resumes one character after each hit, so
// overlapping hits count too, although a slot such as {0} cannot overlap itself.
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Writes no list and no texts of its own, unlike the fixture above, so the service works on the
// texts of the game.
class ShippedTextsTest : public platform::test::WorldTest {
protected:
    ShippedTextsTest() { installCoreHooks(); }
    // Starts with one empty item and keeps empty pieces, so the result is the number of separators
    // plus one: "a,,b" gives three items and an empty text gives one.
    static std::vector<std::string> split(const std::string& text, char separator) {
        std::vector<std::string> items(1);
        for (char c : text) {
            if (c == separator) items.emplace_back();
            else items.back().push_back(c);
        }
        return items;
    }
};

TEST_F(ShippedTextsTest, EveryLanguageHasEveryAskedKeyInItsOwnWords) {
    LanguageService& service = LanguageService::Instance();
    ASSERT_EQ(service.Language(), LanguageInfo::English);
    // A copy, not a reference, because each language set in the loop replaces service.Strings. It
    // has to be taken while English is current, which the assertion above makes sure of.
    const TextTable english = service.Strings;
    for (const std::string& language : ShareClass::languestr) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(service.HasLanguage(LanguageInfo{language}));
        service.Language(LanguageInfo{language});
        int sameAsEnglish = 0;
        for (const std::string& key : kAskedKeys) {
            SCOPED_TRACE(key);
            const std::string text = service.GetStringByKey(key, "");
            ASSERT_FALSE(text.empty());
            // A translation may move a slot but not drop or repeat one: if the English text has
            // {0} once, the translated text must have it once. A key missing in English makes at()
            // throw and fails the test.
            for (const char* slot : {"{0}", "{1}", "{2}"}) EXPECT_EQ(countOf(text, slot), countOf(english.at(key), slot));
            if (language != "English" && text == english.at(key)) ++sameAsEnglish;
        }
        // The asked keys were all found above, so an unequal count points to a key outside that
        // list which one language has and English lacks, or the reverse.
        EXPECT_EQ(service.Strings.size(), english.size()) << "a key only some languages have";
        // Two equal texts are allowed, since a short word such as OK can be right in both
        // languages.
        EXPECT_LE(sameAsEnglish, 2) << "texts left in English";
        // This text is a comma-separated list of eight items, so a translation must have exactly
        // seven commas and may not use one inside an item.
        EXPECT_EQ(split(service.GetStringByKey("DayBoxcontent1", ""), ',').size(), 8u);
        // Counted in characters and not with size(), because a letter outside ASCII takes more
        // than one byte in UTF-8.
        EXPECT_EQ(platform::Unicode::length(service.GetStringByKey("HelpWord", "")), 4u);
    }
    // Checked after the whole loop, so one complaint about a file or a language name in any of the
    // switches fails the test.
    EXPECT_TRUE(world.logLines().empty());
}

} // namespace
} // namespace core::test
