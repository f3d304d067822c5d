// Records read from and written to JSON by field name: round trips, defaults for what is missing or
// of the wrong type, optional records, and texts that are not JSON at all.

#include "tests/platform/formats/SampleConfig.hpp"
#include "tests/platform/formats/CaseName.hpp"
#include "tests/support/TestWorld.hpp"

#include <ostream>
#include <string>

namespace platform::test {
namespace {

using JsonRecordTest = WorldTest;

TEST_F(JsonRecordTest, RoundTripKeepsNestedRecordsAndLists) {
    const SampleConfig original = filledConfig(4);
    // Text is kept as well as the record, so that writing the parsed record again can be compared
    // character by character.
    const std::string text = toJson(original);

    const auto parsed = parseRecord<SampleConfig>(text, "config");

    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_TRUE(parsed.warnings().empty());
    EXPECT_EQ(*parsed, original);
    EXPECT_EQ(toJson(*parsed), text);
}

TEST_F(JsonRecordTest, WritesCompactInDeclarationOrderWithShortFloats) {
    // Fields not set here are written with their defaults, and the empty optional "Extra" is
    // written as null, not left out.
    TestGroup group;
    // Widened to double, 0.1f would print as 0.10000000149011612. The expected 0.1 needs the
    // shortest text that still reads back as the same float.
    group.Weight = 0.1f;
    group.Ratios = {2.5f, 1e-3f};
    group.Rows = {{7, 2}};

    EXPECT_EQ(toJson(group), R"({"Country":"1","GA_number":0,"GA_Number":0,"TestType":1,"Weight":0.1,"Enabled":true,)"
                             R"("Price":[15,30],"Ratios":[2.5,0.001],"Content":[],"Rows":[{"LevelRange":7,"Show_PerLevel":2}],)"
                             R"("Title":{"US":"","DE":"x"},"Extra":null})");
}

TEST_F(JsonRecordTest, MissingKeysKeepDefaults) {
    // "Update" is missing, "Settings" gives two of its fields and "Strategies" holds an empty
    // object. That object must still produce one list entry, made up of defaults.
    const auto parsed = parseRecord<SampleConfig>(R"({"Settings":{"Paycoin":40,"SkipTimes":[1]},"Strategies":[{}]})");

    ASSERT_TRUE(parsed.ok());
    GameSettings expected;
    expected.Paycoin = 40;
    expected.SkipTimes = {1};
    EXPECT_EQ(parsed->Settings, expected);
    ASSERT_EQ(parsed->Strategies.size(), 1u);
    EXPECT_EQ(parsed->Strategies[0], TestGroup{});
    // A missing key is normal and gives no warning; warnings are for values of the wrong type.
    EXPECT_TRUE(parsed.warnings().empty());
}

TEST_F(JsonRecordTest, UnknownKeysAreIgnoredAtEveryLevel) {
    const auto plain = parseRecord<SampleConfig>(R"({"Update":{"Current_Version":30},"Strategies":[{"TestType":3}]})");
    // The extra keys include some that differ from real ones only in case, with other values. If
    // "testtype":4 were taken for "TestType", the result would be 4 and no longer equal the plain
    // record.
    const auto extra = parseRecord<SampleConfig>(
        R"({"Fresh":{"a":[1,{}]},"Update":{"Current_Version":30,"current_version":1,"Later":null},)"
        R"("Strategies":[{"TestType":3,"testtype":4,"Rows2":[[]]}],"Tail":true})");

    ASSERT_TRUE(plain.ok() && extra.ok());
    EXPECT_EQ(*extra, *plain);
    EXPECT_TRUE(extra.warnings().empty());
}

TEST_F(JsonRecordTest, KeysMatchCaseSensitively) {
    // Two real fields differ only in the case of one letter. The third spelling matches neither,
    // so its 5 must not land in either field.
    const auto parsed = parseRecord<TestGroup>(R"({"GA_number":3,"GA_Number":4,"ga_number":5})");

    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->GA_number, 3);
    EXPECT_EQ(parsed->GA_Number, 4);
}

struct MissingOrPresentCase {
    const char* name;
    const char* text;
    bool updatePresent;
    bool settingsPresent;
};

void PrintTo(const MissingOrPresentCase& c, std::ostream* out) { *out << c.name; }

class JsonRecordPresenceTest : public WorldTest, public ::testing::WithParamInterface<MissingOrPresentCase> {};

TEST_P(JsonRecordPresenceTest, OptionalRecordIsAbsentOnlyWhenMissingOrNull) {
    const auto parsed = parseRecord<SampleConfig>(GetParam().text);

    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->Update.has_value(), GetParam().updatePresent);
    EXPECT_EQ(parsed->Settings.has_value(), GetParam().settingsPresent);
    // An empty object makes the record present with its defaults, which is checked on one field.
    if (parsed->Settings) {
        EXPECT_EQ(parsed->Settings->Quest_enable, GameSettings{}.Quest_enable);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordPresenceTest,
                         ::testing::Values(MissingOrPresentCase{"BothMissing", "{}", false, false},
                                           MissingOrPresentCase{"OnlySettings", R"({"Settings":{}})", false, true},
                                           MissingOrPresentCase{"NullIsAbsent", R"({"Update":null,"Settings":{}})", false, true},
                                           MissingOrPresentCase{"EmptyObjectsArePresent", R"({"Update":{},"Settings":{}})", true, true}),
                         CaseName());

TEST_F(JsonRecordTest, AbsentOptionalRoundTripsAsAbsent) {
    SampleConfig config;
    // Only "Settings" is set. "Update" goes out as null and must come back absent, not as a record
    // full of defaults.
    config.Settings = GameSettings{};

    const auto parsed = parseRecord<SampleConfig>(toJson(config));

    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed->Update.has_value());
    EXPECT_EQ(*parsed, config);
}

struct WrongTypeCase {
    const char* name;
    const char* settings;   // the "Settings" object of the document
    const char* badPath;    // where the bad value is
    // Differs from badPath for lists: the bad item is named by its index, while the field that
    // keeps its default is the whole list.
    const char* keptField;  // the field that keeps its default ("" when it is badPath itself)
};

void PrintTo(const WrongTypeCase& c, std::ostream* out) { *out << c.name; }

class JsonRecordWrongTypeTest : public WorldTest, public ::testing::WithParamInterface<WrongTypeCase> {};

// Every document has one bad value and one good one: the bad field keeps its default (and is
// named in a warning), the good one is read.
TEST_P(JsonRecordWrongTypeTest, BadValueKeepsDefaultAndIsNamed) {
    const WrongTypeCase& c = GetParam();
    // The row's text is placed after a good value in the same object, for example
    // {"Settings":{"PopupTimes":8,"Paycoin":"40"}}.
    const std::string text = std::string(R"({"Settings":{"PopupTimes":8,)") + c.settings + "}}";

    const auto parsed = parseRecord<SampleConfig>(text, "config");

    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    // Comparing the whole record shows that the good value was read, the bad field kept its
    // default and no other field changed.
    GameSettings expected;
    expected.PopupTimes = 8;
    EXPECT_EQ(parsed->Settings, expected);
    ASSERT_EQ(parsed.warnings().size(), 1u);
    const std::string& warning = parsed.warnings()[0];
    // The quotes are part of the search, so "Settings.SkipTimes" cannot match inside
    // "Settings.SkipTimes[1]".
    EXPECT_NE(warning.find(std::string("\"") + c.badPath + "\""), std::string::npos) << warning;
    if (*c.keptField) {
        EXPECT_NE(warning.find(std::string("\"") + c.keptField + "\" keeps its default"), std::string::npos) << warning;
    }
    EXPECT_TRUE(world.logged(warning));
}

// No value is converted to fit: 0 is not false, "40" is not 40, and 2.5 is not cut to 2. In
// ListWithOneBadItem the items 1 and 3 are dropped too, since a list is taken whole or not at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordWrongTypeTest,
    ::testing::Values(WrongTypeCase{"IntGivenString", R"("Paycoin":"40")", "Settings.Paycoin", ""},
                      WrongTypeCase{"IntGivenFloat", R"("Paycoin":2.5)", "Settings.Paycoin", ""},
                      WrongTypeCase{"IntOutOfRange", R"("Paycoin":3000000000)", "Settings.Paycoin", ""},
                      WrongTypeCase{"IntGivenBool", R"("Paycoin":true)", "Settings.Paycoin", ""},
                      WrongTypeCase{"FloatGivenString", R"("Ratio":"0.5")", "Settings.Ratio", ""},
                      WrongTypeCase{"FloatOutOfRange", R"("Ratio":1e300)", "Settings.Ratio", ""},
                      WrongTypeCase{"BoolGivenInt", R"("MusicOn":0)", "Settings.MusicOn", ""},
                      WrongTypeCase{"StringGivenNumber", R"("TestDate":20240101)", "Settings.TestDate", ""},
                      WrongTypeCase{"ListGivenObject", R"("SkipTimes":{"0":1})", "Settings.SkipTimes", ""},
                      WrongTypeCase{"ListWithOneBadItem", R"("SkipTimes":[1,"2",3])", "Settings.SkipTimes[1]", "Settings.SkipTimes"},
                      WrongTypeCase{"ListWithNullItem", R"("Reviews":["a",null])", "Settings.Reviews[1]", "Settings.Reviews"}),
    CaseName());

TEST_F(JsonRecordTest, BadRecordInListKeepsTheListDefaultButBadFieldInRecordOnlyThatField) {
    const auto parsed = parseRecord<SampleConfig>(
        R"({"Update":{"Type":[{"LevelRange":1},7]},"Strategies":[{"TestType":2,"Rows":[{"LevelRange":"x","Show_PerLevel":4}]}]})");

    ASSERT_TRUE(parsed.ok());
    // The 7 is not a record, so the whole list keeps its empty default, and the good first entry
    // is lost with it.
    EXPECT_TRUE(parsed->Update->Type.empty());
    ASSERT_EQ(parsed->Strategies.size(), 1u);
    EXPECT_EQ(parsed->Strategies[0].TestType, 2);
    // Here the list item is a record and just one field in it is bad: LevelRange stays 0,
    // Show_PerLevel is read as 4, and the list survives.
    EXPECT_EQ(parsed->Strategies[0].Rows, (std::vector<PacingRow>{{0, 4}}));
    // Warnings come in the order of the text, so the one about "Update" is first.
    ASSERT_EQ(parsed.warnings().size(), 2u);
    EXPECT_NE(parsed.warnings()[0].find("\"Update.Type[1]\": expected record, found number"), std::string::npos)
        << parsed.warnings()[0];
    EXPECT_NE(parsed.warnings()[1].find("\"Strategies[0].Rows[0].LevelRange\""), std::string::npos) << parsed.warnings()[1];
}

TEST_F(JsonRecordTest, NestedRecordAndOptionalOfWrongTypeKeepTheirDefaults) {
    const auto parsed = parseRecord<SampleConfig>(R"({"Update":"soon","Strategies":[{"Title":[1],"Extra":5}]})");

    ASSERT_TRUE(parsed.ok());
    // An optional record given a string stays absent; it does not become a record of defaults.
    EXPECT_FALSE(parsed->Update.has_value());
    ASSERT_EQ(parsed->Strategies.size(), 1u);
    EXPECT_EQ(parsed->Strategies[0], TestGroup{});
    // One warning for each bad value: "Update", "Title" and "Extra".
    EXPECT_EQ(parsed.warnings().size(), 3u);
}

TEST_F(JsonRecordTest, FloodOfBadValuesIsSummarised) {
    std::string text = R"({"Strategies":[)";
    // Every entry has one bad field, so all 200 entries are kept with defaults and 200 problems
    // arise.
    for (int i = 0; i < 200; ++i) text += std::string(i ? "," : "") + R"({"TestType":"x"})";
    text += "]}";

    const auto parsed = parseRecord<SampleConfig>(text);

    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->Strategies.size(), 200u);
    // The extra warning is the summary. With 200 problems and "150 more" in that last line, 50 are
    // listed one by one.
    ASSERT_EQ(parsed.warnings().size(), detail::RecordReader::kMaxWarnings + 1);
    EXPECT_NE(parsed.warnings().back().find("150 more"), std::string::npos);
}

struct BadTextCase {
    const char* name;
    std::string text;
};

void PrintTo(const BadTextCase& c, std::ostream* out) { *out << c.name; }

class JsonRecordBadTextTest : public WorldTest, public ::testing::WithParamInterface<BadTextCase> {};

// Text that is valid JSON but not an object, such as [1,2,3] or a lone string, fails in the same
// way as broken text, because a record needs an object at the root.
TEST_P(JsonRecordBadTextTest, IsAnErrorValueAndLogged) {
    const auto parsed = parseRecord<SampleConfig>(GetParam().text, "config");

    ASSERT_FALSE(parsed.ok());
    EXPECT_FALSE(parsed.error().message.empty());
    EXPECT_TRUE(world.logged("config: cannot read JSON"));
}

// In BadUtf8 the byte C3 must be followed by a continuation byte, and 28 is not one. TooLong has
// kMaxBytes letters plus 9 characters around them, which puts the text over the limit.
INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordBadTextTest,
                         ::testing::Values(BadTextCase{"Empty", ""}, BadTextCase{"Prose", "not json at all"},
                                           BadTextCase{"Truncated", R"({"Update":{"Current_Version":)"},
                                           BadTextCase{"TrailingGarbage", "{} {}"},
                                           BadTextCase{"Array", "[1,2,3]"}, BadTextCase{"String", R"("text")"},
                                           BadTextCase{"BadUtf8", "{\"US\":\"\xC3\x28\"}"},
                                           BadTextCase{"TooDeep", std::string(65, '[') + std::string(65, ']')},
                                           BadTextCase{"TooLong", "{\"US\":\"" + std::string(JsonCursor::kMaxBytes, 'a') + "\"}"}),
                         CaseName());

TEST_F(JsonRecordTest, ErrorTellsWhereTheTextBroke) {
    const auto parsed = parseRecord<SampleConfig>(R"({"Update": tru})");

    ASSERT_FALSE(parsed.ok());
    // The bad word starts at offset 11 and the text is 15 characters long, so the error may point
    // at the word's start or at the place where it stops matching.
    EXPECT_GE(parsed.error().offset, 11u);
    EXPECT_LE(parsed.error().offset, 15u);
}

TEST_F(JsonRecordTest, NestingAtTheLimitIsReadAndBracketsInTextsDoNotCount) {
    // The root object uses up one level, so this many arrays inside it reach kMaxDepth exactly.
    const int depth = JsonCursor::kMaxDepth - 1; // inside the root object
    // The key "a" is not a field of the record, so the limit is exercised on a value that gets
    // skipped.
    const std::string atLimit = "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    // The escaped quote sits between the two runs of brackets. A reader that took it for the end
    // of the string would count the 100 braces after it as nesting and refuse the text.
    const std::string review = std::string(100, '[') + "\\\"" + std::string(100, '{');
    const std::string inText = R"({"Settings":{"Reviews":[")" + review + R"("]}})";

    EXPECT_TRUE(parseRecord<SampleConfig>(atLimit).ok());
    const auto parsed = parseRecord<SampleConfig>(inText);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    // The backslash is gone from the value read: the escape stands for a plain quote.
    EXPECT_EQ(parsed->Settings->Reviews, std::vector<std::string>{std::string(100, '[') + "\"" + std::string(100, '{')});
}

} // namespace
} // namespace platform::test
