// Typed stored values: the default of an absent key, values that survive a restart bit for bit,
// nothing readable in the plain store or its file, and damaged values that read as the default.

#include "core/StoredValue.hpp"

#include "core/AdCounters.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/SecurePrefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace core::test {
namespace {

using platform::Prefs;
using platform::SecurePrefs;

class StoredValueTest : public platform::test::WorldTest {
protected:
    // Drops what the set-up logged, so that a test can require an empty log.
    StoredValueTest() { world.clearLog(); }

    /// The store's file as a restart would read it.
    std::string savedFile() const {
        // Saved first, so the file contains what the test has just set.
        Prefs::save();
        std::ifstream in(world.dataDir() / "prefs.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(StoredValueTest, TheStoreHasItsCipherKeyFromTheSettings) {
    // Without it every counter would silently stay at its default.
    EXPECT_TRUE(SecurePrefs::hasCipherKey());
}

TEST_F(StoredValueTest, ChangeValueOnAnAbsentKeyStartsFromTheDefault) {
    StoredValue<int> counter("lvPassCount", 0);
    int calls = 0;
    // Starts at a value the counter never takes here, so a handler that did not run cannot pass
    // for one that read 0 or 1.
    int seen = -1;
    counter.onValueChanged = [&] {
        ++calls;
        seen = counter.GetValue();
    };
    counter.ChangeValue(1);
    EXPECT_EQ(counter.GetValue(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 1) << "the handler runs after the write";

    // A default other than zero shows where the sum starts: 40 - 3 = 37.
    StoredValue<int> offset("offset", 40);
    EXPECT_EQ(offset.GetValue(), 40);
    offset.ChangeValue(-3);
    EXPECT_EQ(offset.GetValue(), 37);
}

TEST_F(StoredValueTest, ValuesSurviveARestartBitForBit) {
    StoredValue<int> count("innerAdCount", 0);
    StoredValue<float> ratio("ratio", 1.0f);
    StoredValue<double> precise("precise", 0.0);
    count.SetValue(5);
    // 0.1 has no exact binary form, so a stored form with too few digits would come back with
    // other bits.
    ratio.SetValue(0.1f);
    precise.SetValue(0.1);
    world.restartStore();

    // The same objects are asked again after the restart, with defaults that differ from the
    // values set, so a lost value would show.
    EXPECT_EQ(count.GetValue(), 5);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ratio.GetValue()), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(precise.GetValue()), std::bit_cast<std::uint64_t>(0.1));
    // Reading undamaged values must not log anything.
    EXPECT_TRUE(world.logLines().empty());
}

TEST_F(StoredValueTest, NeitherTheNameNorTheValueIsReadableInThePlainStore) {
    StoredValue<int> count("innerAdCount", 0);
    StoredValue<double> precise("preciseSetting", 0.0);
    count.SetValue(987654);
    precise.SetValue(2.718281828);

    EXPECT_FALSE(Prefs::hasKey("innerAdCount"));
    EXPECT_FALSE(Prefs::hasKey("preciseSetting"));
    EXPECT_TRUE(Prefs::hasKey(SecurePrefs::storageKey("innerAdCount")));
    // Taken after both writes. The search covers the whole file, so names and values must not
    // appear in it as plain text.
    const std::string file = savedFile();
    for (const char* secret : {"innerAdCount", "987654", "preciseSetting", "2.718281828"})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
}

TEST_F(StoredValueTest, APlainValueUnderTheNameIsNotRead) {
    // Someone editing prefs.json by hand cannot set the counter.
    Prefs::setInt("lvPassCount", 500);
    // The stored value belongs under storageKey of the name, so the 500 under the plain name is
    // passed over and the default 0 comes back.
    StoredValue<int> count("lvPassCount", 0);
    EXPECT_EQ(count.GetValue(), 0);
}

TEST_F(StoredValueTest, ADamagedValueReadsAsTheDefault) {
    // The default 7 differs from both the stored 31 and zero, so the result shows which of them
    // was returned.
    StoredValue<int> count("lvPassCount", 7);
    count.SetValue(31);
    std::string sealed = Prefs::getString(SecurePrefs::storageKey("lvPassCount"));
    char& c = sealed[sealed.size() / 2];
    // Picks a letter that differs from the one present, so the sealed text is certain to change.
    c = c == 'A' ? 'B' : 'A';
    Prefs::setString(SecurePrefs::storageKey("lvPassCount"), sealed);
    EXPECT_EQ(count.GetValue(), 7);
    EXPECT_TRUE(world.logged("lvPassCount"));

    // A double whose sealed text is not a number.
    SecurePrefs::setString("ratioText", "not a number");
    StoredValue<double> ratio("ratioText", 1.5);
    EXPECT_EQ(ratio.GetValue(), 1.5);
    EXPECT_TRUE(world.logged("\"ratioText\" is not a number"));
}

TEST_F(StoredValueTest, AValueOfAnotherTypeReadsAsTheDefault) {
    // Temporaries are enough here, because the key alone ties these objects to one stored value.
    StoredValue<int>("mixed", 0).SetValue(3);
    // The defaults are negative, so a 3 converted to another type could not be mistaken for them.
    EXPECT_EQ(StoredValue<double>("mixed", -1.0).GetValue(), -1.0);
    EXPECT_EQ(StoredValue<float>("mixed", -2.0f).GetValue(), -2.0f);
    EXPECT_EQ(StoredValue<int>("mixed", 0).GetValue(), 3) << "the value itself is untouched";
}

TEST_F(StoredValueTest, AWholeNumberStopsAtItsLimitInsteadOfWrapping) {
    StoredValue<int> count("lvPassCount", 0);
    // With a 32-bit int this is 2147483646, and adding 5 has to stop at 2147483647; the lower
    // limit is tested the same way. Plain signed addition would overflow, which is undefined in
    // C++.
    count.SetValue(std::numeric_limits<int>::max() - 1);
    count.ChangeValue(5);
    EXPECT_EQ(count.GetValue(), std::numeric_limits<int>::max());
    count.SetValue(std::numeric_limits<int>::min() + 1);
    count.ChangeValue(-5);
    EXPECT_EQ(count.GetValue(), std::numeric_limits<int>::min());
}

TEST_F(StoredValueTest, ATypeWithoutAStoredFormWritesNothing) {
    // A long is not written at all: SetValue(9) only logs, and reading gives the default 4 again.
    StoredValue<long> wide("wide", 4);
    wide.SetValue(9);
    EXPECT_FALSE(SecurePrefs::hasKey("wide"));
    EXPECT_EQ(wide.GetValue(), 4);
    EXPECT_TRUE(world.logged("no stored form"));
}

TEST_F(StoredValueTest, TheAdCountersLiveInTheEncipheredStore) {
    AdCounters& counters = adCounters();
    EXPECT_EQ(counters.lvPassCount.key, "lvPassCount");
    EXPECT_EQ(counters.innerAdCount.key, "innerAdCount");
    // Relies on a store without these keys, since the counters come from a shared accessor and not
    // from this test.
    EXPECT_EQ(counters.lvPassCount.GetValue(), 0);
    EXPECT_EQ(counters.innerAdCount.GetValue(), 0);

    counters.lvPassCount.ChangeValue(1);
    counters.lvPassCount.ChangeValue(1);
    counters.innerAdCount.ChangeValue(1);
    // The counts have to come back from the store: two steps of 1 give 2, and the other counter
    // keeps its own 1.
    world.restartStore();
    EXPECT_EQ(counters.lvPassCount.GetValue(), 2);
    EXPECT_EQ(counters.innerAdCount.GetValue(), 1);
    EXPECT_FALSE(Prefs::hasKey("lvPassCount"));
    EXPECT_TRUE(SecurePrefs::hasKey("innerAdCount"));
}

} // namespace
} // namespace core::test
