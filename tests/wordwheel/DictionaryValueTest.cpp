// The word definitions: the archive's JSON array mapped into the table keyed by exact word.

#include "wordwheel/DictionaryValue.hpp"

#include "WordWheelTest.hpp"

#include <gmock/gmock.h>

namespace wordwheel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DictionaryValueTest : public WordWheelTest {
protected:
    // Both names count: the look-up wants the archive nimbo.zip with the entry nimbo.txt inside.
    // Writing again replaces what the next read will find.
    void writeDefinitions(const std::string& json) const { resources.write("nimbo.zip", zipOf({{"nimbo.txt", json}})); }
};

// CAT has two parts, the first with two meanings, to check the nesting and its order. Dog is in
// mixed case so that a look-up that ignored case would show.
constexpr const char* kTwoWords = R"([
  {"word": "CAT", "meanPart": [
    {"type": "noun", "mean": [{"meanAndex": ["a small furry animal", "the cat sat"]}, {"meanAndex": ["a person"]}]},
    {"type": "verb", "mean": [{"meanAndex": ["to hoist an anchor"]}]}]},
  {"word": "Dog", "meanPart": [{"type": "noun", "mean": [{"meanAndex": ["a loyal animal"]}]}]}
])";

TEST_F(DictionaryValueTest, EveryEntryIsKeyedByItsExactWord) {
    writeDefinitions(kTwoWords);
    DictionaryValue::init();
    const auto* cat = DictionaryValue::getV("CAT");
    ASSERT_NE(cat, nullptr);
    ASSERT_EQ(cat->size(), 2u);
    EXPECT_EQ((*cat)[0].type, "noun");
    ASSERT_EQ((*cat)[0].mean.size(), 2u);
    EXPECT_THAT((*cat)[0].mean[0].meanAndex, ElementsAre("a small furry animal", "the cat sat"));
    EXPECT_EQ((*cat)[1].type, "verb");
    EXPECT_NE(DictionaryValue::getV("Dog"), nullptr);
    // A key differing only in case, an unknown word and the empty word all give null, not an empty
    // list of parts.
    for (const char* other : {"cat", "Cat", "DOG", "BIRD", ""}) EXPECT_EQ(DictionaryValue::getV(other), nullptr) << other;
}

TEST_F(DictionaryValueTest, TheFirstLookUpReadsTheArchiveOnce) {
    writeDefinitions(kTwoWords);
    EXPECT_THAT(DictionaryValue::value, IsEmpty()) << "nothing is read before a definition is wanted";
    EXPECT_NE(DictionaryValue::getV("CAT"), nullptr);
    // With the archive gone, a second read could not find Dog, so the look-up below succeeds only
    // from the table filled by the first one.
    std::filesystem::remove(resources.root() / "nimbo.zip");
    resources.write("placeholder.txt", ""); // the resources list the folder again
    EXPECT_NE(DictionaryValue::getV("Dog"), nullptr) << "read once, not at every look-up";
}

TEST_F(DictionaryValueTest, APreparedReadIsTakenAtTheFirstLookUp) {
    writeDefinitions(kTwoWords);
    DictionaryValue::prepare();
    // Removing the archive right after prepare() shows that its contents are already held by then,
    // before any look-up asks for them.
    std::filesystem::remove(resources.root() / "nimbo.zip");
    resources.write("placeholder.txt", ""); // the resources list the folder again
    DictionaryValue::prepare();             // under way already: nothing more is read
    EXPECT_THAT(DictionaryValue::value, IsEmpty()) << "the table is filled on the main thread, at the look-up";
    EXPECT_NE(DictionaryValue::getV("CAT"), nullptr) << "the archive was read when the read was prepared";
    EXPECT_NE(DictionaryValue::getV("Dog"), nullptr);
    // The table is filled by now and the archive is gone; a new read here would come back empty
    // and lose CAT.
    DictionaryValue::prepare();
    EXPECT_NE(DictionaryValue::getV("CAT"), nullptr) << "read once: a later preparation reads nothing";
}

TEST_F(DictionaryValueTest, APreparedReadOfNoArchiveLeavesTheTableEmptyAndSaysSo) {
    DictionaryValue::prepare();
    // The missing archive is reported by the time the look-up has taken the prepared read, and the
    // look-up gives null like one for an unknown word.
    EXPECT_EQ(DictionaryValue::getV("CAT"), nullptr);
    EXPECT_TRUE(world.logged("no definitions in \"nimbo\""));
}

TEST_F(DictionaryValueTest, AWordListedTwiceKeepsItsLaterListing) {
    writeDefinitions(R"([{"word":"RUN","meanPart":[{"type":"verb","mean":[{"meanAndex":["move fast"]}]}]},
                         {"word":"RUN","meanPart":[{"type":"noun","mean":[{"meanAndex":["a score"]}]}]}])");
    DictionaryValue::init();
    const auto* run = DictionaryValue::getV("RUN");
    ASSERT_NE(run, nullptr);
    // The second listing replaces the first as a whole. Merging them would give two parts, verb
    // and noun.
    ASSERT_EQ(run->size(), 1u);
    EXPECT_EQ((*run)[0].type, "noun");
}

TEST_F(DictionaryValueTest, UnusableArchivesLeaveTheTableEmpty) {
    struct Case {
        const char* name;
        std::string json; // empty: no archive at all
        const char* logLine;
    };
    // An empty array is a valid list, so no log line is expected for it. The other two also end
    // with an empty table but must each say why.
    const std::vector<Case> cases{
        {"an empty array", "[]", nullptr},
        {"no archive", "", "DictionaryValue: no definitions in \"nimbo\""},
        {"broken JSON", R"([{"word":"CAT",)", "DictionaryValue: \"nimbo\" is not a list of definitions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first loads a good table, so finding it empty later proves that init() dropped
        // the old entries and not merely that nothing was ever read.
        writeDefinitions(kTwoWords);
        DictionaryValue::init();
        ASSERT_FALSE(DictionaryValue::value.empty());
        std::filesystem::remove(resources.root() / "nimbo.zip");
        if (c.json.empty()) {
            resources.write("placeholder.txt", ""); // the resources list the folder again
        } else {
            writeDefinitions(c.json);
        }
        // Drops the lines of the good load and of earlier cases, so the expected message must come
        // from the init() below.
        world.clearLog();

        // Unlike a look-up, a direct init() reads the archive again even though the table was
        // already filled.
        DictionaryValue::init();
        EXPECT_THAT(DictionaryValue::value, IsEmpty());
        EXPECT_EQ(DictionaryValue::getV("CAT"), nullptr);
        if (c.logLine) {
            EXPECT_TRUE(world.logged(c.logLine));
        }
    }
}

} // namespace
} // namespace wordwheel::test
