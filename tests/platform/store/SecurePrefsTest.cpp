// The enciphered store: values survive a restart, the file shows neither names nor values, and
// anything that does not open reads as the fallback.

#include "tests/platform/store/StoreTest.hpp"

#include "platform/store/SecurePrefs.hpp"

#include <bit>
#include <cstdint>
#include <ostream>

namespace platform::test {
namespace {

// Seals values through SecurePrefs into a real prefs file in a temporary folder, then checks them
// either after a restart or by looking at the raw entries through Prefs. Both classes work on the
// same store, and storageKey() is the bridge that lets a test reach a sealed entry from the plain
// side. The refusal cases share one parameterised body that seals, restarts, spoils and reads, in
// that order. The cipher key is static state, so the fixture sets it before each test body, and
// some tests replace it halfway.
constexpr std::string_view kSecret = "a-secret-only-tests-know";

class SecurePrefsTest : public StoreTest {
protected:
    // Base constructors run first, so the world and its open store exist, and the log is cleared,
    // before the key is set.
    SecurePrefsTest() { SecurePrefs::setCipherKey(kSecret); }
};

TEST_F(SecurePrefsTest, ValuesSurviveARestart) {
    SecurePrefs::setInt("lvPassCount", 31);
    // The lowest int, written as a subtraction because the literal 2147483648 does not fit in an
    // int.
    SecurePrefs::setInt("negative", -2147483647 - 1);
    SecurePrefs::setFloat("ratio", 0.1f);
    SecurePrefs::setFloat("tiny", 1e-30f);
    SecurePrefs::setString("nickname", "Jürgen 🦊 ภาษาไทย");
    SecurePrefs::setString("blank", "");
    restart();

    EXPECT_EQ(SecurePrefs::getInt("lvPassCount"), 31);
    EXPECT_EQ(SecurePrefs::getInt("negative"), -2147483647 - 1);
    // Compares bit patterns, so a round trip that loses even the last bit of the float fails.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SecurePrefs::getFloat("ratio")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SecurePrefs::getFloat("tiny")), std::bit_cast<std::uint32_t>(1e-30f));
    EXPECT_EQ(SecurePrefs::getString("nickname"), "Jürgen 🦊 ภาษาไทย");
    EXPECT_TRUE(SecurePrefs::hasKey("blank"));
    // An empty string is a stored value and not a missing one, so the fallback must not appear.
    EXPECT_EQ(SecurePrefs::getString("blank", "fallback"), "");
    // With no text given, logged() matches any line of the level, so this rules out every warning.
    EXPECT_FALSE(logged(LogLevel::Warning));
}

TEST_F(SecurePrefsTest, FileShowsNeitherKeyNamesNorValues) {
    SecurePrefs::setInt("innerAdCount", 987654);
    SecurePrefs::setString("purchaseToken", "plain-token-text");
    Prefs::save();
    const std::string raw = readFile("prefs.json");
    for (const char* secret : {"innerAdCount", "987654", "purchaseToken", "plain-token-text"})
        EXPECT_EQ(raw.find(secret), std::string::npos) << secret;

    const std::string stored = SecurePrefs::storageKey("innerAdCount");
    // 4 characters for the "sec:" prefix and 64 for the rest, 68 in all.
    EXPECT_EQ(stored.size(), 4u + 64u);
    EXPECT_TRUE(stored.starts_with("sec:"));
    // Keeps the searches above from passing on an absent file, which readFile() returns as "".
    EXPECT_NE(raw.find(stored), std::string::npos);
    EXPECT_FALSE(Prefs::hasKey("innerAdCount")) << "no clash with a plain key of the same name";
}

TEST_F(SecurePrefsTest, SameValueAgainLeavesTheStoreClean) {
    SecurePrefs::setInt("lvPassCount", 4);
    Prefs::save();
    SecurePrefs::setInt("lvPassCount", 4);
    // The save cleared the flag, so a dirty store here could only come from writing 4 again. The
    // write of 5 below shows that the flag does react.
    EXPECT_FALSE(Prefs::dirty());
    SecurePrefs::setInt("lvPassCount", 5);
    EXPECT_TRUE(Prefs::dirty());
}

TEST_F(SecurePrefsTest, DeletedKeyReadsAsFallback) {
    SecurePrefs::setInt("lvPassCount", 4);
    SecurePrefs::deleteKey("lvPassCount");
    restart();
    EXPECT_FALSE(SecurePrefs::hasKey("lvPassCount"));
    EXPECT_EQ(SecurePrefs::getInt("lvPassCount", -1), -1);
}

// ---- values that must not open ----

/// Flips one character in the middle of a sealed value (the end may only hold padding bits).
void tamper(std::string_view key) {
    // The key must be sealed already: an empty string has no middle character to flip.
    std::string sealed = Prefs::getString(SecurePrefs::storageKey(key));
    char& c = sealed[sealed.size() / 2];
    // The character changes whatever it was and stays within the Base64 alphabet, so the text
    // still decodes and the refusal has to come from its content.
    c = c == 'A' ? 'B' : 'A';
    Prefs::setString(SecurePrefs::storageKey(key), sealed);
}

struct RefusedCase {
    const char* name;
    void (*spoil)(); // after "coins" was sealed as the int 500 and "gems" as the int 3
    // Serves twice: as the key to read, and as the text the warning must contain.
    const char* readKey;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// In MovedToAnotherKey the intact sealed 500 of "coins" sits under "gems" and must not open there.
// "%%%%" has no Base64 character at all, while "AAAA" is valid Base64 for just three bytes.
const RefusedCase kRefused[] = {
    {"Tampered", [] { tamper("coins"); }, "coins"},
    {"MovedToAnotherKey",
     [] { Prefs::setString(SecurePrefs::storageKey("gems"), Prefs::getString(SecurePrefs::storageKey("coins"))); },
     "gems"},
    {"WrongSecret", [] { SecurePrefs::setCipherKey("another-secret"); }, "coins"},
    {"NotBase64", [] { Prefs::setString(SecurePrefs::storageKey("coins"), "%%%%"); }, "coins"},
    {"Truncated", [] { Prefs::setString(SecurePrefs::storageKey("coins"), "AAAA"); }, "coins"},
    {"PlainIntInPlace", [] { Prefs::setInt(SecurePrefs::storageKey("coins"), 500); }, "coins"},
};

class SecurePrefsRefusedTest : public SecurePrefsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SecurePrefsRefusedTest, ReadsAsFallbackWithAWarning) {
    SecurePrefs::setInt("coins", 500);
    SecurePrefs::setInt("gems", 3);
    restart();
    GetParam().spoil();
    // -1 differs from both 500 and 3, so a value that opened by mistake would show.
    EXPECT_EQ(SecurePrefs::getInt(GetParam().readKey, -1), -1);
    EXPECT_TRUE(logged(LogLevel::Warning, GetParam().readKey));
}

INSTANTIATE_TEST_SUITE_P(Values, SecurePrefsRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(SecurePrefsTest, ValueOfAnotherTypeReadsAsFallback) {
    SecurePrefs::setInt("coins", 500);
    EXPECT_EQ(SecurePrefs::getString("coins", "none"), "none");
    EXPECT_EQ(SecurePrefs::getFloat("coins", -1.0f), -1.0f);
    EXPECT_TRUE(logged(LogLevel::Warning, "another type"));
    EXPECT_EQ(SecurePrefs::getInt("coins"), 500) << "the value itself is untouched";
}

TEST_F(SecurePrefsTest, WithoutACipherKeyReadsFallBackAndWritesAreDropped) {
    SecurePrefs::setInt("coins", 500);
    // Saving here leaves the store clean, so the dirty() check at the end speaks only for the
    // calls made without a key.
    Prefs::save();
    SecurePrefs::setCipherKey(""); // a build without the setting
    EXPECT_TRUE(logged(LogLevel::Error, "empty"));

    // The value sealed earlier stays in the store but does not read without the key.
    EXPECT_EQ(SecurePrefs::getInt("coins", -1), -1);
    EXPECT_FALSE(SecurePrefs::hasKey("coins"));
    SecurePrefs::setInt("gems", 3);
    EXPECT_TRUE(logged(LogLevel::Error, "gems"));
    SecurePrefs::deleteKey("coins");
    // Neither the setInt nor the deleteKey above reached the store. storageKey() still names the
    // same entries without a cipher key, which is what lets the next two checks look for them.
    EXPECT_FALSE(Prefs::dirty());
    EXPECT_FALSE(Prefs::hasKey(SecurePrefs::storageKey("gems")));
    EXPECT_TRUE(Prefs::hasKey(SecurePrefs::storageKey("coins")));
}

} // namespace
} // namespace platform::test
