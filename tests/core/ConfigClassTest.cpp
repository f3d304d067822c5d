// The strategy configuration format: every record read under its exact key, what makes a document
// usable, the language table of the texts, the offer tiers, the readers of the text-encoded values,
// and the built-in configuration the game falls back to when neither download nor cache is usable.

#include "core/ConfigClass.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace core::test {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// Adds a parse helper to the world fixture. The tests use the fixture's world for its log, in
// which the parser's warnings and refusals can be looked up.
class ConfigClassTest : public platform::test::WorldTest {
protected:
    /// The configuration of a text that must be valid.
    static ConfigClass parsed(std::string_view text) {
        // The second argument names the document in log lines and has no effect on how it is read.
        auto result = ConfigClass::parse(text, "test document");
        EXPECT_TRUE(result.ok()) << result.error().message;
        // A refused text gives a default configuration, so the calling test goes on and fails in
        // its own checks instead of reading a value that is not there.
        return result ? std::move(*result) : ConfigClass{};
    }
};

// One value in every kind of record, beside keys the game does not know (at the root, inside a
// record and inside a list item) and keys that differ from a real one only by case.
constexpr std::string_view kEveryRecord = R"({
  "Version": "server-side note",
  "Update": {
    "Popup": {"Title": {"US": "New", "DK": "dk", "NL": "nl"}, "Content": {"FR": "fr"}, "Button": {"US": "Go"}},
    "Type": [{"RemindTimes": 2, "RemindVersion": "16,17", "Note": "old builds"}],
    "Current_Version": 17,
    "NewAppID": "com.example.words",
    "current_version": 99
  },
  "Strategies": {
    "LetterHints_enable": 4,
    "UFO_Levels": {"EN": {"SingleLevels": "8,15"}, "Other": {"Regular_StartLevel": 20, "Regular_LevelIntervel": -1}},
    "SkipLevel": {"SkipLevelsEnable": 6, "SkipLevelsCoins": 60, "SkipLevelsTimes_Letter_Words_X": [1, 3]},
    "AskFriends_words": {"US": "Help me! #words "},
    "RemoveADS": {"Nomal": {"Level": "20,50", "Day": "2", "DayLevel": 3}, "Normal": {"DayLevel": 9},
                  "Test": {"Day": "1,3"}, "PopupTimes": 5, "TestDate": "2024/06/01-2024/06/30", "TestCountry": "X"},
    "FullScreenADS": {"PayCountry": [{"LevelRange": 40, "Show_PerLevel": 3}], "Other": [{"LevelRange": 10, "Show_PerLevel": 2}],
                      "Test": [{"LevelRange": 5}], "TestCountry": "in", "TestTime": "2024/06/01-2024/06/30"},
    "Video": {"PayCountry": "us,gb", "Paycoin": 25, "NoPaycoin": 15, "Pay": [{"Time_Interval": 30, "Times": 10, "Days": 7}],
              "NoPay": [{"Time_Interval": 10, "Times": 20, "Days": 9}]},
    "SpecialOffer": {"price19_99": [{"Prob": 10}]},
    "Special_Offer_LargePayUser": {"price49_99": [{"Prob": 4}, {"Prob": 6}]},
    "SpecialWord": {"Test": [{"Level": 50, "Coins": 3}], "TestCountry": "x", "TestTime": "2024/06/01-2024/06/30"},
    "Review": {"Content": ["Rate us"], "TypeArr": [{"Country": "us", "Level": "10,30", "Type": "0,1"}]},
    "Notification": {"Content": [{"Sentence": {"US": "Come back"}, "Days": "1"}], "BarDays": "1,3", "BannerDays": "2"},
    "User_type": {"Pay_User": {"Init_Coins": 300, "Package_reward": ["10:100-150"]}, "NoPay_User": {"Definition0_7": [5, 10]}},
    "Test_India_HintDiscount_V4_6": 20240630,
    "zTest_Words_V5_1": "in,ph",
    "Test_FADStartLevel_Country": "br",
    "Test_HintPirce": {"Country": "id", "GA_number": 50, "Price": [10, 15, 20]},
    "Test_FullADS": {"Country": "in", "GA_number": 7, "GA_Number": 70, "TestType": 2, "TestLevelRange": "6,40",
                     "Test": [{"TimeInterval": 30, "LevelADsFrequency": "2,0"}]},
    "Test_55_FullADS": {"GA_number": 8, "TestLevelRange": "8,30", "Type": [{"TimeInterval": 45}]},
    "Test_SkipLevel": {"AfterTime": [3, 5], "NeedCoinsByMultiplyHintPrice": [2]},
    "Test_MiniGames": {"Unlock_Levels": [12, 26, 41]},
    "Test_Video": {"Country": "in", "TestType": 1, "Type": [{"TimeInterval": 5, "Coins": 20, "Times": 30}]},
    "Test_Items": {"GA_number": 90, "GA_Number": 9, "TestType": 1, "Type": [{"LH": 30, "LF": 0}]},
    "SpecialOfferTime_Test": {"GA_Number": 4, "TestType": 2, "Type": [20, 30]},
    "Test_55_HintPirce": {"GA_number": 55, "Price": [12]},
    "Test_55_Video": {"Country": "br", "Type": [15, 25]},
    "zTest_5_2VS4_3": "ph",
    "zTest_5_2Music": "fr",
    "zTest_5_5Levels_ADS": "in",
    "zTest_V5_5_ADicon": "th",
    "Level_English_enable_NEW": 2415
  }
})";

// Compares the records field by field with the document above. Sizes are checked with ASSERT
// before a list is indexed, because reading [0] of an empty vector is undefined and would end more
// than this one test.
TEST_F(ConfigClassTest, EveryRecordIsReadUnderItsExactKeys) {
    const auto result = ConfigClass::parse(kEveryRecord);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_TRUE(result.warnings().empty()); // unknown keys are passed over silently
    const UpdateBean& update = result->Update;
    // Index 5 reads NL although DK is written first in the document: the language index follows
    // its own order and not that of the keys.
    EXPECT_EQ(update.Popup.Title.getValue(5), "nl");
    EXPECT_EQ(update.Popup.Title.DK, "dk");
    EXPECT_EQ(update.Popup.Content.FR, "fr");
    EXPECT_EQ(update.Popup.Button.US, "Go");
    ASSERT_EQ(update.Type.size(), 1u);
    EXPECT_EQ(update.Type[0].RemindTimes, 2);
    EXPECT_EQ(update.Type[0].RemindVersion, "16,17");
    EXPECT_EQ(update.Current_Version, 17); // "current_version" is another key
    EXPECT_EQ(update.NewAppID, "com.example.words");

    const StrategyBean& s = result->Strategies;
    EXPECT_EQ(s.Quest_enable, 0); // missing: the default
    EXPECT_EQ(s.LetterHints_enable, 4);
    EXPECT_EQ(s.UFO_Levels.EN.SingleLevels, "8,15");
    EXPECT_EQ(s.UFO_Levels.Other.Regular_StartLevel, 20);
    EXPECT_EQ(s.UFO_Levels.Other.Regular_LevelIntervel, -1);
    EXPECT_EQ(s.SkipLevel.SkipLevelsEnable, 6);
    EXPECT_EQ(s.SkipLevel.SkipLevelsCoins, 60);
    EXPECT_EQ(s.SkipLevel.SkipLevelsTimes_Letter_Words_X, (Ints{1, 3}));
    // The space at the end is part of the expected value, so texts are taken over without
    // trimming.
    EXPECT_EQ(s.AskFriends_words.US, "Help me! #words ");
    EXPECT_EQ(s.RemoveADS.Nomal.Level, "20,50");
    EXPECT_EQ(s.RemoveADS.Nomal.Day, "2");
    EXPECT_EQ(s.RemoveADS.Nomal.DayLevel, 3); // not "Normal"'s 9
    EXPECT_EQ(s.RemoveADS.Test.Day, "1,3");
    EXPECT_EQ(s.RemoveADS.PopupTimes, 5);
    EXPECT_EQ(s.RemoveADS.TestDate, "2024/06/01-2024/06/30");
    EXPECT_EQ(s.RemoveADS.TestCountry, "X");
    ASSERT_EQ(s.FullScreenADS.PayCountry.size(), 1u);
    EXPECT_EQ(s.FullScreenADS.PayCountry[0].LevelRange, 40);
    ASSERT_EQ(s.FullScreenADS.Other.size(), 1u);
    // LevelRange and Show_PerLevel differ between the lists PayCountry and Other, so a mix-up of
    // the two lists would show here.
    EXPECT_EQ(s.FullScreenADS.Other[0].Show_PerLevel, 2);
    EXPECT_EQ(s.FullScreenADS.Test.size(), 1u);
    EXPECT_EQ(s.FullScreenADS.TestCountry, "in");
    EXPECT_EQ(s.FullScreenADS.TestTime, "2024/06/01-2024/06/30");
    EXPECT_EQ(s.Video.PayCountry, "us,gb");
    EXPECT_EQ(s.Video.Paycoin, 25);
    EXPECT_EQ(s.Video.NoPaycoin, 15);
    ASSERT_EQ(s.Video.Pay.size(), 1u);
    EXPECT_EQ(s.Video.Pay[0].Time_Interval, 30);
    EXPECT_EQ(s.Video.Pay[0].Times, 10);
    ASSERT_EQ(s.Video.NoPay.size(), 1u);
    EXPECT_EQ(s.Video.NoPay[0].Days, 9);
    ASSERT_EQ(s.SpecialOffer.price19_99.size(), 1u);
    EXPECT_EQ(s.SpecialOffer.price19_99[0].Prob, 10);
    // Two entries, with the second one checked, show that a list keeps all its items and their
    // order.
    ASSERT_EQ(s.Special_Offer_LargePayUser.price49_99.size(), 2u);
    EXPECT_EQ(s.Special_Offer_LargePayUser.price49_99[1].Prob, 6);
    ASSERT_EQ(s.SpecialWord.Test.size(), 1u);
    EXPECT_EQ(s.SpecialWord.Test[0].Level, 50);
    EXPECT_EQ(s.SpecialWord.Test[0].Coins, 3);
    EXPECT_EQ(s.SpecialWord.TestCountry, "x");
    EXPECT_EQ(s.SpecialWord.TestTime, "2024/06/01-2024/06/30");
    EXPECT_EQ(s.Review.Content, (Texts{"Rate us"}));
    ASSERT_EQ(s.Review.TypeArr.size(), 1u);
    EXPECT_EQ(s.Review.TypeArr[0].Country, "us");
    EXPECT_EQ(s.Review.TypeArr[0].Level, "10,30");
    EXPECT_EQ(s.Review.TypeArr[0].Type, "0,1");
    ASSERT_EQ(s.Notification.Content.size(), 1u);
    EXPECT_EQ(s.Notification.Content[0].Sentence.US, "Come back");
    EXPECT_EQ(s.Notification.Content[0].Days, "1");
    EXPECT_EQ(s.Notification.BarDays, "1,3");
    EXPECT_EQ(s.Notification.BannerDays, "2");
    EXPECT_EQ(s.User_type.Pay_User.Init_Coins, 300);
    EXPECT_EQ(s.User_type.Pay_User.Package_reward, (Texts{"10:100-150"}));
    EXPECT_EQ(s.User_type.NoPay_User.Definition0_7, (Ints{5, 10}));
    EXPECT_EQ(s.Test_India_HintDiscount_V4_6, 20240630);
    EXPECT_EQ(s.zTest_Words_V5_1, "in,ph");
    EXPECT_EQ(s.Test_FADStartLevel_Country, "br");
    EXPECT_EQ(s.Test_HintPirce.Country, "id");
    EXPECT_EQ(s.Test_HintPirce.GA_number, 50);
    EXPECT_EQ(s.Test_HintPirce.Price, (Ints{10, 15, 20}));
    EXPECT_EQ(s.Test_FullADS.Country, "in");
    // The document gives this record both spellings with different values, 7 and 70, so a reader
    // that ignored case could pick up the wrong one.
    EXPECT_EQ(s.Test_FullADS.GA_number, 7); // "GA_Number" is not this record's key
    EXPECT_EQ(s.Test_FullADS.TestType, 2);
    EXPECT_EQ(s.Test_FullADS.TestLevelRange, "6,40");
    ASSERT_EQ(s.Test_FullADS.Test.size(), 1u);
    EXPECT_EQ(s.Test_FullADS.Test[0].TimeInterval, 30);
    EXPECT_EQ(s.Test_FullADS.Test[0].LevelADsFrequency, "2,0");
    EXPECT_EQ(s.Test_55_FullADS.GA_number, 8);
    EXPECT_EQ(s.Test_55_FullADS.TestLevelRange, "8,30");
    // Holds the same kind of item as Test_FullADS.Test, but this record keeps its groups under the
    // key "Type".
    ASSERT_EQ(s.Test_55_FullADS.Type.size(), 1u);
    EXPECT_EQ(s.Test_55_FullADS.Type[0].TimeInterval, 45);
    EXPECT_EQ(s.Test_SkipLevel.AfterTime, (Ints{3, 5}));
    EXPECT_EQ(s.Test_SkipLevel.NeedCoinsByMultiplyHintPrice, (Ints{2}));
    EXPECT_EQ(s.Test_MiniGames.Unlock_Levels, (Ints{12, 26, 41}));
    EXPECT_EQ(s.Test_Video.Country, "in");
    EXPECT_EQ(s.Test_Video.TestType, 1);
    ASSERT_EQ(s.Test_Video.Type.size(), 1u);
    EXPECT_EQ(s.Test_Video.Type[0].TimeInterval, 5);
    EXPECT_EQ(s.Test_Video.Type[0].Coins, 20);
    EXPECT_EQ(s.Test_Video.Type[0].Times, 30);
    // The accepted spelling is the other way round from Test_FullADS: 9 is read and 90 is passed
    // over. A key cannot be carried over from one record to another without looking at its case.
    EXPECT_EQ(s.Test_Items.GA_Number, 9); // "GA_number" is not this record's key
    ASSERT_EQ(s.Test_Items.Type.size(), 1u);
    EXPECT_EQ(s.Test_Items.Type[0].LH, 30);
    EXPECT_EQ(s.Test_Items.Type[0].LF, 0);
    EXPECT_EQ(s.SpecialOfferTime_Test.GA_Number, 4);
    EXPECT_EQ(s.SpecialOfferTime_Test.TestType, 2);
    // "Type" is a plain list of numbers here and in Test_55_Video, but a list of records in
    // Test_Video and Test_Items. The key is the same and the shape depends on the record.
    EXPECT_EQ(s.SpecialOfferTime_Test.Type, (Ints{20, 30}));
    EXPECT_EQ(s.Test_55_HintPirce.GA_number, 55);
    EXPECT_EQ(s.Test_55_HintPirce.Price, (Ints{12}));
    EXPECT_EQ(s.Test_55_Video.Country, "br");
    EXPECT_EQ(s.Test_55_Video.Type, (Ints{15, 25}));
    EXPECT_EQ(s.zTest_5_2VS4_3, "ph");
    EXPECT_EQ(s.zTest_5_2Music, "fr");
    EXPECT_EQ(s.zTest_5_5Levels_ADS, "in");
    EXPECT_EQ(s.zTest_V5_5_ADicon, "th");
    EXPECT_EQ(s.Level_English_enable_NEW, 2415);
}

TEST_F(ConfigClassTest, AValueOfTheWrongTypeKeepsItsDefaultAndTheRestIsStillRead) {
    // Holds seven bad values, each with good ones near it: a text for a number, a number in a list
    // of records, a fraction, a text for a record, a text in a list of numbers, a number for a
    // text, and a number too large for an int.
    const auto result = ConfigClass::parse(R"({
      "Update": {"Current_Version": "18", "Type": [{"RemindTimes": 1}, 7], "NewAppID": "com.example.words"},
      "Strategies": {"Quest_enable": 2.5, "UFO_Enable": 9, "Review": "none",
                     "SkipLevel": {"SkipLevelsCoins": 60, "SkipLevelsTimes_Letter_Words_X": [1, "2"]},
                     "AskFriends_words": {"US": 5, "DE": "Hilf mir #wort "},
                     "Level_English_enable_NEW": 99999999999}
    })",
                                           "test document");
    // Bad fields do not refuse the document. They leave warnings behind, while a refusal is kept
    // for documents without the two root records.
    ASSERT_TRUE(result.ok()) << result.error().message;
    // The text "18" is not turned into the number 18; the field keeps its default of 0.
    EXPECT_EQ(result->Update.Current_Version, 0);
    EXPECT_TRUE(result->Update.Type.empty()); // one bad item: the whole list keeps its default
    EXPECT_EQ(result->Update.NewAppID, "com.example.words");
    const StrategyBean& s = result->Strategies;
    EXPECT_EQ(s.Quest_enable, 0);
    // Stands right behind the faulty Quest_enable, so one bad field does not stop its neighbours
    // from being read.
    EXPECT_EQ(s.UFO_Enable, 9);
    EXPECT_TRUE(s.Review.Content.empty());
    // The record around the faulty list survives: SkipLevelsCoins keeps its 60, while the list
    // beside it falls back to empty because its second item is a text.
    EXPECT_EQ(s.SkipLevel.SkipLevelsCoins, 60);
    EXPECT_TRUE(s.SkipLevel.SkipLevelsTimes_Letter_Words_X.empty());
    EXPECT_EQ(s.AskFriends_words.US, "");
    EXPECT_EQ(s.AskFriends_words.DE, "Hilf mir #wort ");
    // 99999999999 does not fit in an int. The default is kept, where a plain conversion would
    // leave some wrapped number.
    EXPECT_EQ(s.Level_English_enable_NEW, 0);

    // One warning for each bad value, and none for the good values around them.
    EXPECT_EQ(result.warnings().size(), 7u);
    // A warning gives the whole path to the value, with the index inside a list, so
    // "Update.Type[1]" points at the second item and not just at the list.
    for (std::string_view key : {"\"Update.Current_Version\"", "\"Update.Type[1]\"", "\"Strategies.Quest_enable\"",
                                 "\"Strategies.Review\"", "\"Strategies.SkipLevel.SkipLevelsTimes_Letter_Words_X[1]\"",
                                 "\"Strategies.AskFriends_words.US\"", "\"Strategies.Level_English_enable_NEW\""})
        EXPECT_TRUE(world.logged(key)) << key;
}

TEST_F(ConfigClassTest, OnlyAnObjectHoldingBothRootRecordsIsAConfiguration) {
    struct Case {
        std::string_view name;
        std::string_view text;
        bool valid;
        // Part of the log line expected for a refused text; not looked at in the row that is
        // valid.
        std::string_view logged;
    };
    // Null, a text and a list in place of a root record are all treated as if the record were
    // absent. An array or a bare number as the root is valid JSON, yet it is reported in the same
    // way as text that cannot be read.
    const Case cases[] = {
        {"both, even empty", R"({"Update": {}, "Strategies": {}})", true, ""},
        {"no Update", R"({"Strategies": {"Quest_enable": 5}})", false, "no \"Update\" record"},
        {"no Strategies", R"({"Update": {"Current_Version": 18}})", false, "no \"Strategies\" record"},
        {"Update null", R"({"Update": null, "Strategies": {}})", false, "no \"Update\" record"},
        {"Update a text", R"({"Update": "18", "Strategies": {}})", false, "no \"Update\" record"},
        {"Strategies a list", R"({"Update": {}, "Strategies": []})", false, "no \"Strategies\" record"},
        {"root keys in the wrong case", R"({"update": {}, "strategies": {}})", false, "no \"Update\" record"},
        {"not JSON", "<html>502 Bad Gateway</html>", false, "cannot read JSON"},
        {"cut off", R"({"Update": {}, "Strategies": {"Quest_enable": )", false, "cannot read JSON"},
        {"an array root", R"([{"Update": {}, "Strategies": {}}])", false, "cannot read JSON"},
        {"a number root", "18", false, "cannot read JSON"},
        {"empty text", "", false, "cannot read JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, or a line left by an earlier row could satisfy the check of this
        // one.
        world.clearLog();
        const auto result = ConfigClass::parse(c.text, "download");
        EXPECT_EQ(result.ok(), c.valid);
        if (c.valid) continue;
        EXPECT_TRUE(world.logged(c.logged));
        EXPECT_TRUE(world.logged("download: ")); // the log says which copy was refused
    }
}

TEST_F(ConfigClassTest, TextsFollowTheLanguageIndexWithHollandFifthAndDenmarkSixth) {
    // Every text holds its own key, so the answer shows which key the index reads.
    PopupitemBean texts{"US", "DE", "FR", "IT", "ES", "DK", "NL", "PT", "PL", "SE", "HU", "CZ", "NO", "FI", "JP", "RU", "TH"};
    // The expected key for each index. The texts above list DK before NL, the order of the fields,
    // while the index has NL at 5 and DK at 6; the other fifteen are in the same place in both.
    const std::vector<std::string_view> byIndex{"US", "DE", "FR", "IT", "ES", "NL", "DK", "PT", "PL",
                                                "SE", "HU", "CZ", "NO", "FI", "JP", "RU", "TH"};
    // byIndex has 17 entries, so kLanguageCount must not grow past that without a new entry here,
    // or the loop would read beyond the end.
    for (int language = 0; language < ShareClass::kLanguageCount; ++language)
        EXPECT_EQ(texts.getValue(language), byIndex[static_cast<std::size_t>(language)]) << "language " << language;
    // An index on either side of 0 to 16 falls back to US instead of reading another text.
    EXPECT_EQ(texts.getValue(-1), "US");
    EXPECT_EQ(texts.getValue(17), "US");

    // Without an argument getValue takes the index from the shared languenow. The values 6 and 5
    // are the two at which field order and index order differ.
    ShareClass::languenow = 6;
    EXPECT_EQ(texts.getValue(), "DK");
    ShareClass::languenow = 5;
    EXPECT_EQ(texts.getValue(), "NL");
}

TEST_F(ConfigClassTest, OfferTiersPickTheirListAndOnlyLargeSpendersHaveTierSeven) {
    // Each tier list holds one weight that names it.
    const ConfigClass config = parsed(R"({"Update": {}, "Strategies": {
      "SpecialOffer": {"price0_99": [{"Prob": 0}], "price1_99": [{"Prob": 1}], "price2_99": [{"Prob": 2}],
                       "price4_99": [{"Prob": 4}], "price9_99": [{"Prob": 9}], "price19_99": [{"Prob": 19}]},
      "Special_Offer_LargePayUser": {"price0_99": [{"Prob": 0}], "price1_99": [{"Prob": 1}], "price2_99": [{"Prob": 2}],
                       "price4_99": [{"Prob": 4}], "price9_99": [{"Prob": 9}], "price19_99": [{"Prob": 19}],
                       "price49_99": [{"Prob": 49}]}}})");
    struct Case {
        int tier;
        int normal;
        // The weight expected from the offers for large spenders. It differs from the normal one
        // at tier 7 alone.
        int large;
    };
    // Tiers 2 to 6 step through the price lists, so tier 5 gives the list of price9_99 with its
    // weight 9. Tiers 0 and 1 and those out of range, -1 and 8, give price0_99. The normal offers
    // have no list for tier 7 and fall back to price0_99 as well.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 4, 4},
                          {5, 9, 9},  {6, 19, 19}, {7, 0, 49}, {8, 0, 0}};
    const StrategyBean& s = config.Strategies;
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        // The size is checked before the item is read, since a tier that picked a missing list
        // would otherwise index an empty vector.
        ASSERT_EQ(s.SpecialOffer.getValue(c.tier).size(), 1u);
        EXPECT_EQ(s.SpecialOffer.getValue(c.tier)[0].Prob, c.normal);
        ASSERT_EQ(s.Special_Offer_LargePayUser.getValue(c.tier).size(), 1u);
        EXPECT_EQ(s.Special_Offer_LargePayUser.getValue(c.tier)[0].Prob, c.large);
    }
}

TEST_F(ConfigClassTest, CommaListsSplitAsWrittenAndNumberListsAreAllOrNothing) {
    // The wholly empty text is the one special case and gives no items. In the others a comma
    // parts two items even where one of them is empty, so "1," gives two.
    EXPECT_EQ(splitList(""), Texts{});
    EXPECT_EQ(splitList("5"), (Texts{"5"}));
    EXPECT_EQ(splitList("us,gb"), (Texts{"us", "gb"}));
    EXPECT_EQ(splitList("a,,b"), (Texts{"a", "", "b"}));
    EXPECT_EQ(splitList("1,"), (Texts{"1", ""}));

    struct Case {
        std::string_view text;
        Ints numbers;
        // Whether a log line is expected. An empty text and a bad list both give no numbers, and
        // the warning is what tells them apart.
        bool warns;
    };
    // Blanks around a number are allowed. One item that is empty, not a whole number or too large
    // drops the whole list: "6,x" gives nothing at all, and not just the 6.
    const Case cases[] = {
        {"", {}, false},        {"6,40", {6, 40}, false},  {" 6, 40 ", {6, 40}, false},
        {"-1,0", {-1, 0}, false}, {"6,x", {}, true},       {"1,,2", {}, true},
        {"7,", {}, true},       {"2.5", {}, true},         {"99999999999", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        world.clearLog();
        // The second argument is the name under which a bad list appears in the log, so that the
        // field can be found in the configuration.
        EXPECT_EQ(parseIntList(c.text, "RemoveADS.Nomal.Level"), c.numbers);
        // Compares with the expected flag, so a warning too many fails just like a missing one.
        EXPECT_EQ(world.logged("RemoveADS.Nomal.Level"), c.warns);
    }
}

TEST_F(ConfigClassTest, CountryFieldsMatchBySubstringByItemOrForEveryone) {
    // One field and one country code, with the answer of each of the three tests. The rows are
    // picked where the answers part, to show that the functions cannot stand in for one another.
    struct Case {
        std::string_view field;
        std::string_view code;
        // A substring test on the lower-cased field. It finds "in" inside "india", does not know
        // "1" as a sign for everyone, and says yes to an empty code.
        bool contains; // countryListContains
        // Takes "1" as everyone and otherwise agrees with the substring test in these rows, except
        // that an empty code is refused, even against "1".
        bool matches;  // countryListMatches
        // Compares whole items between the commas, in the case they are written in. Here "1"
        // stands for everyone, including an empty code.
        bool items;    // countryItemsMatch
    };
    const Case cases[] = {
        {"us,gb,ca", "gb", true, true, true},
        {"US,GB", "gb", true, true, false}, // the substring test lower-cases the field; items compare as written
        {"us,gb", "in", false, false, false},
        {"india", "in", true, true, false}, // substring, not per item
        {"1", "us", false, true, true},
        {"1", "", true, false, true},       // the draws need a country; "1" alone opens the word test
        {"us,gb", "", true, false, false},  // an empty code is in every field
        {"x", "us", false, false, false},
        {"", "us", false, false, false},
    };
    for (const Case& c : cases) {
        // The quotes make an empty field or an empty code visible in the message of a failed row.
        SCOPED_TRACE("\"" + std::string(c.field) + "\" with \"" + std::string(c.code) + "\"");
        EXPECT_EQ(countryListContains(c.field, c.code), c.contains);
        EXPECT_EQ(countryListMatches(c.field, c.code), c.matches);
        EXPECT_EQ(countryItemsMatch(c.field, c.code), c.items);
    }
}

TEST_F(ConfigClassTest, LowerCaseXSwitchesOffOnlyThePeriodsThatIgnoreCase) {
    struct Case {
        std::string_view field;
        bool anyCase;   // remove-ads and special-word periods
        bool upperOnly; // interstitial period
    };
    // The field has to be the single letter and nothing else: "xx" does not switch a period off,
    // nor does an empty field or a list of countries.
    const Case cases[] = {{"x", true, false}, {"X", true, true}, {"us,gb", false, false}, {"", false, false}, {"xx", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field));
        // The same field is asked under both rules, because a lower-case "x" ends the periods that
        // ignore case and leaves the interstitial one running.
        EXPECT_EQ(testPeriodOff(c.field, OffSwitch::AnyCase), c.anyCase);
        EXPECT_EQ(testPeriodOff(c.field, OffSwitch::UpperCaseOnly), c.upperOnly);
    }
}

TEST_F(ConfigClassTest, DateRangesHoldBothEndsInAnyOfTheThreeForms) {
    // fromParts may give no value, and the result is used without a check, so this helper is meant
    // for dates that exist. The hour defaults to midnight.
    const auto day = [](int year, int month, int date, int hour = 0) { return *platform::DateTime::fromParts(year, month, date, hour); };
    struct Case {
        std::string_view range;
        platform::DateTime day;
        bool inside;
    };
    // The last day counts in full: 23:00 on 30 June is inside a range that ends on 30 June, so the
    // end cannot be compared as midnight of that day. For the day-first row, 30/06/2024 has no
    // reading with the month in front, since there is no month 30.
    const Case cases[] = {
        {"2024/06/01-2024/06/30", day(2024, 6, 1), true},     // first day, inclusive
        {"2024/06/01-2024/06/30", day(2024, 6, 30, 23), true}, // late on the last day, inclusive
        {"2024/06/01-2024/06/30", day(2024, 5, 31, 23), false},
        {"2024/06/01-2024/06/30", day(2024, 7, 1), false},
        {"01/06/2024-30/06/2024", day(2024, 6, 15), true},     // dd/MM/yyyy
        {"12/25/2024-12/31/2024", day(2024, 12, 25), true},    // MM/dd/yyyy where the day cannot be a month
        {"12/25/2024-12/31/2024", day(2024, 12, 24), false},
        {"2024/06/30-2024/06/01", day(2024, 6, 15), false},    // backwards: no day fits
        {"2024/06/01", day(2024, 6, 1), false},                // one date is not a range
        {"2024-06-01-2024-06-30", day(2024, 6, 15), false},    // dashes cut the dates apart
        {"", day(2024, 6, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range));
        EXPECT_EQ(inDateRange(c.range, c.day), c.inside);
    }
    // A range that cannot be read answers false, just like a day outside a good range. The log
    // line is the one thing that tells them apart, so it is checked on its own.
    world.clearLog();
    // Cut at its dashes, this text falls into six pieces instead of two. The answer is ignored
    // because the table above has already checked it.
    inDateRange("2024-06-01-2024-06-30", day(2024, 6, 15));
    EXPECT_TRUE(world.logged("not two dates joined by \"-\""));
}

/// The built-in configuration, the game's last resort.
class BuiltInConfigTest : public ConfigClassTest {
protected:
    // Runs before each test of the class. A failed ASSERT in SetUp keeps GoogleTest from running
    // the test body, so the tests below can use config without checking that it was read.
    void SetUp() override {
        text = platform::Resources::loadText("Config/BeanConfig");
        ASSERT_FALSE(text.empty());
        auto result = ConfigClass::parse(text, "Config/BeanConfig");
        ASSERT_TRUE(result.ok()) << result.error().message;
        // Held to a stricter rule than a document that merely has to parse: one value of the wrong
        // type would still give ok(), but here a single warning fails the test.
        EXPECT_TRUE(result.warnings().empty());
        config = std::move(*result);
    }

    // The file as it was read, kept beside the records so that the two can be compared.
    std::string text;
    ConfigClass config;
};

TEST_F(BuiltInConfigTest, IsValidForThisBuildAndEveryKeyIsRead) {
    // Pins the number in the file, so a new Current_Version there has to be entered here too.
    EXPECT_EQ(config.Update.Current_Version, 18);
    EXPECT_FALSE(config.Update.NewAppID.empty());
    // Written back, the records give the file again: no key of the file is misspelt or mistyped.
    EXPECT_EQ(nlohmann::json::parse(platform::toJson(config)), nlohmann::json::parse(text));
}

TEST_F(BuiltInConfigTest, EveryListADrawIndexesHasEntries) {
    const StrategyBean& s = config.Strategies;
    // One list, the number of entries it has, and the smallest number that its readers can work
    // with.
    struct Need {
        std::string_view list;
        std::size_t size;
        std::size_t atLeast;
    };
    // Where TestType gives the number of groups, the list needs that many: a TestType of 3 asks
    // for three. std::max keeps the demand at one or more, even if TestType is 0.
    const Need needs[] = {
        {"Test_HintPirce.Price (its first three)", s.Test_HintPirce.Price.size(), 3},
        {"Test_FullADS.Test (TestType groups)", s.Test_FullADS.Test.size(), std::size_t(std::max(1, s.Test_FullADS.TestType))},
        {"Test_55_FullADS.Type", s.Test_55_FullADS.Type.size(), 1},
        {"Test_Video.Type (TestType groups)", s.Test_Video.Type.size(), std::size_t(std::max(1, s.Test_Video.TestType))},
        {"Test_55_HintPirce.Price", s.Test_55_HintPirce.Price.size(), 1},
        {"Test_55_Video.Type", s.Test_55_Video.Type.size(), 1},
        {"Test_Items.Type (TestType groups)", s.Test_Items.Type.size(), std::size_t(std::max(1, s.Test_Items.TestType))},
        {"SpecialOfferTime_Test.Type (TestType groups)", s.SpecialOfferTime_Test.Type.size(),
         std::size_t(std::max(1, s.SpecialOfferTime_Test.TestType))},
        {"Review.TypeArr (three plans)", s.Review.TypeArr.size(), 3},
        {"Review.Content", s.Review.Content.size(), 1},
        {"Test_SkipLevel.AfterTime", s.Test_SkipLevel.AfterTime.size(), 1},
        {"Test_SkipLevel.NeedCoinsByMultiplyHintPrice", s.Test_SkipLevel.NeedCoinsByMultiplyHintPrice.size(), 1},
        {"Test_MiniGames.Unlock_Levels (three chooser tiles)", s.Test_MiniGames.Unlock_Levels.size(), 3},
        {"User_type.Pay_User.Definition0_7 (0 to 7 hidden letters)", s.User_type.Pay_User.Definition0_7.size(), 8},
        {"User_type.NoPay_User.Definition0_7 (0 to 7 hidden letters)", s.User_type.NoPay_User.Definition0_7.size(), 8},
        {"Notification.Content (reminder and current-level word)", s.Notification.Content.size(), 2},
        {"UFO_Levels.EN.SingleLevels", parseIntList(s.UFO_Levels.EN.SingleLevels).size(), 1},
        {"Test_FullADS.TestLevelRange", parseIntList(s.Test_FullADS.TestLevelRange).size(), 1},
        {"Test_55_FullADS.TestLevelRange", parseIntList(s.Test_55_FullADS.TestLevelRange).size(), 1},
    };
    // Uses EXPECT, so all lists that are too short are named in one run. The lists written as text
    // are counted after parsing, so a malformed one counts as 0 and fails here as well.
    for (const Need& need : needs) EXPECT_GE(need.size, need.atLeast) << need.list;
}

TEST_F(BuiltInConfigTest, TextListsAndTextsAreWellFormed) {
    const StrategyBean& s = config.Strategies;
    for (const auto* rule : {&s.RemoveADS.Nomal, &s.RemoveADS.Test}) {
        // parseIntList gives an empty list for an empty text and for a malformed one, so this
        // single check covers both.
        EXPECT_FALSE(parseIntList(rule->Level).empty());
        EXPECT_FALSE(parseIntList(rule->Day).empty());
    }
    // Type and Level run side by side, one type for each level, as in "10,30" with "0,1". With
    // different lengths some entry would have no partner.
    for (const ReviewItemBean& plan : s.Review.TypeArr)
        EXPECT_EQ(parseIntList(plan.Type).size(), parseIntList(plan.Level).size()) << plan.Level;
    // Each group needs one frequency for every number in the level range it shares with the other
    // groups, as "2,0" goes with "6,40".
    for (const TestScreenItem& group : s.Test_FullADS.Test)
        EXPECT_EQ(parseIntList(group.LevelADsFrequency).size(), parseIntList(s.Test_FullADS.TestLevelRange).size());
    // The same rule for the second test, whose groups stand under "Type" and follow that record's
    // own level range.
    for (const TestScreenItem& group : s.Test_55_FullADS.Type)
        EXPECT_EQ(parseIntList(group.LevelADsFrequency).size(), parseIntList(s.Test_55_FullADS.TestLevelRange).size());
    // Fails for an empty text as well as for one bad item, since either leaves no days at all.
    EXPECT_FALSE(parseIntList(s.Notification.BarDays).empty());
    // RemindVersion is a comma list inside each item. An empty Type list passes, because there is
    // then nothing to look at.
    for (const TypeitemBean& type : config.Update.Type) EXPECT_FALSE(parseIntList(type.RemindVersion).empty());
    // A reward looks like "10:100-150". The check asks that both marks are present, not that they
    // stand in the right order or have numbers around them.
    for (const auto* user : {&s.User_type.Pay_User, &s.User_type.NoPay_User})
        for (const std::string& reward : user->Package_reward)
            EXPECT_TRUE(reward.find(':') != std::string::npos && reward.find('-') != std::string::npos) << reward;
    // Variant ids are the tier's base (11 to 14) plus the index drawn, and stop at 19.
    for (int tier = 1; tier <= 7; ++tier)
        for (const PriceList* list : {&s.SpecialOffer.getValue(tier), &s.Special_Offer_LargePayUser.getValue(tier)}) {
            // With the highest base, 14, six entries have the indexes 0 to 5 and reach 14 + 5 =
            // 19; a seventh would pass the limit. list points into config, since getValue hands
            // out the stored list and not a copy.
            EXPECT_LE(list->size(), 6u) << "tier " << tier;
            // The weights of each list must add up to 10, for example 4 + 6. An empty list sums to
            // 0 and fails too. At tier 7 the normal offers answer with the list of price0_99, so
            // that one is looked at twice.
            EXPECT_EQ(std::accumulate(list->begin(), list->end(), 0, [](int sum, const PriceItemBean& p) { return sum + p.Prob; }), 10)
                << "tier " << tier;
        }

    // Reads the first two notification sentences by index, so it depends on Notification.Content
    // having at least two entries, which the test of the list sizes asks for.
    const std::vector<const PopupitemBean*> texts{&config.Update.Popup.Title, &config.Update.Popup.Content,
                                                  &config.Update.Popup.Button, &s.AskFriends_words,
                                                  &s.Notification.Content[0].Sentence, &s.Notification.Content[1].Sentence};
    // Goes through the languages by index, the way the game picks a text, so a gap is reported
    // with the number of the language that lacks it.
    for (int language = 0; language < ShareClass::kLanguageCount; ++language) {
        // Six texts for each language; one empty entry fails and names the language.
        for (const PopupitemBean* each : texts) EXPECT_FALSE(each->getValue(language).empty()) << "language " << language;
        // The share picture takes the part before " #"; the link follows the whole text.
        EXPECT_NE(s.AskFriends_words.getValue(language).find(" #"), std::string::npos) << "language " << language;
        // The second sentence carries the current-level word, and {0} is the place for it. A
        // translation that lost the mark would be sent out without the word.
        EXPECT_NE(s.Notification.Content[1].Sentence.getValue(language).find("{0}"), std::string::npos) << "language " << language;
    }
}

} // namespace
} // namespace core::test
