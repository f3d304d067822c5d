// Password-protected archives in memory: built with the writer, read back by the reader, and
// damaged in the ways shipped or downloaded files get damaged.

#include "platform/formats/ZipArchive.hpp"
#include "platform/formats/ZipWriter.hpp"
#include "tests/support/TestWorld.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// These names also become parts of test names, where GoogleTest allows only letters, digits and
// underscores. The printing function below sits in the enum's own namespace because GoogleTest
// finds it by argument-dependent lookup.
inline std::string encryptionName(ZipEncryption encryption) {
    switch (encryption) {
    case ZipEncryption::None:
        return "None";
    case ZipEncryption::ZipCrypto:
        return "ZipCrypto";
    case ZipEncryption::Aes256:
        return "Aes256";
    }
    // Reached only by a value outside the enumerators. Without a default branch, compilers can
    // warn when a new enumerator is not handled above.
    return "?";
}

// Failure messages name the encryption instead of dumping its bytes.
inline void PrintTo(ZipEncryption encryption, std::ostream* out) { *out << encryptionName(encryption); }

} // namespace platform

namespace platform::test {
namespace {

const std::string kPassword = "s3cret42x";
using Bytes = std::vector<std::uint8_t>;

/// Lines like a level list: letters, "-", then words.
std::string levelLines(int count) {
    // The repeated part gives the packer something to shorten, while the number makes each line
    // different. The \r\n endings must come back unchanged.
    std::string text;
    for (int i = 0; i < count; ++i) text += "abcdefg-bad;bed;cab;dab;fed;" + std::to_string(i) + "\r\n";
    return text;
}

/// Runs each case for every way of enciphering.
class ZipArchiveTest : public WorldTest, public ::testing::WithParamInterface<ZipEncryption> {
protected:
    // A fatal assertion cannot be used in a function that returns a value, so a failed build is
    // recorded here and the test goes on with empty bytes.
    Bytes build(ZipWriter& writer) {
        auto bytes = writer.build();
        EXPECT_TRUE(bytes.has_value()) << "the writer failed";
        return bytes.value_or(Bytes{});
    }
    Bytes archiveOf(const std::string& text) {
        ZipWriter writer(kPassword, GetParam());
        writer.addFile("levels.txt", text);
        return build(writer);
    }
    // Failure shows up as empty text, the reason being only in the log. Tests that need the error
    // itself call readText.
    std::string read(const Bytes& bytes, const std::string& password = kPassword) {
        return ZipArchive::text(bytes, password, "levels");
    }
};

TEST_P(ZipArchiveTest, RightPasswordGivesTheText) {
    const std::string text = levelLines(20);

    EXPECT_EQ(read(archiveOf(text)), text);
}

TEST_P(ZipArchiveTest, LastNamedEntryWithContentWins) {
    ZipWriter writer(kPassword, GetParam());
    // The entry chosen is second.txt, although two entries follow it: empty.txt has no content and
    // later/ is a directory. Both must be passed over without hiding the earlier file.
    writer.addDirectory("lists").addFile("lists/first.txt", "first").addFile("second.txt", "second").addFile("empty.txt", "");
    writer.addDirectory("later/");

    EXPECT_EQ(read(build(writer)), "second");
}

TEST_P(ZipArchiveTest, LargeEntryIsReadWholeInPieces) {
    std::string text;
    // A fixed start value makes the text the same in every run. The unsigned arithmetic wraps at
    // 32 bits, as the generator needs.
    std::uint32_t state = 12345;
    while (text.size() < 3 * 1024 * 1024 + 17) { // many reads of the reader's buffer, and not a multiple of it
        state = state * 1664525u + 1013904223u;
        // The letter comes from the top eight bits, because the low bits of such a generator
        // repeat quickly. The first state is 87628868, whose top byte is 5, so the text starts
        // with f.
        text += char('a' + (state >> 24) % 26);
        if (state % 13 == 0) text += '\n';
    }

    const auto read = ZipArchive::readText(archiveOf(text), kPassword);

    ASSERT_TRUE(read.ok()) << read.error().message;
    // The size is compared first because it gives a readable message. The contents are then
    // compared as a plain condition, so a mismatch does not print megabytes of text.
    EXPECT_EQ(read->size(), text.size());
    EXPECT_TRUE(*read == text);
}

TEST_P(ZipArchiveTest, ByteOrderMarkIsDropped) { EXPECT_EQ(read(archiveOf("\xEF\xBB\xBFline")), "line"); }

// A separate fixture, so that these cases run only for the two real encryptions; without
// encryption there is no password to get wrong.
class ZipPasswordTest : public ZipArchiveTest {};

TEST_P(ZipPasswordTest, WrongOrMissingPasswordGivesEmptyTextAndAnError) {
    const Bytes bytes = archiveOf(levelLines(50));

    // The wrong passwords differ from the right one in the last character, by being empty, and in
    // letter case.
    for (const std::string password : {"s3cret42y", "", "S3CRET42X"}) {
        world.clearLog();
        EXPECT_FALSE(ZipArchive::readText(bytes, password, "levels").ok()) << "password \"" << password << "\"";
        // This call passes no name, so the log line checked next has to come from the readText
        // call above.
        EXPECT_EQ(ZipArchive::text(bytes, password), "");
        EXPECT_TRUE(world.logged("levels: cannot read zip archive")) << "password \"" << password << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Encryptions, ZipPasswordTest, ::testing::Values(ZipEncryption::ZipCrypto, ZipEncryption::Aes256),
                         [](const auto& row) { return encryptionName(row.param); });

/// A way of damaging the archive's bytes.
struct Damage {
    const char* name;
    // Takes a copy of the archive, so each damage is free to change it. Lambdas without captures
    // convert to this plain function pointer.
    Bytes (*apply)(Bytes bytes);
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

// The entries rely on the ZIP layout, in which a local header has 30 fixed bytes and the record
// that closes the archive has 22. DirectoryGarbled leaves those last 22 bytes intact and
// overwrites the 18 before them, so the end of the archive is still found but the directory it
// points to is broken.
const Damage kDamages[] = {
    {"CutInHalf", [](Bytes b) { return Bytes(b.begin(), b.begin() + std::ptrdiff_t(b.size() / 2)); }},
    {"LastByteMissing", [](Bytes b) { return Bytes(b.begin(), b.end() - 1); }},
    {"OnlyTheLocalHeader", [](Bytes b) { return Bytes(b.begin(), b.begin() + 30); }},
    {"DataFlipped", [](Bytes b) {
         // XOR with a nonzero value changes every byte it touches. The indexes are not checked, so
         // the archive must have at least 120 bytes; the test packs 200 lines.
         for (std::size_t i = 80; i < 120; ++i) b[i] ^= 0x5A;
         return b;
     }},
    {"DirectoryGarbled", [](Bytes b) {
         for (std::size_t i = b.size() - 40; i < b.size() - 22; ++i) b[i] = 0xFF;
         return b;
     }},
};

class ZipDamageTest : public WorldTest, public ::testing::WithParamInterface<std::tuple<ZipEncryption, Damage>> {};

TEST_P(ZipDamageTest, DamagedArchiveGivesEmptyTextAndAnError) {
    const auto [encryption, damage] = GetParam();
    ZipWriter writer(kPassword, encryption);
    writer.addFile("levels.txt", levelLines(200));
    const auto bytes = writer.build();
    ASSERT_TRUE(bytes.has_value());

    const auto result = ZipArchive::readText(damage.apply(*bytes), kPassword, "levels");

    // Without encryption no password check can notice the change, yet the result must be an error
    // there too.
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(world.logged("levels: cannot read zip archive"));
}

// Runs every damage with every encryption, 3 x 5 = 15 cases. The two names are joined, as in
// Aes256CutInHalf, which keeps each test name unique.
INSTANTIATE_TEST_SUITE_P(Cases, ZipDamageTest,
                         ::testing::Combine(::testing::Values(ZipEncryption::None, ZipEncryption::ZipCrypto, ZipEncryption::Aes256),
                                            ::testing::ValuesIn(kDamages)),
                         [](const auto& row) { return encryptionName(std::get<0>(row.param)) + std::get<1>(row.param).name; });

INSTANTIATE_TEST_SUITE_P(Encryptions, ZipArchiveTest,
                         ::testing::Values(ZipEncryption::None, ZipEncryption::ZipCrypto, ZipEncryption::Aes256),
                         [](const auto& row) { return encryptionName(row.param); });

using ZipArchiveInputTest = WorldTest;

TEST_F(ZipArchiveInputTest, NotAnArchiveGivesEmptyText) {
    const std::string prose = "PK but not really an archive";
    // No bytes at all, a text that merely starts with the letters of the ZIP signature, and a
    // block of zeros.
    for (const Bytes& bytes : {Bytes{}, Bytes(prose.begin(), prose.end()), Bytes(4096, 0)}) {
        world.clearLog();
        EXPECT_EQ(ZipArchive::text(bytes, kPassword, "levels"), "");
        EXPECT_TRUE(world.logged("levels: cannot read zip archive"));
    }
}

TEST_F(ZipArchiveInputTest, ArchiveWithoutContentGivesEmptyText) {
    ZipWriter writer(kPassword);
    // The archive itself is readable, but neither a directory nor an empty file counts as content,
    // and the log must give that as the reason.
    writer.addDirectory("only/").addFile("blank.txt", "");
    const auto bytes = writer.build();
    ASSERT_TRUE(bytes.has_value());

    EXPECT_EQ(ZipArchive::text(*bytes, kPassword, "levels"), "");
    EXPECT_TRUE(world.logged("no entry with a name and content"));
}

TEST_F(ZipArchiveInputTest, WriterWithoutEntriesGivesNoBytes) {
    const auto bytes = ZipWriter(kPassword).build();

    // Having nothing to write is not a failure: the result holds a value, and that value is empty.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
}

TEST_F(ZipArchiveInputTest, EntryOverTheLimitIsRefused) {
    ZipWriter writer(kPassword, ZipEncryption::None);
    // One byte over the limit. A single repeated letter packs very small, so it is the unpacked
    // size that has to be limited.
    writer.addFile("huge.txt", std::string(ZipArchive::kMaxEntryBytes + 1, 'a'));
    const auto bytes = writer.build();
    ASSERT_TRUE(bytes.has_value());

    EXPECT_EQ(ZipArchive::text(*bytes, kPassword, "levels"), "");
    EXPECT_TRUE(world.logged("unpacks to more than"));
}

} // namespace
} // namespace platform::test
