/*
 * Provides sample records for the JSON record code, along with functions that fill them. In each
 * struct, fields() ties key strings to member pointers, and the defaulted comparison lets a whole
 * tree be checked with one ==. The records nest from SampleConfig down to Texts and PacingRow.
 * filledConfig() builds the tree and calls filledGroup() for each list entry; the result depends
 * only on the arguments, so repeated calls give equal data. A new member must also be added to
 * fields(), because the comparison includes it either way.
 */
#pragma once
// Records shaped like the game's strategy configuration (nested records, optional records, lists of
// numbers, strings and records), shared by the format tests, the fuzz target and the benchmark.

#include "platform/formats/JsonRecord.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform::test {

/// A text in two languages.
struct Texts {
    std::string US;
    // The default is not empty, so an untouched Texts differs from one whose strings were both set
    // to empty.
    std::string DE = "x";

    bool operator==(const Texts&) const = default;
    // Keys are spelled exactly like the members, here and in the other records.
    static void fields(RecordFields<Texts>& f) { f.field("US", &Texts::US).field("DE", &Texts::DE); }
};

/// One row of a pacing table.
struct PacingRow {
    int LevelRange = 0;
    int Show_PerLevel = 0;

    bool operator==(const PacingRow&) const = default;
    static void fields(RecordFields<PacingRow>& f) {
        f.field("LevelRange", &PacingRow::LevelRange).field("Show_PerLevel", &PacingRow::Show_PerLevel);
    }
};

/// One remote test: every supported kind of field once.
struct TestGroup {
    std::string Country = "1";
    int GA_number = 0;
    int GA_Number = 0; // a different key: names match case-sensitively
    int TestType = 1;
    float Weight = 0.5f;
    bool Enabled = true;
    // The braces matter: they give the two items 15 and 30, whereas parentheses would give fifteen
    // items of value 30. As the default is not empty, a list that is appended to instead of
    // replaced becomes visible.
    std::vector<int> Price{15, 30};
    std::vector<float> Ratios;
    std::vector<std::string> Content;
    std::vector<PacingRow> Rows;
    Texts Title;
    // Unlike Title, this can be absent, and an absent value does not compare equal to a present
    // Texts holding only defaults.
    std::optional<Texts> Extra;

    bool operator==(const TestGroup&) const = default;
    static void fields(RecordFields<TestGroup>& f) {
        f.field("Country", &TestGroup::Country)
            .field("GA_number", &TestGroup::GA_number)
            .field("GA_Number", &TestGroup::GA_Number)
            .field("TestType", &TestGroup::TestType)
            .field("Weight", &TestGroup::Weight)
            .field("Enabled", &TestGroup::Enabled)
            .field("Price", &TestGroup::Price)
            .field("Ratios", &TestGroup::Ratios)
            .field("Content", &TestGroup::Content)
            .field("Rows", &TestGroup::Rows)
            .field("Title", &TestGroup::Title)
            .field("Extra", &TestGroup::Extra);
    }
};

/// The update notice.
struct UpdateNotice {
    std::optional<Texts> Popup;
    // A list despite its singular name; its rows have the same shape as those of a test group.
    std::vector<PacingRow> Type;
    int Current_Version = 18;
    std::string NewAppID;

    bool operator==(const UpdateNotice&) const = default;
    static void fields(RecordFields<UpdateNotice>& f) {
        f.field("Popup", &UpdateNotice::Popup)
            .field("Type", &UpdateNotice::Type)
            .field("Current_Version", &UpdateNotice::Current_Version)
            .field("NewAppID", &UpdateNotice::NewAppID);
    }
};

/// Twenty flat settings.
struct GameSettings {
    // Nearly all members carry a non-zero or non-empty default, so a value that was lost or reset
    // to zero stands out against a default-built record.
    int Quest_enable = 5;
    int LetterHints_enable = 9;
    int UFO_Enable = 9;
    int Level_enable = 0;
    int HintDiscountUntil = 20100901;
    std::string WordsCountries = "1";
    std::string MusicCountries = "x";
    std::string StartLevelCountries = "x";
    int PopupTimes = 3;
    // A range kept as one plain string; nothing in this record splits or checks it.
    std::string TestDate = "2024/01/01-2024/12/31";
    std::string TestCountry = "x";
    int Paycoin = 25;
    int NoPaycoin = 15;
    float Ratio = 0.25f;
    float Volume = 1.0f;
    bool MusicOn = true;
    int SkipCoins = 60;
    std::vector<int> SkipTimes{3, 5};
    std::vector<int> UnlockLevels{6, 12, 20};
    std::vector<std::string> Reviews;

    bool operator==(const GameSettings&) const = default;
    // Has to list all twenty members; one left out would still take part in the comparison.
    static void fields(RecordFields<GameSettings>& f) {
        f.field("Quest_enable", &GameSettings::Quest_enable)
            .field("LetterHints_enable", &GameSettings::LetterHints_enable)
            .field("UFO_Enable", &GameSettings::UFO_Enable)
            .field("Level_enable", &GameSettings::Level_enable)
            .field("HintDiscountUntil", &GameSettings::HintDiscountUntil)
            .field("WordsCountries", &GameSettings::WordsCountries)
            .field("MusicCountries", &GameSettings::MusicCountries)
            .field("StartLevelCountries", &GameSettings::StartLevelCountries)
            .field("PopupTimes", &GameSettings::PopupTimes)
            .field("TestDate", &GameSettings::TestDate)
            .field("TestCountry", &GameSettings::TestCountry)
            .field("Paycoin", &GameSettings::Paycoin)
            .field("NoPaycoin", &GameSettings::NoPaycoin)
            .field("Ratio", &GameSettings::Ratio)
            .field("Volume", &GameSettings::Volume)
            .field("MusicOn", &GameSettings::MusicOn)
            .field("SkipCoins", &GameSettings::SkipCoins)
            .field("SkipTimes", &GameSettings::SkipTimes)
            .field("UnlockLevels", &GameSettings::UnlockLevels)
            .field("Reviews", &GameSettings::Reviews);
    }
};

/// The root: two optional records (a document is usable only with both) and a list of records.
struct SampleConfig {
    // Empty optionals distinguish a missing record from one that is present with defaults, which a
    // plain member could not do.
    std::optional<UpdateNotice> Update;
    std::optional<GameSettings> Settings;
    std::vector<TestGroup> Strategies;

    bool operator==(const SampleConfig&) const = default;
    static void fields(RecordFields<SampleConfig>& f) {
        f.field("Update", &SampleConfig::Update).field("Settings", &SampleConfig::Settings).field("Strategies", &SampleConfig::Strategies);
    }
};

/// A test group with every field away from its default.
inline TestGroup filledGroup(int n) {
    // Expects n of 0 or more: the remainders below would turn negative for smaller values, and -1
    // would divide by zero in Ratios.
    TestGroup group;
    group.Country = "de,fr,it,es,nl,pt,pl,se,dk,no,fi";
    group.GA_number = 100 + n;
    group.GA_Number = 200 + n;
    // Cycles through 1 to 4. For n = 0 it gives 1, the same as the default, and n = 5 gives 2.
    group.TestType = 1 + n % 4;
    // Steps of a tenth have no exact binary form, so these values test how precisely a float is
    // written and read back.
    group.Weight = 0.1f * float(n % 10);
    group.Enabled = n % 2 == 0;
    group.Price = {10 + n, 20 + n, 30 + n};
    // The first two are exact in binary; the third varies with n, from 3 for n = 0 to 3/7 for n =
    // 6, which has no short decimal form.
    group.Ratios = {0.5f, 1.25f, 3.0f / float(n + 1)};
    // Mixes punctuation, letters outside ASCII, a number that makes each group distinct, and a
    // string with commas that must stay a single item.
    group.Content = {"Rate us!", "Enjoying the game? Tell your friends!", "Grüße #" + std::to_string(n), "1,5,10,20,50"};
    group.Rows = {{50, 0}, {200, 3}, {500, 2}, {100000, 1}};
    group.Title = {"Strategy title " + std::to_string(n), "Titel"};
    // Set for n = 0, 3, 6 and so on, so a configuration of two or more groups has Extra both
    // present and absent.
    if (n % 3 == 0) group.Extra = Texts{"extra", "mehr"};
    return group;
}

/// A configuration with both optional records present and this many test groups.
inline SampleConfig filledConfig(int groups) {
    SampleConfig config;
    // Aggregate initialisation goes by declaration order: Popup, Type, Current_Version, NewAppID.
    // Reordering the members of UpdateNotice would break this line.
    config.Update = UpdateNotice{Texts{"New version!", "Neue Version!"}, {{3, 1}, {5, 2}}, 21, "com.example.app"};
    // Must come before the lines below, because -> on an empty optional is undefined. The record
    // starts with its defaults, and only three of the twenty settings are then changed.
    config.Settings = GameSettings{};
    config.Settings->Quest_enable = 7;
    config.Settings->Ratio = 0.75f;
    config.Settings->Reviews = {"Love it?", "Tell us!"};
    // With 0 groups the list stays empty while both optional records remain set.
    for (int n = 0; n < groups; ++n) config.Strategies.push_back(filledGroup(n));
    return config;
}

} // namespace platform::test
