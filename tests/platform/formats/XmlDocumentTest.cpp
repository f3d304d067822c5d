// XML documents: reading level-shaped files, changing and saving them, and refusing damaged text.

#include "platform/formats/XmlDocument.hpp"
#include "tests/platform/formats/CaseName.hpp"
#include "tests/support/TestWorld.hpp"

#include <ostream>
#include <string>

namespace platform::test {
namespace {

using XmlDocumentTest = WorldTest;

// The two levels list their children in different orders, so lookups must go by name and not by
// position. The double space in RAIN  BOW is there to show that spaces inside a text are kept.
const char* const kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<Levels>
  <Level-1><Word>SUN FLOWER</Word><Key>SUNFLOWERABCDEFGHIJ</Key><Left>hot</Left><Right>bloom</Right><ID>pic1</ID></Level-1>
  <Level-2 kind="quiz"><ID>pic2</ID><Word>RAIN  BOW</Word></Level-2>
</Levels>
)";

TEST_F(XmlDocumentTest, ReadsElementsTextsAndAttributes) {
    // The result holds either a document or an error, so ok() is asserted before the document is
    // used.
    const auto doc = XmlDocument::parse(kLevels);
    ASSERT_TRUE(doc.ok()) << doc.error().message;

    const XmlNode first = xmlChild(doc->root(), "Level-1");
    const XmlNode second = xmlChild(doc->root(), "Level-2");

    EXPECT_STREQ(doc->root().name(), "Levels");
    EXPECT_EQ(xmlChildText(first, "Word"), "SUN FLOWER");
    EXPECT_EQ(xmlChildText(first, "ID"), "pic1");
    EXPECT_EQ(xmlChildText(second, "Word"), "RAIN  BOW");
    EXPECT_EQ(xmlAttribute(second, "kind"), "quiz");
    // The last argument is returned because Level-1 has no such attribute.
    EXPECT_EQ(xmlAttribute(first, "kind", "none"), "none");
    EXPECT_EQ(xmlChildText(second, "Left"), "");
    // A missing child is an empty node that tests as false. The next check reads through that
    // empty node and gets empty text, so lookups can be chained without testing each step.
    EXPECT_FALSE(xmlChild(doc->root(), "Level-3"));
    EXPECT_EQ(xmlChildText(xmlChild(doc->root(), "Level-3"), "ID"), "");
}

TEST_F(XmlDocumentTest, TextGathersNestedTextCdataAndEntities) {
    const auto doc = XmlDocument::parse("<a>AB<b>C<c>D</c></b><![CDATA[<E>]]>&amp;F</a>");
    ASSERT_TRUE(doc.ok());

    // The pieces are joined in document order, at every depth: AB, then C and D from the nested
    // elements, then the CDATA content, whose angle brackets are plain characters, and at last the
    // decoded &F.
    EXPECT_EQ(xmlText(doc->root()), "ABCD<E>&F");
}

TEST_F(XmlDocumentTest, DeclaredEntitiesAreNotExpanded) {
    const auto doc = XmlDocument::parse(R"(<!DOCTYPE a [<!ENTITY x "expanded">]><a>&x;</a>)");

    ASSERT_TRUE(doc.ok());
    // The reference stays as literal text, so declarations inside a document cannot change or
    // enlarge the text read from it.
    EXPECT_EQ(xmlText(doc->root()), "&x;");
}

TEST_F(XmlDocumentTest, ChangedDocumentSavesAndReadsBack) {
    auto doc = XmlDocument::parse(kLevels);
    ASSERT_TRUE(doc.ok());
    // The node refers into the tree that doc owns, so changes made through it appear when doc is
    // saved.
    XmlNode first = xmlChild(doc->root(), "Level-1");
    xmlChild(first, "Word").text().set("MOON");
    // The value needs escaping when written: a bare <, & or double quote would break the saved
    // file or change the value on reading.
    setXmlAttribute(first, "kind", "a<b & \"c\"");
    appendXmlElement(doc->root(), "Level-3").append_child("ID").text().set("pic3");

    // Indenting adds white space between elements, and none of it may end up in the texts read
    // back.
    for (const bool indented : {true, false}) {
        const auto again = XmlDocument::parse(doc->save(indented));
        ASSERT_TRUE(again.ok()) << again.error().message;
        EXPECT_EQ(xmlChildText(xmlChild(again->root(), "Level-1"), "Word"), "MOON");
        EXPECT_EQ(xmlAttribute(xmlChild(again->root(), "Level-1"), "kind"), "a<b & \"c\"");
        EXPECT_EQ(xmlChildText(xmlChild(again->root(), "Level-3"), "ID"), "pic3");
        // Level-2 was never changed, so it must survive the round trip with its double space.
        EXPECT_EQ(xmlChildText(xmlChild(again->root(), "Level-2"), "Word"), "RAIN  BOW");
    }
}

TEST_F(XmlDocumentTest, CreatedDocumentHoldsWhatWasAdded) {
    XmlDocument doc = XmlDocument::create("Levels");
    XmlNode level = appendXmlElement(doc.root(), "Level-1");
    appendXmlElement(level, "Word", "Ä & <B>");
    // Adding to an empty node yields another empty node or false, so a failed lookup can be passed
    // on and tested once at the end.
    EXPECT_FALSE(appendXmlElement(XmlNode(), "orphan"));
    EXPECT_FALSE(setXmlAttribute(XmlNode(), "a", "b"));

    // From here on only moved is used, while level was obtained before the move and is read again
    // below.
    XmlDocument moved = std::move(doc);
    const auto read = XmlDocument::parse(moved.save());

    ASSERT_TRUE(read.ok());
    EXPECT_EQ(xmlChildText(xmlChild(read->root(), "Level-1"), "Word"), "Ä & <B>");
    EXPECT_EQ(xmlChildText(level, "Word"), "Ä & <B>"); // nodes survive the move
}

struct MalformedCase {
    const char* name;
    std::string text;
    // A lower bound for the reported error position. In MismatchedTag the two opening tags take 8
    // + 9 = 17 characters, so the error must lie at the wrong closing tag or later. In
    // BadAttribute, position 5 is the unquoted value. Rows with 0 accept any position.
    std::size_t minimumOffset;
};

// Keeps failure messages short; one row holds a text longer than kMaxBytes.
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class XmlMalformedTest : public WorldTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(XmlMalformedTest, IsAnErrorValueWithOffsetAndLogged) {
    // The second argument names the source, and the log line checked below starts with it.
    const auto doc = XmlDocument::parse(GetParam().text, "levels");

    ASSERT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().message.empty());
    EXPECT_GE(doc.error().offset, GetParam().minimumOffset);
    EXPECT_TRUE(world.logged("levels: cannot read XML"));
}

// Gives depth elements inside each other, the root included: a depth of 2 gives <a><a></a></a>.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

// TooDeep and TooLong are well-formed, so nothing but the limits can refuse them. TooLong goes
// over by the 7 characters of its tags.
INSTANTIATE_TEST_SUITE_P(Cases, XmlMalformedTest,
                         ::testing::Values(MalformedCase{"Empty", "", 0}, MalformedCase{"OnlyText", "plain words", 0},
                                           MalformedCase{"MismatchedTag", "<Levels><Level-1></Levels>", 17},
                                           MalformedCase{"Unclosed", "<Levels><Level-1>", 0},
                                           MalformedCase{"BadAttribute", "<a b=c/>", 5},
                                           MalformedCase{"TooDeep", nested(XmlDocument::kMaxDepth + 1), 0},
                                           MalformedCase{"TooLong", "<a>" + std::string(XmlDocument::kMaxBytes, 'x') + "</a>", 0}),
                         CaseName());

// Together with the TooDeep row this fixes the boundary: kMaxDepth levels are read, one more is
// not.
TEST_F(XmlDocumentTest, NestingAtTheLimitIsRead) {
    EXPECT_TRUE(XmlDocument::parse(nested(XmlDocument::kMaxDepth)).ok());
}

} // namespace
} // namespace platform::test
