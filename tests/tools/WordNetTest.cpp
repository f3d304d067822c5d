// The WordNet reader against a tiny database written by the test (offsets computed as the data
// files are written, with the licence header real files have), and against the installed one.

#include "tools/content/WordNet.hpp"

#include "platform/formats/Unicode.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace tools::test {
namespace {

using platform::test::WorldTest;

// The header takes 59 bytes, so the first synset of a data file starts at offset 59 rather than 0.
// A reader that counted offsets from the end of the header would miss every synset.
constexpr std::string_view kLicence = "  1 This software and database is provided as is.  \n  2   \n";
const char* const kFiles[] = {"noun", "verb", "adj", "adv"};

// Adding 100000000 and cutting the leading 1 pads with zeros: 59 becomes 100000059, then
// "00000059". This holds for offsets below 100000000.
std::string eightDigits(std::uint32_t offset) { return std::to_string(100000000 + offset).substr(1); }

/// The letter WordNet writes for a part of speech inside its files.
std::string letterOf(const std::string& file) { return file == "adv" ? "r" : file.substr(0, 1); }

/// Writes a small WordNet database: synsets first (each returns its offset), then the lemmas.
class TinyDatabase {
public:
    // Both maps get an entry for each part of speech, so write() produces all eight index and data
    // files even when a test adds a single noun. The at() calls below rely on these entries and
    // throw on a misspelt file name.
    explicit TinyDatabase(std::filesystem::path dir) : dir_(std::move(dir)) {
        for (const char* file : kFiles) {
            data_[file] = std::string(kLicence);
            index_[file] = std::string(kLicence);
        }
    }

    /// Appends a synset with this gloss to data.<file> and returns its byte offset.
    std::uint32_t synset(const std::string& file, std::string_view gloss) {
        std::string& data = data_.at(file);
        // The size before appending is the byte position where the new line will start, which is
        // what index lines refer to. Nothing may be inserted earlier in the text afterwards, or
        // the offsets already returned would be wrong.
        const auto offset = static_cast<std::uint32_t>(data.size());
        // The synset's own word is the same "word" everywhere, so the tests tell synsets apart by
        // their glosses. The gloss follows the bar.
        data += eightDigits(offset) + " 05 " + letterOf(file) + " 01 word 0 001 @ 00000000 n 0000 | ";
        data += std::string(gloss) + "  \n";
        return offset;
    }

    /// Adds a lemma whose senses are new synsets with these glosses, most frequent first.
    void lemma(const std::string& file, std::string_view lemma, const std::vector<std::string_view>& glosses) {
        std::vector<std::uint32_t> offsets;
        // The synsets must exist before the index line, since their offsets are known only once
        // they are appended. The order of the glosses becomes the order of the senses.
        for (std::string_view gloss : glosses) offsets.push_back(synset(file, gloss));
        lemmaAt(file, lemma, offsets);
    }

    /// Adds a lemma whose senses are these synset offsets.
    void lemmaAt(const std::string& file, std::string_view lemma, const std::vector<std::uint32_t>& offsets) {
        const std::string count = std::to_string(offsets.size());
        // The number of senses appears twice, and the 2 counts the pointer symbols @ and ~ that
        // follow it. A noun "cat" with one sense at offset 59 gives "cat n 1 2 @ ~ 1 0 00000059".
        std::string line = std::string(lemma) + " " + letterOf(file) + " " + count + " 2 @ ~ " + count + " 0";
        for (std::uint32_t offset : offsets) line += " " + eightDigits(offset);
        // Lines stay in the order of the calls and are not sorted, so the lookups in these tests
        // cannot depend on an alphabetical index.
        index_.at(file) += line + "  \n";
    }

    /// Adds a raw line to index.<file>, for lines that do not parse.
    void indexLine(const std::string& file, std::string_view line) { index_.at(file) += std::string(line) + "\n"; }
    /// Adds an exception line ("inflected base...") to <file>.exc.
    void exception(const std::string& file, std::string_view line) { exceptions_[file] += std::string(line) + "\n"; }

    /// Writes the files (exception lists only for parts of speech that have exceptions).
    void write() const {
        // Each file is written anew from the text in memory, so calling this again restores files
        // that a test has removed.
        for (const auto& [file, text] : data_) save("data." + file, text);
        for (const auto& [file, text] : index_) save("index." + file, text);
        for (const auto& [file, text] : exceptions_) save(file + ".exc", text);
    }

private:
    void save(const std::string& name, const std::string& text) const {
        // Binary mode keeps each line break at one byte on every platform; otherwise the computed
        // offsets would drift. The temporary stream closes at the end of the statement, so the
        // file is complete before anything loads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
    // The data text grows in memory, and its length is the offset of the next synset.
    std::map<std::string, std::string> data_;
    std::map<std::string, std::string> index_;
    // An entry appears here only on the first exception() call, so a part of speech without
    // exceptions gets no file.
    std::map<std::string, std::string> exceptions_;
};

/// A test with a tiny database in the world's temporary folder.
class WordNetTest : public WorldTest {
protected:
    // The world belongs to the base class and is built before this member, so its folder is ready
    // for use here.
    TinyDatabase db{world.dataDir()};

    /// Writes the database and reads it back (a failed load fails the test by its exception).
    WordNet loaded() {
        // The files are written only now, so a test must add its lemmas, raw lines and exceptions
        // before calling this.
        db.write();
        return WordNet::load(world.dataDir()).value();
    }
};

std::vector<std::string> typesOf(const std::vector<WordSense>& senses) {
    std::vector<std::string> types;
    for (const WordSense& sense : senses) types.push_back(sense.type);
    return types;
}

std::vector<std::string> definitionsOf(const WordSense& sense) {
    std::vector<std::string> definitions;
    // The first text of a meaning is its definition and the rest are examples. Calling front()
    // requires that no meaning is empty.
    for (const WordMeaning& meaning : sense.mean) definitions.push_back(meaning.meanAndex.front());
    return definitions;
}

TEST_F(WordNetTest, ExactLemmaGivesEveryPartOfSpeechInOrderWhateverTheCase) {
    // The parts of speech are added in the reverse of the expected order, so the result cannot
    // simply follow the order of adding.
    db.lemma("adv", "fast", {"quickly; \"run fast\""});
    db.lemma("adj", "fast", {"acting or moving quickly"});
    db.lemma("verb", "fast", {"abstain from eating"});
    db.lemma("noun", "fast", {"abstaining from food", "a period of fasting"});
    const WordNet wordNet = loaded();

    for (std::string_view word : {"fast", "FAST", "Fast"}) {
        SCOPED_TRACE(word);
        const auto senses = wordNet.definitions(word);
        ASSERT_EQ(typesOf(senses), (std::vector<std::string>{"noun", "verb", "adjective", "adverb"}));
        EXPECT_EQ(definitionsOf(senses[0]), (std::vector<std::string>{"abstaining from food", "a period of fasting"}));
        EXPECT_EQ(definitionsOf(senses[1]), (std::vector<std::string>{"abstain from eating"}));
        // The gloss is split at the semicolon and the example loses its quotation marks.
        EXPECT_EQ(senses[3].mean[0].meanAndex, (std::vector<std::string>{"quickly", "run fast"}));
    }
}

// An empty expected list means that the word must find nothing at all.
struct InflectionCase {
    const char* word;
    std::vector<std::pair<std::string, std::string>> expected; // type, first definition, per part of speech
};

TEST_F(WordNetTest, InflectedFormsFindTheirBaseFormPerPartOfSpeech) {
    db.lemma("noun", "box", {"a container"});
    db.lemma("noun", "bus", {"a vehicle"});
    db.lemma("noun", "church", {"a place of worship"});
    db.lemma("noun", "woman", {"an adult female"});
    db.lemma("noun", "city", {"a large town"});
    db.lemma("noun", "goose", {"a water bird"});
    // Both "glass" and "glasses" are lemmas, so the plural could lead to either one. The case for
    // "glasses" below checks that the exact lemma is taken.
    db.lemma("noun", "glass", {"a hard brittle substance"});
    db.lemma("noun", "glasses", {"optical instrument worn in front of the eyes"});
    db.lemma("noun", "cat", {"a feline mammal"});
    db.lemma("verb", "cat", {"beat with a whip"});
    db.lemma("verb", "run", {"move fast on foot"});
    db.lemma("verb", "make", {"create"});
    db.lemma("verb", "hop", {"jump lightly"});
    db.lemma("verb", "box", {"hit with the fists"});
    db.lemma("adj", "nice", {"pleasant"});
    db.lemma("adj", "red", {"of the colour of blood"});
    db.lemma("adj", "good", {"having desirable qualities"});
    db.lemma("adj", "well", {"in good health"});
    db.exception("noun", "geese goose");
    db.exception("verb", "ran run");
    // One exception line may name several bases, and the senses of both are expected for "better".
    db.exception("adj", "better good well");
    db.exception("adj", "nicer nosuchlemma"); // a base WordNet lacks: the rules still apply
    const WordNet wordNet = loaded();

    // Each word reaches its base by an exception line or by replacing an ending. "making" loses
    // "ing" and gains "e" to give "make", and "nicer" becomes "nice" in the same way. "reddest"
    // leaves only "redd" or "redde", neither of them a lemma, so nothing is found.
    const InflectionCase cases[] = {
        {"boxes", {{"noun", "a container"}, {"verb", "hit with the fists"}}}, // "xes" and "es"
        {"buses", {{"noun", "a vehicle"}}},                                   // "s" gives no lemma, "ses" does
        {"churches", {{"noun", "a place of worship"}}},
        {"women", {{"noun", "an adult female"}}},
        {"cities", {{"noun", "a large town"}}},
        {"cats", {{"noun", "a feline mammal"}, {"verb", "beat with a whip"}}},
        {"geese", {{"noun", "a water bird"}}},
        {"ran", {{"verb", "move fast on foot"}}},
        {"making", {{"verb", "create"}}},
        {"hopped", {}}, // doubled consonants are only in the exception lists
        {"nicer", {{"adjective", "pleasant"}}},
        {"reddest", {}},
        {"glasses", {{"noun", "optical instrument worn in front of the eyes"}}}, // a lemma wins over the rules
    };
    for (const InflectionCase& c : cases) {
        SCOPED_TRACE(c.word);
        std::vector<std::pair<std::string, std::string>> found;
        // Only the first definition of each part of speech is compared, which is enough to show
        // which base form was found.
        for (const WordSense& sense : wordNet.definitions(c.word))
            found.emplace_back(sense.type, sense.mean.front().meanAndex.front());
        EXPECT_EQ(found, c.expected);
    }

    const auto better = wordNet.definitions("better");
    ASSERT_EQ(typesOf(better), std::vector<std::string>{"adjective"});
    // Both bases are adjectives, so their senses share one entry, in the order in which the
    // exception line names the bases.
    EXPECT_EQ(definitionsOf(better[0]), (std::vector<std::string>{"having desirable qualities", "in good health"}));
}

struct GlossCase {
    const char* gloss;
    std::vector<std::string> meanAndex;
};

TEST_F(WordNetTest, GlossSplitsIntoDefinitionAndAtMostTwoExamples) {
    // A semicolon separates parts only outside quotation marks, and a quotation inside parentheses
    // stays in the definition. The first gloss has three examples and loses "three". Blank parts,
    // an attribution after an example and the comma before one are dropped. A stray closing
    // quotation mark disappears, while an unclosed opening one still starts an example.
    const GlossCase cases[] = {
        {R"(a rule; "one"; "two"; "three")", {"a rule", "one", "two"}},
        {"feline mammal having thick soft fur: domestic cats; wildcats",
         {"feline mammal having thick soft fur: domestic cats; wildcats"}},
        {R"(progress (in the phrase "make strides"); "they made big strides")",
         {"progress (in the phrase \"make strides\")", "they made big strides"}},
        {R"(female of cattle: "`moo-cow' is a child's term")", {"female of cattle", "`moo-cow' is a child's term"}},
        {R"(restrict or confine, "I limit you; at most two")", {"restrict or confine", "I limit you; at most two"}},
        {R"(a saying; "we need more goods"- Ben Franklin)", {"a saying", "we need more goods"}},
        {R"(a blank example;  ; "" ; "kept";)", {"a blank example", "kept"}},
        {R"(exposure; "exposure to the weather" or "they died from exposure")",
         {"exposure", "exposure to the weather", "they died from exposure"}},
        {R"(a report of the words (e.g., "he said `no'"); "a quote")",
         {"a report of the words (e.g., \"he said `no'\")", "a quote"}},
        {R"(close in; darkness enclosed him")", {"close in; darkness enclosed him"}},
        {R"(an unclosed quote; "an assimilative substance)", {"an unclosed quote", "an assimilative substance"}},
        {"trailing separators ;;  ", {"trailing separators"}},
        {"caf\xC3\xA9 au lait \xFF", {"caf\xC3\xA9 au lait \xEF\xBF\xBD"}},
    };
    std::vector<std::string> words;
    for (const GlossCase& c : cases) {
        // The size is read before the new word is added, so the thirteen cases become "glossa" to
        // "glossm". Each gloss gets its own lemma, and words[i] belongs to cases[i].
        words.push_back("gloss" + std::string(1, static_cast<char>('a' + words.size())));
        db.lemma("noun", words.back(), {c.gloss});
    }
    const WordNet wordNet = loaded();

    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(cases[i].gloss);
        const auto senses = wordNet.definitions(words[i]);
        ASSERT_EQ(senses.size(), 1u);
        EXPECT_EQ(senses[0].mean[0].meanAndex, cases[i].meanAndex);
        // Every text must be valid UTF-8, even when the gloss is not: the lone byte FF in the last
        // case is expected back as the replacement character EF BF BD.
        for (const std::string& text : senses[0].mean[0].meanAndex)
            EXPECT_TRUE(!text.empty() && platform::Unicode::isValid(text));
    }
}

TEST_F(WordNetTest, KeepsTheFirstThreeShowableSensesInIndexOrder) {
    // Of the seven senses, the second is left out for "Offensive", the third has no definition and
    // the fourth repeats the first. That leaves the first, fifth and sixth as the three kept, and
    // the seventh is over the limit.
    db.lemma("noun", "bank", {
                                 "sloping land beside water",
                                 "a word that is Offensive to some",
                                 R"("only an example")",
                                 "sloping land beside water",
                                 "a financial institution",
                                 "a supply held in reserve",
                                 "a flight manoeuvre",
                             });
    // Each of these senses holds a marking word, in varying case, so the verb must vanish
    // altogether instead of leaving an entry without meanings.
    db.lemma("verb", "bank", {"(obscene) something", "a DEROGATORY term", "an ethnic slur", "vulgar", "disparaging"});
    // "vulgarism" must be caught as well, so a marking word counts even as part of a longer one.
    db.lemma("adj", "bank", {"a vulgarism"});
    const WordNet wordNet = loaded();

    const auto senses = wordNet.definitions("bank");
    ASSERT_EQ(typesOf(senses), std::vector<std::string>{"noun"});
    EXPECT_EQ(definitionsOf(senses[0]), (std::vector<std::string>{"sloping land beside water", "a financial institution",
                                                                  "a supply held in reserve"}));
}

TEST_F(WordNetTest, SharedSynsetsAndUnknownOffsetsAreHandled) {
    const std::uint32_t shared = db.synset("noun", "a domestic animal");
    // The middle offset lies far beyond the end of the small data file, and the shared one appears
    // twice. One definition must remain.
    db.lemmaAt("noun", "pet", {shared, 99999999, shared});
    const WordNet wordNet = loaded();

    const auto senses = wordNet.definitions("pet");
    ASSERT_EQ(senses.size(), 1u);
    EXPECT_EQ(definitionsOf(senses[0]), std::vector<std::string>{"a domestic animal"});
}

TEST_F(WordNetTest, WordsWithoutAnEntryGiveNothing) {
    db.lemma("noun", "cat", {"a feline mammal"});
    db.lemma("noun", "ice_cream", {"a frozen dessert"});
    const WordNet wordNet = loaded();

    // "ca" and "ice" are only beginnings of lemmas, and "1 This" comes from the licence header.
    // "catss" loses one "s" to give "cats", which is no lemma, so an ending must not be removed
    // twice. "s" has nothing left without its ending.
    for (std::string_view word : {"xyzzyq", "", "   ", "s", "ca", "catss", "ice", "1 This"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(wordNet.definitions(word).empty());
    }
    // The index writes a phrase with underscores and in lower case, so the query must be converted
    // to "ice_cream" to match.
    EXPECT_EQ(wordNet.definitions("Ice Cream").size(), 1u);
}

TEST_F(WordNetTest, UnreadableLinesAreSkippedAndReported) {
    db.lemma("noun", "cat", {"a feline mammal"});
    db.indexLine("noun", "dog n 2 0 2 0 00000001"); // fewer offsets than it claims
    // Here the number of senses is not a number, and the next line ends after the lemma.
    db.indexLine("noun", "dog n x 0 1 0 00000001");
    db.indexLine("noun", "dog");
    // This lemma follows the bad lines, so finding it shows that reading goes on after them.
    db.lemma("noun", "owl", {"a night bird"});
    const WordNet wordNet = loaded();

    EXPECT_EQ(wordNet.definitions("cat").size(), 1u);
    EXPECT_EQ(wordNet.definitions("owl").size(), 1u);
    EXPECT_TRUE(wordNet.definitions("dog").empty());
    EXPECT_TRUE(world.logged("skipped 3 unreadable lines"));
}

TEST_F(WordNetTest, LoadNeedsEveryIndexAndDataFileButNoExceptionList) {
    db.lemma("noun", "cat", {"a feline mammal"});
    db.write();
    EXPECT_TRUE(WordNet::load(world.dataDir()).has_value());
    // The log must be checked before the failing loads below, which write messages of their own.
    // Absent exception lists are normal and cause no message.
    EXPECT_FALSE(world.logged("WordNet"));

    for (const char* missing : {"index.adv", "data.verb"}) {
        SCOPED_TRACE(missing);
        std::filesystem::remove(world.dataDir() / missing);
        EXPECT_FALSE(WordNet::load(world.dataDir()).has_value());
        EXPECT_TRUE(world.logged(missing));
        // Restoring the removed file means that each round lacks exactly one file.
        db.write();
    }
    EXPECT_FALSE(WordNet::load(world.dataDir() / "nowhere").has_value());
    // The path exists but is a file rather than a folder, so this load must fail too.
    EXPECT_FALSE(WordNet::load(world.dataDir() / "data.noun").has_value());
}

TEST(WordNetInstalledTest, ReadsTheInstalledDatabase) {
    const std::filesystem::path dir = "/usr/share/wordnet";
    // The installed database is optional on a machine, so its absence skips the test instead of
    // failing it.
    if (!std::filesystem::exists(dir / "index.noun")) GTEST_SKIP() << "WordNet is not installed";
    const auto wordNet = WordNet::load(dir);
    ASSERT_TRUE(wordNet.has_value());

    const auto cats = wordNet->definitions("cats");
    ASSERT_FALSE(cats.empty());
    EXPECT_EQ(cats[0].type, "noun");
    EXPECT_FALSE(cats[0].mean.front().meanAndex.front().empty());
    EXPECT_FALSE(wordNet->definitions("ran").empty());
    // With at(), an empty result throws and fails the test, where plain indexing would be
    // undefined.
    EXPECT_EQ(wordNet->definitions("geese").at(0).type, "noun");
    EXPECT_TRUE(wordNet->definitions("xyzzyq").empty());

    for (std::string_view word : {"cats", "run", "good", "quickly", "pretty", "set", "happiest"}) {
        SCOPED_TRACE(word);
        const auto senses = wordNet->definitions(word);
        EXPECT_FALSE(senses.empty());
        for (const WordSense& sense : senses) {
            EXPECT_LE(sense.mean.size(), WordNet::kMaxMeanings);
            for (const WordMeaning& meaning : sense.mean) {
                // The definition comes on top of the examples, hence the extra one.
                EXPECT_LE(meaning.meanAndex.size(), 1 + WordNet::kMaxExamples);
                // A text that begins with a quotation mark would be an example whose marks were
                // not removed.
                for (const std::string& text : meaning.meanAndex) EXPECT_FALSE(text.empty() || text.find('"') == 0);
            }
        }
    }
}

} // namespace
} // namespace tools::test
