// The cross-promotion document as the server may send it: members read by name with defaults,
// and every entry that could reach a file, a URL, a store page or a stored key held to a
// package identifier and a bounded size.

#include "services/PushConfig.hpp"

#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

namespace services::test {
namespace {

using ::testing::ElementsAreArray;

using PushConfigTest = platform::test::WorldTest;

// Feeds documents to PushConfig::parse and checks which entries come out. One test reads a
// well-formed document member by member; the parameterised one runs a table of damaged or hostile
// documents, built from small text helpers, through a single body. A bad entry is expected to be
// dropped alone while its neighbours survive, whereas text that is not complete JSON yields no
// configuration at all. This helper reduces a result to its package names in order, so that a
// whole list can be compared at once.
std::vector<std::string> names(const PushConfig& config) {
    std::vector<std::string> out;
    for (const PushItem& item : config.PushList) out.push_back(item.packageName);
    return out;
}

// The second entry leaves out PushMode_Install and must read as false. The flag exists both per
// entry and for the whole document: setting it on the first entry must not switch on the
// document's own. The unknown member is passed over without failing the parse.
TEST_F(PushConfigTest, ReadsEveryMemberAndKeepsDefaultsForMissingOnes) {
    const auto config = PushConfig::parse(
        R"({"PushList":[{"packageName":"com.duoglyph.glyphora","assetSize":5120,"PushMode_Install":true},
                        {"packageName":"com.duoglyph.tarrock","assetSize":1}],
            "PanelSetting":{"PanelWidth":1000,"PanelHeight":250,"ItemWidth":180,"ItemHeight":190,"SpacingWidth":12,"SpaceHeight":4},
            "minPushCount":2,"PushMode_random":true,"unknown":[1,2]})",
        "test document");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->PushList.size(), 2u);
    EXPECT_EQ(config->PushList[0].assetSize, 5120);
    EXPECT_TRUE(config->PushList[0].PushMode_Install);
    EXPECT_FALSE(config->PushList[1].PushMode_Install);
    EXPECT_EQ(config->PanelSetting.ItemHeight, 190);
    EXPECT_EQ(config->PanelSetting.SpaceHeight, 4);
    EXPECT_EQ(config->minPushCount, 2);
    EXPECT_TRUE(config->PushMode_random);
    EXPECT_FALSE(config->PushMode_Install);
}

struct HostileCase {
    // Doubles as the test's name in the suite, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string document;
    bool isDocument;                 // a configuration comes out at all
    std::vector<std::string> kept;   // the entries that survive, in order
    const char* logged;              // a line that names the refusal
    /// Names the case in failures.
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

class HostileDocumentTest : public PushConfigTest, public ::testing::WithParamInterface<HostileCase> {};

// Takes entries already joined by commas and places them in an otherwise valid document, so a
// refusal can only come from the entries.
std::string listOf(const std::string& entries) { return R"({"minPushCount":1,"PushList":[)" + entries + "]}"; }
// Both values are pasted in unescaped. The size is text so that a case can write forms such as
// 1e12 or -5, and a name must not contain a quote, which would break the JSON itself.
std::string item(const std::string& name, const std::string& size = "100") {
    return R"({"packageName":")" + name + R"(","assetSize":)" + size + "}";
}
// Follows the bad entry in the cases that test a refusal, to prove that dropping one entry does
// not lose the next.
const std::string kGood = item("com.duoglyph.lexidune");

TEST_P(HostileDocumentTest, DropsWhatCouldEscapeAndKeepsRealPackages) {
    const HostileCase& c = GetParam();
    const auto config = PushConfig::parse(c.document, "test document");
    ASSERT_EQ(config.has_value(), c.isDocument);
    if (config) {
        // The comparison includes order, so surviving entries must keep their places relative to
        // each other.
        EXPECT_THAT(names(*config), ElementsAreArray(c.kept));
    }
    // An empty string means that the case expects no particular log line, so nothing is looked up.
    if (*c.logged) {
        EXPECT_TRUE(world.logged(c.logged)) << c.logged;
    }
}

// The size limits are tested on both sides: 1048576 bytes is accepted and 1048577 refused, and
// zero and negative sizes are refused too. A leading byte order mark is tolerated. The truncated
// document is cut after 50 characters: 30 open the list and the other 20 end inside the first
// package name, just after "com.".
INSTANTIATE_TEST_SUITE_P(
    Documents, HostileDocumentTest,
    ::testing::Values(
        HostileCase{"storedCoinKey", listOf(item("Total Coin") + "," + kGood), true, {"com.duoglyph.lexidune"}, "\"Total Coin\" is not a package identifier"},
        HostileCase{"purchaseTierKey", listOf(item("hsales") + "," + kGood), true, {"com.duoglyph.lexidune"}, "\"hsales\" is not a package identifier"},
        HostileCase{"parentFolder", listOf(item("../x") + "," + kGood), true, {"com.duoglyph.lexidune"}, "\"../x\" is not a package identifier"},
        HostileCase{"subFolder", listOf(item("a/b") + "," + kGood), true, {"com.duoglyph.lexidune"}, "\"a/b\" is not a package identifier"},
        HostileCase{"urlQuery", listOf(item("com.x?id=1#y") + "," + kGood), true, {"com.duoglyph.lexidune"}, "is not a package identifier"},
        HostileCase{"empty", listOf(item("") + "," + kGood), true, {"com.duoglyph.lexidune"}, "is not a package identifier"},
        HostileCase{"hugeSize", listOf(item("com.duoglyph.tarrock", "1e12") + "," + kGood), true, {"com.duoglyph.lexidune"}, "assetSize"},
        HostileCase{"oneByteOverTheCap", listOf(item("com.duoglyph.tarrock", "1048577") + "," + kGood), true, {"com.duoglyph.lexidune"}, "assetSize"},
        HostileCase{"exactlyTheCap", listOf(item("com.duoglyph.tarrock", "1048576")), true, {"com.duoglyph.tarrock"}, ""},
        HostileCase{"zeroSize", listOf(item("com.duoglyph.tarrock", "0") + "," + kGood), true, {"com.duoglyph.lexidune"}, "assetSize"},
        HostileCase{"negativeSize", listOf(item("com.duoglyph.tarrock", "-5") + "," + kGood), true, {"com.duoglyph.lexidune"}, "assetSize"},
        HostileCase{"byteOrderMark", "\xEF\xBB\xBF" + listOf(kGood), true, {"com.duoglyph.lexidune"}, ""},
        HostileCase{"everyRealSibling",
                    listOf(item("com.duoglyph.glyphora") + "," + item("com.duoglyph.lexidune") + "," +
                           item("com.duoglyph.tarrock") + "," + item("com.duoglyph.mossvale")),
                    true, {"com.duoglyph.glyphora", "com.duoglyph.lexidune", "com.duoglyph.tarrock", "com.duoglyph.mossvale"}, ""},
        HostileCase{"truncatedPackage", listOf(kGood).substr(0, 50), false, {}, ""},
        HostileCase{"notJson", "<html>502 Bad Gateway</html>", false, {}, ""},
        HostileCase{"nothing", "", false, {}, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace services::test
