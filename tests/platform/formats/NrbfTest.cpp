// Record streams: what the writer produces byte for byte, that the reader gets back exactly what
// was written, and that every damaged, oversized or foreign stream is an error, never a crash.

#include "tests/platform/formats/BoardSave.hpp"
#include "tests/platform/formats/NrbfStreamBuilder.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

namespace platform::test {
namespace {

// Tile, Board and Node are registered under this full name with version and culture, while Mini,
// Small and Pair use the bare "Game", so both forms get exercised.
const std::string kGameLibrary = "Game, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
// In the Mini stream this text occurs twice, once as the declared type of "items" and once as the
// name of the list's own class record. miniWith() therefore has to patch both.
const std::string kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

struct Tile {
    std::int32_t slot = 0;
    std::string letter;
    bool operator==(const Tile&) const = default;
    // The strings are the names that go into the stream; the member pointers give the writer and
    // reader the C++ type behind each one.
    static void nrbf(NrbfLayoutBuilder<Tile>& b) {
        b.named("Tile", kGameLibrary).member("slot", &Tile::slot).member("letter", &Tile::letter);
    }
};

/// One member of every kind the reader supports.
struct Board {
    std::string title;
    std::vector<std::string> words;
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<char32_t> letters;
    Tile first;
    // sampleBoard() points current and previous at one Tile and leaves none null, which covers a
    // shared object and a null reference in one record.
    std::shared_ptr<Tile> current;
    std::shared_ptr<Tile> previous;
    std::shared_ptr<Tile> none;
    double ratio = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::uint16_t word = 0;
    std::uint32_t flags = 0;
    float scale = 0;

    // words and tags are both vectors of strings, but words is bound with member() and tags with
    // list(), so the same C++ type passes through both bindings. list() yields the class with
    // _items, _size and _version that the Mini test spells out.
    static void nrbf(NrbfLayoutBuilder<Board>& b) {
        b.named("Board", kGameLibrary)
            .member("title", &Board::title)
            .member("words", &Board::words)
            .member("weights", &Board::weights)
            .list("tags", &Board::tags)
            .list("letters", &Board::letters)
            .member("first", &Board::first)
            .member("current", &Board::current)
            .member("previous", &Board::previous)
            .member("none", &Board::none)
            .member("ratio", &Board::ratio)
            .member("big", &Board::big)
            .member("huge", &Board::huge)
            .member("tiny", &Board::tiny)
            .member("byte", &Board::byte)
            .member("shortValue", &Board::shortValue)
            .member("word", &Board::word)
            .member("flags", &Board::flags)
            .member("scale", &Board::scale);
    }
};

/// A small record whose stream is checked byte for byte.
struct Mini {
    std::int32_t count = 0;
    std::string name;
    std::vector<std::int32_t> items;
    static void nrbf(NrbfLayoutBuilder<Mini>& b) {
        // The bare library name must equal the one in the expected bytes of the layout test, which
        // writes library(2, "Game").
        b.named("Mini", "Game").member("count", &Mini::count).member("name", &Mini::name).list("items", &Mini::items);
    }
};

/// A chain of records, for references that nest or loop.
struct Node {
    std::int32_t value = 0;
    std::shared_ptr<Node> next;
    static void nrbf(NrbfLayoutBuilder<Node>& b) {
        b.named("Node", kGameLibrary).member("value", &Node::value).member("next", &Node::next);
    }
};

/// A record matching StreamBuilder::smallClass.
struct Small {
    std::int32_t value = 0;
    std::string name;
    // Names and types have to follow StreamBuilder::smallClass, which declares value as Int32 and
    // name as String; the hand-written streams supply the values in that order.
    static void nrbf(NrbfLayoutBuilder<Small>& b) {
        b.named("Small", "Game").member("value", &Small::value).member("name", &Small::name);
    }
};

/// Two strings, for references to one string object.
struct Pair {
    std::string a;
    std::string b;
    static void nrbf(NrbfLayoutBuilder<Pair>& layout) {
        layout.named("Pair", "Game").member("a", &Pair::a).member("b", &Pair::b);
    }
};

// Values are picked so that a wrong width, sign or encoding shows up. For example, 200 and 60000
// would turn negative as signed types of their size, -(1 << 40) does not fit 32 bits, and the four
// letters take one, two, two and three bytes in UTF-8. An empty word sits between two others, so
// it cannot be dropped unnoticed.
Board sampleBoard() {
    Board board;
    board.title = "Große Wörter";
    board.words = {"cat", "", "Łódź"};
    board.weights = {0.1f, -2.5f, 1e30f};
    board.tags = {"daily", "hard"};
    board.letters = {U'A', U'ß', U'Ж', U'ก'};
    board.first = {4, "Q"};
    board.current = std::make_shared<Tile>(Tile{7, "Ø"});
    // Copies the pointer, not the Tile, so the writer meets the same object twice.
    board.previous = board.current;
    board.ratio = 0.30000000000000004;
    board.big = -(std::int64_t(1) << 40);
    board.huge = ~std::uint64_t(0);
    board.tiny = -100;
    board.byte = 200;
    board.shortValue = -30000;
    board.word = 60000;
    board.flags = 0xDEADBEEF;
    board.scale = 2.1f;
    return board;
}

// The fixed source name "test stream" is what the reject test later looks for in the log, so the
// two must change together.
template <class T>
ParseResult<T> readBytes(const Bytes& bytes, const NrbfLimits& limits = {}) {
    return Nrbf::read<T>(bytes, "test stream", limits);
}

// Gives the offset of the first match, or npos. Bytes are compared as uint8_t against char, so
// where char is signed a needle byte of 0x80 or above would not match; keep needles to ASCII.
std::size_t find(const Bytes& haystack, std::string_view needle) {
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? std::string::npos : std::size_t(at - haystack.begin());
}

class NrbfTest : public WorldTest {};

// Pins down the order of records and the numbering of ids: root 1, library 2, then the string 3,
// the list 4 and its array 5.
TEST_F(NrbfTest, WritesTheStreamLayoutByteForByte) {
    Mini mini{7, "ab", {5}};
    StreamBuilder expected;
    // The string "ab" is written in place among the root's values, while the list is only a
    // reference to 4 and follows as a record of its own after the root. Its values are in turn a
    // reference to array 5, size 1 and version 0, and the array with the single item 5 comes last
    // before the end record.
    expected.header()
        .library(2, "Game")
        .u8(5).i32(1).text("Mini").i32(3).text("count").text("name").text("items")
        .u8(0).u8(1).u8(3).u8(8).text(kIntList).i32(2)
        .i32(7).string(3, "ab").reference(4)
        .u8(4).i32(4).text(kIntList).i32(3).text("_items").text("_size").text("_version")
        .u8(7).u8(0).u8(0).u8(8).u8(8).u8(8)
        .reference(5).i32(1).i32(0)
        .u8(15).i32(5).i32(1).u8(8).i32(5)
        .end();
    EXPECT_EQ(Nrbf::write(mini), expected.bytes());
}

TEST_F(NrbfTest, BoardSaveRoundTrips) {
    const BoardSave save = sampleBoardSave();
    const Bytes bytes = Nrbf::write(save);
    const auto read = readBytes<BoardSave>(bytes);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, save);

    // The root's member types name the bool list class once per bool list (three); the list
    // class itself is described once and referred to by id after that.
    std::size_t names = 0;
    // Counts matches by cutting the copy just past the first byte of each one, so every pass moves
    // forward. The counter goes up only when a match was found, as the break skips the increment.
    for (Bytes rest = bytes;; ++names) {
        const std::size_t at = find(rest, "List`1[[System.Boolean");
        if (at == std::string::npos) break;
        rest.erase(rest.begin(), rest.begin() + std::ptrdiff_t(at) + 1);
    }
    // Three uses as a member type plus one class description. A writer that described the class
    // again for each list would give more.
    EXPECT_EQ(names, 4u);
}

// Numbers are compared with plain equality, floating point included, because a binary stream must
// return the same bits, not a close value.
TEST_F(NrbfTest, EveryMemberKindRoundTripsAndSharedReferencesStayShared) {
    const Board board = sampleBoard();
    const auto read = readBytes<Board>(Nrbf::write(board));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->title, board.title);
    EXPECT_EQ(read->words, board.words);
    EXPECT_EQ(read->weights, board.weights);
    EXPECT_EQ(read->tags, board.tags);
    EXPECT_EQ(read->letters, board.letters);
    EXPECT_EQ(read->first, board.first);
    // Stops the test here if the pointer is null, since the next check dereferences it.
    ASSERT_NE(read->current, nullptr);
    EXPECT_EQ(*read->current, *board.current);
    // Comparing shared_ptr values compares addresses, so two equal but separate tiles would fail.
    EXPECT_EQ(read->current, read->previous) << "one object referenced twice must read as one object";
    EXPECT_EQ(read->none, nullptr);
    EXPECT_EQ(read->ratio, board.ratio);
    EXPECT_EQ(read->big, board.big);
    EXPECT_EQ(read->huge, board.huge);
    EXPECT_EQ(read->tiny, board.tiny);
    EXPECT_EQ(read->byte, board.byte);
    EXPECT_EQ(read->shortValue, board.shortValue);
    EXPECT_EQ(read->word, board.word);
    EXPECT_EQ(read->flags, board.flags);
    EXPECT_EQ(read->scale, board.scale);
}

// Covers the values that sampleBoard() does not: vectors with no items and all references null.
TEST_F(NrbfTest, EmptyRecordRoundTrips) {
    const auto read = readBytes<Board>(Nrbf::write(Board{}));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_TRUE(read->words.empty());
    EXPECT_TRUE(read->tags.empty());
    EXPECT_EQ(read->current, nullptr);
}

TEST_F(NrbfTest, BytesAfterTheEndRecordAreIgnored) {
    // A shorter save written over a longer one leaves the old tail in the file.
    Bytes bytes = Nrbf::write(sampleBoardSave());
    // The tail is a complete stream with its own header and root, so a reader that went on after
    // the first end record would meet valid-looking records of another type.
    const Bytes longer = Nrbf::write(sampleBoard());
    bytes.insert(bytes.end(), longer.begin(), longer.end());
    const auto read = readBytes<BoardSave>(bytes);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, sampleBoardSave());
}

TEST_F(NrbfTest, ReadsHandWrittenStreamsWithForwardReferencesAndOlderLibraryVersions) {
    StreamBuilder stream;
    stream.header()
        .library(2, "Game, Version=0.9.0.0, Culture=neutral, PublicKeyToken=null")
        .smallClass(1, "Small", 2)
        .i32(42)
        .reference(3) // the string follows at the top level
        .string(3, "late")
        .end();
    const auto read = readBytes<Small>(stream.bytes());
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->value, 42);
    EXPECT_EQ(read->name, "late");
}

// Lengths run from 0 to one byte short of the full stream. The last prefix lacks only the end
// record, so even complete data is refused without it.
TEST_F(NrbfTest, EveryTruncatedPrefixIsRejected) {
    const Bytes full = Nrbf::write(sampleBoard());
    for (std::size_t length = 0; length < full.size(); ++length) {
        const Bytes prefix(full.begin(), full.begin() + std::ptrdiff_t(length));
        // Calls the reader directly to give it the source name "prefix", which the log check after
        // the loop expects.
        const auto read = Nrbf::read<Board>(prefix, "prefix");
        ASSERT_FALSE(read.ok()) << "a prefix of " << length << " bytes was accepted";
    }
    EXPECT_TRUE(world.logged("prefix: cannot read the record stream"));
}

// One damaged stream and the text its error must contain. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct RejectCase {
    const char* name;
    Bytes bytes;
    std::string message; // a part of the error
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// dumping the bytes.
void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.name; }

// The end record is a single byte and the last one written, so dropping one byte removes exactly
// that record. The input must not be empty.
Bytes withoutEnd(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

/// The BoardSave stream with the length of its slot array (five Int32: 0, 1, ...) replaced.
Bytes withArrayLength(std::int32_t length) {
    Bytes bytes = Nrbf::write(sampleBoardSave());
    // The 13 bytes are the length 5, the element type byte 8 and the first two items, 0 and 1,
    // four bytes for each integer. The explicit size is needed because the text contains zero
    // bytes and would otherwise end after the first one. The match starts at the length itself,
    // and the sample save has to contain this pattern.
    const std::size_t at = find(bytes, std::string_view("\x05\0\0\0\x08\0\0\0\0\x01\0\0\0", 13));
    // Writes the new length in little-endian order. Going through uint32_t makes the shift well
    // defined for -1, which becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(length) >> (8 * i));
    return bytes;
}

// Overwrites bytes in place from the first match on, so the stream keeps its size and later
// records keep their offsets. Turning "Assembly-CSharp" into "Assembly-CSharq" changes one byte
// and leaves the length prefix correct. The text to replace must be in the sample save.
Bytes withText(std::string_view from, std::string_view to) {
    Bytes bytes = Nrbf::write(sampleBoardSave());
    std::copy(to.begin(), to.end(), bytes.begin() + std::ptrdiff_t(find(bytes, from)));
    return bytes;
}

std::vector<RejectCase> rejectCases() {
    // Starts a valid stream and stops after the Int32 value, so the next record a case appends
    // stands where the name member is expected.
    const auto small = [](std::int32_t value) { return StreamBuilder().header().library(2, "Game").smallClass(1, "Small", 2).i32(value); };
    // The three array cases fail at different checks: (1 << 20) + 1 exceeds the limit on lengths,
    // 1000 is within it but needs more bytes than are left, and -1 is refused for its sign.
    // Likewise, the string case claims 100 bytes with one byte remaining, and the count of 1000000
    // members comes with no members behind it.
    return {
        {"Empty", {}, "ends early"},
        {"NoHeader", StreamBuilder().library(2, "Game").end().bytes(), "header"},
        {"WrongVersion", StreamBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes(), "version"},
        {"NoEndRecord", withoutEnd(Nrbf::write(sampleBoardSave())), "ends early"},
        {"ForeignClassName", withText("\x04Save", "\x04Evil"), "not one this reader accepts"},
        {"ForeignLibrary", withText("Assembly-CSharp", "Assembly-CSharq"), "unknown library"},
        {"RenamedMember", withText("\x05split", "\x05spilt"), "\"spilt\""},
        {"ArrayPastTheLimit", withArrayLength((1 << 20) + 1), "past the limit"},
        {"ArrayPastTheStream", withArrayLength(1000), "longer than the rest"},
        {"NegativeArrayLength", withArrayLength(-1), "negative"},
        {"UnknownRecordType", small(1).u8(21).end().bytes(), "unsupported record type 21"},
        {"ObjectArrayRecord", small(1).u8(16).i32(3).i32(0).end().bytes(), "unsupported record type 16"},
        {"MemberTypeMismatch",
         StreamBuilder().header().library(2, "Game").u8(5).i32(1).text("Small").i32(2).text("value").text("name")
             .u8(0).u8(1).u8(9).i32(2).bytes(), "another type"},
        {"MemberCountMismatch", StreamBuilder().header().library(2, "Game").u8(5).i32(1).text("Small").i32(1000000).bytes(),
         "1000000 members"},
        {"MissingReference", small(1).reference(99).end().bytes(), "missing object 99"},
        {"DuplicateId", small(1).string(1, "again").end().bytes(), "id 1 twice"},
        {"StringOfWrongKind", small(1).reference(3).u8(15).i32(3).i32(0).u8(8).end().bytes(), "not a string"},
        {"RootMissing", StreamBuilder().header(5).library(2, "Game").smallClass(1, "Small", 2).i32(1).u8(10).end().bytes(),
         "root object 5"},
        {"ClassWithUnknownMetadata", StreamBuilder().header().u8(1).i32(1).i32(77).end().bytes(), "unknown class 77"},
        {"StringPastTheStream", small(1).u8(6).i32(3).u8(100).end().bytes(), "longer than the rest"},
    };
}

// Inherits the fixture for its log and adds the parameter, so the cases run as separate tests and
// one failure does not hide the others.
class NrbfRejectTest : public NrbfTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(NrbfRejectTest, IsAnErrorThatSaysWhy) {
    const RejectCase& c = GetParam();
    // The target type is picked from the content: streams that mention "Small" are read as Small,
    // the rest, including the empty one, as BoardSave. A new case with a hand-written class needs
    // that name to reach the right reader.
    const bool small = find(c.bytes, "Small") != std::string::npos;
    const std::string error =
        small ? readBytes<Small>(c.bytes).error().message : readBytes<BoardSave>(c.bytes).error().message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "error: " << error;
    EXPECT_TRUE(world.logged("test stream: cannot read the record stream"));
}

// GoogleTest calls rejectCases() while registering tests, before any fixture exists, so the
// helpers that build the streams cannot use the test's world.
INSTANTIATE_TEST_SUITE_P(Streams, NrbfRejectTest, ::testing::ValuesIn(rejectCases()),
                         [](const ::testing::TestParamInfo<RejectCase>& c) { return std::string(c.param.name); });

TEST_F(NrbfTest, ARecordOfAnotherTypeAtTheRootIsRejected) {
    const auto read = readBytes<BoardSave>(Nrbf::write(sampleBoard()));
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("\"Board\" is not one this reader accepts"), std::string::npos)
        << read.error().message;
}

TEST_F(NrbfTest, AListWhoseCountExceedsItsItemsIsRejected) {
    Bytes bytes = Nrbf::write(Mini{1, "x", {5, 6}});
    // The list's _size follows the reference to its items: 09 <id> <size>.
    const std::size_t items = find(bytes, "_version") + std::string_view("_version").size() + 6;
    // The 6 skips three member kind bytes and three type code bytes after the last member name,
    // which lands on the reference to the items. This check catches a layout change before the
    // wrong byte is patched.
    ASSERT_EQ(bytes[items], 9);
    // One byte for the reference and four for its id put _size at offset 5. Its low byte goes from
    // 2 to 3 while the array still holds 2 items.
    bytes[items + 5] = 3;
    const auto read = readBytes<Mini>(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("a list of 3 items holds only 2"), std::string::npos) << read.error().message;
}

/// The Mini stream with every occurrence of a text replaced by one of the same length.
Bytes miniWith(std::string_view from, std::string_view to) {
    // Equal lengths keep the length prefixes in front of the names valid.
    EXPECT_EQ(from.size(), to.size());
    Bytes bytes = Nrbf::write(Mini{1, "x", {5, 6}});
    // Each search starts again from the beginning, so the replacement must not contain the text it
    // replaces, or the loop would never end.
    for (std::size_t at = find(bytes, from); at != std::string::npos; at = find(bytes, from))
        std::copy(to.begin(), to.end(), bytes.begin() + std::ptrdiff_t(at));
    return bytes;
}

TEST_F(NrbfTest, ListsMatchByElementTypeWhateverAssemblyWroteThem) {
    const auto otherPlatform = readBytes<Mini>(miniWith("mscorlib, Version=4.0.0.0", "System.Private, Version=8"));
    ASSERT_TRUE(otherPlatform.ok()) << otherPlatform.error().message;
    EXPECT_EQ(otherPlatform->items, (std::vector<std::int32_t>{5, 6}));

    // Only the type name changes here; the array's own type byte still says Int32. The mismatch is
    // therefore reported for the member "items", from the type its class record declares.
    const auto otherElement = readBytes<Mini>(miniWith("System.Int32,", "System.Int64,"));
    ASSERT_FALSE(otherElement.ok());
    EXPECT_NE(otherElement.error().message.find("\"items\" with another type"), std::string::npos)
        << otherElement.error().message;
}

TEST_F(NrbfTest, ReferenceLoopsAreRejected) {
    auto node = std::make_shared<Node>();
    node->next = node;
    const Bytes bytes = Nrbf::write(*node);
    // Breaks the ownership cycle so that the node can be freed. It has to come after the write,
    // which needs the loop, and before the assertions, which may leave the test early.
    node->next.reset();
    const auto read = readBytes<Node>(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("contains itself"), std::string::npos) << read.error().message;
}

// The root and 40 linked nodes make 41 levels. The same bytes pass with a limit of 64 and fail
// with the default of 32, so depth alone decides the outcome.
TEST_F(NrbfTest, ReferenceChainsDeeperThanTheLimitAreRejected) {
    Node root;
    Node* tail = &root;
    for (int i = 0; i < 40; ++i) {
        tail->next = std::make_shared<Node>();
        tail = tail->next.get();
        tail->value = i;
    }
    const Bytes bytes = Nrbf::write(root);
    EXPECT_TRUE(readBytes<Node>(bytes, NrbfLimits{.maxDepth = 64}).ok());
    const auto read = readBytes<Node>(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("deeper than 32"), std::string::npos) << read.error().message;
}

TEST_F(NrbfTest, CopiesOfSharedObjectsCountAgainstTheMemoryLimit) {
    // Both members refer to one 200-byte string: cheap in the stream, two copies once filled.
    StreamBuilder stream;
    stream.header().library(2, "Game");
    // Both members are of kind 1, string, which carries no further type code, so the library id
    // follows directly.
    stream.u8(5).i32(1).text("Pair").i32(2).text("a").text("b").u8(1).u8(1).i32(2);
    stream.string(3, std::string(200, 'x')).reference(3).end();
    EXPECT_TRUE(readBytes<Pair>(stream.bytes(), NrbfLimits{.maxBoundBytes = 500}).ok());
    // The characters alone come to 2 x 200 = 400 bytes, yet a limit of 400 is exceeded, so the
    // count covers more than the characters. If that accounting changes, the pair of limits 400
    // and 500 may need to move.
    const auto read = readBytes<Pair>(stream.bytes(), NrbfLimits{.maxBoundBytes = 400});
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("more than 400 bytes"), std::string::npos) << read.error().message;
}

TEST_F(NrbfTest, StreamsPastTheSizeLimitAreRejectedUnread) {
    Bytes bytes = Nrbf::write(sampleBoardSave());
    // A limit one byte below the stream's size tests the boundary with data that is otherwise
    // valid.
    const auto read = readBytes<BoardSave>(bytes, NrbfLimits{.maxBytes = bytes.size() - 1});
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("past the limit"), std::string::npos);
}

TEST_F(NrbfTest, InvalidUtf8InStringsBecomesReplacementCharacters) {
    StreamBuilder stream;
    // 0xFF can never occur in UTF-8. The literal is split because a following b would be taken as
    // another digit of the hex escape.
    stream.header().library(2, "Game").smallClass(1, "Small", 2).i32(1).string(3, "a\xFF" "b").end();
    const auto read = readBytes<Small>(stream.bytes());
    ASSERT_TRUE(read.ok()) << read.error().message;
    // The one bad byte becomes U+FFFD, three bytes in UTF-8, and the letters on both sides
    // survive, so three bytes in the stream end up as five.
    EXPECT_EQ(read->name, "a\xEF\xBF\xBD" "b");
}

} // namespace
} // namespace platform::test
