// The order-keeping JSON node: member order, safe lookups with fallbacks, and errors as values.

#include "platform/formats/JsonNode.hpp"
#include "tests/platform/formats/CaseName.hpp"
#include "tests/support/TestWorld.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace platform::test {
namespace {

using JsonNodeTest = WorldTest;

// The keys are deliberately out of alphabetical order, both here and inside "alpha", so a
// container that sorts them would be noticed. The text has no spaces because it is also compared
// with the compact dump.
const char* const kDocument =
    R"({"zeta":1,"alpha":{"b":[10,"x",2.5,true],"a":null},"mid":"text","big":3000000000,"neg":-4})";

TEST_F(JsonNodeTest, KeepsMemberOrderOfTheText) {
    const auto doc = JsonNode::parse(kDocument);
    ASSERT_TRUE(doc.ok());

    std::vector<std::string> keys;
    for (std::size_t i = 0; i < doc->size(); ++i) keys.push_back(doc->keyAt(i));

    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "big", "neg"}));
    EXPECT_EQ(doc->member("alpha").keyAt(0), "b");
    // element() takes a position in objects too: index 2 is the third member, "mid".
    EXPECT_EQ(doc->element(2).asString(), "text");
    EXPECT_EQ(doc->dump(), kDocument);
}

TEST_F(JsonNodeTest, AccessorsGiveValuesOrFallbacks) {
    const auto doc = JsonNode::parse(kDocument);
    ASSERT_TRUE(doc.ok());
    const JsonNode list = doc->member("alpha").member("b");

    EXPECT_EQ(doc->member("zeta").asInt(-1), 1);
    EXPECT_EQ(doc->member("neg").asInt(), -4);
    // 3,000,000,000 is above the int maximum of 2,147,483,647, so the fallback comes back and not
    // a wrapped number. The same member is still readable as a float.
    EXPECT_EQ(doc->member("big").asInt(-1), -1); // does not fit an int
    EXPECT_FLOAT_EQ(doc->member("big").asFloat(), 3e9f);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.element(0).asInt(), 10);
    EXPECT_EQ(list.element(1).asInt(7), 7);
    EXPECT_EQ(list.element(1).asString(), "x");
    EXPECT_FLOAT_EQ(list.element(2).asFloat(), 2.5f);
    // A fraction is not cut to 2; a number that is not whole counts as no int.
    EXPECT_EQ(list.element(2).asInt(7), 7);
    EXPECT_TRUE(list.element(3).asBool());
    EXPECT_EQ(doc->member("mid").asFloat(1.5f), 1.5f);
    // Numbers are not turned into text, just as the string "x" above is not read as a number.
    EXPECT_EQ(doc->member("zeta").asString("none"), "none");
}

TEST_F(JsonNodeTest, LookupsPastWhatIsThereChainToNull) {
    const auto doc = JsonNode::parse(kDocument);
    ASSERT_TRUE(doc.ok());

    EXPECT_TRUE(doc->has("alpha"));
    // has() asks whether the key exists and isNull() asks about the value, so a member holding
    // null answers true to both.
    EXPECT_TRUE(doc->member("alpha").has("a")); // present, with a null value
    EXPECT_TRUE(doc->member("alpha").member("a").isNull());
    EXPECT_FALSE(doc->has("Alpha"));
    EXPECT_FALSE(doc->member("mid").has("x"));
    // A failed lookup gives a null node on which further lookups work, so callers can chain
    // without checking every step.
    EXPECT_TRUE(doc->member("missing").member("deeper").element(3).isNull());
    EXPECT_EQ(doc->member("missing").element(3).asInt(9), 9);
    // The list has four items, so index 4 is the first one past its end.
    EXPECT_TRUE(doc->member("alpha").member("b").element(4).isNull());
    // Scalars have no children and report size 0, so a loop over one simply does not run.
    EXPECT_EQ(doc->member("zeta").size(), 0u);
    EXPECT_EQ(doc->keyAt(99), "");
    EXPECT_TRUE(JsonNode().member("x").isNull());
}

TEST_F(JsonNodeTest, NodesKeepTheirDocumentAlive) {
    JsonNode inner;
    {
        auto doc = JsonNode::parse(R"({"a":{"b":"kept"}})");
        ASSERT_TRUE(doc.ok());
        // The inner node is copied out of a document that is destroyed at the closing brace. It
        // must share ownership of the data, or the read below would touch freed memory.
        inner = doc->member("a");
    }
    EXPECT_EQ(inner.member("b").asString(), "kept");
}

TEST_F(JsonNodeTest, BadTextIsAnErrorValueWithItsOffset) {
    const auto doc = JsonNode::parse(R"({"a":1,})", "level file");

    ASSERT_FALSE(doc.ok());
    // Offsets count from 0. The comma is at 6 and the closing brace at 7, where another key had to
    // start.
    EXPECT_EQ(doc.error().offset, 7u);
    EXPECT_TRUE(world.logged("level file: cannot read JSON"));
    // A long run of opening braces must also end as an error value, not as a crash or an
    // exception.
    EXPECT_FALSE(JsonNode::parse(std::string(70, '{')).ok());
}

TEST_F(JsonNodeTest, ScalarDocumentsAreNodesToo) {
    const auto doc = JsonNode::parse("[1,[2,[3]]]");
    ASSERT_TRUE(doc.ok());

    EXPECT_TRUE(doc->isArray());
    EXPECT_EQ(doc->element(1).element(1).element(0).asInt(), 3);
    EXPECT_EQ(JsonNode::parse("42")->asInt(), 42);
}

// The hand-written reader must take exactly the texts nlohmann's parser takes, and read them to
// the same values.
struct SyntaxCase {
    const char* name;
    // A std::string and not a char pointer, because one case holds a zero byte; its length of 7 is
    // given explicitly so that the text does not end there.
    std::string text;
};

void PrintTo(const SyntaxCase& c, std::ostream* out) { *out << c.name; }

class JsonSyntaxTest : public WorldTest, public ::testing::WithParamInterface<SyntaxCase> {};

TEST_P(JsonSyntaxTest, AcceptsWhatNlohmannAcceptsWithTheSameValue) {
    const std::string& text = GetParam().text;
    // The verdict comes from nlohmann at run time, so the table holds no expected results and a
    // new case needs just a name and a text. accept() reports bad syntax by returning false and
    // does not throw.
    const bool reference = OrderedJson::accept(text);

    const auto doc = JsonNode::parse(text);

    ASSERT_EQ(doc.ok(), reference) << (doc.ok() ? "accepted invalid JSON" : doc.error().message);
    if (reference) {
        // Comparing the written texts checks member order, number forms and repeated keys in one
        // go. The replace handler makes the reference dump substitute invalid UTF-8 instead of
        // throwing.
        EXPECT_EQ(doc->dump(), OrderedJson::parse(text).dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
    }
}

// The rows up to Scalars are valid JSON and the others are broken in one way each. Numbers holds
// the edges of the 64-bit types: 18446744073709551615 is the largest unsigned value, and the item
// after it is one more.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonSyntaxTest,
    ::testing::Values(
        SyntaxCase{"Nested", R"( {"a" : [ {}, [], [[1]], {"b":{"c":null}} ] , "d":-0.5e-3 } )"},
        SyntaxCase{"Escapes", R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "\u0000"])"},
        SyntaxCase{"Utf8", "[\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"]"}, SyntaxCase{"ByteOrderMark", "\xEF\xBB\xBF{\"a\":1}"},
        SyntaxCase{"Numbers", "[0,-0,1E+2,1e-2,12.50,-9223372036854775808,18446744073709551615,18446744073709551616]"},
        SyntaxCase{"DuplicateKeys", R"({"a":1,"a":2})"}, SyntaxCase{"Scalars", "  true "},
        SyntaxCase{"TrailingCommaInArray", "[1,]"}, SyntaxCase{"TrailingCommaInObject", R"({"a":1,})"},
        SyntaxCase{"LeadingComma", "[,1]"}, SyntaxCase{"MissingColon", R"({"a" 1})"}, SyntaxCase{"MissingComma", "[1 2]"},
        SyntaxCase{"LeadingZero", "[01]"}, SyntaxCase{"BareDot", "[1.]"}, SyntaxCase{"LeadingDot", "[.5]"},
        SyntaxCase{"PlusSign", "[+1]"}, SyntaxCase{"LoneMinus", "[-]"}, SyntaxCase{"BareExponent", "[1e]"},
        SyntaxCase{"ShortLiteral", "[tru]"}, SyntaxCase{"LongLiteral", "[nulll]"}, SyntaxCase{"NaN", "[NaN]"},
        SyntaxCase{"SingleQuotes", "['a']"}, SyntaxCase{"Comment", "[1 /* two */]"}, SyntaxCase{"KeyNotString", "{a:1}"},
        SyntaxCase{"Unterminated", R"(["abc)"}, SyntaxCase{"UnclosedArray", "[1,2"}, SyntaxCase{"ExtraClose", "[1]]"},
        SyntaxCase{"TwoDocuments", "{} {}"}, SyntaxCase{"Empty", ""}, SyntaxCase{"OnlySpace", " \n\t "},
        SyntaxCase{"RawTab", "[\"a\tb\"]"}, SyntaxCase{"BadEscape", R"(["\x41"])"}, SyntaxCase{"ShortUnicode", R"(["\u12"])"},
        SyntaxCase{"LoneHighSurrogate", R"(["\ud83d"])"}, SyntaxCase{"LoneLowSurrogate", R"(["\ude00"])"},
        SyntaxCase{"SurrogateThenLetter", R"(["\ud83d\u0041"])"}, SyntaxCase{"Overlong", "[\"\xC0\xAF\"]"},
        SyntaxCase{"EncodedSurrogate", "[\"\xED\xA0\x80\"]"}, SyntaxCase{"PastUnicode", "[\"\xF4\x90\x80\x80\"]"},
        SyntaxCase{"CutSequence", "[\"\xE4\xB8\"]"}, SyntaxCase{"StrayContinuation", "[\"\x80\"]"},
        SyntaxCase{"NulOutsideString", std::string("[1,\0 2]", 7)}),
    CaseName());

TEST_F(JsonNodeTest, NumbersBeyondADoubleAreRefused) {
    // The largest double is about 1.8e308, so 1e400 has no finite value; it is refused and not
    // read as infinity.
    EXPECT_FALSE(JsonNode::parse("[1e400]").ok());
    EXPECT_TRUE(world.logged("number out of range"));
}

} // namespace
} // namespace platform::test
