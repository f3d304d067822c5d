// The one wallet: gains stop at the int maximum, a payment the stored balance cannot cover is
// refused and logged, a damaged negative balance counts as empty, and every change is stored at
// the call.

#include "core/Wallet.hpp"

#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace core::test {
namespace {

using platform::Prefs;

constexpr int kMax = std::numeric_limits<int>::max();

class WalletTest : public platform::test::WorldTest {};

TEST_F(WalletTest, EveryChangeIsStoredAtTheCallOrRefusedWithALine) {
    struct Case {
        const char* what;
        std::optional<int> stored; // nothing: no wallet stored yet
        int change;
        bool done;
        int after;
        const char* logged; // empty: nothing logged
    };
    const Case cases[] = {
        {"a gain", 100, 25, true, 125, ""},
        {"a gain on a fresh install", std::nullopt, 5, true, 5, ""},
        {"a gain stops at the int maximum", kMax - 5, 100, true, kMax, ""},
        {"a payment", 100, -15, true, 85, ""},
        {"a payment of everything", 15, -15, true, 0, ""},
        {"a payment one short", 14, -15, false, 14, "costs 15 coins but the wallet holds 14; refused"},
        {"the lowest int", 100, std::numeric_limits<int>::min(), false, 100, "refused"},
        {"a damaged negative balance gains from 0", -40, 10, true, 10, "held -40; counted as 0"},
        {"a damaged negative balance pays nothing", -40, -10, false, -40, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.clearLog();
        Prefs::deleteKey(Wallet::kKey);
        if (c.stored) Prefs::setInt(Wallet::kKey, *c.stored);
        EXPECT_EQ(Wallet::change(c.change, "a test"), c.done);
        EXPECT_EQ(Prefs::getInt(Wallet::kKey), c.after);
        if (*c.logged) EXPECT_TRUE(world.logged(c.logged));
        else EXPECT_TRUE(world.logLines().empty());
    }
}

TEST_F(WalletTest, TheBalanceIsReadAfreshAndNeverBelowZero) {
    EXPECT_EQ(Wallet::balance(), 0) << "none stored";
    Prefs::setInt(Wallet::kKey, 30);
    EXPECT_TRUE(Wallet::covers(30));
    EXPECT_FALSE(Wallet::covers(31));
    Prefs::setInt(Wallet::kKey, -3);
    EXPECT_EQ(Wallet::balance(), 0);
}

TEST_F(WalletTest, ANegativeGainIsRefusedAndNothingAtAllLeavesNoKey) {
    Prefs::setInt(Wallet::kKey, 20);
    EXPECT_EQ(Wallet::gain(-5), 20);
    EXPECT_TRUE(world.logged("a gain of -5 coins is refused"));
    Prefs::deleteKey(Wallet::kKey);
    Wallet::gain(0);
    Wallet::pay(0, "nothing");
    // A missing wallet marks a first launch; a change of nothing must not create it.
    EXPECT_FALSE(Prefs::hasKey(Wallet::kKey));
    Wallet::open();
    EXPECT_TRUE(Wallet::exists()) << "a first launch opens the empty wallet";
    EXPECT_EQ(Prefs::getInt(Wallet::kKey, -1), 0);
    Wallet::gain(7);
    Wallet::open();
    EXPECT_EQ(Wallet::balance(), 7) << "opening again keeps the balance";
}

TEST_F(WalletTest, AChangeSurvivesARestart) {
    Wallet::gain(40);
    Wallet::pay(15, "a hint");
    world.restartStore();
    EXPECT_EQ(Wallet::balance(), 25);
}

} // namespace
} // namespace core::test
